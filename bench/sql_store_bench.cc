// SQL store figures on SQLite and PostgreSQL:
//   - DriverEvent inserts per second through Save from 8 threads;
//   - FindFilter latency (filter on `table`, sort on `time` descending, limit 20) over
//     1,000,000 driver_event rows with the record's indexes.
// PostgreSQL is started from the test support on a free loopback port. Run:
//   build/bench/sql_store_bench [rows]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <soci/soci.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "internal/model/entity/schemas.h"
#include "service/ids/ids.h"
#include "service/sqlstore/projects.h"
#include "service/sqlstore/sqlstore.h"
#include "tests/support/postgres_server.h"

using namespace tavren;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kThreads = 8;
constexpr auto kInsertPhase = std::chrono::seconds(5);
constexpr int kQueries = 300;
// BulkLoad spells this name out as the schema in its PostgreSQL statements, so both have to change
// together.
constexpr const char* kProject = "bench";

// Fills driver_event with `rows` rows in one statement: ten tables, one row per second.
void BulkLoad(const std::string& db, const std::string& conn, long rows) {
  // Any name other than "sqlite3" selects PostgreSQL. The session goes around the store, so the
  // table must already exist; the first Save in Run sees to that.
  soci::session s(db == "sqlite3" ? *soci::factory_sqlite3() : *soci::factory_postgresql(), conn);
  if (db == "sqlite3") {
    // The recursion emits 1 and then adds one while x is below `rows`, giving ids b1 to b<rows>.
    // Row 12 becomes id b12, table t2, tableData r12, at 00:00:12 on the first day. The
    // fixed-width time text sorts in time order.
    s << "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " << rows
      << ") INSERT INTO \"driver_event\" (\"id\",\"event\",\"table\",\"tableData\",\"data\",\"dataType\",\"time\") "
         "SELECT 'b' || x, 'alarm', 't' || (x % 10), 'r' || (x % 1000), '1.000000', 'float64', "
         "strftime('%Y-%m-%d %H:%M:%S.000000', '2024-01-01', '+' || x || ' seconds') FROM c";
    // Gives the planner statistics on the new rows, so that its choice of index for the timed
    // queries rests on the loaded table.
    s << "ANALYZE";
  } else {
    s << "INSERT INTO \"bench\".\"driver_event\" (\"id\",\"event\",\"table\",\"tableData\",\"data\",\"dataType\",\"time\") "
         "SELECT 'b' || g, 'alarm', 't' || (g % 10), 'r' || (g % 1000), '1.000000', 'float64', "
         "timestamp '2024-01-01' + g * interval '1 second' FROM generate_series(1, "
      << rows << ") g";
    s << "ANALYZE \"bench\".\"driver_event\"";
  }
}

entity::DriverEvent Event(int thread, long i) {
  entity::DriverEventSchema s;
  s.ID = ids::NewObjectID();
  s.Event = "alarm";
  s.Table = {{"id", "t" + std::to_string(thread)}};
  s.TableData = {{"id", "r" + std::to_string(i % 1000)}};
  s.Data = 21.5;
  auto r = s.ToEntity();
  // Set on the entity after the conversion, so the schema needs no time in text form.
  r->Time = timex::Now();
  return *r;
}

