/*
 * Answers the gRPC calls of several platform services from one JSON data set in memory. A data
 * method goes through Serve: the message becomes JSON, Admit records it, checks the token and may
 * hold it back, and Handle picks the answer by the full method name. Flow starts pass Admit too
 * and then go to StartFlow. The data and the recorded starts share `mu_`, while holding has a lock
 * of its own, so a held call does not block others. Register must run before the server is built,
 * and the Platform must outlive that server.
 */
#include "tools/platform-sim/platform.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <boost/algorithm/hex.hpp>
#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "api.pb.h"
#include "apiclient/token.h"
#include "core/core.grpc.pb.h"
#include "engine/engine.grpc.pb.h"
#include "flow/flow.grpc.pb.h"
#include "recorder.grpc.pb.h"
#include "service/ids/ids.h"
#include "service/logger/logger.h"
#include "spm/spm.grpc.pb.h"

namespace tavren::sim {
namespace {

using nlohmann::json;

// Gives two hex digits per byte, so 8 bytes become 16 characters. The generator is per thread and
// needs no lock. Its output only makes tokens differ; what proves a token is its MAC.
std::string RandomHex(int bytes) {
  thread_local std::mt19937_64 rng{std::random_device{}()};
  std::string out;
  for (int i = 0; i < bytes; ++i) out += fmt::format("{:02x}", static_cast<unsigned>(rng() & 0xff));
  return out;
}

// Describes a refusal inside the response body. The gRPC call itself still succeeds, unlike an
// answer with `rpc_code` set.
Platform::Answer Fail(std::string info, std::string detail, int code = 400) {
  Platform::Answer a;
  a.status = false;
  a.code = code;
  a.info = std::move(info);
  a.detail = std::move(detail);
  return a;
}

// The result travels as JSON text. `count` matters for lists and stays 0 for single objects.
Platform::Answer Ok(const json& result, std::int64_t count = 0) {
  Platform::Answer a;
  a.result = result.dump();
  a.count = count;
  return a;
}

// The value at a dotted path ("a.b"), or nullptr.
const json* Lookup(const json& record, const std::string& path) {
  // The result points into `record` and is valid only while that is unchanged. A key that holds
  // JSON null gives a pointer to null, not nullptr, and `$exists` relies on this difference.
  const json* cur = &record;
  std::size_t start = 0;
  // One key per round: `_settings.device` looks up `_settings`, then starts again at position 10
  // with `device`. Lists are not entered, and a key that itself contains a dot cannot be reached.
  while (true) {
    auto dot = path.find('.', start);
    std::string key = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!cur->is_object()) return nullptr;
    auto it = cur->find(key);
    if (it == cur->end()) return nullptr;
    cur = &*it;
    if (dot == std::string::npos) return cur;
    start = dot + 1;
  }
}

// A missing field equals null. A list field equals a single value that it contains, but a wanted
// list must match as a whole: `["a","b"]` equals `"a"` and `["a","b"]`, not `["b"]`.
bool Equal(const json* v, const json& want) {
  if (v == nullptr) return want.is_null();
  if (v->is_array() && !want.is_array()) {
    for (const auto& e : *v)
      if (e == want) return true;
    return false;
  }
  return *v == want;
}

// Uses Equal, so a missing field is "in" a list that contains null. An empty list, or an argument
// that is no list, matches nothing, which makes `$nin` accept every record in those cases.
bool In(const json* v, const json& list) {
  if (!list.is_array()) return false;
  for (const auto& want : list)
    if (Equal(v, want)) return true;
  return false;
}

// Only numbers with numbers and strings with strings are ordered; other pairs fail under all four
// operators. Strings compare by character, so "10" is less than "9". The last return serves
// `$lte`, the one operator left over from the caller's list.
bool Compare(const json* v, const json& want, const std::string& op) {
  if (v == nullptr || v->is_null()) return false;
  bool comparable = (v->is_number() && want.is_number()) || (v->is_string() && want.is_string());
  if (!comparable) return false;
  if (op == "$gt") return *v > want;
  if (op == "$gte") return *v >= want;
  if (op == "$lt") return *v < want;
  return *v <= want;
}

bool MatchCondition(const json* v, const json& cond) {
  // A bare list is a short form of `$in`.
  if (cond.is_array()) return In(v, cond);
  // The first key decides whether an object is a set of operators or a plain value to compare
  // with. An empty object is a plain value.
  bool operators = cond.is_object() && !cond.empty() && cond.begin().key().starts_with("$");
  if (!operators) return Equal(v, cond);
  // All operators must hold, so `{"$gte": 1, "$lt": 5}` describes a range. An `$exists` argument
  // that is not a boolean counts as true.
  for (const auto& [op, arg] : cond.items()) {
    bool ok = true;
    if (op == "$eq") ok = Equal(v, arg);
    else if (op == "$ne") ok = !Equal(v, arg);
    else if (op == "$in") ok = In(v, arg);
    else if (op == "$nin") ok = !In(v, arg);
    else if (op == "$gt" || op == "$gte" || op == "$lt" || op == "$lte") ok = Compare(v, arg, op);
    else if (op == "$exists") ok = (v != nullptr) == (arg.is_boolean() ? arg.get<bool>() : true);
    // Other operators are not simulated: they accept every record.
    if (!ok) return false;
  }
  return true;
}

// A projection value that selects its field: a non-zero number or true.
bool Selects(const json& v) { return (v.is_number() && v.get<double>() != 0) || (v.is_boolean() && v.get<bool>()); }

// A projection that selects fields keeps `id` and the selected ones. A record keeps its
// device settings in `_settings` ("device" there): a selected field that the record holds
// only inside `_settings` comes back at that place, as the platform answers it.
json Project(const json& record, const json& projection) {
  if (!projection.is_object() || projection.empty()) return record;
  // One selecting value turns the whole projection into a selection: `{"a": 1, "b": 0}` keeps `id`
  // and `a`, and the entry for `b` has no effect.
  bool include = false;
  for (const auto& [k, v] : projection.items())
    if (Selects(v)) include = true;
  // Without a selecting value the projection excludes: its keys are removed and the rest of the
  // record stays.
  if (!include) {
    json out = record;
    for (const auto& [k, v] : projection.items()) out.erase(k);
    return out;
  }
  json out = json::object();
  if (record.contains("id")) out["id"] = record["id"];
  const json* settings = Lookup(record, "_settings");
  // Keys are taken whole here, not as dotted paths. For a record with `device` only in
  // `_settings`, `{"device": 1}` returns `{"id": ..., "_settings": {"device": ...}}`. A key found
  // in neither place is left out.
  for (const auto& [k, v] : projection.items()) {
    if (!Selects(v)) continue;
    if (record.contains(k)) out[k] = record[k];
    else if (settings && settings->is_object() && settings->contains(k)) out["_settings"][k] = (*settings)[k];
  }
  return out;
}

// The record form inside a table list: device settings moved out of `_settings`.
json ConfigRecord(const json& record) {
  // Keys that the record lacks stay absent instead of becoming null.
  json out = json::object();
  for (const char* key : {"id", "name", "disable", "off"})
    if (record.contains(key)) out[key] = record[key];
  if (const json* device = Lookup(record, "_settings.device")) out["device"] = *device;
  return out;
}

// Returns a copy, or null when nothing matches; null is unambiguous because only objects can
// match. Ids are compared as strings, so an entry with a numeric id is not found.
json FindById(const json& list, const std::string& id) {
  if (!list.is_array()) return nullptr;
  for (const auto& e : list)
    if (e.is_object() && e.value("id", json()) == id) return e;
  return nullptr;
}

// The flows a project sees: those without "_project" and those whose "_project" names it,
// without that key.
json FlowsOf(const json& flows, const std::string& project) {
  json out = json::array();
  for (const auto& f : flows) {
    if (!f.is_object()) continue;
    if (f.contains("_project") && f["_project"] != project) continue;
    // The key is removed from a copy, so the stored flow keeps its project.
    json copy = f;
    copy.erase("_project");
    out.push_back(std::move(copy));
  }
  return out;
}

json ParseQuery(const json& request, Platform::Answer* bad) {
  const json& q = request.contains("query") ? request["query"] : json();
  // An empty bytes field reaches this point as an empty string, because RequestJson keeps what it
  // cannot parse. Missing, null and empty all mean a query without restrictions.
  if (q.is_null() || (q.is_string() && q.get<std::string>().empty())) return json::object();
  // The caller must test `bad->status` before it uses the returned value, which is then not an
  // object.
  if (!q.is_object()) *bad = Fail("查询参数错误", "query is not a JSON object");
  return q;
}

}  // namespace

