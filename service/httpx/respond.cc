#include "service/httpx/respond.h"

#include <charconv>

#include "service/i18n/bundle.h"
#include "service/jsonx/jsonx.h"
#include "service/logger/json_text.h"
#include "service/logger/logger.h"

namespace tavren::httpx {
namespace {

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  std::size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    pos += to.size();
  }
}

bool IsWriteMethod(std::string_view m) { return m == "PUT" || m == "POST" || m == "PATCH"; }

// Writes the JSON bytes of an answer and stops the chain (see ResJSONValue).
void Answer(Request& r, int status, std::string bytes) {
  constexpr std::string_view kProjectPlaceholder = "__project_id__";
  if (r.Method() == "GET" && bytes.find(kProjectPlaceholder) != std::string::npos) {
    ReplaceAll(bytes, kProjectPlaceholder, GetProjectName(r));
  }
  ReplaceAll(bytes, "u+0027", "'");
  r.SetContext(r.Context().WithValue(std::string(kResBodyKey), bytes));
  r.Write(status, "application/json; charset=utf-8", std::move(bytes));
  r.Abort();
}

}  // namespace

void to_json(nlohmann::json& j, const ErrorItem& v) {
  j = {{"code", v.code}, {"message", v.message}, {"field", v.field}, {"detail", v.detail}};
}
void to_json(nlohmann::json& j, const StatusResult& v) { j = {{"status", v.status}}; }
void to_json(nlohmann::json& j, const InsertedIDResult& v) { j = {{"InsertedID", v.InsertedID}}; }
void to_json(nlohmann::json& j, const IDResult& v) { j = {{"id", v.id}}; }

std::string GetProjectID(const Request& r) {
  std::string project = r.Header(kProjectHeader);
  if (project.empty()) project = r.Query(kProjectHeader);
  if (project.empty()) project = kDefaultProject;
  return project;
}

std::string GetProjectName(const Request& r) { return GetProjectID(r); }

std::string GetToken(const Request& r) {
  constexpr std::string_view kBearer = "Bearer ";
  std::string auth = r.Header("Authorization");
  if (!auth.empty()) {
    return auth.starts_with(kBearer) ? auth.substr(kBearer.size()) : std::string();
  }
  std::string token = r.Query("token");
  if (token.starts_with(kBearer)) token.erase(0, kBearer.size());
  return token;
}

errors::Error ParseJSONError(std::string message, std::string_view cause) {
  return errors::WrapResponseWithField(errors::Error::New(std::string(cause)), 400, "", kParseJSONCode, nullptr,
                                       std::move(message));
}

errors::Error ParseJSONValue(const Request& r, nlohmann::json& dest) {
  const std::string& body = r.Body();
  // A body that never arrived whole is answered as what went wrong (413 for one too large).
  if (r.BodyError()) return r.BodyError();
  nlohmann::json decoded;
  try {
    decoded = jsonx::Parse(body);
  } catch (const std::exception& ex) {
    return ParseJSONError(std::string("解析请求参数发生错误 - ") + ex.what(), ex.what());
  }
  std::string bytes;
  try {
    bytes = decoded.dump();
  } catch (const std::exception& ex) {
    return ParseJSONError(std::string("替换图片项目标识时序列化请求参数发生错误 - ") + ex.what(), ex.what());
  }
  const std::string& path = r.Path();
  if (IsWriteMethod(r.Method()) &&
      ((path.starts_with("/core") && !path.starts_with("/core/dataRecord")) || path.starts_with("/report") ||
       path.starts_with("/warning"))) {
    ReplaceAll(bytes, GetProjectName(r), "__project_id__");
  }
  if (path.starts_with("/core/data")) {
    dest = std::move(decoded);
    return {};
  }
  ReplaceAll(bytes, "'", "u+0027");
  try {
    dest = nlohmann::json::parse(bytes);
  } catch (const std::exception& ex) {
    return ParseJSONError(std::string("替换特殊符号时解序列化请求参数发生错误 - ") + ex.what(), ex.what());
  }
  return {};
}

std::string EncodeJSON(const nlohmann::json& value) {
  std::string out = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // Outside strings JSON text holds none of these characters, so a plain pass is exact.
  std::string escaped;
  escaped.reserve(out.size());
  for (char c : out) {
    switch (c) {
      case '<': escaped += "\\u003c"; break;
      case '>': escaped += "\\u003e"; break;
      case '&': escaped += "\\u0026"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

namespace {

// EncodeJSON of an error item, from its parts.
std::string EncodeErrorItem(int code, std::string_view message, std::string_view field, std::string_view detail) {
  // The members in the sorted order of the document form.
  std::string out;
  out.reserve(48 + detail.size() + field.size() + message.size());
  out += "{\"code\":";
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, code);
  (void)ec;
  out.append(digits, end);
  out += ",\"detail\":";
  logger::AppendJSONString(out, detail, true);
  out += ",\"field\":";
  logger::AppendJSONString(out, field, true);
  out += ",\"message\":";
  logger::AppendJSONString(out, message, true);
  out += '}';
  return out;
}

}  // namespace

std::string EncodeJSON(const ErrorItem& item) {
  return EncodeErrorItem(item.code, item.message, item.field, item.detail);
}

void ResJSONValue(Request& r, int status, const nlohmann::json& value) { Answer(r, status, EncodeJSON(value)); }

void ResJSON(Request& r, int status, const ErrorItem& item) { Answer(r, status, EncodeJSON(item)); }

void ResOK(Request& r) { ResJSON(r, 200, StatusResult{"OK"}); }

void ResError(Request& r, const errors::Error& err, std::optional<int> status) {
  // The record answered: the error's own (read in place), else a copy of a predefined one.
  const errors::ResponseError* record = err ? err.Response() : nullptr;
  std::optional<errors::ResponseError> built;
  if (!err) {
    built = errors::CopyRecord(errors::ErrInternalServer);
  } else if (record == nullptr) {
    built = errors::CopyRecord(errors::ErrBadRequest);
    built->ERR = err;
    built->Message = err.Text();
  }
  if (built) record = &*built;
  const int status_code = status ? *status : record->StatusCode;

  // The error's text: of the cause when there is one (which is also the text of the error
  // passed), else the record's message.
  std::string detail = record->ERR ? record->ERR.Text() : record->Message;
  const bool log = record->ERR && status_code >= 400 && logger::CurrentLevel() >= logger::kError;

  std::string translated;
  const auto& bundle = r.Bundle();
  if (bundle && !bundle->Empty()) {
    std::string lang = r.Context().Value(kLang);
    if (auto t = bundle->Localize(lang, record->Code, record->Data)) translated = std::move(*t);
  }
  // Without a translation: the record's message, which defaults to the cause's text.
  std::string_view message = !translated.empty()        ? std::string_view(translated)
                             : !record->Message.empty() ? std::string_view(record->Message)
                                                        : std::string_view(detail);

  std::string bytes;
  if (record->Field.empty()) {
    bytes = EncodeErrorItem(record->Code, message, "", detail);
  } else {
    nlohmann::json body = {{"code", record->Code}, {"message", message}, {"detail", detail}};
    body[record->Field] = message;
    bytes = EncodeJSON(body);
  }
  if (log) {
    auto entry = logger::WithContext(r.Context());
    if (status_code >= 500) {
      entry.WithError(record->ERR).Log(logger::kError, std::move(detail));
    } else {
      entry.Log(logger::kError, std::move(detail));
    }
  }
  Answer(r, status_code, std::move(bytes));
}

void NotFound(Request& r) { ResError(r, errors::ErrRouteNotFound); }

}  // namespace tavren::httpx