// Runs the phases in a fixed order: the latency queries come before the threaded saves, so they
// see the loaded table and not one grown by an unknown number of inserts. A failure in setup or in
// a query ends the whole process.
void Run(const std::string& db, const sqlstore::DBConfig& cfg, const std::string& raw_conn, long rows) {
  auto opened = sqlstore::NewDB(cfg);
  if (!opened) {
    std::fprintf(stderr, "%s: %s\n", db.c_str(), opened.error().Text().c_str());
    std::exit(1);
  }
  auto store = opened->first;
  const auto& def = entity::DriverEvent::Table();
  const auto ctx = Context::Background();

  // The first save creates the schema, table and indexes.
  if (auto r = store->Save(ctx, kProject, def, Event(0, 0).ToRow()); !r) {
    std::fprintf(stderr, "%s: %s\n", db.c_str(), r.error().Text().c_str());
    std::exit(1);
  }
  auto t0 = Clock::now();
  BulkLoad(db, raw_conn, rows);
  std::printf("%-9s bulk load of %ld rows: %.1f s\n", db.c_str(), rows,
              std::chrono::duration<double>(Clock::now() - t0).count());

  // FindFilter latency.
  std::vector<double> ms;
  for (int i = 0; i < kQueries; ++i) {
    sqlstore::QueryOption q;
    // Cycles through t0 to t9, so 300 queries ask for each table 30 times.
    q.filter = {{"table", "t" + std::to_string(i % 10)}};
    q.sort = {{"time", -1}};
    q.limit = 20;
    auto start = Clock::now();
    auto r = store->FindFilter(ctx, kProject, def, q);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    // Exactly 20 rows are required, so each of the ten tables must hold that many. Loading only
    // 100 rows leaves about ten per table and ends here as a short answer.
    if (!r || r->rows.size() != 20) {
      std::fprintf(stderr, "%s: FindFilter failed: %s\n", db.c_str(), r ? "short answer" : r.error().Text().c_str());
      std::exit(1);
    }
  }
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double v : ms) sum += v;
  // The percentiles are positions in the sorted samples: with 300 of them, p50 is index 150 and
  // p99 is index 297.
  std::printf("%-9s FindFilter (table = ?, sort time desc, limit 20) over %ld rows: mean %.2f ms, p50 %.2f ms, "
              "p99 %.2f ms\n",
              db.c_str(), rows, sum / ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100]);

  // Save throughput from 8 threads.
  std::atomic<bool> stop{false};
  std::atomic<long> done{0}, failed{0};
  std::vector<std::thread> threads;
  auto start = Clock::now();
  for (int t = 0; t < kThreads; ++t) {
    // `t` is captured by value because the loop goes on changing it while the threads run; the
    // rest is shared by reference and outlives them through the joins below.
    threads.emplace_back([&, t] {
      for (long i = 0; !stop.load(std::memory_order_relaxed); ++i) {
        auto r = store->Save(ctx, kProject, def, Event(t, i).ToRow());
        (r ? done : failed).fetch_add(1);
      }
    });
  }
  std::this_thread::sleep_for(kInsertPhase);
  stop = true;
  for (auto& th : threads) th.join();
  // Taken after the joins, so saves still running when `stop` was set count with the time they
  // needed.
  const double secs = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%-9s Save of DriverEvent from %d threads: %.0f inserts/s (%ld failed)\n", db.c_str(), kThreads,
              done.load() / secs, failed.load());
  // Called only once the threads are joined, because they use the store until then.
  opened->second();
}

}  // namespace

int main(int argc, char** argv) {
  const long rows = argc > 1 ? std::atol(argv[1]) : 1000000;

  testing::TempDir dir;
  sqlstore::DBConfig sqlite;
  sqlite.DBType = "sqlite3";
  sqlite.Sqlite3.Path = dir / "bench.db";
  sqlite.MaxOpenConns = 16;
  // The project's rows live in its own file beside the main one.
  Run("sqlite3", sqlite, "db=" + sqlstore::SqliteFile(sqlite.Sqlite3.Path, kProject).string() + " timeout=30", rows);

  // Started after the SQLite run has finished, so the two do not compete for the machine, and a
  // server that fails to start leaves the SQLite figures printed.
  testing::PostgresServer pg;
  if (!pg.error().empty()) {
    std::fprintf(stderr, "%s\n", pg.error().c_str());
    return 1;
  }
  sqlstore::DBConfig postgres;
  postgres.DBType = "postgres";
  postgres.Postgres = {"127.0.0.1", pg.port(), pg.user(), "", pg.database(), "disable"};
  postgres.MaxOpenConns = 16;
  // The connection string must reach the same database as the config above, since BulkLoad fills
  // the table that the store created.
  Run("postgres", postgres,
      "host=127.0.0.1 port=" + std::to_string(pg.port()) + " user=postgres dbname=postgres sslmode=disable", rows);
  return 0;
}