// Tokens are "<expiresAt>:<nonce>.<HMAC-SHA256 of the part before the dot>" keyed with the
// secret key (a fixed key when none is configured), so every simulator started with the same
// key pair accepts the tokens of the others, as the platform's instances do.
std::string Platform::Mac(const std::string& payload) const {
  std::string key = options_.sk.empty() ? std::string("platform-sim") : options_.sk;
  // Room for the largest digest. SHA-256 fills 32 bytes of it, reported in `len`, and these become
  // 64 hex characters.
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(payload.data()),
       payload.size(), mac, &len);
  std::string out;
  boost::algorithm::hex_lower(mac, mac + len, std::back_inserter(out));
  return out;
}

// Reverses IssueToken: the part before the last dot is signed again and compared, and only then is
// its expiry time read.
bool Platform::TokenValid(const std::string& token) const {
  auto dot = token.rfind('.');
  if (dot == std::string::npos) return false;
  std::string payload = token.substr(0, dot);
  std::string mac = Mac(payload);
  // The comparison stops at the shorter length so that it stays inside both strings. The length
  // test is needed as well: a token that ends right after its dot compares zero bytes, which
  // counts as equal.
  if (CRYPTO_memcmp(mac.data(), token.data() + dot + 1, std::min(mac.size(), token.size() - dot - 1)) != 0 ||
      mac.size() != token.size() - dot - 1)
    return false;
  try {
    // The expiry second itself is already too late: with payload `100:ab` the token is valid at 99
    // and not at 100. A number that cannot be read makes stoll throw, and the token is refused.
    return apiclient::SystemSeconds() < std::stoll(payload.substr(0, payload.find(':')));
  } catch (const std::exception&) {
    return false;
  }
}

