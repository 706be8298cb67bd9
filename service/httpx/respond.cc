#include "service/httpx/respond.h"

#include "service/i18n/bundle.h"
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
  nlohmann::json decoded;
  try {
    decoded = nlohmann::json::parse(r.Body());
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

void ResJSONValue(Request& r, int status, const nlohmann::json& value) {
  std::string bytes = EncodeJSON(value);
  if (r.Method() == "GET") ReplaceAll(bytes, "__project_id__", GetProjectName(r));
  ReplaceAll(bytes, "u+0027", "'");
  r.SetContext(r.Context().WithValue(std::string(kResBodyKey), bytes));
  r.Write(status, "application/json; charset=utf-8", std::move(bytes));
  r.Abort();
}

void ResOK(Request& r) { ResJSON(r, 200, StatusResult{"OK"}); }

void ResError(Request& r, const errors::Error& err, std::optional<int> status) {
  errors::ResponseError record;
  if (!err) {
    record = errors::CopyRecord(errors::ErrInternalServer);
  } else if (const errors::ResponseError* rec = err.Response()) {
    record = *rec;
  } else {
    record = errors::CopyRecord(errors::ErrBadRequest);
    record.ERR = err;
    record.Message = err.Text();
  }
  if (status) record.StatusCode = *status;

  if (record.ERR) {
    if (record.Message.empty()) record.Message = record.ERR.Text();
    auto log = logger::WithContext(r.Context());
    if (record.StatusCode >= 500) {
      log.WithError(record.ERR).Errorf("{}", record.ERR.Text());
    } else if (record.StatusCode >= 400) {
      log.Errorf("{}", record.ERR.Text());
    }
  }

  // The error's text: of the error passed, else of the record.
  std::string detail = err ? err.Text() : (record.ERR ? record.ERR.Text() : record.Message);

  std::string message;
  const auto& bundle = r.Bundle();
  if (bundle && !bundle->Empty()) {
    std::string lang = r.Context().Value(kLang);
    if (auto t = bundle->Localize(lang, record.Code, record.Data)) message = *t;
  }
  if (message.empty()) message = record.Message;
  if (message.empty()) message = detail;

  if (record.Field.empty()) {
    ResJSON(r, record.StatusCode, ErrorItem{record.Code, message, "", detail});
  } else {
    nlohmann::json body = {{"code", record.Code}, {"message", message}, {"detail", detail}};
    body[record.Field] = message;
    ResJSONValue(r, record.StatusCode, body);
  }
}

void NotFound(Request& r) { ResError(r, errors::ErrRouteNotFound); }

}  // namespace tavren::httpx
