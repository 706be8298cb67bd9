#include "service/sqlstore/sqlstore.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <regex>
#include <type_traits>

#include <soci/mysql/soci-mysql.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "service/logger/lazy.h"
#include "service/logger/logger.h"
#include "service/sqlstore/pool.h"
#include "service/sqlstore/projects.h"
#include "service/sqlstore/reader.h"

namespace tavren::sqlstore {

using nlohmann::json;

namespace {

constexpr int kDefaultPoolSize = 10;
// How long a SQLite statement waits for another connection's lock at most (the connection
// string's "timeout=30").
constexpr std::chrono::milliseconds kSqliteBusy{30000};
// A listing limited to this many rows is read at once, without a cursor of the server's.
constexpr std::int64_t kWholeRows = 1000;

// The error of an operation on a SQLite project whose database file does not exist yet;
// CheckErr classifies it as the project's database missing.
errors::Error NoDatabase(std::string_view project) {
  return errors::Newf("no such database: \"{}\"", project);
}

// A driver error in the text form CheckErr classifies:
//   PostgreSQL "ERROR: <message> (SQLSTATE <code>)", MySQL "Error <number>: <message>",
//   SQLite and others the backend's text.
errors::Error DriverError(const std::exception& e) {
  std::string text = e.what();
  // SOCI appends the statement and its values; callers see the driver's text only.
  for (const char* tail : {" while executing ", " while preparing ", " while fetching "}) {
    if (auto p = text.find(tail); p != std::string::npos) text.resize(p);
  }
  if (const auto* pg = dynamic_cast<const soci::postgresql_soci_error*>(&e)) {
    std::string msg = text;
    if (auto p = msg.find("ERROR:"); p != std::string::npos) msg = msg.substr(p + 6);
    if (auto p = msg.find('\n'); p != std::string::npos) msg.resize(p);
    static const std::regex kPosition(R"( at character \d+)");
    msg = std::regex_replace(msg, kPosition, "");
    while (!msg.empty() && msg.front() == ' ') msg.erase(0, 1);
    while (!msg.empty() && (msg.back() == ' ' || msg.back() == '.')) msg.pop_back();
    text = fmt::format("ERROR: {} (SQLSTATE {})", msg, pg->sqlstate());
  } else if (const auto* my = dynamic_cast<const soci::mysql_soci_error*>(&e)) {
    text = fmt::format("Error {}: {}", my->err_num_, text);
  } else {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  }
  return errors::Error::New(std::move(text));
}

// A statement error as callers see it: 400 / 100030001 with the driver's text.
errors::Error StatementError(const errors::Error& err) {
  if (err.Response() || err.Is(DeadlineExceeded) || err.Is(Canceled)) return err;
  return errors::WrapResponseWithField(err, 400, "", 100030001, json::object(), err.Text());
}

errors::Error NotFound(int code) {
  return errors::WrapResponseWithField({}, 404, "", code, json::object(), "资源不存在");
}

// A value of a connection string, quoted as each backend's parser reads quotes: libpq and
// SOCI's MySQL backend take single quotes with backslash escapes, SOCI's SQLite backend
// double quotes (without escapes).
std::string ConnValue(const std::string& v, DBType db = DBType::kPostgres) {
  if (!v.empty() && v.find_first_of(" '\\\"") == std::string::npos) return v;
  if (db == DBType::kSQLite) return "\"" + v + "\"";
  std::string out = "'";
  for (char c : v) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

std::string SqlLiteral(std::string_view s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += '\'';
    out += c;
  }
  return out + "'";
}

std::string ParamsText(const std::vector<Param>& params) {
  json arr = json::array();
  for (const auto& p : params) {
    std::visit([&](const auto& v) { arr.push_back(v); }, p);
  }
  return arr.dump();
}

enum class Op { kSave, kFindByID, kFind, kUpdate, kDelete };

class Store;

// A leased pooled session; given back on destruction.
class Lease {
 public:
  Lease(Store* store, std::size_t pos);
  ~Lease();
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  PooledSession& state();
  soci::session& session() { return state().session; }

 private:
  Store* store_;
  std::size_t pos_;
};

// Runs a statement whose parameters and destinations are in place; true when a first row
// was fetched into the destinations.
bool Execute(soci::statement& st, const std::string& text) {
  st.alloc();
  st.prepare(text, soci::details::st_one_time_query);
  st.define_and_bind();
  return st.execute(true);
}

// Appends up to `n` rows of `reader` to `out`, records' rows or JSON; false once none are
// left.
bool ReadInto(detail::RowReader& reader, std::size_t n, std::vector<json>& out) { return reader.Read(n, out); }
bool ReadInto(detail::RowReader& reader, std::size_t n, std::vector<Row>& out) { return reader.ReadRows(n, out); }

// Rows already read, given a page at a time; none for a list without rows (no table yet,
// or only counted).
template <class T>
class HeldRows : public PageCursor<T> {
 public:
  HeldRows() = default;
  explicit HeldRows(std::vector<T> rows) : rows_(std::move(rows)) {}
  bool Empty() const { return pos_ == rows_.size(); }
  errors::Result<std::vector<T>> Next(std::size_t n) override {
    if (pos_ == 0 && n >= rows_.size()) {  // the whole list at once: handed over, not copied
      std::vector<T> out = std::move(rows_);
      *this = HeldRows();
      return out;
    }
    const auto from = rows_.begin() + static_cast<std::ptrdiff_t>(pos_);
    const std::size_t take = std::min(n, rows_.size() - pos_);
    std::vector<T> out(std::make_move_iterator(from),
                       std::make_move_iterator(from + static_cast<std::ptrdiff_t>(take)));
    pos_ += take;
    if (Empty()) *this = HeldRows();  // frees them
    return out;
  }

 private:
  std::vector<T> rows_;
  std::size_t pos_ = 0;
};

// The rows of one statement on a leased session. When rows remain after the first page,
// the cursor must be granted to keep its connection (Store::KeepForCursor), or it reads
// the rest at once and gives the connection back; either way, between two pages it holds
// a connection only with that grant.
template <class T>
class Cursor : public PageCursor<T> {
 public:
  Cursor(std::shared_ptr<Store> store, Context ctx, std::string text, std::unique_ptr<Lease> lease,
         std::unique_ptr<detail::RowReader> reader)
      : store_(std::move(store)), ctx_(std::move(ctx)), text_(std::move(text)), lease_(std::move(lease)),
        reader_(std::move(reader)) {}
  ~Cursor() override { Finish(/*complete=*/false); }