bool MatchFilter(const json& record, const json& filter) {
  // A filter that is no object restricts nothing. Otherwise all its keys must match, as the loop
  // returns at the first that does not.
  if (!filter.is_object()) return true;
  for (const auto& [key, cond] : filter.items()) {
    if (key == "$and" || key == "$or") {
      if (!cond.is_array()) return false;
      // These start values settle the empty list: an empty `$and` matches every record, an empty
      // `$or` none. The nested filters may contain `$and` and `$or` themselves.
      bool any = false, all = true;
      for (const auto& f : cond) {
        bool m = MatchFilter(record, f);
        any = any || m;
        all = all && m;
      }
      if (key == "$and" ? !all : !any) return false;
      continue;
    }
    if (!MatchCondition(Lookup(record, key), cond)) return false;
  }
  return true;
}

// Filters, then pages, then projects, so a filter can use fields that the projection drops. Stored
// order is kept, and query keys other than `filter`, `skip`, `limit` and `project` are not read.
// `count` is taken before paging: 5 matches with skip 1 and limit 2 return the second and third,
// with a count of 5.
json ApplyQuery(const json& list, const json& query, std::int64_t* count) {
  json matched = json::array();
  const json filter = query.is_object() ? query.value("filter", json::object()) : json::object();
  for (const auto& e : list)
    if (MatchFilter(e, filter)) matched.push_back(e);
  *count = static_cast<std::int64_t>(matched.size());
  // A limit of -1 stands for none, and other negative limits act the same. A limit of 0 returns no
  // records but still the count.
  std::int64_t skip = 0, limit = -1;
  if (query.is_object()) {
    if (query.contains("skip") && query["skip"].is_number_integer()) skip = query["skip"].get<std::int64_t>();
    if (query.contains("limit") && query["limit"].is_number_integer()) limit = query["limit"].get<std::int64_t>();
  }
  json out = json::array();
  std::int64_t i = 0;
  for (const auto& e : matched) {
    // The index must grow for skipped records too. A negative skip counts as 0.
    if (i++ < std::max<std::int64_t>(skip, 0)) continue;
    if (limit >= 0 && static_cast<std::int64_t>(out.size()) >= limit) break;
    out.push_back(Project(e, query.is_object() ? query.value("project", json()) : json()));
  }
  return out;
}

// Works through reflection, so it needs no code per message type. Unset scalar fields appear with
// their default values. Repeated fields and types without a case below are left out, so Handle
// cannot see them.
json RequestJson(const google::protobuf::Message& message) {
  json out = json::object();
  const auto* desc = message.GetDescriptor();
  const auto* refl = message.GetReflection();
  using FD = google::protobuf::FieldDescriptor;
  for (int i = 0; i < desc->field_count(); ++i) {
    const FD* f = desc->field(i);
    if (f->is_repeated()) continue;
    switch (f->cpp_type()) {
      case FD::CPPTYPE_STRING: {
        std::string v = refl->GetString(message, f);
        // Bytes fields carry JSON and are parsed, while string fields stay text even when they
        // contain JSON. Bytes that do not parse are kept as a string, so that the record still
        // shows what was sent.
        if (f->type() == FD::TYPE_BYTES) {
          auto parsed = json::parse(v, nullptr, /*allow_exceptions=*/false);
          out[f->name()] = parsed.is_discarded() ? json(v) : parsed;
        } else {
          out[f->name()] = v;
        }
        break;
      }
      case FD::CPPTYPE_BOOL: out[f->name()] = refl->GetBool(message, f); break;
      case FD::CPPTYPE_INT32: out[f->name()] = refl->GetInt32(message, f); break;
      case FD::CPPTYPE_INT64: out[f->name()] = refl->GetInt64(message, f); break;
      default: break;
    }
  }
  return out;
}

