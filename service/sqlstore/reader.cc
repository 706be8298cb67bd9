#include "service/sqlstore/reader.h"

#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <variant>

#include <soci/mysql/soci-mysql.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "service/timex/timex.h"

namespace tavren::sqlstore::detail {

using nlohmann::json;

namespace {

// An aggregate's value that came as text: a number when it reads as one.
json NumberFromText(const std::string& text) {
  if (text.empty()) return text;
  char* end = nullptr;
  errno = 0;
  const long long n = std::strtoll(text.c_str(), &end, 10);
  if (errno == 0 && end == text.c_str() + text.size()) return n;
  const double d = std::strtod(text.c_str(), &end);
  if (end == text.c_str() + text.size()) return d;
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A date-time cell as documents show it: the local text without a fraction.
json DateValue(int y, int mo, int d, int h, int mi, int s) {
  return timex::FormatLocal(timex::LocalTime(y, mo, d, h, mi, s));
}

json CellToJson(const soci::row& r, std::size_t i) {
  if (r.get_indicator(i) == soci::i_null) return nullptr;
  switch (r.get_properties(i).get_data_type()) {
    case soci::dt_string:
    case soci::dt_xml:
    case soci::dt_blob: return r.get<std::string>(i);
    case soci::dt_double: return r.get<double>(i);
    case soci::dt_integer: return r.get<int>(i);
    case soci::dt_long_long: return r.get<long long>(i);
    case soci::dt_unsigned_long_long: return r.get<unsigned long long>(i);
    case soci::dt_date: {
      std::tm tm = r.get<std::tm>(i);
      return DateValue(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    }
  }
  return nullptr;
}

// Numbers for the aggregate aliases that came as text.
void MakeNumeric(json& doc, const std::vector<std::string>& numeric) {
  for (const auto& name : numeric) {
    auto it = doc.find(name);
    if (it != doc.end() && it->is_string()) *it = NumberFromText(it->get<std::string>());
  }
}

// A statement through SOCI: SQLite steps it row by row; PostgreSQL's result arrives whole
// (libpq), so PostgreSQL lists are read through PgCursorReader below.
class SociReader : public RowReader {
 public:
  SociReader(soci::session& session, const Sql& sql, RowShape shape)
      : RowReader(std::move(shape)), binder_(sql.params), st_(session) {
    binder_.Bind(st_);
    if (shape_.def) {
      values_.resize(shape_.columns.size());
      inds_.assign(shape_.columns.size(), soci::i_ok);
      for (std::size_t i = 0; i < values_.size(); ++i) st_.exchange(soci::into(values_[i], inds_[i]));
    } else {
      st_.exchange(soci::into(row_));
    }
    st_.alloc();
    st_.prepare(sql.text, soci::details::st_one_time_query);
    st_.define_and_bind();
    more_ = st_.execute(true);
  }

  bool ReadRows(std::size_t n, std::vector<Row>& out) override {
    if (!shape_.def) return RowReader::ReadRows(n, out);
    for (; more_ && n > 0; --n) {
      out.push_back(MakeRow(values_.size(), [&](std::size_t i) -> std::optional<std::string_view> {
        if (inds_[i] == soci::i_null) return std::nullopt;
        return values_[i];
      }));
      more_ = st_.fetch();
    }
    return more_;
  }

  bool Read(std::size_t n, std::vector<json>& out) override {
    if (shape_.def) return RowReader::Read(n, out);
    for (; more_ && n > 0; --n) {
      out.push_back(Document());
      more_ = st_.fetch();
    }
    return more_;
  }

  void Abandon() override { more_ = false; }

 private:
  json Document() const {
    json doc = json::object();
    for (std::size_t i = 0; i < row_.size(); ++i) doc[row_.get_properties(i).get_name()] = CellToJson(row_, i);
    MakeNumeric(doc, shape_.numeric);
    return doc;
  }

  Binder binder_;
  std::vector<std::string> values_;  // never resized after binding: soci keeps their addresses
  std::vector<soci::indicator> inds_;
  soci::row row_;
  soci::statement st_;
  bool more_ = false;
};

// A statement of records on SQLite, stepped through the C library on the session's own
// connection: each cell goes from SQLite's buffer straight into the record. Failures throw
// as SOCI's SQLite backend does, with its texts.
class SqliteReader : public RowReader {
 public:
  SqliteReader(soci::session& session, const Sql& sql, RowShape shape)
      : RowReader(std::move(shape)), db_(static_cast<soci::sqlite3_session_backend*>(session.get_backend())->conn_) {
    using namespace sqlite_api;
    if (sqlite3_prepare_v2(db_, sql.text.c_str(), static_cast<int>(sql.text.size()), &st_, nullptr) != SQLITE_OK) {
      Fail("prepare");
    }
    for (std::size_t i = 0; i < sql.params.size(); ++i) {
      const std::string name = ":p" + std::to_string(i + 1);
      const int at = sqlite3_bind_parameter_index(st_, name.c_str());
      if (at == 0) continue;  // a value the text does not use
      const int rc = std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>) {
              return sqlite3_bind_null(st_, at);
            } else if constexpr (std::is_same_v<V, std::string>) {
              return sqlite3_bind_text(st_, at, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            } else if constexpr (std::is_same_v<V, long long>) {
              return sqlite3_bind_int64(st_, at, v);
            } else {
              return sqlite3_bind_double(st_, at, v);
            }
          },
          sql.params[i]);
      if (rc != SQLITE_OK) Fail("bind");
    }
    Step("loadOne");
  }
  ~SqliteReader() override { sqlite_api::sqlite3_finalize(st_); }

  bool ReadRows(std::size_t n, std::vector<Row>& out) override {
    using namespace sqlite_api;
    const auto cells = static_cast<std::size_t>(sqlite3_column_count(st_));
    for (; more_ && n > 0; --n) {
      out.push_back(MakeRow(cells, [&](std::size_t i) -> std::optional<std::string_view> {
        const int at = static_cast<int>(i);
        if (sqlite3_column_type(st_, at) == SQLITE_NULL) return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st_, at));
        return std::string_view(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(st_, at)));
      }));
      Step("loadRS");
    }
    return more_;
  }

  void Abandon() override { more_ = false; }

 private:
  void Step(const char* what) {
    const int rc = sqlite_api::sqlite3_step(st_);
    if (rc == SQLITE_ROW) {
      more_ = true;
    } else if (rc == SQLITE_DONE) {
      more_ = false;
    } else {
      Fail(what);
    }
  }

  [[noreturn]] void Fail(const char* what) const {
    throw soci::sqlite3_soci_error(
        std::string("sqlite3_statement_backend::") + what + ": " + sqlite_api::sqlite3_errmsg(db_),
        sqlite_api::sqlite3_errcode(db_));
  }

  sqlite_api::sqlite3* const db_;
  sqlite_api::sqlite3_stmt* st_ = nullptr;
  bool more_ = false;
};

