/*
 * Answers requests to the operation service from a JSON fixture held in memory, once their
 * signature has been checked with an RSA public key. Load validates key and fixture up front, so
 * the request path can index the top-level fixture keys directly. Handle records a request,
 * verifies it, and then looks for a fixture answer before it tries the built-in routes.
 * Installations and driver deletions change the shared state under one lock and last as long as
 * the process. The progress of an installation is not stored but worked out from the clock when it
 * is asked for.
 */
#include "tools/ops-sim/ops.h"

#include <fstream>
#include <sstream>

#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/decoder.h>

#include "service/ids/ids.h"

namespace tavren::sim {
namespace {

using nlohmann::json;

HttpAnswer Json(int status, const json& body) { return {status, body.dump()}; }
HttpAnswer Refuse(int status, const std::string& message) { return {status, ErrorBody(status, message)}; }

// The path of a request target; empty when the target cannot be read.
std::string PathOf(const std::string& target) {
  // path() decodes percent escapes and leaves out the query, so the fixture's paths must be
  // written decoded.
  auto url = boost::urls::parse_origin_form(target);
  return url ? std::string(url->path()) : std::string();
}

}  // namespace

std::string ErrorBody(int code, const std::string& message) {
  return json{{"error", {{"code", code}, {"message", message}}}}.dump();
}

// `key_` is held as a void pointer, which keeps OpenSSL types out of the header; the cast restores
// the real type.
void OpsSim::KeyDeleter::operator()(void* key) const { EVP_PKEY_free(static_cast<EVP_PKEY*>(key)); }

errors::Result<std::unique_ptr<OpsSim>> OpsSim::Load(const std::string& public_key_path,
                                                     const std::string& fixture_path, Clock clock) {
  std::unique_ptr<OpsSim> sim(new OpsSim());
  // An empty std::function tests false. A caller that passes its own clock can move installations
  // forward without waiting.
  sim->clock_ = clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); });

  std::ifstream key_file(public_key_path);
  if (!key_file) return errors::Fail(errors::Newf("cannot read public key {}", public_key_path));
  std::stringstream pem;
  pem << key_file.rdbuf();
  std::string text = pem.str();
  // The decoder accepts both the PKCS#1 and the SubjectPublicKeyInfo PEM forms.
  EVP_PKEY* key = nullptr;
  OSSL_DECODER_CTX* dctx =
      OSSL_DECODER_CTX_new_for_pkey(&key, "PEM", nullptr, "RSA", EVP_PKEY_PUBLIC_KEY, nullptr, nullptr);
  // OSSL_DECODER_from_data advances `data` and reduces `len` while it reads, so both are working
  // copies that point into `text`.
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t len = text.size();
  if (dctx == nullptr || OSSL_DECODER_from_data(dctx, &data, &len) != 1) key = nullptr;
  OSSL_DECODER_CTX_free(dctx);
  if (key == nullptr) return errors::Fail(errors::Newf("{} holds no RSA public key", public_key_path));
  // From here on the simulator owns the key, and the early returns below free it along with the
  // object.
  sim->key_.reset(key);

  std::ifstream in(fixture_path);
  if (!in) return errors::Fail(errors::Newf("cannot read fixture {}", fixture_path));
  try {
    sim->fixture_ = json::parse(in);
  } catch (const std::exception& e) {
    return errors::Fail(errors::Newf("fixture {} is not JSON: {}", fixture_path, e.what()));
  }
  auto& f = sim->fixture_;
  if (!f.is_object()) return errors::Fail(errors::Newf("fixture {} is not a JSON object", fixture_path));
  if (!f.contains("service")) f["service"] = json{{"runEnv", "docker"}, {"services", json::array()}};
  // A missing `services` passes this test through the default and is filled in just below; the
  // is_object test comes first because value() throws on other types.
  if (!f["service"].is_object() || !f["service"].value("services", json::array()).is_array())
    return errors::Fail(errors::Error::New("fixture key service must be {runEnv, services: [...]}"));
  if (!f["service"].contains("services")) f["service"]["services"] = json::array();
  for (const char* list : {"drivers", "answers", "delays"}) {
    if (!f.contains(list)) f[list] = json::array();
    if (!f[list].is_array()) return errors::Fail(errors::Newf("fixture key {} must be a list", list));
  }
  // AnswerDelay reads `seconds` unchecked. A missing value becomes null here, which is no number
  // and is refused too.
  for (const auto& d : f["delays"]) {
    if (!d.is_object() || !d.value("seconds", json()).is_number() || d["seconds"].get<double>() < 0)
      return errors::Fail(errors::Error::New("fixture key delays must list {method, path, seconds >= 0}"));
  }
  if (!f.contains("installStageSeconds")) f["installStageSeconds"] = 1;
  // Zero is refused because InstallInfo divides by the stage length.
  if (!f["installStageSeconds"].is_number() || f["installStageSeconds"].get<double>() <= 0)
    return errors::Fail(errors::Error::New("fixture key installStageSeconds must be a positive number"));
  return sim;
}

