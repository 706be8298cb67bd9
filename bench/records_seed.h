// Stored records for the record benchmarks, seeded in one statement per kind straight into
// the project's tables (SQLite or PostgreSQL), which the store creates first.
#pragma once

#include <fmt/format.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include "internal/model/entity/records.h"
#include "service/sqlstore/projects.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::bench {

// A table and record of platform-sim's example fixture.
inline constexpr const char* kSeedTable = "650000000000000000000001";
inline constexpr const char* kSeedRecord = "650000000000000000000101";

[[noreturn]] inline void SeedFail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::exit(1);
}

// "2024-01-01 00:00:00" + `seconds`, as the seeded rows hold it (no zone involved).
inline std::string SeedTime(long seconds) {
  std::tm start{};
  start.tm_year = 124;
  start.tm_mday = 1;
  std::time_t t = timegm(&start) + seconds;
  std::tm at{};
  gmtime_r(&t, &at);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &at);
  return text;
}

// Creates the project's instance and event tables (and schema or file) through the store,
// as the service would.
inline void CreateTables(sqlstore::Client& store, const std::string& project) {
  const auto ctx = Context::Background();
  entity::DriverInstance instance;
  instance.ID = "creates-the-table";
  instance.Name = "creates-the-table";
  entity::DriverEvent event;
  event.ID = "creates-the-table";
  for (auto [def, row] : {std::pair{&entity::DriverInstance::Table(), instance.ToRow()},
                          std::pair{&entity::DriverEvent::Table(), event.ToRow()}}) {
    if (auto saved = store.Save(ctx, project, *def, row); !saved) SeedFail("create table: " + saved.error().Text());
    if (auto gone = store.DeleteByID(ctx, project, *def, "creates-the-table")) SeedFail(gone.Text());
  }
}

// A session on the database of `cfg` where the project's tables are addressed as
// Prefix(cfg, project) + "\"table\"".
inline std::unique_ptr<soci::session> SeedSession(const sqlstore::DBConfig& cfg, const std::string& project) {
  const bool sqlite = cfg.DBType == "sqlite3";
  const std::string conn = sqlite ? "db=" + sqlstore::SqliteFile(cfg.Sqlite3.Path, project).string() + " timeout=30"
                                  : fmt::format("host=127.0.0.1 port={} user={} dbname={} sslmode=disable",
                                                cfg.Postgres.Port, cfg.Postgres.User, cfg.Postgres.DBName);
  return std::make_unique<soci::session>(sqlite ? *soci::factory_sqlite3() : *soci::factory_postgresql(), conn);
}
inline std::string Prefix(const sqlstore::DBConfig& cfg, const std::string& project) {
  return cfg.DBType == "sqlite3" ? "" : fmt::format("\"{}\".", project);
}

// `count` instances "instance-<n>" in groups g0..g99, created one second apart from 2024-01-01.
inline void SeedInstances(const sqlstore::DBConfig& cfg, const std::string& project, long count) {
  auto session = SeedSession(cfg, project);
  soci::session& s = *session;
  const std::string table = Prefix(cfg, project) + "\"driver_instance\"";
  const std::string columns =
      R"(("id","name","groupId","driverType","runMode","userId","distributed","createTime"))";
  if (cfg.DBType == "sqlite3") {
    s << fmt::format(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < {}) INSERT INTO {} {} "
        "SELECT printf('b%023d', x), 'instance-' || x, 'g' || (x % 100), 'modbus', 'one', 'user-1', 'all', "
        "strftime('%Y-%m-%d %H:%M:%S.000000', '2024-01-01', '+' || x || ' seconds') FROM c",
        count, table, columns);
    s << "ANALYZE";
  } else {
    s << fmt::format(
        "INSERT INTO {} {} SELECT 'b' || lpad(g::text, 23, '0'), 'instance-' || g, 'g' || (g % 100), 'modbus', "
        "'one', 'user-1', 'all', timestamp '2024-01-01' + g * interval '1 second' FROM generate_series(1, {}) g",
        table, columns, count);
    s << "ANALYZE " << table;
  }
}

// Events numbered `from` to `to`, one per second from 2024-01-01 (event n at n seconds);
// those numbered above `named_after` name the platform's kSeedTable/kSeedRecord, the
// others no record.
inline void SeedEvents(const sqlstore::DBConfig& cfg, const std::string& project, long from, long to,
                       long named_after) {
  auto session = SeedSession(cfg, project);
  soci::session& s = *session;
  const std::string table = Prefix(cfg, project) + "\"driver_event\"";
  const std::string columns = R"(("id","event","table","tableData","data","dataType","time"))";
  if (cfg.DBType == "sqlite3") {
    s << fmt::format(
        "WITH RECURSIVE c(x) AS (SELECT {0} UNION ALL SELECT x + 1 FROM c WHERE x < {1}) INSERT INTO {2} {3} "
        "SELECT printf('e%023d', x), 'alarm', CASE WHEN x > {4} THEN '{5}' ELSE '' END, "
        "CASE WHEN x > {4} THEN '{6}' ELSE '' END, '1.5', 'float64', "
        "strftime('%Y-%m-%d %H:%M:%S.000000', '2024-01-01', '+' || x || ' seconds') FROM c",
        from, to, table, columns, named_after, kSeedTable, kSeedRecord);
    s << "ANALYZE";
  } else {
    s << fmt::format(
        "INSERT INTO {2} {3} SELECT 'e' || lpad(g::text, 23, '0'), 'alarm', "
        "CASE WHEN g > {4} THEN '{5}' ELSE '' END, CASE WHEN g > {4} THEN '{6}' ELSE '' END, '1.5', 'float64', "
        "timestamp '2024-01-01' + g * interval '1 second' FROM generate_series({0}, {1}) g",
        from, to, table, columns, named_after, kSeedTable, kSeedRecord);
    s << "ANALYZE " << table;
  }
}

}  // namespace tavren::bench
