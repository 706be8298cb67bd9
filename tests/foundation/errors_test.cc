// Error values: texts, causes, records and the predefined records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "service/errors/errors.h"

namespace tavren::errors {
namespace {
using ::testing::HasSubstr;

TEST(ErrorsTest, PlainAndWrappedTexts) {
  // A default-constructed Error stands for "no error": it converts to false and its text is empty.
  // That is what lets callers write `if (auto e = ...)`.
  Error none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.Text(), "");
  Error cause = Error::New("dial tcp: refused");
  Error wrapped = Error::Wrap(cause, "connect");
  EXPECT_EQ(wrapped.Text(), "connect: dial tcp: refused");
  EXPECT_TRUE(wrapped.Is(cause));
  // Is follows the chain in one direction, from the wrapper down to its cause, so the cause does
  // not match the error that wraps it.
  EXPECT_FALSE(cause.Is(wrapped));
  EXPECT_EQ(fmt::format("{}", wrapped), wrapped.Text());
}

TEST(ErrorsTest, RecordConstructors) {
  // Each row builds one record and lists what must come back. The last row wraps an empty Error:
  // with no cause to take a text from, Text falls back to the record's own message.
  struct Case {
    Error err;
    int status, code;
    std::string message, text, field;
  } cases[] = {
      {NewResponse(404, 130010012, nullptr, "驱动服务不存在"), 404, 130010012, "驱动服务不存在", "驱动服务不存在", ""},
      {NewResponseWithField(400, "name", 1, nlohmann::json::object(), "bad"), 400, 1, "bad", "bad", "name"},
      {New400f(100020001, "解析请求参数发生错误 - {}", "eof"), 400, 100020001, "解析请求参数发生错误 - eof",
       "解析请求参数发生错误 - eof", ""},
      // A wrapped record's text is its cause's text; the message is its own.
      {WrapResponseWithField(Error::New("disk full"), 400, "", 130010044, nullptr, "写日志失败"), 400, 130010044,
       "写日志失败", "disk full", ""},
      {WrapResponseWithField(Error(), 500, "", 7, nullptr, "no cause"), 500, 7, "no cause", "no cause", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const ResponseError* r = c.err.Response();
    // A fatal check, because the lines below dereference r.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->StatusCode, c.status);
    EXPECT_EQ(r->Code, c.code);
    EXPECT_EQ(r->Message, c.message);
    EXPECT_EQ(c.err.Text(), c.text);
    EXPECT_EQ(r->Field, c.field);
  }
  // No data was given, yet Data holds a JSON object and not null.
  EXPECT_TRUE(New400Response(1, "x").Response()->Data.is_object());
}

TEST(ErrorsTest, WrappingRecordsTheCallStack) {
  Error e = WrapResponseWithField(Error::New("cause"), 500, "", 1, nullptr, "m");
  // Detail puts the cause's text first, ended by a newline. The stack must name this source file,
  // which shows that it was taken where the wrapping happened.
  EXPECT_THAT(e.Detail(), HasSubstr("cause\n"));
  EXPECT_THAT(e.Detail(), HasSubstr("errors_test.cc:"));
}

TEST(ErrorsTest, PredefinedRecords) {
  struct Case {
    // A reference, so the checks read the shared predefined objects themselves and not copies made
    // for the table.
    const Error& err;
    int status, code;
    const char* message;
  } cases[] = {
      {ErrBadRequest, 400, 400, "请求发生错误"},       {ErrNoPerm, 401, 401, "无访问权限"},
      {ErrInvalidToken, 401, 401, "令牌失效"},         {ErrNotToken, 401, 401, "未找到令牌"},
      {ErrNotFound, 400, 100030002, "资源不存在"},     {ErrMethodNotAllow, 405, 405, "方法不被允许"},
      {ErrTooManyRequests, 429, 429, "请求过于频繁"},  {ErrInternalServer, 500, 500, "服务器发生错误"},
      {ErrTokenInvalid, 401, 100010002, "无效令牌或者签名方法"},
      {ErrRouteNotFound, 404, 100030003, "未找到请求路由"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(c.err.Response()->StatusCode, c.status);
    EXPECT_EQ(c.err.Response()->Code, c.code);
    EXPECT_EQ(c.err.Response()->Message, c.message);
    EXPECT_EQ(c.err.Text(), c.message);
  }
  // A copy changes nothing in the shared record.
  ResponseError copy = CopyRecord(ErrBadRequest);
  // Had CopyRecord handed out the shared record itself, this write would show up in the check
  // below and in every later use of ErrBadRequest.
  copy.Message = "changed";
  EXPECT_EQ(ErrBadRequest.Response()->Message, "请求发生错误");
}

}  // namespace
}  // namespace tavren::errors
