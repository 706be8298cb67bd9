// Error values of the service.
//
// No exception crosses a layer: operations return `Result<T>` (std::expected<T, Error>)
// or an `Error` alone. `Error` is a cheap, immutable, shared handle; an empty handle means
// "no error". It holds either a plain error (text, optional cause, optional call stack)
// or a `ResponseError` record (HTTP status, numbered code, message, cause, field, data).
//
// Thread safety: an Error is immutable once built and may be shared freely.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tavren::errors {

struct ResponseError;
class Stack;

class Error {
 public:
  Error() = default;

  // A plain error with the given text.
  static Error New(std::string text);
  // A plain error whose text is "text: cause" (the cause's text appended), keeping the cause.
  static Error Wrap(const Error& cause, std::string_view text);
  // A plain error with the text of `cause` that also records the current call stack.
  static Error WithStack(const Error& cause);
  // A numbered error record.
  Error(ResponseError record);  // NOLINT(google-explicit-constructor): records are errors

  explicit operator bool() const { return data_ != nullptr; }

  // The error's text. For a ResponseError this is the cause's text when it has one,
  // otherwise its message. Empty for the empty handle.
  std::string Text() const;
  // The detailed form: the text followed by every recorded call stack.
  std::string Detail() const;
  // The record when this is a ResponseError, else nullptr.
  const ResponseError* Response() const;
  // The wrapped cause (empty when none).
  Error Cause() const;
  // True when `target` is this error or one of its causes (identity, not text).
  bool Is(const Error& target) const;

  friend bool operator==(const Error& a, const Error& b) { return a.data_ == b.data_; }

 private:
  struct Data;
  explicit Error(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

template <class T>
using Result = std::expected<T, Error>;

// Shorthand for returning an error from a function whose result is Result<T>.
inline std::unexpected<Error> Fail(Error e) { return std::unexpected<Error>(std::move(e)); }

struct ResponseError {
  int Code = 0;                      // numbered code; also the message id for translation
  std::string Message;               // already formatted
  int StatusCode = 0;                // HTTP status of the answer
  Error ERR;                         // underlying cause
  std::string Field;                 // request field the error is about
  nlohmann::json Data;               // placeholder values for translation; null when none
};

// NewResponse: Message = the formatted text; the cause is a plain error with the same text.
Error NewResponse(int status, int code, nlohmann::json data, std::string message);
Error NewResponseWithField(int status, std::string field, int code, nlohmann::json data, std::string message);
// Status 400, no field, an empty object as Data.
Error New400Response(int code, std::string message);
// Message = the formatted text; the cause is `cause` with the call stack at this point
// (no cause when `cause` is empty).
Error WrapResponseWithField(const Error& cause, int status, std::string field, int code, nlohmann::json data,
                            std::string message);

// Formatting conveniences; fmt-style format strings.
template <class... A>
Error Newf(fmt::format_string<A...> f, A&&... a) {
  return Error::New(fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
Error New400f(int code, fmt::format_string<A...> f, A&&... a) {
  return New400Response(code, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
Error Wrapf(const Error& cause, int status, int code, fmt::format_string<A...> f, A&&... a) {
  return WrapResponseWithField(cause, status, "", code, nullptr, fmt::format(f, std::forward<A>(a)...));
}

// Keeps an error defined at namespace scope for the whole life of the process. Such errors are
// copied by any thread, also by one still running while exit destroys static objects (the
// deadline timer ending a context, a batch in the background); a destroyed one would free the
// record under that copy. Define them as `const Error& ErrX = Forever(...);`.
const Error& Forever(Error e);

// Predefined records. Answers built from them copy the record; these are never modified.
extern const Error& ErrBadRequest;
extern const Error& ErrInvalidParent;
extern const Error& ErrNotAllowDeleteWithChild;
extern const Error& ErrNotAllowDelete;
extern const Error& ErrInvalidUserName;
extern const Error& ErrInvalidPassword;
extern const Error& ErrInvalidUser;
extern const Error& ErrUserDisable;
extern const Error& ErrNoPerm;
extern const Error& ErrInvalidToken;
extern const Error& ErrNotToken;
extern const Error& ErrNotFound;
extern const Error& ErrMethodNotAllow;
extern const Error& ErrTooManyRequests;
extern const Error& ErrInternalServer;
extern const Error& ErrTokenInvalid;      // 100010002, the token authenticator's error
extern const Error& ErrRateLimit;         // 100030004, the rate-limit middleware's error
extern const Error& ErrRouteNotFound;     // 100030003

// A copy of the record behind `e` (which must be a ResponseError).
ResponseError CopyRecord(const Error& e);

}  // namespace tavren::errors

template <>
struct fmt::formatter<tavren::errors::Error> : fmt::formatter<std::string> {
  auto format(const tavren::errors::Error& e, fmt::format_context& ctx) const {
    return fmt::formatter<std::string>::format(e.Text(), ctx);
  }
};
