#include "service/httpx/respond.h"

#include <charconv>
#include <optional>
#include <string_view>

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

// The answer's JSON bytes as they are sent: for GET requests "__project_id__" becomes the
// project name; "u+0027" becomes "'".
void Unmark(std::string& bytes, bool get, std::string_view project) {
  constexpr std::string_view kProjectPlaceholder = "__project_id__";
  if (get && bytes.find(kProjectPlaceholder) != std::string::npos) ReplaceAll(bytes, kProjectPlaceholder, project);
  ReplaceAll(bytes, "u+0027", "'");
}

// Writes the JSON bytes of an answer and stops the chain (see ResJSONValue).
void Answer(Request& r, int status, std::string bytes) {
  Unmark(bytes, r.Method() == "GET", GetProjectName(r));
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

namespace {

// The digits of a whole number that nlohmann wrote with an exponent ("1e+20",
// "1.2345678901234568e+18"), below 1e21; nullopt for any other number. JavaScript and Go
// write such numbers in digits, and a driver's 100000000000000000000 (too large for 64-bit
// integers, so held as a float) is answered the same way.
std::optional<std::string> WholeDigits(std::string_view number) {
  const auto e = number.find("e+");
  if (e == std::string_view::npos) return std::nullopt;
  int exponent = 0;
  auto [end, ec] = std::from_chars(number.data() + e + 2, number.data() + number.size(), exponent);
  if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
  std::string_view mantissa = number.substr(0, e);
  std::string out;
  if (!mantissa.empty() && mantissa[0] == '-') {
    out += '-';
    mantissa.remove_prefix(1);
  }
  const auto point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  if (static_cast<int>(fraction.size()) > exponent || static_cast<int>(whole.size()) + exponent > 21) {
    return std::nullopt;
  }
  out.append(whole).append(fraction).append(static_cast<std::size_t>(exponent) - fraction.size(), '0');
  return out;
}

// Copies JSON text, escaping '<', '>' and '&' inside strings and writing whole numbers below
// 1e21 in digits (WholeDigits).
void CopyWritingDigits(std::string_view text, std::string& out) {
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      switch (c) {
        case '\\':
          out += c;
          if (i + 1 < text.size()) out += text[++i];
          continue;
        case '"': in_string = false; break;
        case '<': out += "\\u003c"; continue;
        case '>': out += "\\u003e"; continue;
        case '&': out += "\\u0026"; continue;
        default: break;
      }
      out += c;
    } else if (c == '"') {
      in_string = true;
      out += c;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t end = i;
      while (end < text.size() && std::string_view("-+.eE0123456789").find(text[end]) != std::string_view::npos) ++end;
      const std::string_view number = text.substr(i, end - i);
      if (auto digits = WholeDigits(number)) {
        out += *digits;
      } else {
        out.append(number);
      }
      i = end - 1;
    } else {
      out += c;
    }
  }
}

}  // namespace

std::string EncodeJSON(const nlohmann::json& value) {
  return EncodeJSONText(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string EncodeJSONText(std::string out) {
  // Numbers with an exponent are rare: without "e+" anywhere the text needs the markup escapes
  // only, and outside strings JSON text holds none of those characters, so a plain pass is
  // exact (and a text without them is the answer as it is).
  const bool exponent = out.find("e+") != std::string::npos;
  // One search per character (memchr) rather than find_first_of, which tests each byte
  // against the set in turn.
  const bool markup = out.find('<') != std::string::npos || out.find('>') != std::string::npos ||
                      out.find('&') != std::string::npos;
  if (!exponent && !markup) return out;
  std::string escaped;
  escaped.reserve(out.size());
  if (exponent) {
    CopyWritingDigits(out, escaped);
    return escaped;
  }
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

void ResJSONText(Request& r, int status, std::string dumped) {
  Answer(r, status, EncodeJSONText(std::move(dumped)));
}

void ResJSON(Request& r, int status, const ErrorItem& item) { Answer(r, status, EncodeJSON(item)); }

void ResOK(Request& r) { ResJSON(r, 200, StatusResult{"OK"}); }

void ResJSONPages(Request& r, int status, std::vector<nlohmann::json> first, JSONPages next) {
  struct Pages {
    std::vector<nlohmann::json> page;
    JSONPages next;
    bool opened = false;  // "[" is out
    bool ended = false;   // "]" is out
    bool any = false;     // an element is out
  };
  auto pages = std::make_shared<Pages>();
  pages->page = std::move(first);
  pages->next = std::move(next);
  // The placeholders are replaced per element: none spans two elements.
  r.Stream(status, "application/json; charset=utf-8",
           [pages, get = r.Method() == "GET", project = GetProjectName(r)](std::string& piece) -> errors::Result<bool> {
             if (pages->ended) return false;
             if (!pages->opened) {
               pages->opened = true;
               piece += '[';
             } else {
               auto page = pages->next();
               if (!page) return errors::Fail(page.error());
               pages->page = std::move(*page);
               if (pages->page.empty()) {
                 pages->ended = true;
                 piece += ']';
                 return true;
               }
             }
             for (const auto& element : pages->page) {
               if (pages->any) piece += ',';
               pages->any = true;
               std::string bytes = EncodeJSON(element);
               Unmark(bytes, get, project);
               piece += bytes;
             }
             pages->page.clear();
             return true;
           });
  r.Abort();
}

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
