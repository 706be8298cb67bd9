/*
 * Builds and inspects the shared error handles that the service passes around instead of throwing.
 * Each constructor fills a fresh Data once and hands it over as const, so copies of a handle share
 * one record without locking. A handle is either plain (text, cause, stack) or carries a
 * ResponseError, and Text, Detail and Cause look at the record first. The predefined errors at the
 * end are built during static initialisation and kept alive by Forever.
 */
#include "service/errors/errors.h"

#include "service/errors/stack.h"

namespace tavren::errors {

// Two forms share this struct: when record is set, the other fields stay empty and the cause is
// record->ERR.
struct Error::Data {
  std::string text;
  Error cause;
  std::shared_ptr<const Stack> stack;
  std::shared_ptr<const ResponseError> record;
};

Error Error::New(std::string text) {
  auto d = std::make_shared<Data>();
  d->text = std::move(text);
  return Error(std::move(d));
}

Error Error::Wrap(const Error& cause, std::string_view text) {
  auto d = std::make_shared<Data>();
  // The text is joined once, here: wrapping "eof" with "read" stores "read: eof". With an empty
  // cause the text stands alone, without a colon.
  d->text = cause ? fmt::format("{}: {}", text, cause.Text()) : std::string(text);
  d->cause = cause;
  return Error(std::move(d));
}

Error Error::WithStack(const Error& cause) {
  // Empty stays empty, so WrapResponseWithField called without a cause leaves ERR unset and Text
  // falls back to Message.
  if (!cause) return {};
  auto d = std::make_shared<Data>();
  d->text = cause.Text();
  d->cause = cause;
  d->stack = std::make_shared<const Stack>(Stack::Capture(1));  // from WithStack's caller on
  return Error(std::move(d));
}

Error::Error(ResponseError record) {
  auto d = std::make_shared<Data>();
  d->record = std::make_shared<const ResponseError>(std::move(record));
  data_ = std::move(d);
}

std::string Error::Text() const {
  if (!data_) return {};
  // A record with a cause shows the cause's text, not Message; callers that want Message must read
  // it through Response().
  if (data_->record) return data_->record->ERR ? data_->record->ERR.Text() : data_->record->Message;
  return data_->text;
}

std::string Error::Detail() const {
  if (!data_) return {};
  std::string out = Text();
  // Raw pointers are enough here, because data_ keeps the first node alive and each node owns the
  // next. Stacks come out outermost wrapper first.
  for (const Data* d = data_.get(); d != nullptr;) {
    if (d->stack) out += "\n" + d->stack->Format();
    const Error& next = d->record ? d->record->ERR : d->cause;
    d = next.data_.get();
  }
  return out;
}

const ResponseError* Error::Response() const { return data_ ? data_->record.get() : nullptr; }

Error Error::Cause() const {
  if (!data_) return {};
  return data_->record ? data_->record->ERR : data_->cause;
}

bool Error::Is(const Error& target) const {
  if (!target) return !data_;
  for (Error e = *this; e; e = e.Cause()) {
    // Compares handles, so an Error built from a CopyRecord result is not the error it was copied
    // from.
    if (e.data_ == target.data_) return true;
  }
  return false;
}

Error NewResponse(int status, int code, nlohmann::json data, std::string message) {
  return NewResponseWithField(status, "", code, std::move(data), std::move(message));
}

Error NewResponseWithField(int status, std::string field, int code, nlohmann::json data, std::string message) {
  ResponseError r;
  r.Code = code;
  // Message is copied into the cause before the next line moves it away; swapping the two would
  // leave the cause's text unspecified.
  r.ERR = Error::New(message);
  r.Message = std::move(message);
  r.StatusCode = status;
  r.Field = std::move(field);
  r.Data = std::move(data);
  return Error(std::move(r));
}

Error New400Response(int code, std::string message) {
  return NewResponseWithField(400, "", code, nlohmann::json::object(), std::move(message));
}

Error WrapResponseWithField(const Error& cause, int status, std::string field, int code, nlohmann::json data,
                            std::string message) {
  ResponseError r;
  r.Code = code;
  r.Message = std::move(message);
  r.StatusCode = status;
  r.ERR = Error::WithStack(cause);
  r.Field = std::move(field);
  r.Data = std::move(data);
  return Error(std::move(r));
}

ResponseError CopyRecord(const Error& e) {
  const ResponseError* r = e.Response();
  // A plain or empty error yields a default record, with Code and StatusCode 0.
  return r ? *r : ResponseError{};
}

const Error& Forever(Error e) { return *new Error(std::move(e)); }

namespace {
// Leaves ERR empty and Data null, unlike NewResponse, so Text returns Message directly.
Error Predefined(int status, int code, const char* message) {
  ResponseError r;
  r.Code = code;
  r.Message = message;
  r.StatusCode = status;
  return Error(std::move(r));
}
}  // namespace

const Error& ErrBadRequest = Forever(Predefined(400, 400, "请求发生错误"));
const Error& ErrInvalidParent = Forever(Predefined(400, 400, "无效的父级节点"));
const Error& ErrNotAllowDeleteWithChild = Forever(Predefined(400, 400, "含有子级，不能删除"));
const Error& ErrNotAllowDelete = Forever(Predefined(400, 400, "资源不允许删除"));
const Error& ErrInvalidUserName = Forever(Predefined(400, 400, "无效的用户名"));
const Error& ErrInvalidPassword = Forever(Predefined(400, 400, "无效的密码"));
const Error& ErrInvalidUser = Forever(Predefined(400, 400, "无效的用户"));
const Error& ErrUserDisable = Forever(Predefined(400, 400, "用户被禁用，请联系管理员"));
const Error& ErrNoPerm = Forever(Predefined(401, 401, "无访问权限"));
const Error& ErrInvalidToken = Forever(Predefined(401, 401, "令牌失效"));
const Error& ErrNotToken = Forever(Predefined(401, 401, "未找到令牌"));
const Error& ErrNotFound = Forever(NewResponse(400, 100030002, nullptr, "资源不存在"));
const Error& ErrMethodNotAllow = Forever(Predefined(405, 405, "方法不被允许"));
const Error& ErrTooManyRequests = Forever(Predefined(429, 429, "请求过于频繁"));
const Error& ErrInternalServer = Forever(Predefined(500, 500, "服务器发生错误"));
const Error& ErrTokenInvalid = Forever(Predefined(401, 100010002, "无效令牌或者签名方法"));
const Error& ErrRateLimit = Forever(Predefined(429, 100030004, "请求过于频繁"));
const Error& ErrRouteNotFound = Forever(NewResponse(404, 100030003, nlohmann::json::object(), "未找到请求路由"));

}  // namespace tavren::errors
