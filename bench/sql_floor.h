// The floor under the SQL store: the statements the store runs for a query option, run
// through the database's own C client (sqlite3, libpq) by threads of one connection each.
// Each read prepares its statement afresh and binds its values, as the store does, and
// touches every cell of every row as text; nothing is kept between reads.
#pragma once

#include <libpq-fe.h>
#include <soci/sqlite3/soci-sqlite3.h>  // sqlite3.h, inside namespace sqlite_api

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

#include "bench/records_seed.h"
#include "service/sqlstore/projects.h"
#include "service/sqlstore/query.h"
#include "service/sqlstore/reader.h"

namespace tavren::bench {

// Reads per second and the 99th percentile of their times, in milliseconds.
struct FloorFigures {
  double rps = 0;
  double p99_ms = 0;
};

// `threads` threads, each with the connection `open()` gives, running `read(connection)` (which
// returns the rows it read) for `seconds`; every read must find `rows` rows. Used for the C
// clients' floor and for the store itself.
template <class Conn>
FloorFigures RunReads(int threads, int seconds, std::size_t rows, const std::function<Conn()>& open,
                      const std::function<std::size_t(Conn&)>& read, const std::function<void(Conn&)>& close) {
  using Clock = std::chrono::steady_clock;
  std::atomic<bool> stop{false};
  std::vector<std::vector<double>> ms(threads);
  std::vector<std::thread> running;
  const auto start = Clock::now();
  for (int t = 0; t < threads; ++t) {
    running.emplace_back([&, t] {
      Conn conn = open();
      while (!stop.load(std::memory_order_relaxed)) {
        const auto began = Clock::now();
        const std::size_t got = read(conn);
        ms[t].push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        if (got != rows) SeedFail(fmt::format("a read found {} rows, not {}", got, rows));
      }
      close(conn);
    });
  }
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  stop = true;
  for (auto& th : running) th.join();
  const double secs = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (const auto& v : ms) all.insert(all.end(), v.begin(), v.end());
  std::sort(all.begin(), all.end());
  return {all.size() / secs, all.empty() ? 0 : all[all.size() * 99 / 100]};
}

inline std::string ParamText(const sqlstore::Param& p) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
          return "";
        } else {
          return fmt::format("{}", v);
        }
      },
      p);
}

// SQLite: the project's file attached under its schema to a connection on the main file,
// as the store addresses it. `statements` run in turn (the count, then the select); the
// last one's rows are counted.
inline FloorFigures SqliteFloor(const sqlstore::DBConfig& cfg, const std::string& project,
                                const std::vector<sqlstore::Sql>& statements, std::size_t rows, int threads,
                                int seconds) {
  using namespace sqlite_api;
  auto open = [&]() -> sqlite3* {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(cfg.Sqlite3.Path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      SeedFail("sqlite3_open_v2 failed");
    }
    sqlite3_busy_timeout(db, 30000);
    const std::string attach = fmt::format("ATTACH DATABASE '{}' AS \"{}\"",
                                           sqlstore::SqliteFile(cfg.Sqlite3.Path, project).string(),
                                           sqlstore::SqliteSchema(project));
    if (sqlite3_exec(db, attach.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) SeedFail(sqlite3_errmsg(db));
    return db;
  };
  auto read = [&](sqlite3*& db) -> std::size_t {
    std::size_t got = 0;
    std::size_t bytes = 0;
    for (const auto& sql : statements) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, sql.text.c_str(), static_cast<int>(sql.text.size()), &st, nullptr) != SQLITE_OK) {
        SeedFail(sqlite3_errmsg(db));
      }
      for (std::size_t i = 0; i < sql.params.size(); ++i) {
        const int at = sqlite3_bind_parameter_index(st, fmt::format(":p{}", i + 1).c_str());
        const std::string v = ParamText(sql.params[i]);
        sqlite3_bind_text(st, at, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
      }
      got = 0;
      int rc;
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
          std::string cell(reinterpret_cast<const char*>(sqlite3_column_text(st, c)) ?: "",
                           static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
          bytes += cell.size();
        }
        ++got;
      }
      if (rc != SQLITE_DONE) SeedFail(sqlite3_errmsg(db));
      sqlite3_finalize(st);
    }
    return bytes > 0 ? got : 0;
  };
  return RunReads<sqlite3*>(threads, seconds, rows, open, read, [](sqlite3*& db) { sqlite3_close(db); });
}

// PostgreSQL through libpq: each statement with its values as text parameters (the
// unnamed statement, parsed on each read), the whole result taken at once.
inline FloorFigures PostgresFloor(const sqlstore::DBConfig& cfg, const std::vector<sqlstore::Sql>& statements,
                                  std::size_t rows, int threads, int seconds) {
  const std::string conninfo = fmt::format("host=127.0.0.1 port={} user={} dbname={} sslmode=disable",
                                           cfg.Postgres.Port, cfg.Postgres.User, cfg.Postgres.DBName);
  std::vector<std::string> texts;
  for (const auto& sql : statements) texts.push_back(sqlstore::detail::DollarParams(sql.text));
  auto open = [&]() -> PGconn* {
    PGconn* conn = PQconnectdb(conninfo.c_str());
    if (PQstatus(conn) != CONNECTION_OK) SeedFail(PQerrorMessage(conn));
    return conn;
  };
  auto read = [&](PGconn*& conn) -> std::size_t {
    std::size_t got = 0;
    std::size_t bytes = 0;
    for (std::size_t s = 0; s < statements.size(); ++s) {
      std::vector<std::string> values;
      for (const auto& p : statements[s].params) values.push_back(ParamText(p));
      std::vector<const char*> pointers;
      for (const auto& v : values) pointers.push_back(v.c_str());
      PGresult* res = PQexecParams(conn, texts[s].c_str(), static_cast<int>(pointers.size()), nullptr,
                                   pointers.data(), nullptr, nullptr, 0);
      if (PQresultStatus(res) != PGRES_TUPLES_OK) SeedFail(PQresultErrorMessage(res));
      got = static_cast<std::size_t>(PQntuples(res));
      for (int r = 0; r < PQntuples(res); ++r) {
        for (int c = 0; c < PQnfields(res); ++c) {
          std::string cell(PQgetvalue(res, r, c), static_cast<std::size_t>(PQgetlength(res, r, c)));
          bytes += cell.size();
        }
      }
      PQclear(res);
    }
    return bytes > 0 ? got : 0;
  };
  return RunReads<PGconn*>(threads, seconds, rows, open, read, [](PGconn*& conn) { PQfinish(conn); });
}

}  // namespace tavren::bench
