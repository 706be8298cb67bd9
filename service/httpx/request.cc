/*
 * Parses an origin-form target into a decoded path and query list, holds the answer being built,
 * and drives the handler chain by a shared index. Run installs the chain and calls Next, which
 * handlers may call again to run the rest inside their own call. Header fields sit in a flat list
 * searched linearly, ignoring ASCII case, whereas path and query names must match exactly.
 */
#include "service/httpx/request.h"

#include <algorithm>
#include <cctype>

#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

namespace tavren::httpx {
namespace {

char LowerASCII(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Equal bytes skip the folding; the size check above keeps b[i] in range.
    if (a[i] != b[i] && LowerASCII(a[i]) != LowerASCII(b[i])) return false;
  }
  return true;
}

// Answers carry a few header fields: room for them at the first one.
constexpr std::size_t kInitialFields = 4;

}  // namespace

const std::string* Headers::Lookup(std::string_view name) const {
  for (const auto& [k, v] : fields_) {
    if (IEquals(k, name)) return &v;
  }
  return nullptr;
}

std::optional<std::string> Headers::Find(std::string_view name) const {
  if (const std::string* v = Lookup(name)) return *v;
  return std::nullopt;
}

std::string Headers::Get(std::string_view name) const {
  const std::string* v = Lookup(name);
  return v ? *v : std::string();
}

void Headers::Set(std::string name, std::string value) {
  // Must precede Add, which moves `name` away. A replaced field goes to the end: setting "a" in
  // [A, B] gives [B, a].
  Del(name);
  Add(std::move(name), std::move(value));
}

void Headers::Add(std::string name, std::string value) {
  if (fields_.capacity() == 0) fields_.reserve(kInitialFields);
  fields_.emplace_back(std::move(name), std::move(value));
}

void Headers::Del(std::string_view name) {
  if (fields_.empty()) return;
  // `name` must not view a stored field's name, since erasing shifts the strings while they are
  // still being compared.
  std::erase_if(fields_, [&](const auto& kv) { return IEquals(kv.first, name); });
}

errors::Result<Request> Request::Make(std::string method, std::string_view target, Headers headers, std::string body,
                                      tavren::Context ctx) {
  auto parsed = boost::urls::parse_origin_form(target);
  if (!parsed) {
    return errors::Fail(errors::Newf("malformed request target: {}", parsed.error().message()));
  }
  Request r;
  r.method_ = std::move(method);
  r.target_ = std::string(target);
  try {
    r.path_ = parsed->path();
    for (auto param : parsed->params()) {
      // Repeated keys are kept in order for QueryValues. "?a" and "?a=" both store an empty value,
      // so FindQuery reports either as present.
      r.query_.emplace_back(std::string(param.key), param.has_value ? std::string(param.value) : std::string());
    }
  } catch (const std::exception& ex) {
    return errors::Fail(errors::Newf("malformed request target: {}", ex.what()));
  }
  if (r.path_.empty()) r.path_.push_back('/');
  r.headers_ = std::move(headers);
  r.body_ = std::move(body);
  r.ctx_ = std::move(ctx);
  return r;
}

const std::string& Request::Body() const {
  if (body_reader_) {
    // The reader is detached before Read, so later calls never read again, even after a failure;
    // they return body_ as it stands.
    auto reader = std::move(body_reader_);
    body_reader_ = nullptr;
    if (auto body = reader->Read(ctx_)) {
      body_ = std::move(*body);
    } else {
      body_error_ = body.error();
    }
  }
  return body_;
}

std::string Request::Param(std::string_view name) const {
  for (const auto& [k, v] : params_) {
    if (k == name) return v;
  }
  return {};
}

std::optional<std::string> Request::FindQuery(std::string_view name) const {
  for (const auto& [k, v] : query_) {
    if (k == name) return v;
  }
  return std::nullopt;
}

std::string Request::Query(std::string_view name) const { return FindQuery(name).value_or(std::string()); }

std::vector<std::string> Request::QueryValues(std::string_view name) const {
  std::vector<std::string> out;
  for (const auto& [k, v] : query_) {
    if (k == name) out.push_back(v);
  }
  return out;
}

const std::any* Request::Get(std::string_view key) const {
  auto it = values_.find(key);
  // Points into the map, so it survives Set calls for other keys.
  return it == values_.end() ? nullptr : &it->second;
}

void Request::Write(int status, std::string content_type, std::string body) {
  status_ = status;
  response_headers_.Set("Content-Type", std::move(content_type));
  response_body_ = std::move(body);
  // Dropping the stream here, as Stream clears the body, lets the last write win.
  stream_ = nullptr;
  written_ = true;
}

void Request::Stream(int status, std::string content_type, BodyStream next) {
  status_ = status;
  response_headers_.Set("Content-Type", std::move(content_type));
  response_body_.clear();
  stream_ = std::move(next);
  written_ = true;
}

void Request::Next() {
  if (chain_ == nullptr) return;
  // With handlers 0, 1, 2 where 0 calls Next, the inner loop runs 1 and 2 and leaves index_ at 3;
  // the outer loop then steps to 4 and ends, so none runs twice.
  ++index_;
  while (index_ < chain_->size()) {
    const HandlerFunc& h = (*chain_)[index_];
    if (h) h(*this);
    // Returning before the increment leaves the abort mark for enclosing Next calls to see.
    if (index_ >= kAborted) return;
    ++index_;
  }
}

const std::string Request::kNoRoute;

void Request::Run(const HandlersChain* chain, const std::string* full_path,
                  std::vector<std::pair<std::string, std::string>> params, bool table_route) {
  chain_ = chain;
  full_path_ = full_path ? full_path : &kNoRoute;
  table_route_ = table_route;
  params_ = std::move(params);
  // The increment in Next wraps this to 0, the first handler.
  index_ = static_cast<std::size_t>(-1);
  Next();
}

}  // namespace tavren::httpx
