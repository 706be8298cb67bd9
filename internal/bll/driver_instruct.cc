/*
 * Stores driver instructs and answers them with the table, records, user and log entries they
 * refer to. Get reads these for one instruct and fails when a platform reading fails. A list works
 * in three steps that share a Joins object: collect notes the users and records named by the whole
 * list, fetch reads them from the platform, and joinPage builds the answered schemas page by page,
 * adding log entries from the log model. The steps must run in this order, because joinPage only
 * looks up what fetch has stored.
 */
#include "internal/bll/driver_instruct.h"

#include <fmt/ranges.h>

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "apiclient/client.h"
#include "internal/bll/joins.h"
#include "internal/bll/schema_writes.h"
#include "internal/model/model/record_ops.h"
#include "service/logger/logger.h"

namespace tavren::bll {

using entity::DriverInstructSchema;
using nlohmann::json;

namespace {

// The ids held by a stored `tableData` (a JSON list of texts); 130040018 when it is not one.
errors::Result<std::vector<std::string>> RecordIds(const std::string& table_data) {
  // Empty text means no records and is not an error. `["a","b"]` gives two ids, whereas an object,
  // `null` or `[1]` makes nlohmann throw and ends as 130040018.
  if (table_data.empty()) return std::vector<std::string>();
  try {
    return json::parse(table_data).get<std::vector<std::string>>();
  } catch (const json::exception& e) {
    return errors::Fail(model::Wrap400(130040018, errors::Error::New(e.what())));
  }
}

}  // namespace

DriverInstruct::DriverInstruct(std::shared_ptr<model::DriverInstruct> instruct_model,
                               std::shared_ptr<model::DriverInstructLog> log_model)
    : DriverInstructModel(std::move(instruct_model)), DriverInstructLogModel(std::move(log_model)) {}

errors::Error DriverInstruct::Create(const Context& ctx, const std::string& project, DriverInstructSchema& s) {
  return CreateFromSchema(*DriverInstructModel, ctx, project, s);
}

errors::Error DriverInstruct::Update(const Context& ctx, const std::string& project, const std::string& id,
                                     DriverInstructSchema& s) {
  return WriteFromSchema(s,
                         [&](auto record) { return DriverInstructModel->Update(ctx, project, id, std::move(record)); });
}

errors::Error DriverInstruct::Replace(const Context& ctx, const std::string& project, const std::string& id,
                                      DriverInstructSchema& s) {
  return WriteFromSchema(
      s, [&](auto record) { return DriverInstructModel->Replace(ctx, project, id, std::move(record)); });
}

errors::Error DriverInstruct::Delete(const Context& ctx, const std::string& project, const std::string& id) {
  return DriverInstructModel->Delete(ctx, project, id);
}

errors::Result<DriverInstructSchema> DriverInstruct::Get(const Context& ctx, const std::string& project,
                                                         const std::string& id) {
  auto record = DriverInstructModel->Get(ctx, project, id);
  if (!record) return errors::Fail(record.error());
  DriverInstructSchema s;
  // The schema first holds the bare references from the stored row; the blocks below replace them
  // with full documents one at a time.
  if (auto converted = s.FromEntity(&*record); !converted) return errors::Fail(converted.error());
  auto& platform = *DriverInstructModel->GrpcClient;

  // An instruct without a table is valid as long as it names no records. The raw record is tested
  // here, since its field is the plain table id.
  if (!record->Table_.empty()) {
    json table;
    auto read = platform.GetTableSchema(ctx, project, record->Table_, apiclient::Into(table));
    if (!read) return errors::Fail(model::Wrap400(130040013, read.error()));
    s.Table = std::move(table);
  }
  // Only the first record is expanded; later entries stay as FromEntity left them. Records without
  // a table cannot be looked up, hence the separate error 130040015.
  if (s.TableData.is_array() && !s.TableData.empty()) {
    if (record->Table_.empty()) {
      return errors::Fail(errors::New400Response(130040015, "查询驱动日志所属表记录的表为空"));
    }
    json data;
    auto read =
        platform.GetTableData(ctx, project, record->Table_, s.TableData[0].value("id", ""), apiclient::Into(data));
    if (!read) return errors::Fail(model::Wrap400(130040014, read.error()));
    s.TableData[0] = std::move(data);
  }
  // An empty user skips the reading and leaves the field as converted. One that is named but
  // cannot be read fails the call with 130040016.
  if (!record->User.empty()) {
    json user;
    auto read = platform.GetUser(ctx, project, record->User, apiclient::Into(user));
    if (!read) return errors::Fail(model::Wrap400(130040016, read.error()));
    s.User = std::move(user);
  }
  return s;
}

// What the list joins over all its instructs: the users and, per table, the records they
// name (each once, in the order first named), and what the platform answered for them.
struct DriverInstruct::Joins {
  // The vectors keep the order and the sets beside them refuse repeats, so each pair must be
  // changed together.
  std::vector<std::string> user_ids;
  std::unordered_set<std::string> seen_users;
  std::map<std::string, std::vector<std::string>> table_records;  // table id -> record ids
  std::map<std::string, std::unordered_set<std::string>> seen_records;
  std::unordered_map<std::string, json> users;                   // by id
  // A table missing from this map could not be read; null records mean that none were named or
  // that their reading failed. joinPage relies on both distinctions.
  std::map<std::string, std::pair<json, json>> tables;           // table id -> (table, records or null)
};

errors::Result<std::pair<std::int64_t, std::vector<DriverInstructSchema>>> DriverInstruct::Query(
    const Context& ctx, const std::string& project, const sqlstore::QueryOption& option) {
  return model::WholeList(QueryPages(ctx, project, option));
}

errors::Result<model::ListPages<DriverInstructSchema>> DriverInstruct::QueryPages(
    const Context& ctx, const std::string& project, const sqlstore::QueryOption& option) {
  // A working copy: the time filter is rewritten in it and the count is switched off for the
  // second reading.
  sqlstore::QueryOption q = option;
  if (auto e = model::ConvertTimeFilter(q.filter)) return errors::Fail(model::Wrap400(130040017, e));
  auto found = DriverInstructModel->QueryPages(ctx, project, q);
  if (!found) return errors::Fail(found.error());
  auto& [count, records] = *found;
  auto page = records.Next(model::kListPage);
  if (!page) return errors::Fail(page.error());
  auto joins = std::make_shared<Joins>();
  if (auto e = collect(*joins, *page)) return errors::Fail(e);
  // A page shorter than kListPage is the last one, so its rows are still in hand and no second
  // query is needed. An empty list also ends here. The null last member says that no further pages
  // follow.
  if (page->size() < model::kListPage) {  // the whole list
    if (auto e = fetch(ctx, project, *joins)) return errors::Fail(e);
    auto list = joinPage(ctx, project, *joins, *page);
    if (!list) return errors::Fail(list.error());
    return model::ListPages<DriverInstructSchema>{count, std::move(*list), nullptr};
  }
  // The first reading notes what the whole list names; the second answers it.
  while (page->size() == model::kListPage) {
    page = records.Next(model::kListPage);
    if (!page) return errors::Fail(page.error());
    if (auto e = collect(*joins, *page)) return errors::Fail(e);
  }
  if (auto e = fetch(ctx, project, *joins)) return errors::Fail(e);
  // The count is already known from the first query and is passed to Paginate below.
  q.withCount = false;
  auto again = DriverInstructModel->QueryPages(ctx, project, q);
  if (!again) return errors::Fail(again.error());
  // Pages are joined after this method has returned, so the context, project and joins are
  // captured by value. `this` is a plain pointer: the DriverInstruct must outlive the pages. A
  // user or table first named between the two readings is not in the joins, and its row keeps the
  // bare reference.
  return model::Paginate<DriverInstructSchema>(
      count, std::move(again->second), [this, ctx, project, joins](const std::vector<entity::DriverInstruct>& records) {
        return joinPage(ctx, project, *joins, records);
      });
}

errors::Error DriverInstruct::collect(Joins& joins, const std::vector<entity::DriverInstruct>& records) const {
  for (const auto& r : records) {
    // The converted schema is thrown away; the conversion is done only so that a row that cannot
    // be converted fails the list before anything is fetched or answered.
    DriverInstructSchema s;
    if (auto converted = s.FromEntity(&r); !converted) return converted.error();
    if (!r.User.empty() && joins.seen_users.insert(r.User).second) joins.user_ids.push_back(r.User);
    // Parsed even when the row has no table, so malformed record text is an error in either case.
    auto ids = RecordIds(r.TableData);
    if (!ids) return ids.error();
    if (r.Table_.empty()) continue;
    // Indexing creates the entry even for a row without record ids, which is how its table still
    // gets fetched. Rows naming ["a","b"] and then ["b","c"] of one table leave a, b, c.
    auto& of_table = joins.table_records[r.Table_];
    auto& seen = joins.seen_records[r.Table_];
    for (auto& id : *ids) {
      // insert copies the id into the set first, which leaves the original free to be moved into
      // the list.
      if (seen.insert(id).second) of_table.push_back(std::move(id));
    }
  }
  return {};
}

errors::Error DriverInstruct::fetch(const Context& ctx, const std::string& project, Joins& joins) const {
  auto log = logger::WithContext(ctx);
  auto& platform = *DriverInstructModel->GrpcClient;
  // Users: every instruct whose user the platform has gets {id, name}.
  if (!joins.user_ids.empty()) {
    log.Debugf("用户数组: {}", joins.user_ids);
    json users;
    auto read = platform.QueryUser(ctx, project, IdNameQuery(joins.user_ids), apiclient::Into(users));
    // Users are stricter than tables: a failed user query fails the whole list, while an answer
    // that is not an array counts as no users.
    if (!read) return model::Wrap400(130040016, read.error());
    if (!users.is_array()) users = json::array();
    for (const auto& user : users) {
      // find gives end() for an element that is not an object, so one odd entry is skipped with a
      // warning and the others are kept.
      const auto it = user.find("id");
      if (it == user.end() || !it->is_string() || it->get<std::string>().empty()) {
        log.Warnf("用户id为空");
        continue;
      }
      joins.users[it->get<std::string>()] = user;
    }
  }
  // Tables and their records. A table or records that cannot be read only leave the
  // instructs of that table as they are.
  if (!joins.table_records.empty()) {
    log.Debugf("记录数组: {}", joins.table_records);
    for (const auto& [table_id, record_ids] : joins.table_records) {
      json table;
      if (auto read = platform.GetTableSchema(ctx, project, table_id, apiclient::Into(table)); !read) {
        log.Errorf("查询表错误, {}", read.error().Text());
        // Skipping the rest leaves the table out of joins.tables, so its records are not queried
        // either.
        continue;
      }
      json rows;
      if (!record_ids.empty()) {
        if (auto read = platform.QueryTableData(ctx, project, table_id, IdNameQuery(record_ids), apiclient::Into(rows));
            !read) {
          log.Errorf("查询表[{}]数据错误, {}", table_id, read.error().Text());
          // Null makes the is_array test in joinPage fail. The table itself is still stored and
          // joined.
          rows = nullptr;
        }
      }
      joins.tables[table_id] = {std::move(table), std::move(rows)};
    }
  }
  return {};
}

// Users and tables come from the joins, but logs are queried here for each page, which keeps the
// id list of that query no longer than the page.
errors::Result<std::vector<DriverInstructSchema>> DriverInstruct::joinPage(
    const Context& ctx, const std::string& project, const Joins& joins,
    const std::vector<entity::DriverInstruct>& records) const {
  auto log = logger::WithContext(ctx);
  // Sized up front so that list[i] always belongs to records[i]; the log loop at the end relies on
  // this.
  std::vector<DriverInstructSchema> list(records.size());
  std::vector<std::string> instruct_ids;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto& r = records[i];
    if (auto converted = list[i].FromEntity(&r); !converted) return errors::Fail(converted.error());
    instruct_ids.push_back(r.ID);
    // A user not found leaves the value made from the stored row, as does a table that was not
    // read.
    if (auto it = joins.users.find(r.User); it != joins.users.end()) list[i].User = it->second;
    if (auto it = joins.tables.find(r.Table_); it != joins.tables.end()) {
      const auto& [table, rows] = it->second;
      list[i].Table = table;
      if (rows.is_array() && !rows.empty()) list[i].TableData = rows;
    }
  }

