// The `query` parameter of the list routes (and the `query` of batch commands): read as a
// query option, then translated for MySQL, PostgreSQL and SQLite, over the five record
// tables as record lists and as free documents, with a fixed "now" for relative times.
//
// Properties of every statement built: quotes come in pairs (a caller's text never ends a
// quoted name or literal early), every placeholder names a bound value, and SQLite's own
// parser finds no syntax error in the SQLite form.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "internal/model/entity/records.h"
#include "service/sqlstore/query.h"

namespace {

using tavren::sqlstore::DBType;

const tavren::sqlstore::TableDef* const kTables[] = {
    &tavren::entity::DriverInstance::Table(), &tavren::entity::DriverInstruct::Table(),
    &tavren::entity::DriverInstructLog::Table(), &tavren::entity::DriverInstructRelation::Table(),
    &tavren::entity::DriverEvent::Table(),
};

// SQLite in memory with the five tables (every column as text), so that names resolve.
sqlite3* Sqlite() {
  static sqlite3* db = [] {
    sqlite3* db = nullptr;
    FUZZ_CHECK(sqlite3_open(":memory:", &db) == SQLITE_OK, "sqlite in memory");
    for (const auto* def : kTables) {
      std::string ddl = "CREATE TABLE \"" + def->name + "\" (";
      for (std::size_t i = 0; i < def->columns.size(); ++i) ddl += (i ? ", \"" : "\"") + def->columns[i].name + "\"";
      ddl += ")";
      FUZZ_CHECK(sqlite3_exec(db, ddl.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, ddl);
    }
    return db;
  }();
  return db;
}

void CheckStatement(DBType db, const tavren::sqlstore::Sql& sql) {
  const std::string& text = sql.text;
  for (char quote : {'\'', '"', '`'}) {
    std::size_t n = 0;
    for (char c : text) n += c == quote;
    FUZZ_CHECK(n % 2 == 0, "unpaired " + std::string(1, quote) + " in " + text);
  }
  for (std::size_t at = text.find(":p"); at != std::string::npos; at = text.find(":p", at + 2)) {
    std::size_t end = at + 2, index = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') index = index * 10 + (text[end++] - '0');
    FUZZ_CHECK(index >= 1 && index <= sql.params.size(), "a placeholder without a value in " + text);  // :p1 is the first
  }
  if (db != DBType::kSQLite) return;
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(Sqlite(), text.c_str(), static_cast<int>(text.size()), &stmt, nullptr);
  sqlite3_finalize(stmt);
  if (rc == SQLITE_OK) return;
  const std::string error = sqlite3_errmsg(Sqlite());
  for (const char* fault : {"syntax error", "unrecognized token", "incomplete input"}) {
    FUZZ_CHECK(error.find(fault) == std::string::npos, error + " in " + text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto option = tavren::sqlstore::ParseQueryOption(text);
  if (!option) return 0;
  // 2024-05-15 10:20:30.123456 UTC
  const tavren::timex::TimePoint now{std::chrono::microseconds(1715768430123456LL)};
  for (DBType db : {DBType::kMySQL, DBType::kPostgres, DBType::kSQLite}) {
    for (const auto* def : kTables) {
      const std::string table = tavren::sqlstore::QualifiedTable(db, "default", def->name);
      for (bool records : {true, false}) {
        if (auto plan = tavren::sqlstore::BuildSelect(db, table, *def, *option, records, now)) {
          CheckStatement(db, plan->select);
          CheckStatement(db, plan->count);
        }
      }
      if (auto count = tavren::sqlstore::BuildCount(db, table, option->filter, now)) CheckStatement(db, *count);
    }
  }
  return 0;
}