// Afterwards the listed keys exist and are lists, and `records` is an object, so the request path
// can index them without checks. The entries inside them are not validated here.
errors::Result<std::unique_ptr<Platform>> Platform::Load(const std::string& fixture_path, PlatformOptions options) {
  std::ifstream in(fixture_path);
  if (!in) return errors::Fail(errors::Newf("cannot read fixture {}", fixture_path));
  std::unique_ptr<Platform> p(new Platform());
  try {
    p->data_ = json::parse(in);
  } catch (const std::exception& e) {
    return errors::Fail(errors::Newf("fixture {} is not JSON: {}", fixture_path, e.what()));
  }
  if (!p->data_.is_object()) return errors::Fail(errors::Newf("fixture {} is not a JSON object", fixture_path));
  for (const char* list : {"tables", "users", "depts", "systemVariables", "flows", "logs", "groups", "answers"}) {
    if (!p->data_.contains(list)) p->data_[list] = json::array();
    if (!p->data_[list].is_array()) return errors::Fail(errors::Newf("fixture key {} must be a list", list));
  }
  if (!p->data_.contains("records")) p->data_["records"] = json::object();
  if (!p->data_["records"].is_object())
    return errors::Fail(errors::Error::New("fixture key records must map table ids to lists"));
  p->options_ = std::move(options);
  return p;
}

Platform::~Platform() = default;

// Must return OK before a call is answered. The call is recorded before its token is checked, so
// refused calls can be seen as well.
grpc::Status Platform::Admit(grpc::ServerContext* ctx, const std::string& method, const json& request,
                             bool needs_token) {
  std::map<std::string, std::string> md;
  for (const auto& [k, v] : ctx->client_metadata()) {
    std::string key(k.data(), k.size());
    // Leaves out what gRPC adds by itself, so that the record shows the caller's own metadata.
    if (key.starts_with("grpc-") || key == "user-agent") continue;
    md.emplace(key, std::string(v.data(), v.size()));
  }
  // Copied here because `md` is moved into the recorder on the next line. The whole value is
  // checked, so a `Bearer` prefix would make the token fail.
  auto token = md.count("authorization") ? md["authorization"] : std::string();
  recorder_.Record(method, std::move(md), request);
  if (needs_token && !TokenValid(token)) {
    return grpc::Status(grpc::StatusCode::UNAUTHENTICATED,
                        token.empty() ? "missing authorization token" : "token not issued by this service or expired");
  }
  // Only calls with an accepted token are held. They are already recorded by then, so a test can
  // inspect a call while it waits.
  WaitWhileHeld(ctx, method);
  return grpc::Status::OK;
}

// Affects calls that reach WaitWhileHeld from now on; those already past it go ahead. Holding a
// method twice still takes just one Release.
void Platform::Hold(const std::string& method) {
  std::lock_guard lock(hold_mu_);
  holding_.insert(method);
}

void Platform::Release(const std::string& method) {
  {
    std::lock_guard lock(hold_mu_);
    holding_.erase(method);
  }
  // Notifies after the lock is given up, so that woken threads can take it at once. All are woken
  // because calls of other methods and AwaitHeld wait on the same condition.
  hold_cv_.notify_all();
}

// Returns the number of calls waiting at that moment. After a timeout this can be less than
// `count`, so the caller has to compare.
int Platform::AwaitHeld(const std::string& method, int count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(hold_mu_);
  hold_cv_.wait_for(lock, timeout, [&] { return held_[method] >= count; });
  return held_[method];
}

void Platform::WaitWhileHeld(grpc::ServerContext* ctx, const std::string& method) {
  std::unique_lock lock(hold_mu_);
  if (!holding_.contains(method)) return;
  // Counted and announced before the wait begins, which is what wakes AwaitHeld. Waiting gives up
  // the lock, so Hold, Release and other calls can proceed meanwhile.
  ++held_[method];
  hold_cv_.notify_all();
  // gRPC's sync server has no cancellation callback: look at the call now and then.
  while (holding_.contains(method) && !ctx->IsCancelled()) hold_cv_.wait_for(lock, std::chrono::milliseconds(50));
  --held_[method];
}

Platform::Answer Platform::IssueToken(const json& request) {
  // Without a configured pair any request gets a token. Once either key is set, both must match,
  // and the one left unset must then be empty in the request.
  if (!options_.ak.empty() || !options_.sk.empty()) {
    if (request.value("ak", "") != options_.ak || request.value("sk", "") != options_.sk)
      return Fail("ak或sk错误", "access key pair not accepted", 401);
  }
  std::int64_t expires = apiclient::SystemSeconds() + options_.token_lifetime;
  // Mac covers the expiry time and the nonce together, so changing either makes TokenValid refuse
  // the token.
  std::string payload = fmt::format("{}:{}", expires, RandomHex(8));
  std::string token = payload + "." + Mac(payload);
  return Ok(json{{"tokenType", "Bearer"}, {"expiresAt", expires}, {"accessToken", token}});
}