// A statement of records on PostgreSQL through libpq on the session's own connection, its
// values as text parameters (as SOCI sends them); the result arrives whole and each cell
// goes from libpq's buffer straight into the record. Failures throw as SOCI's PostgreSQL
// backend does (the server's message and SQLSTATE).
class PgResultReader : public RowReader {
 public:
  PgResultReader(soci::session& session, const Sql& sql, RowShape shape) : RowReader(std::move(shape)) {
    PGconn* conn = static_cast<soci::postgresql_session_backend*>(session.get_backend())->conn_;
    std::vector<std::string> values(sql.params.size());
    std::vector<const char*> pointers(sql.params.size(), nullptr);
    for (std::size_t i = 0; i < sql.params.size(); ++i) {
      const bool null = std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>) {
              return true;
            } else if constexpr (std::is_same_v<V, std::string>) {
              values[i] = v;
            } else if constexpr (std::is_same_v<V, long long>) {
              values[i] = std::to_string(v);
            } else {
              char buf[64];
              values[i].assign(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);  // the C locale's text
            }
            return false;
          },
          sql.params[i]);
      if (!null) pointers[i] = values[i].c_str();
    }
    res_ = PQexecParams(conn, DollarParams(sql.text).c_str(), static_cast<int>(pointers.size()), nullptr,
                        pointers.data(), nullptr, nullptr, 0);
    if (res_ == nullptr) throw soci::postgresql_soci_error(PQerrorMessage(conn), "08006");
    const auto status = PQresultStatus(res_);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
      const char* state = PQresultErrorField(res_, PG_DIAG_SQLSTATE);
      const std::string message = PQresultErrorMessage(res_);
      const std::string sqlstate = state != nullptr ? state : "XX000";
      PQclear(res_);
      res_ = nullptr;
      throw soci::postgresql_soci_error(message, sqlstate.c_str());
    }
    rows_ = PQntuples(res_);
  }
  ~PgResultReader() override {
    if (res_ != nullptr) PQclear(res_);
  }

  bool ReadRows(std::size_t n, std::vector<Row>& out) override {
    const auto fields = static_cast<std::size_t>(PQnfields(res_));
    for (; next_ < rows_ && n > 0; ++next_, --n) {
      out.push_back(MakeRow(fields, [&](std::size_t i) -> std::optional<std::string_view> {
        const int at = static_cast<int>(i);
        if (PQgetisnull(res_, next_, at)) return std::nullopt;
        return std::string_view(PQgetvalue(res_, next_, at), static_cast<std::size_t>(PQgetlength(res_, next_, at)));
      }));
    }
    return next_ < rows_;
  }

  void Abandon() override { next_ = rows_; }

 private:
  PGresult* res_ = nullptr;
  int rows_ = 0;
  int next_ = 0;
};