  errors::Result<std::vector<T>> Next(std::size_t n) override;

 private:
  // Gives the connection back: kept as it is after the last row, closed when rows are
  // left unread (its statement is still under way) or reading them failed.
  void Finish(bool complete);
  errors::Error Read(std::size_t n, std::vector<T>& out);

  const std::shared_ptr<Store> store_;
  const Context ctx_;
  const std::string text_;  // the statement, for the log of a failure
  std::unique_ptr<Lease> lease_;
  std::unique_ptr<detail::RowReader> reader_;
  bool kept_ = false;  // granted to keep the connection past the first page
  HeldRows<T> rest_;   // rows read at once when the connection could not be kept
};

class Store : public Client, public std::enable_shared_from_this<Store> {
 public:
  Store(DBType db, const soci::backend_factory& factory, std::string conn, const DBConfig& cfg, timex::Clock clock,
        std::chrono::milliseconds acquire_timeout)
      : db_(db),
        factory_(factory),
        conn_(std::move(conn)),
        sqlite_main_(cfg.Sqlite3.Path),
        debug_(cfg.Debug || cfg.LogLevel >= 4),  // level 4 logs everything
        log_level_(cfg.LogLevel == 0 ? 3 : cfg.LogLevel),
        max_idle_(cfg.MaxIdleConns),
        lifetime_(std::chrono::seconds(cfg.MaxLifetime)),
        acquire_timeout_(acquire_timeout),
        clock_(std::move(clock)),
        pool_(cfg.MaxOpenConns > 0 ? cfg.MaxOpenConns : kDefaultPoolSize),
        max_cursors_kept_(static_cast<int>(pool_.size()) / 2) {}

  DBType Type() const override { return db_; }

  errors::Error Ping() {
    auto lease = Acquire(Context::Background());
    if (!lease) return lease.error();
    try {
      int one = 0;
      (*lease)->session() << "SELECT 1", soci::into(one);
    } catch (const std::exception& e) {
      return DriverError(e);
    }
    return {};
  }

  // --- pool -------------------------------------------------------------------------