// Records a start and returns a new job id; no flow is executed. An error here becomes the status
// of the gRPC call in Engine::Run.
errors::Result<std::string> Platform::StartFlow(const json& request) {
  const json& variables = request.contains("variables") ? request["variables"] : json();
  if (!variables.is_object()) return errors::Fail(errors::Error::New("variables is not a JSON object"));
  const json& config = request.contains("config") ? request["config"] : json();
  // `config` must be text that holds JSON, not an object. It is tested without exceptions here, so
  // that the parse further down cannot throw.
  if (!config.is_string() || json::parse(config.get<std::string>(), nullptr, false).is_discarded())
    return errors::Fail(errors::Error::New("config is not JSON"));
  const json& element = request.contains("element") ? request["element"] : json();
  // An element without a string id gives an empty flow id. The start is still recorded.
  const std::string flow = element.is_object() && element.value("id", json()).is_string() ? element["id"].get<std::string>() : "";
  const std::string project = request.value("projectId", "");
  std::lock_guard lock(mu_);
  // For this method a fixture answer can only refuse: its `info` becomes the error text, and
  // nothing is recorded as started. An answer without `flow` or `project` applies to all of them.
  for (const auto& a : data_["answers"]) {
    if (a.value("method", "") != "/engine.EngineService/Run") continue;
    if (a.contains("flow") && a["flow"] != flow) continue;
    if (a.contains("project") && a["project"] != project) continue;
    return errors::Fail(errors::Error::New(a.value("info", "流程启动失败")));
  }
  std::string job = ids::NewUUID();
  // `seq` counts from 1 and begins again after ResetStarts. `startTimestamp` repeats a variable
  // for easier access and is null when the variable is absent.
  starts_.push_back(json{{"seq", starts_.size() + 1},
                         {"project", project},
                         {"flow", flow},
                         {"config", json::parse(config.get<std::string>())},
                         {"element", element},
                         {"variables", variables},
                         {"startTimestamp", variables.value("#startTimestamp", json())},
                         {"job", job}});
  return job;
}

json Platform::Starts(const std::string& project) {
  std::lock_guard lock(mu_);
  json out = json::array();
  // An empty project asks for the starts of all projects.
  for (const auto& s : starts_)
    if (project.empty() || s["project"] == project) out.push_back(s);
  return out;
}

void Platform::ResetStarts() {
  std::lock_guard lock(mu_);
  starts_ = json::array();
}