// The reader of a statement run directly: records on SQLite and PostgreSQL go through the
// C libraries, free documents (whose cells keep the driver's types) through SOCI.
std::unique_ptr<RowReader> DirectReader(DBType db, soci::session& session, const Sql& sql, const RowShape& shape);

// Runs a statement that returns no rows.
void Run(soci::session& session, const Sql& sql) {
  Binder binder(sql.params);
  soci::statement st(session);
  binder.Bind(st);
  st.alloc();
  st.prepare(sql.text, soci::details::st_one_time_query);
  st.define_and_bind();
  st.execute(true);
}

// PostgreSQL through a cursor of the server's, in a transaction of its own: libpq takes a
// statement's whole result before handing over its first row, so rows are fetched a batch
// at a time (FETCH FORWARD). The cursor is planned for reading every row, as the plain
// statement is (cursor_tuple_fraction 1), so rows come in the same order.
class PgCursorReader : public RowReader {
 public:
  static constexpr std::size_t kBatch = 500;

  PgCursorReader(soci::session& session, const Sql& sql, RowShape shape) : RowReader(std::move(shape)), s_(session) {
    s_ << "BEGIN";
    open_ = true;
    try {
      s_ << "SET LOCAL cursor_tuple_fraction = 1";
      Run(s_, Sql{"DECLARE tavren_rows NO SCROLL CURSOR FOR " + sql.text, sql.params});
    } catch (...) {
      Rollback();
      throw;
    }
  }
  ~PgCursorReader() override { Rollback(); }

  bool ReadRows(std::size_t n, std::vector<Row>& out) override { return ReadSome(n, out); }
  bool Read(std::size_t n, std::vector<json>& out) override { return ReadSome(n, out); }

  void Abandon() override {}  // the transaction ends with the reader

 private:
  // Ends the transaction after a failure, or with rows left unread.
  void Rollback() noexcept {
    if (!open_) return;
    open_ = false;
    try {
      s_ << "ROLLBACK";
    } catch (...) {
    }
  }

  template <class T>
  bool ReadSome(std::size_t n, std::vector<T>& out) {
    while (open_ && n > 0) {
      const std::size_t batch = std::min(n, kBatch);
      const std::size_t before = out.size();
      auto reader =
          DirectReader(DBType::kPostgres, s_, Sql{"FETCH FORWARD " + std::to_string(batch) + " FROM tavren_rows", {}},
                       shape_);
      if constexpr (std::is_same_v<T, Row>) {
        reader->ReadRows(batch, out);
      } else {
        reader->Read(batch, out);
      }
      const std::size_t got = out.size() - before;
      n -= got;
      if (got < batch) {
        s_ << "COMMIT";
        open_ = false;
      }
    }
    return open_;
  }

  soci::session& s_;
  bool open_ = false;  // the transaction, and with it the cursor
};

// MySQL through its client library: SOCI's MySQL backend stores every result whole
// (mysql_store_result), so rows are read here unbuffered. The parameters are written into
// the statement text, escaped by the connection, as SOCI's backend writes them.
class MySqlReader : public RowReader {
 public:
  MySqlReader(soci::session& session, const Sql& sql, RowShape shape)
      : RowReader(std::move(shape)), conn_(static_cast<soci::mysql_session_backend*>(session.get_backend())->conn_) {
    const std::string text = Inline(sql);
    if (mysql_real_query(conn_, text.data(), text.size()) != 0) Fail();
    res_ = mysql_use_result(conn_);
    if (res_ == nullptr) {
      if (mysql_errno(conn_) != 0) Fail();
      return;  // a statement without rows
    }
    const unsigned n = mysql_num_fields(res_);
    const MYSQL_FIELD* fields = mysql_fetch_fields(res_);
    for (unsigned i = 0; i < n; ++i) fields_.push_back(fields[i]);
  }
  ~MySqlReader() override {
    if (res_ != nullptr) mysql_free_result(res_);
  }