OpsSim::~OpsSim() = default;

// Any result but 1 counts as a refusal, because OpenSSL reports errors with other values than a
// plain mismatch. RSA keys use PKCS#1 v1.5 padding here by default.
bool OpsSim::Verify(const std::string& plain, const std::string& signature) const {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  bool ok = ctx != nullptr &&
            EVP_DigestVerifyInit(ctx, nullptr, EVP_sha512(), nullptr, static_cast<EVP_PKEY*>(key_.get())) == 1 &&
            EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                             reinterpret_cast<const unsigned char*>(plain.data()), plain.size()) == 1;
  EVP_MD_CTX_free(ctx);
  return ok;
}

std::chrono::milliseconds OpsSim::AnswerDelay(const std::string& method, const std::string& target) const {
  const std::string path = PathOf(target);
  std::lock_guard lock(mu_);
  // The first matching entry wins. Fractions of a millisecond are cut off: 0.25 seconds gives 250
  // ms, 0.0005 gives 0.
  for (const auto& d : fixture_["delays"]) {
    if (d.value("method", "") == method && d.value("path", "") == path)
      return std::chrono::milliseconds(static_cast<long long>(d["seconds"].get<double>() * 1000));
  }
  return std::chrono::milliseconds(0);
}

void OpsSim::RecordHold(const std::string& event, const std::string& method, const std::string& target) {
  const std::string path = PathOf(target);
  recorder_.Record(event + " " + method + " " + path, {}, json{{"path", path}});
}