// Looks through the fixture's answers, then the built-in methods, and ends with 501 for a name it
// does not know. `mu_` is held almost throughout, because the helpers below return pointers into
// the data.
Platform::Answer Platform::Handle(const std::string& method, const json& request, const std::string& project) {
  // One data set serves every project; the project is visible in the recorded calls and
  // can select a fixture answer.
  std::unique_lock lock(mu_);
  // Answers set by the fixture for a method (and an id, table or project) come first.
  for (const auto& a : data_["answers"]) {
    // The first answer whose conditions all hold wins, so specific ones must stand before general
    // ones. A condition that the answer does not name is not tested.
    if (a.value("method", "") != method) continue;
    if (a.contains("id") && request.value("id", json()) != a["id"]) continue;
    if (a.contains("table") && request.value("table", json()) != a["table"]) continue;
    if (a.contains("project") && a["project"] != project) continue;
    Answer out;
    out.status = a.value("status", true);
    // The default follows the status: an answer with only `"status": false` gets code 400.
    out.code = a.value("code", out.status ? 200 : 400);
    out.info = a.value("info", "");
    out.detail = a.value("detail", "");
    // A string is passed on unchanged, so a fixture can return text that is not valid JSON.
    if (a.contains("result")) out.result = a["result"].is_string() ? a["result"].get<std::string>() : a["result"].dump();
    out.count = a.value("count", 0);
    // Makes Serve fail the gRPC call itself, without filling in a response.
    if (auto rpc = a.find("rpcError"); rpc != a.end() && rpc->is_object()) {
      out.rpc_code = rpc->value("code", static_cast<int>(grpc::StatusCode::UNAVAILABLE));
      out.rpc_message = rpc->value("message", "");
    }
    return out;
  }
  if (method == "/spm.UserService/GetToken" || method == "/core.AppService/GetToken") {
    // Issuing a token reads only the options, not the guarded data.
    lock.unlock();
    return IssueToken(request);
  }

  auto byId = [&](const char* list, const char* what) {
    std::string id = request.value("id", "");
    json found = FindById(data_[list], id);
    if (found.is_null()) return Fail(fmt::format("{}不存在", what), fmt::format("no {} with id {}", list, id), 404);
    return Ok(found);
  };
  // Gives nullptr for an unknown table or one that is no list. A query turns this into an empty
  // result, while Get and Update answer 404.
  auto records = [&](const std::string& table) -> json* {
    auto& r = data_["records"];
    return r.contains(table) && r[table].is_array() ? &r[table] : nullptr;
  };

  if (method == "/core.TableSchemaService/Get") return byId("tables", "工作表");
  if (method == "/core.UserService/Get") return byId("users", "用户");
  if (method == "/core.DeptService/Get") return byId("depts", "部门");
  if (method == "/core.SystemVariableService/Get") return byId("systemVariables", "系统变量");

  if (method == "/core.TableSchemaService/QueryDeviceByDriverAndGroup") {
    std::string driver = request.value("driver", ""), group = request.value("group", "");
    std::vector<std::string> ids;
    // Set by a matching group entry even when its list is empty. Such an entry therefore yields no
    // tables, instead of falling back to the search below.
    bool listed = false;
    for (const auto& g : data_["groups"]) {
      if (g.value("driver", "") == driver && g.value("group", "") == group && g.contains("tables")) {
        listed = true;
        for (const auto& t : g["tables"])
          if (t.is_string()) ids.push_back(t.get<std::string>());
      }
    }
    if (!listed) {
      // Without a group entry, the tables themselves are searched for the driver and group in
      // their `device` settings.
      for (const auto& t : data_["tables"]) {
        const json* d = Lookup(t, "device.driver");
        const json* gid = Lookup(t, "device.groupId");
        if (d && gid && *d == driver && *gid == group) ids.push_back(t.value("id", ""));
      }
    }
    json out = json::array();
    for (const auto& id : ids) {
      json table = FindById(data_["tables"], id);
      // An id that a group lists but no table has is skipped.
      if (table.is_null()) continue;
      json entry{{"id", id}, {"device", table.value("device", json::object())}, {"devices", json::array()}};
      if (json* rs = records(id))
        for (const auto& r : *rs) entry["devices"].push_back(ConfigRecord(r));
      out.push_back(std::move(entry));
    }
    return Ok(out, static_cast<std::int64_t>(out.size()));
  }

  // Both methods share one behaviour: the table is taken from the request, and an unknown one
  // gives an empty list with count 0.
  if (method == "/core.TableDataService/Query" || method == "/core.TableDataService/QueryByTableId") {
    Answer bad;
    json q = ParseQuery(request, &bad);
    if (!bad.status) return bad;
    json* rs = records(request.value("table", ""));
    std::int64_t count = 0;
    json out = ApplyQuery(rs ? *rs : json::array(), q, &count);
    return Ok(out, count);
  }
  if (method == "/core.TableDataService/Get") {
    json* rs = records(request.value("table", ""));
    json found = rs ? FindById(*rs, request.value("id", "")) : json();
    if (found.is_null()) return Fail("记录不存在", fmt::format("no record {} in table {}", request.value("id", ""),
                                                               request.value("table", "")), 404);
    return Ok(found);
  }
  if (method == "/core.TableDataService/Update" || method == "/flow.FlowService/Update") {
    bool flow = method.starts_with("/flow");
    json* list = flow ? &data_["flows"] : records(request.value("table", ""));
    // The fields replace top-level values and are not merged deeper: `{"a": {"x": 5}}` over `{"a":
    // {"x": 1, "y": 2}}` leaves `{"x": 5}`. `id` and `_project` cannot be changed this way.
    const json& fields = request.contains("data") ? request["data"] : json();
    if (!fields.is_object()) return Fail("更新数据错误", "data is not a JSON object");
    // A flow of another project is passed over and ends as 404, just like one that does not exist.
    // Flows without `_project` can be updated from any project.
    if (list)
      for (auto& e : *list)
        if (e.is_object() && e.value("id", json()) == request.value("id", json()) &&
            (!flow || !e.contains("_project") || e["_project"] == project)) {
          for (const auto& [k, v] : fields.items())
            if (k != "id" && k != "_project") e[k] = v;
          return Ok(e);
        }
    return Fail(flow ? "流程不存在" : "记录不存在", fmt::format("no entry {}", request.value("id", "")), 404);
  }
  if (method == "/core.UserService/Query" || method == "/flow.FlowService/Query") {
    Answer bad;
    json q = ParseQuery(request, &bad);
    if (!bad.status) return bad;
    std::int64_t count = 0;
    // The project's flows are selected first, so `count` covers only those, and a filter cannot
    // see `_project`.
    json out = method.starts_with("/flow") ? ApplyQuery(FlowsOf(data_["flows"], project), q, &count)
                                           : ApplyQuery(data_["users"], q, &count);
    return Ok(out, count);
  }
  if (method == "/core.LogService/Create") {
    const json& doc = request.contains("data") ? request["data"] : json();
    if (!doc.is_object()) return Fail("日志数据错误", "data is not a JSON object");
    json entry = doc;
    std::string id = ids::NewObjectID();
    // Set after the copy, so it replaces an `id` that the caller sent.
    entry["id"] = id;
    data_["logs"].push_back(entry);
    return Ok(json{{"InsertedID", id}});
  }
  return Fail("方法未实现", method, 501);
}