  bool ReadRows(std::size_t n, std::vector<Row>& out) override {
    if (!shape_.def) return RowReader::ReadRows(n, out);
    return ReadSome(n, [&](MYSQL_ROW row, const unsigned long* lengths) {
      out.push_back(MakeRow(fields_.size(), [&](std::size_t i) -> std::optional<std::string_view> {
        if (row[i] == nullptr) return std::nullopt;
        return std::string_view(row[i], lengths[i]);
      }));
    });
  }

  bool Read(std::size_t n, std::vector<json>& out) override {
    if (shape_.def) return RowReader::Read(n, out);
    return ReadSome(n, [&](MYSQL_ROW row, const unsigned long* lengths) { out.push_back(Document(row, lengths)); });
  }

  // Freeing an unbuffered result reads the rows left; with the connection shut first
  // there are none to read.
  void Abandon() override {
    if (res_ == nullptr) return;
    ::shutdown(mysql_get_socket(conn_), SHUT_RDWR);
    mysql_free_result(res_);
    res_ = nullptr;
  }

 private:
  [[noreturn]] void Fail() const { throw soci::mysql_soci_error(mysql_error(conn_), static_cast<int>(mysql_errno(conn_))); }

  // The statement with each `:pN` outside quotes replaced by its value.
  std::string Inline(const Sql& sql) const {
    const std::string& t = sql.text;
    std::string out;
    out.reserve(t.size() + 16 * sql.params.size());
    char quote = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
      const char c = t[i];
      if (quote != 0) {
        out += c;
        if (c == '\\' && quote != '`' && i + 1 < t.size()) {
          out += t[++i];
        } else if (c == quote) {
          quote = 0;
        }
        continue;
      }
      if (c == '\'' || c == '"' || c == '`') {
        quote = c;
        out += c;
        continue;
      }
      if (c == ':' && i + 2 < t.size() && t[i + 1] == 'p' && std::isdigit(static_cast<unsigned char>(t[i + 2]))) {
        std::size_t j = i + 2;
        std::size_t index = 0;
        while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) index = index * 10 + (t[j++] - '0');
        if (index >= 1 && index <= sql.params.size()) {
          out += Literal(sql.params[index - 1]);
          i = j - 1;
          continue;
        }
      }
      out += c;
    }
    return out;
  }

  std::string Literal(const Param& p) const {
    return std::visit(
        [&](const auto& v) -> std::string {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::nullptr_t>) {
            return "NULL";
          } else if constexpr (std::is_same_v<V, std::string>) {
            // Escaped for the connection's character set and quoting mode (with
            // NO_BACKSLASH_ESCAPES the client doubles quotes instead).
            std::string escaped(v.size() * 2 + 1, '\0');
            const unsigned long n = mysql_real_escape_string(conn_, escaped.data(), v.data(), v.size());
            if (n == static_cast<unsigned long>(-1)) throw soci::soci_error("a text value could not be escaped");
            escaped.resize(n);
            return "'" + escaped + "'";
          } else if constexpr (std::is_same_v<V, long long>) {
            return std::to_string(v);
          } else {
            // As SOCI's MySQL backend: the server has no literal for them.
            if (!std::isfinite(v)) throw soci::soci_error("infinity or NaN cannot be written for MySQL");
            char buf[64];
            const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;  // the C locale's text, whatever the process's
            return std::string(buf, end);
          }
        },
        p);
  }

  // Up to `n` further rows, each given to `take(row, lengths)`.
  template <class Take>
  bool ReadSome(std::size_t n, Take&& take) {
    for (; res_ != nullptr && n > 0; --n) {
      MYSQL_ROW row = mysql_fetch_row(res_);
      if (row == nullptr) {
        const bool failed = mysql_errno(conn_) != 0;
        mysql_free_result(res_);
        res_ = nullptr;
        if (failed) Fail();
        break;
      }
      take(row, mysql_fetch_lengths(res_));
    }
    return res_ != nullptr;
  }

  // The types as SOCI's MySQL backend reports them for a row.
  json Document(MYSQL_ROW row, const unsigned long* lengths) const {
    json doc = json::object();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const MYSQL_FIELD& f = fields_[i];
      json& cell = doc[f.name];
      if (row[i] == nullptr) continue;  // null
      const std::string text(row[i], lengths[i]);
      const bool is_unsigned = (f.flags & UNSIGNED_FLAG) != 0;
      switch (f.type) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
        case MYSQL_TYPE_INT24:
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_LONGLONG:
          if (is_unsigned) {
            cell = std::strtoull(text.c_str(), nullptr, 10);
          } else {
            cell = std::strtoll(text.c_str(), nullptr, 10);
          }
          break;
        case MYSQL_TYPE_FLOAT:
        case MYSQL_TYPE_DOUBLE:
        case MYSQL_TYPE_DECIMAL:
        case MYSQL_TYPE_NEWDECIMAL: cell = std::strtod(text.c_str(), nullptr); break;
        case MYSQL_TYPE_TIMESTAMP:
        case MYSQL_TYPE_DATE:
        case MYSQL_TYPE_DATETIME:
        case MYSQL_TYPE_NEWDATE: {
          int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
          if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) >= 3 && y > 0) {
            cell = DateValue(y, mo, d, h, mi, s);
          } else {
            cell = text;
          }
          break;
        }
        default: cell = text;
      }
    }
    MakeNumeric(doc, shape_.numeric);
    return doc;
  }

  MYSQL* const conn_;
  MYSQL_RES* res_ = nullptr;
  std::vector<MYSQL_FIELD> fields_;
};

