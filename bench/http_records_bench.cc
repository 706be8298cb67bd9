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
// connections; the store figures from 16 threads calling FindFilter with the
// same query option in this process, on a pool of the same size as the
// program's. Prints requests/s and p99 of each; asserts nothing.
//
//   http_records_bench [events=1000000] [seconds=5]
#include <fmt/format.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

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
// A table and record of platform-sim's example fixture.
constexpr const char* kTable = "650000000000000000000001";
constexpr const char* kRecord = "650000000000000000000101";

void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::exit(1);
}

// "2024-01-01 00:00:00" + `seconds`, as the seeded rows hold it (no zone
// involved).
std::string SeedTime(long seconds) {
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

// Seeds through one session in one statement each (a single transaction):
// `instances` instances and `events` events, one per second from 2024-01-01;
// the events of the first half name no record, those of the second half the
// platform's kTable/kRecord.
void Seed(const sqlstore::DBConfig& cfg, long events) {
  const bool sqlite = cfg.DBType == "sqlite3";
  const std::string conn = sqlite ? "db=" + sqlstore::SqliteFile(cfg.Sqlite3.Path, kProject).string() + " timeout=30"
                                  : fmt::format("host=127.0.0.1 port={} user={} dbname={} sslmode=disable",
                                                cfg.Postgres.Port, cfg.Postgres.User, cfg.Postgres.DBName);
  soci::session s(sqlite ? *soci::factory_sqlite3() : *soci::factory_postgresql(), conn);
  const std::string schema = sqlite ? "" : fmt::format("\"{}\".", kProject);
  const std::string half = std::to_string(events / 2);
  if (sqlite) {
    s << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE "
         "x < "
      << kInstances
      << ") INSERT INTO \"driver_instance\" "
         "(\"id\",\"name\",\"groupId\",\"driverType\",\"runMode\",\"userId\","
         "\"distributed\",\"createTime\") SELECT printf('b%023d', x), "
         "'instance-' || x, 'g' || (x % 100), "
         "'modbus', 'one', 'user-1', 'all', strftime('%Y-%m-%d "
         "%H:%M:%S.000000', '2024-01-01', '+' || x || "
         "' seconds') FROM c";
    s << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE "
         "x < "
      << events
      << ") INSERT INTO \"driver_event\" "
         "(\"id\",\"event\",\"table\",\"tableData\",\"data\",\"dataType\","
         "\"time\") "
         "SELECT printf('e%023d', x), 'alarm', CASE WHEN x > "
      << half << " THEN '" << kTable << "' ELSE '' END, CASE WHEN x > " << half << " THEN '" << kRecord
      << "' ELSE '' END, '1.5', 'float64', strftime('%Y-%m-%d "
         "%H:%M:%S.000000', '2024-01-01', '+' || x || "
         "' seconds') FROM c";
    s << "ANALYZE";
  } else {
    s << "INSERT INTO " << schema
      << "\"driver_instance\" "
         "(\"id\",\"name\",\"groupId\",\"driverType\",\"runMode\",\"userId\","
         "\"distributed\","
         "\"createTime\") SELECT 'b' || lpad(g::text, 23, '0'), 'instance-' || "
         "g, 'g' || (g % 100), 'modbus', "
         "'one', 'user-1', 'all', timestamp '2024-01-01' + g * interval '1 "
         "second' FROM generate_series(1, "
      << kInstances << ") g";
    s << "INSERT INTO " << schema
      << "\"driver_event\" "
         "(\"id\",\"event\",\"table\",\"tableData\",\"data\",\"dataType\","
         "\"time\") "
         "SELECT 'e' || lpad(g::text, 23, '0'), 'alarm', CASE WHEN g > "
      << half << " THEN '" << kTable << "' ELSE '' END, CASE WHEN g > " << half << " THEN '" << kRecord
      << "' ELSE '' END, '1.5', 'float64', timestamp '2024-01-01' + g * "
         "interval '1 second' "
         "FROM generate_series(1, "
      << events << ") g";
    s << "ANALYZE " << schema << "\"driver_instance\"";
    s << "ANALYZE " << schema << "\"driver_event\"";
  }
}

// Creates the project's tables (and schema or file) through the store, as the
// service would.
void CreateTables(sqlstore::Client& store) {
  const auto ctx = Context::Background();
  entity::DriverInstance instance;
  instance.ID = "creates-the-table";
  instance.Name = "creates-the-table";
  entity::DriverEvent event;
  event.ID = "creates-the-table";
  for (auto [def, row] : {std::pair{&entity::DriverInstance::Table(), instance.ToRow()},
                          std::pair{&entity::DriverEvent::Table(), event.ToRow()}}) {
    if (auto saved = store.Save(ctx, kProject, *def, row); !saved) Fail("create table: " + saved.error().Text());
    if (auto gone = store.DeleteByID(ctx, kProject, *def, "creates-the-table")) Fail(gone.Text());
  }
}

struct Figures {
  double rps = 0;
  double p99_ms = 0;
};

// 16 threads calling FindFilter with `option` for `seconds`; each read must
// find `rows`.
Figures DirectStore(sqlstore::Client& store, const sqlstore::TableDef& def, const std::string& option, std::size_t rows,
                    int seconds) {
  auto q = sqlstore::ParseQueryOption(option);
  if (!q) Fail("query option: " + q.error().Text());
  std::atomic<bool> stop{false};
  std::vector<std::vector<double>> ms(kConnections);
  std::vector<std::thread> threads;
  const auto start = Clock::now();
  for (int t = 0; t < kConnections; ++t) {
    threads.emplace_back([&, t] {
      const auto ctx = Context::Background();
      while (!stop.load(std::memory_order_relaxed)) {
        const auto began = Clock::now();
        auto found = store.FindFilter(ctx, kProject, def, *q);
        ms[t].push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        if (!found) Fail("FindFilter: " + found.error().Text());
        if (found->rows.size() != rows) Fail(fmt::format("FindFilter found {} rows, not {}", found->rows.size(), rows));
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  stop = true;
  for (auto& th : threads) th.join();
  const double secs = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (const auto& v : ms) all.insert(all.end(), v.begin(), v.end());
  std::sort(all.begin(), all.end());
  return {all.size() / secs, all.empty() ? 0 : all[all.size() * 99 / 100]};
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

void Run(const std::string& db, testing::ServiceEnvironment& env, long events, int seconds) {
  auto options = env.DriverOptions(db);
  options.database.MaxOpenConns = kConnections;
  options.log_level = 2;  // warnings and errors only: no access log line per request
  auto opened = sqlstore::NewDB(options.database);
  if (!opened) Fail(db + ": " + opened.error().Text());
  auto& store = *opened->first;
  CreateTables(store);
  const auto seeding = Clock::now();
  Seed(options.database, events);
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

  Print(db, "instances: projection, withCount, page of 20",
        OverHttp(driver, "/driver/driverInstance", instances, seconds),
        DirectStore(store, entity::DriverInstance::Table(), instances, 20, seconds));
  Print(db, "events: time range of 100", OverHttp(driver, "/driver/event", plain_events, seconds),
        DirectStore(store, entity::DriverEvent::Table(), plain_events, kWindow, seconds));
  Print(db, "events: time range of 100, records expanded", OverHttp(driver, "/driver/event", expanded_events, seconds),
        DirectStore(store, entity::DriverEvent::Table(), expanded_events, kWindow, seconds));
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