namespace {

// One handler body for every simulated data method.
template <class Req>
grpc::Status Serve(Platform& p, grpc::ServerContext* ctx, const char* method, const Req& req, api::Response* resp) {
  // Turns a typed call into the JSON form that Admit and Handle share, and copies the answer back.
  // A refusal by Handle is still an OK call with `status` false; only Admit and `rpc_code` produce
  // gRPC errors.
  json request = RequestJson(req);
  // The token methods are exempt from the token check, since a caller has none before the first of
  // these calls.
  bool token_method = std::string_view(method).ends_with("/GetToken");
  if (auto s = p.Admit(ctx, method, request, !token_method); !s.ok()) return s;
  std::string project;
  // Metadata values are not null-terminated, hence the explicit size. Without the key the project
  // is empty, and then only flows that are bound to no project, or to an empty one, are visible.
  if (auto it = ctx->client_metadata().find("x-request-project"); it != ctx->client_metadata().end())
    project.assign(it->second.data(), it->second.size());
  auto a = p.Handle(method, request, project);
  if (a.rpc_code != 0) return grpc::Status(static_cast<grpc::StatusCode>(a.rpc_code), a.rpc_message);
  resp->set_status(a.status);
  resp->set_code(a.code);
  resp->set_info(a.info);
  resp->set_detail(a.detail);
  resp->set_result(a.result);
  resp->set_count(a.count);
  return grpc::Status::OK;
}

// Defines one override that forwards to Serve. The class must have a member `p_`, and the path
// must match the name tested in Handle, or the call ends with 501. Service methods without an
// override get UNIMPLEMENTED from the generated base class.
#define SIM_METHOD(Name, Req, Path)                                                                  \
  grpc::Status Name(grpc::ServerContext* ctx, const Req* req, api::Response* resp) override {        \
    return Serve(p_, ctx, Path, *req, resp);                                                         \
  }

// Like the service classes after it, this holds only a reference to the Platform and no state, so
// concurrent calls need no lock here.
class TableSchema final : public core::TableSchemaService::Service {
 public:
  explicit TableSchema(Platform& p) : p_(p) {}
  SIM_METHOD(Get, api::GetOrDeleteRequest, "/core.TableSchemaService/Get")
  SIM_METHOD(QueryDeviceByDriverAndGroup, core::GetDeviceRequest, "/core.TableSchemaService/QueryDeviceByDriverAndGroup")
 private:
  Platform& p_;
};

// The four methods work on the `records` of the table named in the request.
class TableData final : public core::TableDataService::Service {
 public:
  explicit TableData(Platform& p) : p_(p) {}
  SIM_METHOD(Query, core::QueryDataRequest, "/core.TableDataService/Query")
  SIM_METHOD(QueryByTableId, core::QueryDataRequest, "/core.TableDataService/QueryByTableId")
  SIM_METHOD(Get, core::GetOrDeleteDataRequest, "/core.TableDataService/Get")
  SIM_METHOD(Update, core::UpdateDataRequest, "/core.TableDataService/Update")
 private:
  Platform& p_;
};

// Reads the fixture's `users`; Query accepts the same filters and paging as table data.
class CoreUser final : public core::UserService::Service {
 public:
  explicit CoreUser(Platform& p) : p_(p) {}
  SIM_METHOD(Get, api::GetOrDeleteRequest, "/core.UserService/Get")
  SIM_METHOD(Query, api::QueryRequest, "/core.UserService/Query")
 private:
  Platform& p_;
};

// Created entries are appended to the data in memory and are not written back to the fixture file.
class Log final : public core::LogService::Service {
 public:
  explicit Log(Platform& p) : p_(p) {}
  SIM_METHOD(Create, api::CreateRequest, "/core.LogService/Create")
 private:
  Platform& p_;
};

class Dept final : public core::DeptService::Service {
 public:
  explicit Dept(Platform& p) : p_(p) {}
  SIM_METHOD(Get, api::GetOrDeleteRequest, "/core.DeptService/Get")
 private:
  Platform& p_;
};

class SystemVariable final : public core::SystemVariableService::Service {
 public:
  explicit SystemVariable(Platform& p) : p_(p) {}
  SIM_METHOD(Get, api::GetOrDeleteRequest, "/core.SystemVariableService/Get")
 private:
  Platform& p_;
};

// Shares IssueToken with SpmUser, so a token from either service is accepted by all methods that
// need one.
class App final : public core::AppService::Service {
 public:
  explicit App(Platform& p) : p_(p) {}
  SIM_METHOD(GetToken, api::TokenRequest, "/core.AppService/GetToken")
 private:
  Platform& p_;
};

class SpmUser final : public spm::UserService::Service {
 public:
  explicit SpmUser(Platform& p) : p_(p) {}
  SIM_METHOD(GetToken, api::TokenRequest, "/spm.UserService/GetToken")
 private:
  Platform& p_;
};

// The one data service here whose built-in answers depend on the project in the metadata.
class Flow final : public flow::FlowService::Service {
 public:
  explicit Flow(Platform& p) : p_(p) {}
  SIM_METHOD(Query, api::QueryRequest, "/flow.FlowService/Query")
  SIM_METHOD(Update, api::UpdateRequest, "/flow.FlowService/Update")
 private:
  Platform& p_;
};

#undef SIM_METHOD

// Does not use Serve, because its response carries a job id instead of the common answer fields.
// Refused starts are therefore gRPC errors, and the project comes from the request's `projectId`,
// not from the metadata.
class Engine final : public engine::EngineService::Service {
 public:
  explicit Engine(Platform& p) : p_(p) {}
  grpc::Status Run(grpc::ServerContext* ctx, const engine::RunRequest* req, engine::RunResponse* resp) override {
    json request = RequestJson(*req);
    if (auto s = p_.Admit(ctx, "/engine.EngineService/Run", request, true); !s.ok()) return s;
    auto job = p_.StartFlow(request);
    if (!job) return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, job.error().Text());
    resp->set_job(*job);
    return grpc::Status::OK;
  }