  // A session for `ctx`, waiting while all are leased until the context ends or the store's
  // acquire timeout passes.
  errors::Result<std::unique_ptr<Lease>> Acquire(const Context& ctx) {
    auto pos = pool_.Lease(ctx, acquire_timeout_);
    if (!pos) return errors::Fail(pos.error());
    auto lease = std::make_unique<Lease>(this, *pos);
    if (ctx.Done()) return errors::Fail(ctx.Err());  // ended just as a session came free
    PooledSession& ps = lease->state();
    soci::session& s = ps.session;
    try {
      const auto now = std::chrono::steady_clock::now();
      if (s.get_backend() != nullptr && ((lifetime_.count() > 0 && now - ps.opened > lifetime_) || !s.is_connected())) {
        CloseSession(ps);  // past its lifetime, or the server dropped it: open afresh
      }
      if (s.get_backend() == nullptr) {
        s.open(factory_, conn_);
        // Notices ("already exists, skipping") are no news for a store that creates on demand.
        if (db_ == DBType::kPostgres) s << "SET client_min_messages TO warning";
        // SQLite reads a double-quoted name that names no column as a string literal; a
        // missing column must be an error, so that it is repaired instead of read as text.
        if (db_ == DBType::kSQLite) {
          auto* backend = static_cast<soci::sqlite3_session_backend*>(s.get_backend());
          sqlite_api::sqlite3_db_config(backend->conn_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
          sqlite_api::sqlite3_db_config(backend->conn_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
          ps.attach_limit = sqlite_api::sqlite3_limit(backend->conn_, SQLITE_LIMIT_ATTACHED, -1);
        }
        ps.opened = now;
        // SQLite: the busy timeout of the connection string.
        ps.timeout_ms = db_ == DBType::kSQLite ? kSqliteBusy.count() : 0;
        open_count_.fetch_add(1);
      }
      BoundStatements(ps, ctx);
    } catch (const std::exception& e) {
      return errors::Fail(DriverError(e));
    }
    return lease;
  }

  // Closes a leased session; it is opened afresh when next leased.
  void CloseSession(PooledSession& ps) {
    ps.attached.clear();
    open_count_.fetch_sub(1);
    ps.session.close();
  }

  // SQLite: makes the schema of `project` addressable on the leased session by attaching
  // the project's file (creating it when `create`, else answering NoDatabase when it does
  // not exist). A session attaches at most attach_limit files (10 unless SQLite was built
  // otherwise): the one used longest ago is detached to make room, so any number of
  // projects can be served.
  errors::Error Place(Lease& lease, std::string_view project, bool create) {
    if (db_ != DBType::kSQLite || project == kDefaultProject) return {};
    PooledSession& ps = lease.state();
    const std::string schema = SqliteSchema(project);
    auto& attached = ps.attached;
    if (auto it = std::find(attached.begin(), attached.end(), schema); it != attached.end()) {
      attached.splice(attached.begin(), attached, it);
      return {};
    }
    std::string file = SqliteFile(sqlite_main_, project).string();
    std::error_code ec;
    if (!create && !std::filesystem::exists(file, ec)) return NoDatabase(project);
    try {
      soci::session& s = ps.session;
      if (!attached.empty() && static_cast<int>(attached.size()) >= ps.attach_limit) {
        s << "DETACH DATABASE " + Quote(db_, attached.back());
        attached.pop_back();
      }
      s << "ATTACH DATABASE :file AS " + Quote(db_, schema), soci::use(file);
      attached.push_front(schema);
      // Write-ahead logging is kept in the file; the sync level is set per connection.
      if (create) s << "PRAGMA " + Quote(db_, schema) + ".journal_mode=WAL";
      s << "PRAGMA " + Quote(db_, schema) + ".synchronous=NORMAL";
    } catch (const std::exception& e) {
      return DriverError(e);
    }
    return {};
  }

  // Lets the database end a statement at the context's deadline, by its own means:
  // - PostgreSQL: statement_timeout;
  // - MariaDB: max_statement_time; MySQL, which has none: max_execution_time (SELECTs);
  //   on both, lock_wait_timeout and innodb_lock_wait_timeout bound waits for locks that
  //   another connection holds;
  // - SQLite: the busy timeout, how long a statement waits for another connection's lock
  //   (the statements themselves run in-process).
  // The server-side bounds are rounded up to a whole second, so that requests with similar
  // deadlines reuse the setting; without a deadline the server's defaults apply, and
  // SQLite's kSqliteBusy.
  void BoundStatements(PooledSession& ps, const Context& ctx) {
    const auto deadline = ctx.Deadline();
    const auto left = deadline ? std::chrono::ceil<std::chrono::milliseconds>(*deadline - Context::Clock::now())
                               : std::chrono::milliseconds::max();
    if (db_ == DBType::kSQLite) {
      const long long want = std::clamp<long long>(left.count(), 1, kSqliteBusy.count());
      if (want == ps.timeout_ms) return;
      auto* backend = static_cast<soci::sqlite3_session_backend*>(ps.session.get_backend());
      sqlite_api::sqlite3_busy_timeout(backend->conn_, static_cast<int>(want));
      ps.timeout_ms = want;
      return;
    }
    const long long seconds =
        deadline ? std::max<long long>(std::chrono::ceil<std::chrono::seconds>(left).count(), 1) : 0;
    const long long want = seconds * 1000;
    if (want == ps.timeout_ms) return;
    soci::session& s = ps.session;
    if (db_ == DBType::kPostgres) {
      s << "SET statement_timeout = " << want;
      ps.timeout_ms = want;
      return;
    }
    if (mysql_bound_ == MySQLBound::kNone) return;
    const std::string locks = seconds > 0 ? fmt::format(", lock_wait_timeout = {0}, innodb_lock_wait_timeout = {0}", seconds)
                                          : ", lock_wait_timeout = DEFAULT, innodb_lock_wait_timeout = DEFAULT";
    auto set = [&](MySQLBound bound) {
      if (bound == MySQLBound::kStatementTime) {
        s << "SET SESSION max_statement_time = " + std::to_string(seconds) + locks;
      } else {
        s << "SET SESSION max_execution_time = " + std::to_string(want) + locks;
      }
    };
    try {
      set(mysql_bound_);
    } catch (const soci::soci_error&) {
      // The first server that refuses MariaDB's setting is MySQL; one that refuses both
      // gets no bound beyond the wait for a connection.
      if (mysql_bound_ != MySQLBound::kStatementTime) {
        mysql_bound_ = MySQLBound::kNone;
        return;
      }
      mysql_bound_ = MySQLBound::kExecutionTime;
      try {
        set(MySQLBound::kExecutionTime);
      } catch (const soci::soci_error&) {
        mysql_bound_ = MySQLBound::kNone;
        return;
      }
    }
    ps.timeout_ms = want;
  }

  void GiveBack(std::size_t pos) {
    PooledSession& ps = pool_.At(pos);
    // A session comes back outside any transaction; one still in a transaction (a list's
    // cursor whose ROLLBACK failed) or with its connection broken is closed, not reused.
    if (db_ == DBType::kPostgres && ps.session.get_backend() != nullptr) {
      auto* pg = static_cast<soci::postgresql_session_backend*>(ps.session.get_backend());
      if (PQtransactionStatus(pg->conn_) != PQTRANS_IDLE) {
        try {
          CloseSession(ps);
        } catch (...) {
        }
      }
    }
    // Keep at most MaxIdleConns open sessions idle (0 or less: no limit beyond the pool).
    if (max_idle_ > 0 && ps.session.get_backend() != nullptr) {
      const int idle = open_count_.load() - (busy_.load() - 1);  // with this one back
      if (idle > max_idle_) {
        try {
          CloseSession(ps);
        } catch (...) {
        }
      }
    }
    busy_.fetch_sub(1);
    pool_.GiveBack(pos);
  }

  PooledSession& At(std::size_t pos) { return pool_.At(pos); }
  void MarkBusy() { busy_.fetch_add(1); }

  // Closes the free sessions; one still leased by a running task is left to it.
  void Close() {
    for (std::size_t pos : pool_.Close()) {
      try {
        pool_.At(pos).session.close();
      } catch (const std::exception& e) {
        logger::Errorf("gormdb db close error: {}", e.what());
      }
    }
  }

  // --- statements ---------------------------------------------------------------------

  void LogStatement(const Context& ctx, const Sql& sql) {
    if (debug_) logger::WithContext(ctx).Infof("[sql] {} {}", sql.text, logger::Lazy([&] { return ParamsText(sql.params); }));
  }
  void LogFailure(const Context& ctx, const Sql& sql, const errors::Error& e) {
    if (log_level_ >= 2) {
      logger::WithContext(ctx).Warnf("[sql] {} {}: {}", sql.text, logger::Lazy([&] { return ParamsText(sql.params); }),
                                     e.Text());
    }
  }

  // Runs `sql` on a leased session where the tables of `project` can be addressed.
  template <class F>
  errors::Result<std::invoke_result_t<F, soci::statement&>> Run(const Context& ctx, std::string_view project,
                                                                const Sql& sql, F&& body) {
    auto lease = Acquire(ctx);
    if (!lease) return errors::Fail(lease.error());
    if (auto e = Place(**lease, project, /*create=*/false)) return errors::Fail(e);
    LogStatement(ctx, sql);
    try {
      detail::Binder binder(sql.params);
      soci::statement st((*lease)->session());
      binder.Bind(st);
      return body(st);
    } catch (const std::exception& e) {
      auto err = DriverError(e);
      LogFailure(ctx, sql, err);
      if (ctx.Done()) err = ctx.Err();  // the server ended it at the deadline
      return errors::Fail(err);
    }
  }

  errors::Result<std::int64_t> Exec(const Context& ctx, std::string_view project, const Sql& sql) {
    return Run(ctx, project, sql, [&](soci::statement& st) -> std::int64_t {
      Execute(st, sql.text);
      return st.get_affected_rows();
    });
  }

  errors::Result<std::int64_t> QueryCount(const Context& ctx, std::string_view project, const Sql& sql) {
    return Run(ctx, project, sql, [&](soci::statement& st) -> std::int64_t {
      long long n = 0;
      soci::indicator ind = soci::i_ok;
      st.exchange(soci::into(n, ind));
      Execute(st, sql.text);
      return n;
    });
  }

  errors::Result<std::vector<std::string>> QueryStrings(const Context& ctx, std::string_view project,
                                                      const Sql& sql) {
    return Run(ctx, project, sql, [&](soci::statement& st) {
      std::vector<std::string> out;
      std::string v;
      soci::indicator ind = soci::i_ok;
      st.exchange(soci::into(v, ind));
      if (Execute(st, sql.text)) {
        do {
          out.push_back(ind == soci::i_null ? "" : v);
        } while (st.fetch());
      }
      return out;
    });
  }

  // Opens `sql` on a leased session where the tables of `project` can be addressed: the
  // session, with the reader of the statement's rows.
  struct Opened {
    std::unique_ptr<Lease> lease;
    std::unique_ptr<detail::RowReader> reader;
  };
  errors::Result<Opened> Open(const Context& ctx, std::string_view project, const Sql& sql, detail::RowShape shape,
                              bool whole) {
    auto lease = Acquire(ctx);
    if (!lease) return errors::Fail(lease.error());
    if (auto e = Place(**lease, project, /*create=*/false)) return errors::Fail(e);
    LogStatement(ctx, sql);
    try {
      auto reader = detail::OpenReader(db_, (*lease)->session(), sql, std::move(shape), whole);
      return Opened{std::move(*lease), std::move(reader)};
    } catch (const std::exception& e) {
      auto err = DriverError(e);
      LogFailure(ctx, sql, err);
      if (ctx.Done()) err = ctx.Err();  // the server ended it at the deadline
      return errors::Fail(err);
    }
  }

  // Every row of `sql`, read at once (lists of bounded size: a page, one record).
  template <class T = json>
  errors::Result<std::vector<T>> ReadAll(const Context& ctx, std::string_view project, const Sql& sql,
                                         detail::RowShape shape) {
    auto opened = Open(ctx, project, sql, std::move(shape), /*whole=*/true);
    if (!opened) return errors::Fail(opened.error());
    std::vector<T> rows;
    try {
      ReadInto(*opened->reader, std::numeric_limits<std::size_t>::max(), rows);
    } catch (const std::exception& e) {
      auto err = DriverError(e);
      LogFailure(ctx, sql, err);
      if (ctx.Done()) err = ctx.Err();
      return errors::Fail(err);
    }
    return rows;
  }

  // A listing whose limit keeps it within a page of rows.
  static bool Bounded(const QueryOption& q) {
    return q.limit && *q.limit >= 0 && *q.limit <= kWholeRows &&
           (!q.skip || *q.skip >= 0);
  }

  // `q` limited to one row more than a page (kWholeRows), its offset kept.
  static QueryOption ProbeOption(QueryOption q) {
    if (q.skip && *q.skip < 0) {
      // A negative offset drops the limit too: the list is unbounded.
      q.skip.reset();
      q.limit.reset();
    }
    if (!q.limit || *q.limit < 0 || *q.limit > kWholeRows + 1) q.limit = kWholeRows + 1;
    return q;
  }

  static detail::RowShape Shape(const SelectPlan& plan, const TableDef& def) {
    if (plan.as_records) return {&def, plan.columns, {}};
    return {nullptr, {}, plan.numeric};
  }

  // A connection kept by a cursor past its first page: granted while fewer than half the
  // pool's connections are kept. A kept connection is held as long as its client takes
  // the answer (up to the request's deadline), so slow readers of long lists must leave
  // the other half to everything else: drivers' records and events, commands, the reads
  // a list makes while it is sent (the joins of an instruct list read logs).
  bool KeepForCursor() {
    int kept = cursors_kept_.load();
    while (kept < max_cursors_kept_) {
      if (cursors_kept_.compare_exchange_weak(kept, kept + 1)) return true;
    }
    return false;
  }
  void ReleaseCursor() { cursors_kept_.fetch_sub(1); }

  // --- repairs ------------------------------------------------------------------------

  std::string Table(std::string_view project, const TableDef& def) const {
    return QualifiedTable(db_, project, def.name);
  }

  std::string ColumnType(const Column& c, bool indexed) const {
    switch (c.type) {
      case ColumnType::kBool: return db_ == DBType::kSQLite ? "numeric" : "boolean";
      case ColumnType::kTime:
        return db_ == DBType::kMySQL ? "datetime(6)" : db_ == DBType::kPostgres ? "timestamp(6)" : "datetime";
      case ColumnType::kString: break;
    }
    if (db_ == DBType::kSQLite) return "text";
    if (c.size > 0) return fmt::format("varchar({})", c.size);
    if (db_ == DBType::kMySQL) return indexed ? "varchar(191)" : "longtext";
    return "text";
  }

  static bool Indexed(const Column& c) { return c.primary || c.unique || !c.index.empty(); }

  std::string ColumnDef(const Column& c, bool adding) const {
    std::string s = Quote(db_, c.name) + " " + ColumnType(c, Indexed(c));
    // Columns added to an existing table stay nullable: existing rows have no value.
    if (c.not_null && !adding) s += " NOT NULL";
    if (db_ == DBType::kMySQL && !c.comment.empty()) s += " COMMENT " + SqlLiteral(c.comment);
    return s;
  }

  std::string IndexName(const TableDef& def, const Column& c) const {
    const std::string base = c.index.empty() ? "uni_" + c.name : c.index;
    return db_ == DBType::kMySQL ? base : def.name + "_" + base;
  }

  std::string IndexSql(std::string_view project, const TableDef& def, const Column& c) const {
    const std::string kind = c.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    const std::string exists = db_ == DBType::kMySQL ? "" : "IF NOT EXISTS ";
    const std::string column = " (" + Quote(db_, c.name) + ")";
    // SQLite names the schema on the index, and the table without it.
    if (db_ == DBType::kSQLite) {
      return kind + exists + Quote(db_, SqliteSchema(project)) + "." + Quote(db_, IndexName(def, c)) + " ON " +
             Quote(db_, def.name) + column;
    }
    return kind + exists + Quote(db_, IndexName(def, c)) + " ON " + Table(project, def) + column;
  }

  // PostgreSQL keeps column comments apart from the column definition.
  Sql CommentSql(std::string_view project, const TableDef& def, const Column& c) const {
    return {fmt::format("COMMENT ON COLUMN {}.{} IS {}", Table(project, def), Quote(db_, c.name), SqlLiteral(c.comment)),
            {}};
  }

  errors::Error CreateDatabase(const Context& ctx, std::string_view project) {
    Sql sql;
    if (db_ == DBType::kMySQL) {
      sql.text = fmt::format("CREATE DATABASE IF NOT EXISTS `{}` DEFAULT CHARACTER SET = `utf8mb4`;", project);
    } else if (db_ == DBType::kPostgres) {
      sql.text = fmt::format("CREATE SCHEMA IF NOT EXISTS \"{}\";", project);
    } else {
      // SQLite: attaching the project's file creates it.
      auto lease = Acquire(ctx);
      if (!lease) return lease.error();
      return Place(**lease, project, /*create=*/true);
    }
    auto r = Exec(ctx, project, sql);
    return r ? errors::Error{} : r.error();
  }

  errors::Error CreateTable(const Context& ctx, std::string_view project, const TableDef& def, bool retried = false) {
    std::string cols;
    for (const auto& c : def.columns) cols += (cols.empty() ? "" : ",") + ColumnDef(c, false);
    for (const auto& c : def.columns) {
      if (c.primary) cols += ",PRIMARY KEY (" + Quote(db_, c.name) + ")";
    }
    if (db_ == DBType::kMySQL) {
      for (const auto& c : def.columns) {
        if (c.unique || !c.index.empty())
          cols += fmt::format(",{}KEY {} ({})", c.unique ? "UNIQUE " : "", Quote(db_, IndexName(def, c)),
                              Quote(db_, c.name));
      }
    }
    Sql create{"CREATE TABLE IF NOT EXISTS " + Table(project, def) + " (" + cols + ")", {}};
    if (db_ == DBType::kMySQL) create.text += " DEFAULT CHARSET=utf8mb4";
    auto r = Exec(ctx, project, create);
    if (!r) {
      if (!retried && CheckErr(r.error(), project) == ErrDBNotExist) {
        if (auto e = CreateDatabase(ctx, project)) return e;
        return CreateTable(ctx, project, def, true);
      }
      // PostgreSQL names a missing schema on CREATE TABLE; other texts are plain failures.
      return r.error();
    }
    if (db_ != DBType::kMySQL) {
      for (const auto& c : def.columns) {
        if (c.unique || !c.index.empty()) {
          if (auto x = Exec(ctx, project, Sql{IndexSql(project, def, c), {}}); !x) return x.error();
        }
      }
    }
    if (db_ == DBType::kPostgres) {
      for (const auto& c : def.columns) {
        if (c.comment.empty()) continue;
        if (auto x = Exec(ctx, project, CommentSql(project, def, c)); !x) return x.error();
      }
    }
    return {};
  }

  // Brings an existing table up to the definition: missing columns and indexes.
  errors::Error UpdateTable(const Context& ctx, std::string_view project, const TableDef& def) {
    Sql q;
    if (db_ == DBType::kSQLite) {
      q = Sql{"SELECT name FROM pragma_table_info(:p1, :p2)", {def.name, SqliteSchema(project)}};
    } else {
      q = Sql{"SELECT column_name FROM information_schema.columns WHERE table_schema = :p1 AND table_name = :p2",
              {std::string(project), def.name}};
    }
    auto existing = QueryStrings(ctx, project, q);
    if (!existing) return existing.error();
    if (existing->empty()) return CreateTable(ctx, project, def);
    for (const auto& c : def.columns) {
      if (std::find(existing->begin(), existing->end(), c.name) != existing->end()) continue;
      Sql add{"ALTER TABLE " + Table(project, def) + " ADD COLUMN " + ColumnDef(c, true), {}};
      if (auto r = Exec(ctx, project, add); !r) return r.error();
      if (db_ == DBType::kPostgres && !c.comment.empty()) {
        if (auto r = Exec(ctx, project, CommentSql(project, def, c)); !r) return r.error();
      }
    }
    std::vector<std::string> indexes;
    if (db_ == DBType::kMySQL) {
      auto names = QueryStrings(ctx, project,
                                Sql{"SELECT index_name FROM information_schema.statistics WHERE table_schema = "
                                    ":p1 AND table_name = :p2",
                                    {std::string(project), def.name}});
      if (!names) return names.error();
      indexes = *names;
    }
    for (const auto& c : def.columns) {
      if (!c.unique && c.index.empty()) continue;
      if (std::find(indexes.begin(), indexes.end(), IndexName(def, c)) != indexes.end()) continue;
      if (auto r = Exec(ctx, project, Sql{IndexSql(project, def, c), {}}); !r) return r.error();
    }
    return {};
  }

  // Runs `run` once; on error repairs by the operation's rule and runs it once more.
  template <class T, class F>
  errors::Result<T> WithRepair(const Context& ctx, Op op, std::string_view project, const TableDef& def,
                               T when_missing, F&& run) {
    auto first = run();
    if (first) return first;
    const errors::Error kind = CheckErr(first.error(), project);
    const bool missing = kind == ErrDBNotExist || kind == ErrTableNotExist;
    const bool column = kind == ErrUnknownColumn || first.error().Text().find(ErrLackColumn.Text()) != std::string::npos;
    errors::Error repair;
    switch (op) {
      case Op::kDelete: return errors::Fail(StatementError(first.error()));
      case Op::kFindByID:
        if (missing) return errors::Fail(NotFound(100030002));
        break;
      case Op::kFind:
        if (missing) return when_missing;
        break;
      case Op::kUpdate:
        if (missing) return errors::Fail(NotFound(100030001));
        break;
      case Op::kSave:
        if (kind == ErrDBNotExist) {
          repair = CreateDatabase(ctx, project);
          if (!repair) repair = CreateTable(ctx, project, def);
        } else if (kind == ErrTableNotExist) {
          repair = CreateTable(ctx, project, def);
        }
        if (missing) {
          auto second = run();
          // A repair that lost a race with another request's repair leaves a usable table:
          // the second run decides; its failure reports the repair's error when there was one.
          if (!second) return errors::Fail(StatementError(repair ? repair : second.error()));
          return second;
        }
        break;
    }
    if (column) {
      if (auto e = UpdateTable(ctx, project, def)) return errors::Fail(StatementError(e));
    } else if (kind != ErrCachePlan) {
      return errors::Fail(StatementError(first.error()));
    }
    auto second = run();
    if (!second) return errors::Fail(StatementError(second.error()));
    return second;
  }

  // --- the operations -------------------------------------------------------------------

  errors::Error CheckProject(std::string_view project) const {
    return sqlstore::CheckProject(db_, project, sqlite_main_);
  }

  // The value of column c for a row key (already known present).
  Param ValueOf(const Column& c, const json& v) const {
    if (v.is_null()) return nullptr;
    switch (c.type) {
      case ColumnType::kBool:
        if (v.is_boolean()) return static_cast<long long>(v.get<bool>());
        if (v.is_number()) return static_cast<long long>(v.get<double>() != 0);
        return static_cast<long long>(v.is_string() && (v == "1" || v == "t" || v == "true"));
      case ColumnType::kTime: {
        if (IsTimeValue(v)) return timex::FormatLocal(TimeValueOf(v), true);
        if (v.is_string()) {
          auto t = timex::ParseLocal(v.get<std::string>());
          if (t) return timex::FormatLocal(*t, true);
          return v.get<std::string>();
        }
        return v.dump();
      }
      case ColumnType::kString: break;
    }
    return v.is_string() ? v.get<std::string>() : v.dump();
  }

  // The value written for a column the row does not set.
  Param EmptyValue(const Column& c) const {
    if (c.default_now) return timex::FormatLocal(clock_(), true);
    if (!c.not_null) return nullptr;
    switch (c.type) {
      case ColumnType::kBool: return 0LL;
      case ColumnType::kTime: return timex::FormatLocal(clock_(), true);
      case ColumnType::kString: break;
    }
    return std::string();
  }

  Sql InsertSql(std::string_view project, const TableDef& def, const json& row) const {
    Sql sql;
    std::string cols, vals;
    for (const auto& c : def.columns) {
      auto it = row.find(c.name);
      const bool present = it != row.end() && !it->is_null();
      if (!present && !c.not_null && !c.default_now) continue;
      sql.params.push_back(present ? ValueOf(c, *it) : EmptyValue(c));
      cols += (cols.empty() ? "" : ",") + Quote(db_, c.name);
      vals += (vals.empty() ? "" : ",") + fmt::format(":p{}", sql.params.size());
    }
    sql.text = "INSERT INTO " + Table(project, def) + " (" + cols + ") VALUES (" + vals + ")";
    return sql;
  }

  errors::Result<std::int64_t> Save(const Context& ctx, std::string_view project, const TableDef& def,
                                    const json& row) override {
    if (auto e = CheckProject(project)) return errors::Fail(e);
    const Sql sql = InsertSql(project, def, row);
    return WithRepair<std::int64_t>(ctx, Op::kSave, project, def, 0, [&] { return Exec(ctx, project, sql); });
  }

  std::string ColumnList(const TableDef& def) const {
    std::string s;
    for (const auto& c : def.columns) s += (s.empty() ? "" : ",") + Quote(db_, c.name);
    return s;
  }

  std::vector<std::string> ColumnNames(const TableDef& def) const {
    std::vector<std::string> names;
    for (const auto& c : def.columns) names.push_back(c.name);
    return names;
  }

  errors::Result<std::optional<json>> FindByID(const Context& ctx, std::string_view project, const TableDef& def,
                                               std::string_view id) override {
    if (auto e = CheckProject(project)) return errors::Fail(e);
    const Sql sql{"SELECT " + ColumnList(def) + " FROM " + Table(project, def) + " WHERE " + Quote(db_, "id") +
                      " = :p1 LIMIT 1",
                  {std::string(id)}};
    auto rows = WithRepair<std::vector<json>>(ctx, Op::kFindByID, project, def, {},
                                              [&] { return ReadAll(ctx, project, sql, {&def, ColumnNames(def), {}}); });
    if (!rows) return errors::Fail(rows.error());
    if (rows->empty()) return std::optional<json>();
    return std::optional<json>(std::move(rows->front()));
  }

  errors::Result<FindResult> FindFilter(const Context& ctx, std::string_view project, const TableDef& def,
                                        const QueryOption& q, bool records) override {
    return Find<json>(ctx, project, def, q, records);
  }
  errors::Result<Found<Row>> FindRows(const Context& ctx, std::string_view project, const TableDef& def,
                                      const QueryOption& q) override {
    return Find<Row>(ctx, project, def, q, /*records=*/true);
  }

  errors::Result<FindCursor> FindPages(const Context& ctx, std::string_view project, const TableDef& def,
                                       const QueryOption& q, bool records) override {
    return FindPaged<json>(ctx, project, def, q, records);
  }
  errors::Result<FoundPages<Row>> FindRowPages(const Context& ctx, std::string_view project, const TableDef& def,
                                               const QueryOption& q) override {
    return FindPaged<Row>(ctx, project, def, q, /*records=*/true);
  }

  template <class T>
  errors::Result<Found<T>> Find(const Context& ctx, std::string_view project, const TableDef& def,
                                const QueryOption& q, bool records) {
    if (auto e = CheckProject(project)) return errors::Fail(e);
    auto plan = BuildSelect(db_, Table(project, def), def, q, records, clock_());
    if (!plan) return errors::Fail(plan.error());
    return WithRepair<Found<T>>(ctx, Op::kFind, project, def, {}, [&]() -> errors::Result<Found<T>> {
      Found<T> out;
      if (q.withoutBody || q.withCount) {
        auto n = QueryCount(ctx, project, plan->count);
        if (!n) return errors::Fail(n.error());
        out.count = *n;
        if (q.withoutBody) return out;
      }
      auto rows = ReadAll<T>(ctx, project, plan->select, Shape(*plan, def));
      if (!rows) return errors::Fail(rows.error());
      out.rows = std::move(*rows);
      return out;
    });
  }

  template <class T>
  errors::Result<FoundPages<T>> FindPaged(const Context& ctx, std::string_view project, const TableDef& def,
                                          const QueryOption& q, bool records) {
    if (auto e = CheckProject(project)) return errors::Fail(e);
    const auto now = clock_();
    auto plan = BuildSelect(db_, Table(project, def), def, q, records, now);
    if (!plan) return errors::Fail(plan.error());
    // PostgreSQL's cursor costs a transaction and three more round trips, worth it only for
    // a list longer than a page: a list its limit does not bound is first read at once with
    // the limit of one row more than a page. A list that ends within it is answered from
    // those rows; a longer one is read again through the cursor, from its start and in one
    // snapshot (the probe's rows are dropped).
    std::optional<SelectPlan> probe;
    if (db_ == DBType::kPostgres && !Bounded(q)) {
      auto probed = BuildSelect(db_, Table(project, def), def, ProbeOption(q), records, now);
      if (!probed) return errors::Fail(probed.error());
      probe = std::move(*probed);
    }
    return WithRepair<FoundPages<T>>(
        ctx, Op::kFind, project, def, FoundPages<T>{std::make_unique<HeldRows<T>>(), 0},
        [&]() -> errors::Result<FoundPages<T>> {
          FoundPages<T> out{std::make_unique<HeldRows<T>>(), 0};
          if (q.withoutBody || q.withCount) {
            auto n = QueryCount(ctx, project, plan->count);
            if (!n) return errors::Fail(n.error());
            out.count = *n;
            if (q.withoutBody) return out;
          }
          if (probe) {
            auto rows = ReadAll<T>(ctx, project, probe->select, Shape(*probe, def));
            if (!rows) return errors::Fail(rows.error());
            if (static_cast<std::int64_t>(rows->size()) <= kWholeRows) {
              out.rows = std::make_unique<HeldRows<T>>(std::move(*rows));
              return out;
            }
          }
          auto opened = Open(ctx, project, plan->select, Shape(*plan, def), Bounded(q));
          if (!opened) return errors::Fail(opened.error());
          out.rows = std::make_unique<Cursor<T>>(shared_from_this(), ctx, plan->select.text, std::move(opened->lease),
                                                 std::move(opened->reader));
          return out;
        });
  }

  errors::Result<std::int64_t> Count(const Context& ctx, std::string_view project, const TableDef& def,
                                     const QueryOption& q) override {
    if (auto e = CheckProject(project)) return errors::Fail(e);
    // The count a listing of the same option gives: grouping counts groups.
    auto plan = BuildSelect(db_, Table(project, def), def, q, /*records=*/true, clock_());
    if (!plan) return errors::Fail(plan.error());
    return WithRepair<std::int64_t>(ctx, Op::kFind, project, def, 0,
                                    [&] { return QueryCount(ctx, project, plan->count); });
  }

  // Completes `sql`, whose params hold the values of the SET list `sets`, into the update of
  // the row with `id`.
  void FinishUpdate(Sql& sql, std::string_view project, const TableDef& def, const std::string& sets,
                    std::string_view id) const {
    sql.params.emplace_back(std::in_place_type<std::string>, id);
    sql.text = "UPDATE " + Table(project, def) + " SET " + sets + " WHERE " + Quote(db_, "id") +
               fmt::format(" = :p{}", sql.params.size());
  }

  errors::Result<std::int64_t> UpdateByID(const Context& ctx, std::string_view project, const TableDef& def,
                                          std::string_view id, const json& row) override {
    if (auto e = CheckProject(project)) return errors::Fail(e);
    Sql sql;
    std::string sets;
    for (const auto& c : def.columns) {
      auto it = row.find(c.name);
      if (it == row.end() || c.primary) continue;
      sql.params.push_back(ValueOf(c, *it));
      sets += (sets.empty() ? "" : ",") + Quote(db_, c.name) + fmt::format(" = :p{}", sql.params.size());
    }
    if (sets.empty()) return 0;
    FinishUpdate(sql, project, def, sets, id);
    return WithRepair<std::int64_t>(ctx, Op::kUpdate, project, def, 0, [&] { return Exec(ctx, project, sql); });
  }

  errors::Result<std::int64_t> ReplaceByID(const Context& ctx, std::string_view project, const TableDef& def,
                                           std::string_view id, const json& row) override {
    if (auto e = CheckProject(project)) return errors::Fail(e);
    Sql update;
    std::string sets;
    for (const auto& c : def.columns) {
      if (c.primary) continue;
      auto it = row.find(c.name);
      const bool present = it != row.end() && !it->is_null();
      update.params.push_back(present ? ValueOf(c, *it) : EmptyValue(c));
      sets += (sets.empty() ? "" : ",") + Quote(db_, c.name) + fmt::format(" = :p{}", update.params.size());
    }
    FinishUpdate(update, project, def, sets, id);
    json full = row;
    full["id"] = std::string(id);
    const Sql insert = InsertSql(project, def, full);
    const Sql exists{"SELECT count(*) FROM " + Table(project, def) + " WHERE " + Quote(db_, "id") + " = :p1",
                     {std::string(id)}};
    return WithRepair<std::int64_t>(ctx, Op::kUpdate, project, def, 0, [&]() -> errors::Result<std::int64_t> {
      auto n = Exec(ctx, project, update);
      if (!n || *n > 0) return n;
      // MySQL counts changed rows only: a row that already holds these values is no
      // reason to insert a duplicate.
      auto found = QueryCount(ctx, project, exists);
      if (!found) return found;
      if (*found > 0) return *found;
      return Exec(ctx, project, insert);
    });
  }

  errors::Error DeleteByID(const Context& ctx, std::string_view project, const TableDef& def,
                           std::string_view id) override {
    if (auto e = CheckProject(project)) return e;
    const Sql sql{"DELETE FROM " + Table(project, def) + " WHERE " + Quote(db_, "id") + " = :p1", {std::string(id)}};
    auto r = WithRepair<std::int64_t>(ctx, Op::kDelete, project, def, 0, [&] { return Exec(ctx, project, sql); });
    return r ? errors::Error{} : r.error();
  }

 private:
  const DBType db_;
  const soci::backend_factory& factory_;
  const std::string conn_;
  const std::filesystem::path sqlite_main_;  // SQLite: the main database file
  const bool debug_;
  const int log_level_;
  const int max_idle_;
  const std::chrono::seconds lifetime_;
  const std::chrono::milliseconds acquire_timeout_;
  const timex::Clock clock_;
  // A session's PooledSession state is only touched by the holder of its lease.
  ConnectionPool pool_;
  // How MySQL-protocol servers bound a statement (see BoundStatements).
  enum class MySQLBound { kStatementTime, kExecutionTime, kNone };
  std::atomic<MySQLBound> mysql_bound_{MySQLBound::kStatementTime};
  const int max_cursors_kept_;   // connections cursors may keep past their first page
  std::atomic<int> cursors_kept_{0};
  std::atomic<int> open_count_{0};
  std::atomic<int> busy_{0};
};

Lease::Lease(Store* store, std::size_t pos) : store_(store), pos_(pos) { store_->MarkBusy(); }
Lease::~Lease() { store_->GiveBack(pos_); }
PooledSession& Lease::state() { return store_->At(pos_); }

template <class T>
errors::Result<std::vector<T>> Cursor<T>::Next(std::size_t n) {
  if (!rest_.Empty()) return rest_.Next(n);
  std::vector<T> out;
  if (!reader_) return out;
  if (ctx_.Done()) {
    Finish(false);
    return errors::Fail(ctx_.Err());
  }
  if (auto e = Read(n, out)) return errors::Fail(e);
  // Rows remain: the connection is kept until they are read, if it may be; else they are
  // read now and the connection goes back.
  if (reader_ && !kept_) {
    kept_ = store_->KeepForCursor();
    if (!kept_) {
      std::vector<T> rest;
      if (auto e = Read(std::numeric_limits<std::size_t>::max(), rest)) return errors::Fail(e);
      rest_ = HeldRows<T>(std::move(rest));
    }
  }
  return out;
}

template <class T>
errors::Error Cursor<T>::Read(std::size_t n, std::vector<T>& out) {
  try {
    if (!ReadInto(*reader_, n, out)) Finish(true);
    return {};
  } catch (const std::exception& e) {
    auto err = DriverError(e);
    store_->LogFailure(ctx_, Sql{text_, {}}, err);
    Finish(false);  // the session's state is unknown (a transaction aborted, a result half read)
    if (ctx_.Done()) return ctx_.Err();
    return StatementError(err);
  }
}

template <class T>
void Cursor<T>::Finish(bool complete) {
  if (!reader_) return;
  if (!complete) reader_->Abandon();
  reader_.reset();
  if (!complete) store_->CloseSession(lease_->state());
  lease_.reset();
  if (kept_) store_->ReleaseCursor();
  kept_ = false;
}

// Records' rows of a cursor of their JSON form.
class RowsOfJson : public PageCursor<Row> {
 public:
  RowsOfJson(std::unique_ptr<RowCursor> docs, const TableDef& def) : docs_(std::move(docs)), def_(def) {}
  errors::Result<std::vector<Row>> Next(std::size_t n) override {
    auto docs = docs_->Next(n);
    if (!docs) return errors::Fail(docs.error());
    std::vector<Row> rows;
    rows.reserve(docs->size());
    for (const auto& doc : *docs) rows.push_back(RowFromJson(def_, doc));
    return rows;
  }

 private:
  std::unique_ptr<RowCursor> docs_;
  const TableDef& def_;
};

}  // namespace

errors::Result<Found<Row>> Client::FindRows(const Context& ctx, std::string_view project, const TableDef& def,
                                            const QueryOption& q) {
  auto found = FindFilter(ctx, project, def, q, /*records=*/true);
  if (!found) return errors::Fail(found.error());
  Found<Row> out;
  out.count = found->count;
  out.rows.reserve(found->rows.size());
  for (const auto& doc : found->rows) out.rows.push_back(RowFromJson(def, doc));
  return out;
}

errors::Result<FoundPages<Row>> Client::FindRowPages(const Context& ctx, std::string_view project,
                                                     const TableDef& def, const QueryOption& q) {
  auto found = FindPages(ctx, project, def, q, /*records=*/true);
  if (!found) return errors::Fail(found.error());
  return FoundPages<Row>{std::make_unique<RowsOfJson>(std::move(found->rows), def), found->count};
}

errors::Result<std::pair<std::shared_ptr<Client>, std::function<void()>>> NewDB(
    const DBConfig& cfg, timex::Clock clock, std::chrono::milliseconds acquire_timeout) {
  DBType db;
  const soci::backend_factory* factory = nullptr;
  std::string conn;
  if (cfg.DBType == "mysql") {
    db = DBType::kMySQL;
    factory = soci::factory_mysql();
    const auto& m = cfg.MySQL;
    const auto my = [](const std::string& v) { return ConnValue(v, DBType::kMySQL); };
    conn = "host=" + my(m.Host) + " port=" + std::to_string(m.Port) + " user=" + my(m.User) +
           " password=" + my(m.Password);
    if (!m.DBName.empty()) conn += " db=" + my(m.DBName);
    // The parameters of a MySQL data source name ("charset=utf8mb4&parseTime=True"): the
    // ones the client library knows are passed on, the rest concern other drivers.
    std::string_view params = m.Parameters;
    bool charset = false;
    while (!params.empty()) {
      auto amp = params.find('&');
      auto kv = params.substr(0, amp);
      params = amp == std::string_view::npos ? std::string_view() : params.substr(amp + 1);
      auto eq = kv.find('=');
      if (eq == std::string_view::npos) continue;
      auto key = kv.substr(0, eq);
      auto value = std::string(kv.substr(eq + 1));
      if (key == "charset") {
        if (auto comma = value.find(','); comma != std::string::npos) value.resize(comma);
        conn += " charset=" + my(value);
        charset = true;
      } else if (key == "timeout") {
        conn += " connect_timeout=" + std::to_string(std::atoi(value.c_str()));
      }
    }
    if (!charset) conn += " charset=utf8mb4";
  } else if (cfg.DBType == "postgres") {
    db = DBType::kPostgres;
    factory = soci::factory_postgresql();
    const auto& p = cfg.Postgres;
    // Values are quoted so that an empty or spaced password keeps its place.
    conn = fmt::format("host={} port={} user={} dbname={} password={} sslmode={}", ConnValue(p.Host), p.Port,
                       ConnValue(p.User), ConnValue(p.DBName), ConnValue(p.Password),
                       ConnValue(p.SSLMode.empty() ? "disable" : p.SSLMode));
  } else if (cfg.DBType == "sqlite3") {
    db = DBType::kSQLite;
    factory = soci::factory_sqlite3();
    std::error_code ec;
    const auto dir = std::filesystem::path(cfg.Sqlite3.Path).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (ec) return errors::Fail(errors::Newf("create sqlite folder {}: {}", dir.string(), ec.message()));
    conn = "db=" + ConnValue(cfg.Sqlite3.Path, DBType::kSQLite) + " timeout=30 synchronous=normal";
  } else {
    return errors::Fail(errors::Error::New("unknown db"));
  }
  auto store = std::make_shared<Store>(db, *factory, conn, cfg, std::move(clock), acquire_timeout);
  if (auto e = store->Ping()) return errors::Fail(errors::Newf("gormdb db ping err: {}", e.Text()));
  if (db == DBType::kSQLite) {
    // Many pooled connections share one file: write-ahead logging lets readers run
    // beside a writer.
    auto r = store->Exec(Context::Background(), kDefaultProject, Sql{"PRAGMA journal_mode=WAL", {}});
    (void)r;
  }
  std::function<void()> cleanup = [store] { store->Close(); };
  return std::make_pair(std::shared_ptr<Client>(store), std::move(cleanup));
}

}  // namespace tavren::sqlstore
