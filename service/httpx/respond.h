// How requests are read and answered: the project and token of a request, JSON bodies,
// successful JSON answers and numbered error answers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/errors/errors.h"
#include "service/httpx/request.h"

namespace tavren::httpx {

// Context key under which ResJSON keeps the bytes it answered.
inline constexpr std::string_view kResBodyKey = "service/res-body";
inline constexpr std::string_view kProjectHeader = "x-request-project";
inline constexpr std::string_view kDefaultProject = "default";
inline constexpr int kParseJSONCode = 100020001;

// Answer records.
struct ErrorItem {
  int code = 0;
  std::string message;
  std::string field;
  std::string detail;
};
void to_json(nlohmann::json& j, const ErrorItem& v);
struct StatusResult {
  std::string status;
};
void to_json(nlohmann::json& j, const StatusResult& v);
struct InsertedIDResult {
  std::string InsertedID;
};
void to_json(nlohmann::json& j, const InsertedIDResult& v);
struct IDResult {
  std::string id;
};
void to_json(nlohmann::json& j, const IDResult& v);

// The header "x-request-project", else the query parameter of that name, else "default".
std::string GetProjectID(const Request& r);
std::string GetProjectName(const Request& r);
// The text after "Bearer " of the header "Authorization" (empty when the header lacks the
// prefix); without the header, the query parameter "token" with a leading "Bearer " removed.
std::string GetToken(const Request& r);

// The error record ParseJSON answers: status 400, code 100020001, `message`, cause `cause`.
errors::Error ParseJSONError(std::string message, std::string_view cause);

// Reads the JSON body into `dest` (an nlohmann::json, or a record with from_json/to_json).
// Every single quote inside the body's strings reaches `dest` as "u+0027" (except under
// "/core/data"). A record is read from an object (null leaves it as it is); any other
// JSON value is refused. Errors are records with status 400 and code 100020001. Bodies nested
// deeper than jsonx::kMaxDepth levels are refused.
errors::Error ParseJSONValue(const Request& r, nlohmann::json& dest);
template <class T>
[[nodiscard]] errors::Error ParseJSON(const Request& r, T& dest) {
  nlohmann::json j;
  if (auto e = ParseJSONValue(r, j)) return e;
  if constexpr (std::is_same_v<T, nlohmann::json>) {
    dest = std::move(j);
    return {};
  } else {
    if (j.is_null()) return {};  // as an empty object: the record stays as it is
    if (!j.is_object()) {
      std::string what = std::string("json: cannot read a JSON ") + j.type_name() + " as a record";
      return ParseJSONError("解析请求参数发生错误 - " + what, what);
    }
    try {
      dest = j.template get<T>();
    } catch (const std::exception& ex) {
      return ParseJSONError(std::string("解析请求参数发生错误 - ") + ex.what(), ex.what());
    }
    return {};
  }
}

// Encodes `value` as the service writes JSON: object keys sorted; "<", ">" and "&" inside
// strings as \u003c, \u003e, \u0026; invalid UTF-8 replaced by U+FFFD; numbers in the kind
// they hold (5 as 5, 5.0 as 5.0), whole floats below 1e21 in digits (1e20 as
// 100000000000000000000, as JavaScript and Go write it; nlohmann writes 1e+20).
std::string EncodeJSON(const nlohmann::json& value);
// EncodeJSON(nlohmann::json(item)), written directly.
std::string EncodeJSON(const ErrorItem& item);
// EncodeJSON of a document given as its dump: the text nlohmann::json's dump(-1, ' ',
// false, error_handler_t::replace) gives for it, written without building the document.
std::string EncodeJSONText(std::string dumped);

// Writes a successful JSON answer and stops the chain. For GET requests "__project_id__"
// becomes the project name; "u+0027" becomes "'" in every answer. The final bytes are kept
// in the request's Context under "service/res-body". An encoding failure throws (the
// recovery middleware answers it).
void ResJSONValue(Request& r, int status, const nlohmann::json& value);
template <class T>
void ResJSON(Request& r, int status, const T& value) {
  ResJSONValue(r, status, nlohmann::json(value));
}
// ResJSONValue of a document given as its dump (see EncodeJSONText).
void ResJSONText(Request& r, int status, std::string dumped);
// The same for an error item, written without building a document.
void ResJSON(Request& r, int status, const ErrorItem& item);
// {"status": "OK"} with status 200.
void ResOK(Request& r);

// A JSON list answered a page at a time, for lists too large to hold: the bytes ResJSON
// writes for the whole list, sent as they are made (Request::Stream). `first` is the first
// page; `next` gives each further page, an empty one after the last. The bytes are not
// kept under "service/res-body". An error of `next` cuts the answer short.
using JSONPages = std::function<errors::Result<std::vector<nlohmann::json>>()>;
void ResJSONPages(Request& r, int status, std::vector<nlohmann::json> first, JSONPages next);

// Writes the error answer for `err` and stops the chain: the record of a ResponseError, a
// copy of the internal-server error when `err` is empty, else a copy of the bad-request
// error carrying `err`. `status` replaces the record's status for this answer. Logs the
// cause (with `stack` for statuses 500 and above) and translates the message into the
// request's language when translations are loaded.
void ResError(Request& r, const errors::Error& err, std::optional<int> status = std::nullopt);

// The not-found answer: 404, code 100030003.
void NotFound(Request& r);

}  // namespace tavren::httpx