  // Logs: the entries of each instruct's serial numbers, serial number by serial number in
  // the order of the relations, each one's entries oldest first.
  if (!instruct_ids.empty()) {
    sqlstore::QueryOption rq;
    rq.filter = {{"instructid", {{"$in", instruct_ids}}}};
    rq.project = {{"id", 1}, {"instructid", 1}, {"serialNo", 1}};
    auto relations = DriverInstructLogModel->QueryRelations(ctx, project, rq);
    if (!relations) return errors::Fail(relations.error());
    // Log entries carry a serial number but no instruct id, so they are reached in two steps:
    // instruct to serial numbers, then serial number to entries.
    std::unordered_map<std::string, std::vector<std::string>> serials_of;
    std::vector<std::string> serials;
    for (const auto& rel : relations->second) {
      if (rel.InstructID.empty()) {
        log.Warnf("instructId不存在");
        continue;
      }
      if (rel.SerialNo.empty()) {
        log.Warnf("serialNo不存在");
        continue;
      }
      serials_of[rel.InstructID].push_back(rel.SerialNo);
      serials.push_back(rel.SerialNo);
    }
    std::unordered_map<std::string, std::vector<entity::DriverInstructLog>> entries_of;
    if (!serials.empty()) {
      sqlstore::QueryOption lq;
      lq.filter = {{"serialNo", {{"$in", serials}}}};
      // Ascending time over all entries; appending them in this order keeps each serial number's
      // group oldest first.
      lq.sort = {{"time", 1}};
      lq.project = {{"id", 1}, {"type", 1}, {"serialNo", 1}, {"status", 1}, {"desc", 1}, {"time", 1}};
      auto entries = DriverInstructLogModel->Query(ctx, project, lq);
      if (!entries) return errors::Fail(entries.error());
      for (auto& entry : entries->second) entries_of[entry.SerialNo].push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].ID.empty()) {
        log.Warnf("id不存在");
        continue;
      }
      auto serials_it = serials_of.find(records[i].ID);
      if (serials_it == serials_of.end()) {
        log.Warnf("无流水号");
        continue;
      }
      // With serials s1, s2 for an instruct and entries s1 at 5, s2 at 3, s1 at 9, the logs become
      // s1 at 5, s1 at 9, s2 at 3: grouped by serial number, not merged by time. A serial number
      // without entries adds nothing.
      for (const auto& serial : serials_it->second) {
        auto it = entries_of.find(serial);
        if (it == entries_of.end()) continue;
        // Entries are read in place, not moved out, because two instructs may share a serial
        // number.
        for (const auto& entry : it->second) list[i].Logs.emplace_back().FromEntity(&entry);
      }
    }
  }
  return list;
}

}  // namespace tavren::bll
