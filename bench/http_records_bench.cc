// Record lists over HTTP against the same reads through the SQL store, on
// SQLite and PostgreSQL:
//   - GET /driver/driverInstance with a projection, `withCount` and a page of
//   20, over
//     10,000 instances;
//   - GET /driver/event with a `time` range of 100 events, over 1,000,000
//   events: once in a
//     window whose events name no table record (the read alone), once in a
//     window whose events name a record of the platform, which the list expands
//     through the platform (platform-sim) as the service does.
// The HTTP figures come from the started `driver` program loaded by wrk at 16
// connections; the store figures from 16 threads calling FindRows (the read
// behind the program's record lists: each row's texts, no JSON) with the same
// query option in this process, on a pool of the same size as the program's.
// Beside the store, the floor: the same statements through the database's own C
// client (sqlite3, libpq), 16 threads of one connection each. Prints requests/s and p99 of
// each, and the store's and the C client's time per row read; asserts nothing.
//
//   http_records_bench [events=1000000] [seconds=5]
#include <fmt/format.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "bench/records_seed.h"
#include "bench/sql_floor.h"
#include "bench/wrk.h"
#include "internal/model/entity/records.h"
#include "service/sqlstore/projects.h"
#include "service/sqlstore/sqlstore.h"
#include "tests/support/service_environment.h"
#include "tests/support/token.h"

using namespace tavren;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