HttpAnswer OpsSim::Handle(const std::string& method, const std::string& target, const std::string& body) {
  auto url = boost::urls::parse_origin_form(target);
  if (!url) return Refuse(400, "请求地址错误");
  std::string path = url->path();
  // A repeated parameter keeps its first value, since emplace does not overwrite: `a=1&a=2` gives
  // 1.
  std::map<std::string, std::string> query;
  // Query values use form encoding: "+" stands for a blank.
  for (auto p : url->params(boost::urls::encoding_opts(true, false, false)))
    query.emplace(std::string(p.key), std::string(p.value));

  json request{{"path", path}, {"query", json::object()}};
  // The decoded signature is raw bytes, which dump() would reject as invalid UTF-8, so only its
  // presence is recorded.
  for (const auto& [k, v] : query)
    if (k != "signature") request["query"][k] = v;
  request["signed"] = query.count("signature") > 0;
  if (!body.empty()) {
    auto parsed = json::parse(body, nullptr, false);
    request["body"] = parsed.is_discarded() ? json(body) : parsed;
  }
  // Recording comes before the signature check, so requests refused with 401 show up in the calls
  // as well.
  recorder_.Record(method + " " + path, {}, request);

  auto plain = query.find("plainText");
  auto signature = query.find("signature");
  if (plain == query.end() || signature == query.end() || plain->second.empty() ||
      (!accepted_text_.empty() && plain->second != accepted_text_) || !Verify(plain->second, signature->second))
    return Refuse(401, "签名验证失败");

  // Held until the return. InstallInfo relies on it and must not lock `mu_` again, as std::mutex
  // is not recursive.
  std::lock_guard lock(mu_);
  // A fixture answer replaces the whole route: one for the install path means that no installation
  // is created.
  for (const auto& a : fixture_["answers"]) {
    if (a.value("method", "") != method || a.value("path", "") != path) continue;
    const json& b = a.contains("body") ? a["body"] : json::object();
    // A string body is sent as it stands, so a fixture can also answer with text that is not JSON.
    return {a.value("status", 200), b.is_string() ? b.get<std::string>() : b.dump()};
  }

  constexpr std::string_view kDriver = "/api/backend/driver/";
  constexpr std::string_view kInstallInfo = "/api/backend/installInfo/";
  if (method == "GET" && path == "/api/backend/service") return Json(200, fixture_["service"]);
  if (method == "GET" && path == "/api/backend/driver") {
    // The lookup inserts an empty value for a missing key, so missing and empty are refused alike.
    // The id does not filter the list.
    if (query["projectId"].empty()) return Refuse(400, "项目id为空");
    return Json(200, fixture_["drivers"]);
  }
  if (method == "POST" && path == "/api/backend/driver/install") {
    auto param = json::parse(body, nullptr, false);
    if (param.is_discarded() || !param.is_object()) return Refuse(400, "安装参数格式错误");
    // InstallInfo later reads `url` and `id` from the stored parameters without checking them.
    for (const char* key : {"id", "projectId", "url", "instanceId"})
      if (!param.contains(key) || !param[key].is_string() || param[key].get<std::string>().empty())
        return Refuse(400, fmt::format("安装参数{}为空", key));
    std::string id = ids::NewUUID();
    installs_[id] = Install{param, clock_()};
    return Json(200, json{{"id", id}});
  }
  if (method == "GET" && path.starts_with(kInstallInfo)) return InstallInfo(path.substr(kInstallInfo.size()));
  if (method == "DELETE" && path.starts_with(kDriver)) {
    std::string name = path.substr(kDriver.size());
    auto& services = fixture_["service"]["services"];
    for (auto it = services.begin(); it != services.end(); ++it) {
      // erase invalidates the iterator, so the loop ends here. Deleting the same name again finds
      // nothing and gets 404.
      if (it->value("name", "") == name) {
        services.erase(it);
        return Json(200, json::object());
      }
    }
    return Refuse(404, fmt::format("服务{}不存在", name));
  }
  return Refuse(404, "未找到请求路由");
}

// An installation moves through download, install and run, one stage per
// `installStageSeconds`; each stage's progress grows from 0 to 100 over its time.
HttpAnswer OpsSim::InstallInfo(const std::string& id) {
  auto it = installs_.find(id);
  if (it == installs_.end()) return Refuse(404, fmt::format("安装任务{}不存在", id));
  double stage = fixture_["installStageSeconds"].get<double>();
  double elapsed = std::chrono::duration<double>(clock_() - it->second.started).count();
  // With a stage of 2 s and 3 s elapsed, stage 0 gives 150, clamped to 100, stage 1 gives 50, and
  // stage 2 gives -50, clamped to 0.
  auto progress = [&](int index) {
    double p = (elapsed - index * stage) / stage * 100;
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
  };
  json info{{"id", id}, {"download", {{"progress", progress(0)}, {"url", it->second.param["url"]}}}};
  // A stage's key is absent until the stage begins; `outInfo` appears once all three stages are
  // over.
  if (elapsed >= stage) info["install"] = {{"progress", progress(1)}, {"name", it->second.param["id"]}};
  if (elapsed >= 2 * stage) {
    info["run"] = {{"progress", progress(2)}, {"name", it->second.param["id"]}};
    if (elapsed >= 3 * stage) info["run"]["outInfo"] = "running";
  }
  return Json(200, info);
}

}  // namespace tavren::sim