std::unique_ptr<RowReader> DirectReader(DBType db, soci::session& session, const Sql& sql, const RowShape& shape) {
  if (shape.def != nullptr && db == DBType::kSQLite) return std::make_unique<SqliteReader>(session, sql, shape);
  if (shape.def != nullptr && db == DBType::kPostgres) return std::make_unique<PgResultReader>(session, sql, shape);
  return std::make_unique<SociReader>(session, sql, shape);
}

}  // namespace

RowReader::RowReader(RowShape shape) : shape_(std::move(shape)) {
  if (shape_.def == nullptr) return;
  positions_.reserve(shape_.columns.size());
  for (const auto& name : shape_.columns) {
    const Column* c = shape_.def->Find(name);
    positions_.push_back(c != nullptr ? static_cast<std::size_t>(c - shape_.def->columns.data()) : kNoColumn);
  }
}

bool RowReader::ReadRows(std::size_t, std::vector<Row>&) {
  throw std::logic_error("a statement of documents is not read as records' rows");
}

bool RowReader::Read(std::size_t n, std::vector<json>& out) {
  std::vector<Row> rows;
  const bool more = ReadRows(n, rows);
  out.reserve(out.size() + rows.size());
  for (auto& row : rows) out.push_back(RowToJson(*shape_.def, std::move(row)));
  return more;
}

std::string DollarParams(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  char quote = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      out += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      out += c;
    } else if (c == ':' && i + 2 < text.size() && text[i + 1] == 'p' && IsDigit(text[i + 2]) &&
               (i == 0 || text[i - 1] != ':')) {
      out += '$';
      ++i;  // the `p`
    } else {
      out += c;
    }
  }
  return out;
}

Binder::Binder(const std::vector<Param>& params) : values_(params), inds_(params.size(), soci::i_ok) {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (!std::holds_alternative<std::nullptr_t>(values_[i])) continue;
    values_[i] = std::string();  // a NULL travels as an empty text marked null
    inds_[i] = soci::i_null;
  }
}

void Binder::Bind(soci::statement& st) {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    std::visit(
        [&](auto& v) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::nullptr_t>) {
            st.exchange(soci::use(v, inds_[i]));
          }
        },
        values_[i]);
  }
}

std::unique_ptr<RowReader> OpenReader(DBType db, soci::session& session, const Sql& sql, RowShape shape,
                                      bool whole) {
  if (db == DBType::kMySQL) return std::make_unique<MySqlReader>(session, sql, std::move(shape));
  if (db == DBType::kPostgres && !whole) return std::make_unique<PgCursorReader>(session, sql, std::move(shape));
  return DirectReader(db, session, sql, shape);
}

}  // namespace tavren::sqlstore::detail