namespace {

constexpr const char* kProject = "bench";
constexpr int kConnections = 16;
constexpr long kInstances = 10'000;
constexpr long kWindow = 100;  // events per time range

using bench::SeedFail;
using bench::SeedTime;

[[noreturn]] void Fail(const std::string& what) { SeedFail(what); }

using Figures = bench::FloorFigures;

// 16 threads calling FindRows with `option` for `seconds`; each read must
// find `rows`.
Figures DirectStore(sqlstore::Client& store, const sqlstore::TableDef& def, const std::string& option, std::size_t rows,
                    int seconds) {
  auto q = sqlstore::ParseQueryOption(option);
  if (!q) Fail("query option: " + q.error().Text());
  return bench::RunReads<int>(
      kConnections, seconds, rows, [] { return 0; },
      [&](int&) -> std::size_t {
        auto found = store.FindRows(Context::Background(), kProject, def, *q);
        if (!found) Fail("FindRows: " + found.error().Text());
        return found->rows.size();
      },
      [](int&) {});
}

// A project token of kProject for the started program.
std::string Token() {
  testing::TokenSpec spec;
  spec.project = kProject;
  return testing::MintToken(spec);
}

Figures OverHttp(const testing::DriverProcess& driver, const std::string& path, const std::string& option,
                 int seconds) {
  bench::WrkRun run;
  run.port = driver.http_port();
  run.target = path + "?query=" + testing::UrlEncode(option);
  run.connections = kConnections;
  run.seconds = seconds;
  run.headers = {"Authorization: Bearer " + Token(), std::string("x-request-project: ") + kProject};
  auto load = bench::RunWrk(run);
  if (load.non_2xx > 0) Fail(fmt::format("{}: {} answers were not 200", path, load.non_2xx));
  return {load.rps, load.p99_ms};
}

void Print(const std::string& db, const std::string& what, const Figures& http, const Figures& store) {
  std::printf(
      "%-9s %-46s HTTP %8.0f req/s p99 %7.2f ms | store %8.0f req/s "
      "p99 %7.2f ms | HTTP/store %.2fx\n",
      db.c_str(), what.c_str(), http.rps, http.p99_ms, store.rps, store.p99_ms,
      http.rps > 0 ? store.rps / http.rps : 0.0);
}

// The statements the store runs for `option` (the count first when it asks for one).
std::vector<sqlstore::Sql> StoreStatements(sqlstore::DBType type, const sqlstore::TableDef& def,
                                           const std::string& option) {
  auto q = sqlstore::ParseQueryOption(option);
  if (!q) Fail("query option: " + q.error().Text());
  auto plan = sqlstore::BuildSelect(type, sqlstore::QualifiedTable(type, kProject, def.name), def, *q,
                                    /*records=*/true, timex::Now());
  if (!plan) Fail("select: " + plan.error().Text());
  std::vector<sqlstore::Sql> out;
  if (q->withCount) out.push_back(plan->count);
  out.push_back(plan->select);
  return out;
}

Figures CClient(const std::string& db, const sqlstore::DBConfig& cfg, const sqlstore::TableDef& def,
                const std::string& option, std::size_t rows, int seconds) {
  const auto type = db == "sqlite3" ? sqlstore::DBType::kSQLite : sqlstore::DBType::kPostgres;
  const auto statements = StoreStatements(type, def, option);
  const auto floor = type == sqlstore::DBType::kSQLite
                         ? bench::SqliteFloor(cfg, kProject, statements, rows, kConnections, seconds)
                         : bench::PostgresFloor(cfg, statements, rows, kConnections, seconds);
  return {floor.rps, floor.p99_ms};
}

// The store beside the C client reading the same rows: requests/s, and the time per row
// (each thread's share of a second divided by the rows it read).
void PrintFloor(const std::string& db, const std::string& what, const Figures& store, const Figures& c,
                std::size_t rows) {
  auto per_row_us = [&](const Figures& f) { return f.rps > 0 ? 1e6 / (f.rps * rows) : 0.0; };
  std::printf("%-9s %-46s store %7.0f req/s %6.2f us/row | C client %7.0f req/s %6.2f us/row | store/C %.2fx\n",
              db.c_str(), what.c_str(), store.rps, per_row_us(store), c.rps, per_row_us(c),
              c.rps > 0 && store.rps > 0 ? c.rps / store.rps : 0.0);
}

void Run(const std::string& db, testing::ServiceEnvironment& env, long events, int seconds) {
  auto options = env.DriverOptions(db);
  options.database.MaxOpenConns = kConnections;
  options.log_level = 2;  // warnings and errors only: no access log line per request
  auto opened = sqlstore::NewDB(options.database);
  if (!opened) Fail(db + ": " + opened.error().Text());
  auto& store = *opened->first;
  bench::CreateTables(store, kProject);
  const auto seeding = Clock::now();
  // The events of the first half name no record, those of the second half the platform's.
  bench::SeedInstances(options.database, kProject, kInstances);
  bench::SeedEvents(options.database, kProject, 1, events, events / 2);
  std::printf("%-9s seeded %ld instances and %ld events in %.1f s\n", db.c_str(), kInstances, events,
              std::chrono::duration<double>(Clock::now() - seeding).count());

  testing::DriverProcess driver(options);
  const std::string instances = R"({"project":{"name":1,"driverType":1,"runMode":1,"groupId":1},)"
                                R"("withCount":true,"limit":20,"skip":5000})";
  auto range = [](long from) {
    return json{{"filter", {{"time", {{"$gte", SeedTime(from)}, {"$lt", SeedTime(from + kWindow)}}}}}}.dump();
  };
  const std::string plain_events = range(events / 4);
  const std::string expanded_events = range(events * 3 / 4);

  // Warm-up: the program finds the platform through etcd shortly after its
  // start.
  for (int i = 0; i < 50; ++i) {
    auto r = driver.Fetch("GET", "/driver/event?query=" + testing::UrlEncode(expanded_events),
                          {{"Authorization", "Bearer " + Token()}, {"x-request-project", kProject}});
    if (r.status == 200) break;
    if (i == 49) Fail("the event list does not answer: " + r.body + "\n" + driver.Log());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }

  struct Read {
    std::string what, path, option;
    const sqlstore::TableDef* def;
    std::size_t rows;
  };
  const std::vector<Read> reads = {
      {"instances: projection, withCount, page of 20", "/driver/driverInstance", instances,
       &entity::DriverInstance::Table(), 20},
      {"events: time range of 100", "/driver/event", plain_events, &entity::DriverEvent::Table(), kWindow},
      {"events: time range of 100, records expanded", "/driver/event", expanded_events,
       &entity::DriverEvent::Table(), kWindow},
  };
  for (const auto& read : reads) {
    const Figures http = OverHttp(driver, read.path, read.option, seconds);
    const Figures direct = DirectStore(store, *read.def, read.option, read.rows, seconds);
    Print(db, read.what, http, direct);
    PrintFloor(db, read.what, direct, CClient(db, options.database, *read.def, read.option, read.rows, seconds),
               read.rows);
  }
  opened->second();
}

}  // namespace

int main(int argc, char** argv) {
  const long events = argc > 1 ? std::atol(argv[1]) : 1'000'000;
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 5;
  if (events < 8 * kWindow) Fail("at least 800 events");
  testing::ServiceEnvironment env;
  for (const char* db : {"sqlite3", "postgres"}) Run(db, env, events, seconds);
  return 0;
}
