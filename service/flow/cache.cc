/*
 * Serves flow lists, records and table documents from in-process maps, and on a miss starts one
 * shared read per key. Flow lists are then queried from the flow store, while documents go through
 * ReadThrough and ReadMiss, which try Redis and then the platform read that Record or TableSchema
 * passes in. Answers of the store and the platform are checked by a decoder from IntoKind before
 * anything is kept. A failed read is returned without filling an entry, so a later call tries
 * again.
 */
#include "service/flow/cache.h"

#include <fmt/format.h>

#include "service/logger/logger.h"

namespace tavren::flow {
namespace {

using nlohmann::json;

// Decodes an answer that must be a JSON value of `kind`; with `null_as_empty`, null stands
// for an empty value of that kind.
Decoder IntoKind(json& out, json::value_t kind, const char* what, bool null_as_empty = false) {
  // The decoder keeps a reference to `out` and the bare pointer `what`, so both must outlive it.
  // `out` is assigned only after every check has passed; on an error it keeps its earlier value.
  return [&out, kind, what, null_as_empty](std::string_view text) -> errors::Error {
    json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return errors::Error::New("not JSON");
    // json(kind) builds the empty value of that kind, [] for an array, so a null answer then
    // passes the type check below.
    if (null_as_empty && j.is_null()) j = json(kind);
    if (j.type() != kind) return errors::Newf("{} expected, got {}", what, j.type_name());
    out = std::move(j);
    return {};
  };
}

}  // namespace

// `clock` is copied into each of the three maps and so must not be moved from here. An unset one
// is replaced first, because ExpiringMap calls its clock without testing it.
Cache::Cache(std::shared_ptr<redisdb::Client> redis, std::shared_ptr<FlowStore> flows,
             std::shared_ptr<PlatformData> data, timex::Clock clock, std::chrono::seconds lifetime)
    : redis_(std::move(redis)),
      flow_store_(std::move(flows)),
      data_(std::move(data)),
      flows_(clock ? clock : timex::SystemClock(), lifetime),
      records_(clock ? clock : timex::SystemClock(), lifetime),
      tables_(clock ? clock : timex::SystemClock(), lifetime) {}

std::string Cache::RecordHash(const std::string& project, const std::string& table) {
  return project + ":" + table;
}

std::string Cache::TableHash(const std::string& project) { return project + ":table"; }

errors::Result<FlowsPtr> Cache::FlowsByType(const std::string& project, const std::string& type) {
  const std::string key = project + ":" + type;
  if (auto hit = flows_.Get(key)) return hit;
  return flow_misses_.Do(Context::Background(), key, [&] { return ReadFlows(key, project, type); });
}

errors::Result<FlowsPtr> Cache::ReadFlows(const std::string& key, const std::string& project,
                                          const std::string& type) {
  // A run that ended just before this one filled the entry.
  if (auto hit = flows_.Get(key)) return hit;
  json projection = json::object();
  for (const auto& f : FlowFields()) projection[f] = 1;
  const json query{{"filter", {{"type", type}}}, {"project", std::move(projection)}};
  json answer;
  if (auto err = flow_store_->QueryFlows(Context::Background(), project, query,
                                         IntoKind(answer, json::value_t::array, "a list of flows", true))) {
    return errors::Fail(errors::Newf("按类型查询流程错误,查询接口错误,{}", err.Text()));
  }

  auto flows = std::make_shared<Flows>();
  for (const auto& item : answer) {
    auto flow = ReadFlow(item);
    if (!flow) {
      logger::Warnf("项目[{}]流程格式错误,不执行:{}", project, flow.error().Text());
      // One unreadable flow costs only itself; the rest of the list is still returned and cached.
      continue;
    }
    flows->push_back(std::move(*flow));
  }
  // An empty list is cached too, so a flow added right after this read stays unseen until the
  // entry expires.
  flows_.Put(key, flows);
  return flows;
}

void Cache::MarkFlowInvalid(const std::string& project, const std::string& type, const std::string& flow_id) {
  const std::string key = project + ":" + type;
  auto cached = flows_.Get(key);
  if (!cached) return;
  // Other threads may be reading the cached list through their own pointers, so the mark goes into
  // a copy that then takes its place.
  auto marked = std::make_shared<Flows>(*cached);
  for (auto& f : *marked) {
    if (f.ID == flow_id) f.Invalid = true;
  }
  // Replace keeps the old expiry, so marking does not prolong the entry. If it expired since the
  // Get above, nothing is stored and the next lookup reads the flow store.
  flows_.Replace(key, std::move(marked));
}

errors::Result<DocPtr> Cache::Record(const Context& ctx, const std::string& project, const std::string& table,
                                     const std::string& id) {
  // For project "p", table "t" and id "7" the in-process key is "p:t:7", the Redis hash "p:t" and
  // the field "7".
  return ReadThrough(ctx, records_, project + ":" + table + ":" + id, RecordHash(project, table), id,
                     [&](const Decoder& into) { return data_->GetRecord(ctx, project, table, id, into); });
}

errors::Result<DocPtr> Cache::TableSchema(const Context& ctx, const std::string& project, const std::string& table) {
  return ReadThrough(ctx, tables_, project + ":" + table, TableHash(project), table,
                     [&](const Decoder& into) { return data_->GetTable(ctx, project, table, into); });
}

errors::Result<DocPtr> Cache::ReadThrough(const Context& ctx, DocLevel& level, const std::string& local_key,
                                          const std::string& hash, const std::string& field,
                                          const PlatformRead& platform) {
  if (auto hit = level.local.Get(local_key)) return hit;
  return level.misses.Do(ctx, local_key,
                         [&] { return ReadMiss(ctx, level.local, local_key, hash, field, platform); });
}

errors::Result<DocPtr> Cache::ReadMiss(const Context& ctx, ExpiringMap<json>& local, const std::string& local_key,
                                       const std::string& hash, const std::string& field,
                                       const PlatformRead& platform) {
  // A run that ended just before this one filled the entry.
  if (auto hit = local.Get(local_key)) return hit;

  // There are three outcomes: an error is logged, an absent field passes silently, and a text is
  // parsed. Unless that text is a JSON object, control falls through to the platform read.
  auto cached = redis_->HGet(ctx, hash, field);
  if (!cached) {
    logger::WithContext(ctx).Warnf("读取缓存{} {}失败,改从平台读取:{}", hash, field, cached.error().Text());
  } else if (*cached) {
    // Text that does not parse gives a discarded value, which is not an object either, so the one
    // check below covers both cases.
    json doc = json::parse(**cached, nullptr, /*allow_exceptions=*/false);
    if (doc.is_object()) {
      auto value = std::make_shared<const json>(std::move(doc));
      local.Put(local_key, value);
      return value;
    }
    logger::WithContext(ctx).Warnf("缓存{} {}的值不是JSON对象,改从平台读取", hash, field);
  }

  json doc;
  if (auto err = platform(IntoKind(doc, json::value_t::object, "an object"))) return errors::Fail(err);
  // The dump has to come before `doc` is moved into the shared value. A failed write is only
  // logged, since the document in hand is still good for the caller.
  if (auto wrote = redis_->HSet(ctx, hash, field, doc.dump()); !wrote) {
    logger::WithContext(ctx).Warnf("写入缓存{} {}失败:{}", hash, field, wrote.error().Text());
  }
  auto value = std::make_shared<const json>(std::move(doc));
  local.Put(local_key, value);
  return value;
}

}  // namespace tavren::flow
