/*
 * Answers the service's Redis, SQL store and platform calls from memory, so that a harness can
 * drive its handlers without any server. BlankRedis holds nothing: reads miss, and writes report
 * success and are dropped. MemoryStore does keep rows, in one vector per project and table behind
 * a single mutex; its searches all pass through FindFilter, which first has the query translated
 * to SQL so that a bad query fails as an error. CannedPlatform keeps no state: it refuses certain
 * missing arguments and otherwise passes a small fixed document to the caller's decoder.
 */
#include "fuzz/http_fakes.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "service/sqlstore/projects.h"
#include "service/sqlstore/query.h"
#include "service/timex/timex.h"

namespace tavren::fuzz {

using nlohmann::json;

// ---- BlankRedis

errors::Result<std::optional<std::string>> BlankRedis::Get(const Context&, const std::string&) {
  // A successful result holding no value: the key is absent, which callers can tell apart from a
  // failed call.
  return std::nullopt;
}
errors::Result<std::optional<std::string>> BlankRedis::HGet(const Context&, const std::string&, const std::string&) {
  return std::nullopt;
}
errors::Result<std::vector<std::optional<std::string>>> BlankRedis::HMGet(const Context&, const std::string&,
                                                                          const std::vector<std::string>& fields) {
  // One empty slot per requested field, because callers match values to fields by position: three
  // fields give three empty values.
  return std::vector<std::optional<std::string>>(fields.size());
}
errors::Result<long long> BlankRedis::Del(const Context&, const std::vector<std::string>&) { return 0; }
errors::Result<long long> BlankRedis::HDel(const Context&, const std::string&, const std::vector<std::string>&) {
  return 0;
}
errors::Result<void> BlankRedis::Set(const Context&, const std::string&, const std::string&,
                                     std::chrono::milliseconds) {
  return {};
}
errors::Result<long long> BlankRedis::HSet(const Context&, const std::string&, const redisdb::FieldValues& values) {
  // Counts each field as newly added, as Redis does for a hash that did not exist; two pairs give
  // 2.
  return static_cast<long long>(values.size());
}
errors::Result<void> BlankRedis::HMSet(const Context&, const std::string&, const redisdb::FieldValues&) { return {}; }
errors::Result<bool> BlankRedis::HSetNX(const Context&, const std::string&, const std::string&, const std::string&) {
  return true;
}
errors::Result<bool> BlankRedis::SetNX(const Context&, const std::string&, const std::string&,
                                       std::chrono::milliseconds) {
  // Setting succeeds even for a key set a moment ago, so a caller using this as a lock obtains it
  // on each attempt.
  return true;
}
errors::Result<std::map<std::string, std::string>> BlankRedis::HGetAll(const Context&, const std::string&) {
  return std::map<std::string, std::string>();
}
errors::Result<long long> BlankRedis::Exists(const Context&, const std::vector<std::string>&) { return 0; }
errors::Result<redisdb::Reply> BlankRedis::Do(const Context&, const redisdb::Args&) { return redisdb::Reply{}; }

redisdb::Pipeliner BlankRedis::Pipeline() {
  return redisdb::Pipeliner([](const Context&, std::vector<redisdb::Args> commands) {
    // One default reply per queued command, so that code reading replies by command position stays
    // within bounds.
    return errors::Result<std::vector<redisdb::Reply>>(std::vector<redisdb::Reply>(commands.size()));
  });
}
// With nothing stored there is nothing to make atomic, so the plain pipeline serves.
redisdb::Pipeliner BlankRedis::TxPipeline() { return Pipeline(); }

// ---- MemoryStore

namespace {

// A missing or non-text id reads as the empty string, so looking up or deleting the id "" hits
// rows that have no usable id.
std::string RowId(const json& row) {
  auto it = row.find("id");
  return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The filter's plain conditions: equality with a text, number or boolean, and `$ne` and
// `$in` of such values, on top-level columns. Everything else matches (the translation is
// checked by BuildSelect; this is only what lets the service find what it just wrote, and
// not find a name it is about to take).
bool Matches(const json& row, const json& filter) {
  if (!filter.is_object()) return true;
  for (const auto& [key, want] : filter.items()) {
    // Operators such as `$or` at the top level are passed over, which can only widen the result.
    if (key.starts_with('$')) continue;
    auto it = row.find(key);
    // An absent column compares as null. Save leaves nulls out of the row, so both forms have to
    // behave alike here.
    const json have = it == row.end() ? json() : *it;
    // A wanted null takes neither branch and so matches any row. For {"table": "t1"}, a row
    // without that column compares null with "t1" and is rejected.
    if (want.is_primitive() && !want.is_null()) {
      if (have != want) return false;
    } else if (want.is_object()) {
      // `$ne` and `$in` may stand in one object, and then both must hold. A row lacking the column
      // passes `$ne` "a" but fails `$ne` null.
      if (auto ne = want.find("$ne"); ne != want.end() && ne->is_primitive() && have == *ne) return false;
      // An empty `$in` list matches no row, since the search finds nothing in it.
      if (auto in = want.find("$in"); in != want.end() && in->is_array() &&
                                       std::find(in->begin(), in->end(), have) == in->end()) {
        return false;
      }
    }
  }
  return true;
}

// Rows already found, a page at a time.
class HeldRows final : public sqlstore::RowCursor {
 public:
  explicit HeldRows(std::vector<json> rows) : rows_(std::move(rows)) {}
  errors::Result<std::vector<json>> Next(std::size_t n) override {
    const auto from = rows_.begin() + static_cast<std::ptrdiff_t>(pos_);
    // `pos_` stays at or below the row count, so the subtraction cannot wrap. With 25 rows and n =
    // 10 the pages hold 10, 10 and 5 rows, and later calls return an empty page rather than an
    // error.
    const std::size_t take = std::min(n, rows_.size() - pos_);
    pos_ += take;
    return std::vector<json>(from, from + static_cast<std::ptrdiff_t>(take));
  }

 private:
  std::vector<json> rows_;
  std::size_t pos_ = 0;
};

}  // namespace

void MemoryStore::Reset() {
  std::lock_guard lock(mu_);
  tables_.clear();
}

// The caller must hold `mu_`, for the lookup as well as for the use of the reference, because an
// unknown table is created empty on first access. The key joins both names, as in
// "p1/driver_event".
MemoryStore::Rows& MemoryStore::TableOf(std::string_view project, const sqlstore::TableDef& def) {
  return tables_[std::string(project) + "/" + def.name];
}

// Returns the oldest row with the id, or null. The pointer leads into the vector, so it is good
// only under the lock and until rows are added or erased.
json* MemoryStore::RowOf(Rows& rows, std::string_view id) {
  for (auto& row : rows) {
    if (RowId(row) == id) return &row;
  }
  return nullptr;
}

// Appends without looking for an existing row of the same id, so duplicates can exist. The result
// is the number of rows written.
errors::Result<std::int64_t> MemoryStore::Save(const Context&, std::string_view project,
                                               const sqlstore::TableDef& def, const json& row) {
  if (auto e = sqlstore::CheckProject(Type(), project)) return errors::Fail(e);
  json stored = json::object();
  // Walking the table's columns rather than the row drops keys the table does not define.
  for (const auto& c : def.columns) {
    if (auto it = row.find(c.name); it != row.end() && !it->is_null()) {
      stored[c.name] = *it;
    } else if (c.default_now) {
      // Reached when the value is missing or null, so an explicit null also receives the current
      // time.
      stored[c.name] = timex::FormatLocal(timex::Now(), true);
    }
  }
  std::lock_guard lock(mu_);
  auto& rows = TableOf(project, def);
  // Drops the oldest row to bound memory over a long run. Testing for equality is enough because
  // rows are added one at a time; the limit must be above zero, as an empty vector has nothing to
  // erase.
  if (rows.size() == kRowsPerTable) rows.erase(rows.begin());
  rows.push_back(std::move(stored));
  return 1;
}

errors::Result<std::optional<json>> MemoryStore::FindByID(const Context&, std::string_view project,
                                                          const sqlstore::TableDef& def, std::string_view id) {
  if (auto e = sqlstore::CheckProject(Type(), project)) return errors::Fail(e);
  std::lock_guard lock(mu_);
  // Copies the row, so the caller can keep it after the lock is released.
  if (json* row = RowOf(TableOf(project, def), id)) return std::optional<json>(*row);
  // An unknown id is a success without a value, not an error.
  return std::optional<json>();
}

errors::Result<sqlstore::FindResult> MemoryStore::FindFilter(const Context&, std::string_view project,
                                                             const sqlstore::TableDef& def,
                                                             const sqlstore::QueryOption& q, bool records) {
  if (auto e = sqlstore::CheckProject(Type(), project)) return errors::Fail(e);
  // Built only for its verdict: the statement is not run, but a query it rejects fails here with
  // the same error.
  auto plan = sqlstore::BuildSelect(Type(), sqlstore::QualifiedTable(Type(), project, def.name), def, q, records,
                                    timex::Now());
  if (!plan) return errors::Fail(plan.error());
  std::lock_guard lock(mu_);
  sqlstore::FindResult out;
  // Matches come in insertion order; the sort and limit of `q` play no part, so a limit of 20 with
  // 30 matches still returns 30 rows.
  for (const auto& row : TableOf(project, def)) {
    if (Matches(row, q.filter)) out.rows.push_back(row);
  }
  // Counted before the rows are cleared, so a query with `withoutBody` that matches three rows
  // reports 3 and returns none.
  out.count = static_cast<std::int64_t>(out.rows.size());
  if (q.withoutBody) out.rows.clear();
  return out;
}

errors::Result<sqlstore::FindCursor> MemoryStore::FindPages(const Context& ctx, std::string_view project,
                                                            const sqlstore::TableDef& def,
                                                            const sqlstore::QueryOption& q, bool records) {
  auto found = FindFilter(ctx, project, def, q, records);
  if (!found) return errors::Fail(found.error());
  // The cursor owns its own copies of the rows, so saves and deletes made between pages do not
  // show up in it.
  return sqlstore::FindCursor{std::make_unique<HeldRows>(std::move(found->rows)), found->count};
}

errors::Result<std::int64_t> MemoryStore::Count(const Context& ctx, std::string_view project,
                                                const sqlstore::TableDef& def, const sqlstore::QueryOption& q) {
  // FindFilter takes the lock itself, so none is held here, and its count is right even when `q`
  // asks for no rows.
  auto found = FindFilter(ctx, project, def, q, true);
  if (!found) return errors::Fail(found.error());
  return found->count;
}

errors::Result<std::int64_t> MemoryStore::UpdateByID(const Context&, std::string_view project,
                                                     const sqlstore::TableDef& def, std::string_view id,
                                                     const json& row) {
  if (auto e = sqlstore::CheckProject(Type(), project)) return errors::Fail(e);
  std::lock_guard lock(mu_);
  json* stored = RowOf(TableOf(project, def), id);
  // An unknown id is reported as zero rows changed, not as an error.
  if (!stored) return 0;
  for (const auto& c : def.columns) {
    // Columns missing from `row` keep their value and the primary key cannot be changed. Unlike in
    // Save, a null is written as it is; Matches treats it like an absent column.
    if (auto it = row.find(c.name); it != row.end() && !c.primary) (*stored)[c.name] = *it;
  }
  return 1;
}

// Deletes and then saves, each under its own lock. Deleting an unknown id is no error, so this
// also inserts, and a replaced row moves to the end of the table.
errors::Result<std::int64_t> MemoryStore::ReplaceByID(const Context& ctx, std::string_view project,
                                                      const sqlstore::TableDef& def, std::string_view id,
                                                      const json& row) {
  if (auto e = DeleteByID(ctx, project, def, id)) return errors::Fail(e);
  json full = row;
  // The id argument wins over any id inside `row`, so the new row is found under the id that was
  // replaced.
  full["id"] = std::string(id);
  return Save(ctx, project, def, full);
}

errors::Error MemoryStore::DeleteByID(const Context&, std::string_view project, const sqlstore::TableDef& def,
                                      std::string_view id) {
  if (auto e = sqlstore::CheckProject(Type(), project)) return e;
  std::lock_guard lock(mu_);
  auto& rows = TableOf(project, def);
  // Removes every row with the id, since Save may have stored several; finding none is still a
  // success.
  std::erase_if(rows, [&](const json& row) { return RowId(row) == id; });
  return {};
}

// ---- CannedPlatform

namespace {

// Hands `answer` to the caller's decoder, as the client does with a service's result.
errors::Result<std::string> Answer(const json& answer, const apiclient::Decoder& result) {
  std::string text = answer.dump();
  // The decoder may be empty, in which case the caller just gets the text. An error from the
  // decoder becomes the error of the whole call.
  if (result) {
    if (auto e = result(text)) return errors::Fail(e);
  }
  return text;
}

errors::Result<std::string> Refused(const char* why) { return errors::Fail(errors::Error::New(why)); }

}  // namespace

errors::Result<std::string> CannedPlatform::GetTableSchema(const Context&, const std::string&, const std::string& id,
                                                           const apiclient::Decoder& result) {
  if (id.empty()) return Refused("id为空");
  // Echoes the requested id, so the caller gets a record that fits its request.
  return Answer({{"id", id}}, result);
}
errors::Result<std::string> CannedPlatform::QueryTableSchemaDeviceByDriverAndGroup(const Context&, const std::string&,
                                                                                   const std::string&,
                                                                                   const std::string& group,
                                                                                   const apiclient::Decoder& result) {
  if (group.empty()) return Refused("groupId is empty");
  return Answer(json::array(), result);
}
errors::Result<std::string> CannedPlatform::QueryTableData(const Context&, const std::string&,
                                                           const std::string& table, const json&,
                                                           const apiclient::Decoder& result) {
  if (table.empty()) return Refused("表为空");
  return Answer(json::array(), result);
}
errors::Result<std::string> CannedPlatform::QueryTableDataByTableId(const Context&, const std::string&,
                                                                    const std::string& table, const json&,
                                                                    const apiclient::Decoder& result) {
  if (table.empty()) return Refused("记录id为空");
  return Answer(json::array(), result);
}
errors::Result<std::string> CannedPlatform::GetTableData(const Context&, const std::string&, const std::string& table,
                                                         const std::string& id, const apiclient::Decoder& result) {
  if (table.empty()) return Refused("表为空");
  if (id.empty()) return Refused("id为空");
  return Answer({{"id", id}}, result);
}
errors::Result<std::string> CannedPlatform::UpdateTableData(const Context&, const std::string&,
                                                            const std::string& table, const std::string& id,
                                                            const json& data, const apiclient::Decoder& result) {
  // The order of the checks decides the message when several arguments are missing: an empty table
  // is reported before null data, and null data before an empty id.
  if (table.empty()) return Refused("表为空");
  if (data.is_null()) return Refused("更新数据为空");
  if (id.empty()) return Refused("id为空");
  return Answer({{"id", id}}, result);
}
errors::Result<std::string> CannedPlatform::GetUser(const Context&, const std::string&, const std::string& id,
                                                    const apiclient::Decoder& result) {
  if (id.empty()) return Refused("id为空");
  // The name is derived from the id: "u1" gives "user u1".
  return Answer({{"id", id}, {"name", "user " + id}}, result);
}
errors::Result<std::string> CannedPlatform::QueryUser(const Context&, const std::string&, const json&,
                                                      const apiclient::Decoder& result) {
  return Answer(json::array(), result);
}
errors::Result<std::string> CannedPlatform::CreateLog(const Context&, const std::string&, const json& data,
                                                      const apiclient::Decoder& result) {
  if (data.is_null()) return Refused("插入数据为空");
  // Each log gets the same id, so callers cannot tell entries apart by it.
  return Answer({{"id", "0123456789abcdef01234567"}}, result);
}
errors::Result<std::string> CannedPlatform::GetDept(const Context&, const std::string&, const std::string& id,
                                                    const apiclient::Decoder& result) {
  if (id.empty()) return Refused("id为空");
  return Answer({{"id", id}}, result);
}
errors::Result<std::string> CannedPlatform::GetSystemVariable(const Context&, const std::string&,
                                                              const std::string& id,
                                                              const apiclient::Decoder& result) {
  if (id.empty()) return Refused("id为空");
  return Answer({{"id", id}}, result);
}
errors::Result<std::int64_t> CannedPlatform::QueryFlow(const Context&, const std::string&, const json&,
                                                       const apiclient::Decoder& result) {
  // The return value is a count, so the text is discarded and only a decoder error matters; the 0
  // below agrees with the empty list.
  if (auto answered = Answer(json::array(), result); !answered) return errors::Fail(answered.error());
  return 0;
}
errors::Result<std::string> CannedPlatform::UpdateFlow(const Context&, const std::string&, const std::string& id,
                                                       const json& data, const apiclient::Decoder& result) {
  if (id.empty()) return Refused("id为空");
  if (data.is_null()) return Refused("更新数据为空");
  return Answer(json::object(), result);
}
errors::Result<apiclient::RunResult> CannedPlatform::Run(const Context&, const std::string&, const std::string&,
                                                         const std::string&, const json&) {
  // Fails whatever the arguments, so callers take their error path and no flow result is ever
  // produced.
  return errors::Fail(errors::Error::New("the harness runs no flow"));
}

}  // namespace tavren::fuzz