 private:
  Platform& p_;
};

// Lets a test observe and steer the simulator. These calls bypass Admit, so they need no token,
// are not recorded and cannot be held themselves; a Release thus gets through while other calls
// wait.
class RecorderService final : public platformsim::Recorder::Service {
 public:
  explicit RecorderService(Platform& p) : p_(p) {}
  grpc::Status Calls(grpc::ServerContext*, const platformsim::CallsRequest* req,
                     platformsim::CallsResponse* resp) override {
    resp->set_calls(p_.recorder().Calls(req->method()).dump());
    return grpc::Status::OK;
  }
  // Clears the recorded calls and the starts. Holds stay in force, and changes made to the data
  // remain.
  grpc::Status Reset(grpc::ServerContext*, const platformsim::ResetRequest*, platformsim::ResetResponse*) override {
    p_.recorder().Reset();
    p_.ResetStarts();
    return grpc::Status::OK;
  }
  grpc::Status Starts(grpc::ServerContext*, const platformsim::StartsRequest* req,
                      platformsim::StartsResponse* resp) override {
    resp->set_starts(p_.Starts(req->project()).dump());
    return grpc::Status::OK;
  }
  grpc::Status Hold(grpc::ServerContext*, const platformsim::HoldRequest* req, platformsim::HoldResponse*) override {
    p_.Hold(req->method());
    return grpc::Status::OK;
  }
  grpc::Status AwaitHeld(grpc::ServerContext*, const platformsim::AwaitHeldRequest* req,
                         platformsim::AwaitHeldResponse* resp) override {
    // Occupies a server thread until enough calls are held or the timeout ends.
    resp->set_held(p_.AwaitHeld(req->method(), req->count(), std::chrono::milliseconds(req->timeout_ms())));
    return grpc::Status::OK;
  }
  grpc::Status Release(grpc::ServerContext*, const platformsim::ReleaseRequest* req,
                       platformsim::ReleaseResponse*) override {
    p_.Release(req->method());
    return grpc::Status::OK;
  }

 private:
  Platform& p_;
};

}  // namespace

// `services_` owns the objects, while the builder and the server keep plain pointers to them. They
// must stay alive until the server has shut down.
void Platform::Register(grpc::ServerBuilder& builder) {
  services_.push_back(std::make_unique<TableSchema>(*this));
  services_.push_back(std::make_unique<TableData>(*this));
  services_.push_back(std::make_unique<CoreUser>(*this));
  services_.push_back(std::make_unique<Log>(*this));
  services_.push_back(std::make_unique<Dept>(*this));
  services_.push_back(std::make_unique<SystemVariable>(*this));
  services_.push_back(std::make_unique<App>(*this));
  services_.push_back(std::make_unique<SpmUser>(*this));
  services_.push_back(std::make_unique<Flow>(*this));
  services_.push_back(std::make_unique<Engine>(*this));
  services_.push_back(std::make_unique<RecorderService>(*this));
  for (auto& s : services_) builder.RegisterService(s.get());
}

}  // namespace tavren::sim
