#include "service/sqlstore/query.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "service/jsonx/jsonx.h"
#include "service/logger/logger.h"
#include "service/sqlstore/projects.h"
#include "service/timex/filter.h"

namespace tavren::sqlstore {

using nlohmann::json;

namespace {

constexpr std::uint64_t kTimeSubtype = 0x54;  // 'T'

errors::Error NameError(std::string_view name) {
  return errors::NewResponseWithField(400, std::string(name), 100030001, json::object(),
                                      fmt::format("字段名不合法: {}", name));
}

// A whole number within 64 bits (sort directions, the text of numbers); nullopt otherwise.
std::optional<std::int64_t> IntOf(const json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    return std::in_range<std::int64_t>(u) ? std::optional<std::int64_t>(static_cast<std::int64_t>(u)) : std::nullopt;
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.2e18) return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

// A number in plain decimal form (whole doubles without a fraction).
std::string NumberText(const json& v) {
  if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
  if (auto i = IntOf(v)) return std::to_string(*i);
  return v.dump();
}

// Text form of a scalar, as JSON path conditions compare it.
std::string PlainText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return NumberText(v);
  if (IsTimeValue(v)) return timex::FormatLocal(TimeValueOf(v));
  return v.dump();
}

Param ParamOf(const json& v) {
  if (IsTimeValue(v)) return timex::FormatLocal(TimeValueOf(v));
  switch (v.type()) {
    case json::value_t::null: return nullptr;
    case json::value_t::string: return v.get<std::string>();
    case json::value_t::boolean: return static_cast<long long>(v.get<bool>() ? 1 : 0);
    case json::value_t::number_integer: return static_cast<long long>(v.get<std::int64_t>());
    case json::value_t::number_unsigned: {
      // Above the largest bound integer: compared as the 64-bit float JSON numbers are.
      const auto u = v.get<std::uint64_t>();
      if (std::in_range<long long>(u)) return static_cast<long long>(u);
      return static_cast<double>(u);
    }
    case json::value_t::number_float: return v.get<double>();
    default: return v.dump();
  }
}

// The wall-clock text one second after `text` ("YYYY-MM-DD HH:MM:SS"), counted on the
// calendar without a zone, as the texts compare; nullopt past the year 9999.
std::optional<std::string> NextSecondText(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
  using namespace std::chrono;
  const year_month_day day{year{y}, month{static_cast<unsigned>(mo)}, std::chrono::day{static_cast<unsigned>(d)}};
  if (!day.ok()) return std::nullopt;
  const auto next = sys_days{day} + hours{h} + minutes{mi} + seconds{s} + seconds{1};
  const auto next_day = floor<days>(next);
  const year_month_day ymd{next_day};
  if (static_cast<int>(ymd.year()) > timex::kMaxYear) return std::nullopt;
  const hh_mm_ss clock{next - next_day};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

class Builder {
 public:
  Builder(DBType db, Sql& out) : db_(db), out_(out) {}

  std::string Bind(Param p) {
    out_.params.push_back(std::move(p));
    return ":p" + std::to_string(out_.params.size());
  }
  std::string BindJson(const json& v) { return Bind(ParamOf(v)); }

  // The column as compared with `v`: the quoted name, or its local date-time text when
  // `v` is a time value, or a text compared with a time field. A text that reads as no
  // time is thereby compared as text on every database (PostgreSQL would otherwise try to
  // read it as a timestamp and fail the statement).
  errors::Result<std::string> Col(std::string_view c, const json& v) {
    if (auto e = CheckName(c)) return errors::Fail(e);
    const std::string q = Quote(db_, c);
    if (!IsTimeValue(v) && !(v.is_string() && IsTimeField(c))) return q;
    switch (db_) {
      case DBType::kMySQL: return "DATE_FORMAT(" + q + ",'%Y-%m-%d %H:%i:%s')";
      case DBType::kPostgres: return "to_char(" + q + ",'YYYY-MM-DD HH24:MI:SS')";
      // SQLite rounds a fraction to milliseconds (23:59:59.9995 would read as the next
      // day, and at the end of 9999 as no time at all) and applies a zone suffix; the
      // seconds part of the text is the wall-clock time as written.
      case DBType::kSQLite: return "strftime('%Y-%m-%d %H:%M:%S',substr(" + q + ",1,19))";
    }
    return q;
  }

  // The value at the JSON path `c` = column.key.key... equals v.
  errors::Result<std::string> JsonPath(std::string_view c, const json& v) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
      auto p = c.find('.', start);
      parts.push_back(c.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
      if (p == std::string_view::npos) break;
      start = p + 1;
    }
    for (auto part : parts) {
      if (auto e = CheckName(part)) return errors::Fail(e);
    }
    const std::string col = Quote(db_, parts[0]);
    std::string path = "$";
    for (std::size_t i = 1; i < parts.size(); ++i) path += ".\"" + std::string(parts[i]) + "\"";
    switch (db_) {
      case DBType::kSQLite: {
        const std::string p = Bind(path);
        return "json_extract(" + col + "," + p + ") = " + BindJson(v);
      }
      case DBType::kMySQL: {
        const std::string p = Bind(path);
        return "JSON_UNQUOTE(JSON_EXTRACT(" + col + "," + p + ")) = " + Bind(PlainText(v));
      }
      case DBType::kPostgres: {
        std::string arr;
        for (std::size_t i = 1; i < parts.size(); ++i) {
          if (i > 1) arr += ",";
          arr += "CAST(" + Bind(std::string(parts[i])) + " AS text)";
        }
        return "(CAST(" + col + " AS jsonb) #>> ARRAY[" + arr + "]) = CAST(" + Bind(PlainText(v)) + " AS text)";
      }
    }
    return std::string();
  }

  // A time value against a plain column with <, <=, > or >=, written on the column itself
  // so that the column's index serves the range. The rule compares the column's whole
  // seconds text with the value's; with a whole-seconds bound X that is the same as
  // column >= X, column < X, and, for > X and <= X, column >= / < the second after X.
  // nullopt where that does not hold (a JSON path, a bound past the year 9999).
  std::optional<errors::Result<std::string>> TimeRangeBound(std::string_view c, std::string_view op, const json& v) {
    if (!IsTimeValue(v) || c.find('.') != std::string_view::npos) return std::nullopt;
    if (auto e = CheckName(c)) return errors::Fail(e);
    std::string bound = std::get<std::string>(ParamOf(v));
    std::string_view sql = op == "$gte" ? " >= " : " < ";
    if (op == "$gt" || op == "$lte") {
      auto next = NextSecondText(bound);
      if (!next) return std::nullopt;
      bound = *next;
      sql = op == "$gt" ? " >= " : " < ";
    }
    return Quote(db_, c) + std::string(sql) + Bind(std::move(bound));
  }

  std::string List(const json& list) {
    std::string s;
    for (const auto& e : list) {
      if (!s.empty()) s += ",";
      s += BindJson(e);
    }
    return s;
  }

  // col IN (list) / col NOT IN (list) for a non-empty list. A list longer than
  // kMaxListParams travels as one parameter on PostgreSQL (an array) and SQLite (a JSON
  // array read by json_each): both bound the parameters of a statement (65,535 and
  // 250,000), and an id list can be longer. MySQL's client writes the values into the
  // statement text, which has no such bound below max_allowed_packet.
  std::string In(const std::string& col, const json& list, bool negate) {
    if (list.size() <= kMaxListParams || db_ == DBType::kMySQL) {
      return col + (negate ? " NOT IN (" : " IN (") + List(list) + ")";
    }
    if (db_ == DBType::kPostgres) {
      // The parameter's type is taken from the column: an array of its type.
      const std::string any = col + " = ANY(" + Bind(PostgresArray(list)) + ")";
      return negate ? "NOT (" + any + ")" : any;
    }
    json values = json::array();
    for (const auto& e : list) {
      std::visit([&](const auto& v) { values.push_back(v); }, ParamOf(e));
    }
    return col + (negate ? " NOT IN" : " IN") + " (SELECT value FROM json_each(" + Bind(values.dump()) + "))";
  }

  // The PostgreSQL array literal of the list's values ({"a","b",NULL}), each as its
  // parameter would bind.
  static std::string PostgresArray(const json& list) {
    std::string out = "{";
    for (const auto& e : list) {
      if (out.size() > 1) out += ',';
      const Param p = ParamOf(e);
      if (std::holds_alternative<std::nullptr_t>(p)) {
        out += "NULL";
        continue;
      }
      std::string text;
      if (const auto* str = std::get_if<std::string>(&p)) text = *str;
      if (const auto* n = std::get_if<long long>(&p)) text = std::to_string(*n);
      if (const auto* d = std::get_if<double>(&p)) text = fmt::format("{}", *d);
      out += '"';
      for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
      }
      out += '"';
    }
    return out + "}";
  }

  errors::Result<std::string> Like(std::string_view c, const json& v, bool negate) {
    std::string pattern;
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      if (s.empty()) return std::string();
      if (s.front() == '^') {
        pattern = s.substr(1) + "%";
      } else if (s.back() == '$') {
        pattern = "%" + s.substr(0, s.size() - 1);
      } else {
        pattern = "%" + s + "%";
      }
    } else {
      pattern = "%" + PlainText(v) + "%";
    }
    auto col = Col(c, json(pattern));  // a time field matches its date-time text
    if (!col) return col;
    return *col + (negate ? " NOT LIKE " : " LIKE ") + Bind(pattern);
  }

  // Equality of c with v, or membership when v is a list.
  errors::Result<std::string> EqualOrIn(std::string_view c, const json& v) {
    if (v.is_array()) {
      auto col = Col(c, v.empty() ? json() : v[0]);
      if (!col) return col;
      if (v.empty()) return std::string("1=0");
      return In(*col, v, false);
    }
    if (v.is_null()) {
      auto col = Col(c, v);
      if (!col) return col;
      return *col + " IS NULL";
    }
    if (c.find('.') != std::string_view::npos) return JsonPath(c, v);
    auto col = Col(c, v);
    if (!col) return col;
    return *col + " = " + BindJson(v);
  }

  // The conditions of one object's entries, each with its own key as column, joined.
  errors::Result<std::string> Group(const json& obj, std::string_view joiner) {
    std::vector<std::string> parts;
    for (const auto& [key, value] : obj.items()) {
      auto cond = Cond(key, key, value);
      if (!cond) return cond;
      if (!cond->empty()) parts.push_back(*cond);
    }
    return Join(parts, joiner);
  }

  static std::string Join(const std::vector<std::string>& parts, std::string_view joiner) {
    if (parts.empty()) return "";
    if (parts.size() == 1) return parts[0];
    std::string s;
    for (const auto& p : parts) {
      if (!s.empty()) s += joiner;
      s += "(" + p + ")";
    }
    return s;
  }

  // The operator rule: column c, key k, value v. "" means no condition.
  errors::Result<std::string> Cond(std::string_view c, std::string_view k, const json& v) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kCompare = {
        {{"$gt", " > "}, {"$gte", " >= "}, {"$lt", " < "}, {"$lte", " <= "}}};
    if (k == "$eq") {
      if (c.find('.') != std::string_view::npos) return JsonPath(c, v);
      auto col = Col(c, v);
      if (!col) return col;
      if (v.is_null()) return *col + " IS NULL";
      return *col + " = " + BindJson(v);
    }
    if (k == "$ne") {
      auto col = Col(c, v);
      if (!col) return col;
      if (v.is_null()) return *col + " IS NOT NULL";
      return *col + " != " + BindJson(v);
    }
    for (const auto& [op, sql] : kCompare) {
      if (k == op) {
        if (auto range = TimeRangeBound(c, op, v)) return *range;
        auto col = Col(c, v);
        if (!col) return col;
        return *col + std::string(sql) + BindJson(v);
      }
    }
    if (k == "$in" || k == "$nin") {
      if (!v.is_array()) return std::string();
      auto col = Col(c, v.empty() ? json() : v[0]);
      if (!col) return col;
      if (v.empty()) return std::string(k == "$in" ? "1=0" : "1=1");
      return In(*col, v, k == "$nin");
    }
    if (k == "$regex") return Like(c, v, false);
    if (k == "$exists") {
      if (!v.is_boolean()) return std::string();
      auto col = Col(c, json());
      if (!col) return col;
      return *col + (v.get<bool>() ? " IS NOT NULL" : " IS NULL");
    }
    if (k == "$not") {
      if (v.is_object()) {
        std::vector<std::string> parts;
        for (const auto& [ik, iv] : v.items()) {
          if (ik == "$in") {
            auto cond = EqualOrIn(c, iv);
            if (!cond) return cond;
            parts.push_back("NOT (" + *cond + ")");
          } else if (ik == "$regex") {
            auto cond = Like(c, iv, true);
            if (!cond) return cond;
            if (!cond->empty()) parts.push_back(*cond);
          }
        }
        return Join(parts, " AND ");
      }
      auto cond = EqualOrIn(c, v);
      if (!cond) return cond;
      return "NOT (" + *cond + ")";
    }
    if (k == "$and" || k == "$or") {
      const std::string_view joiner = k == "$and" ? " AND " : " OR ";
      if (v.is_array()) {
        std::vector<std::string> groups;
        for (const auto& item : v) {
          if (!item.is_object()) continue;
          auto g = Group(item, " AND ");
          if (!g) return g;
          if (!g->empty()) groups.push_back(*g);
        }
        return Join(groups, joiner);
      }
      // An object's entries are translated as those of a list's objects are, so that an
      // expanded time period under it is a range, not a value compared with an object.
      if (v.is_object()) return Group(v, joiner);
      return std::string();
    }
    // Any other key: by the kind of v, with c unchanged.
    if (v.is_array()) {
      if (c.find('.') != std::string_view::npos) {
        std::vector<std::string> parts;
        for (const auto& e : v) {
          auto p = JsonPath(c, e);
          if (!p) return p;
          parts.push_back(*p);
        }
        if (parts.empty()) return std::string("1=0");
        return Join(parts, " OR ");
      }
      return EqualOrIn(c, v);
    }
    if (v.is_object() && !IsTimeValue(v)) {
      std::vector<std::string> parts;
      for (const auto& [ik, iv] : v.items()) {
        auto cond = Cond(c, ik, iv);
        if (!cond) return cond;
        if (!cond->empty()) parts.push_back(*cond);
      }
      return Join(parts, " AND ");
    }
    return EqualOrIn(c, v);
  }

 private:
  DBType db_;
  Sql& out_;
};

errors::Error TooDeep() {
  return errors::NewResponseWithField(400, "query", 100030001, json::object(),
                                      fmt::format("查询条件嵌套过深: 超过{}层", kMaxQueryDepth));
}

// The level of the deepest array or object in `v` (`level` being that of `v` itself; a
// scalar adds none), looking no further than one level past the limit.
int Depth(const json& v, int level) {
  if (!v.is_structured()) return level - 1;
  if (level > kMaxQueryDepth) return level;
  int deepest = level;
  for (const auto& e : v) {
    deepest = std::max(deepest, Depth(e, level + 1));
    if (deepest > kMaxQueryDepth) break;
  }
  return deepest;
}

// Thrown from the parser's callback to stop reading a text nested too deep.
struct NestedTooDeep {};

}  // namespace

errors::Error CheckDepth(const json& v, int level) {
  return Depth(v, level) > kMaxQueryDepth ? TooDeep() : errors::Error{};
}

void from_json(const json& j, QueryOption& q) {
  q = QueryOption{};
  if (!j.is_object()) throw json::type_error::create(302, "query option must be an object", &j);
  if (CheckDepth(j)) {
    throw json::out_of_range::create(406, fmt::format("query option nested deeper than {} levels", kMaxQueryDepth),
                                     &j);
  }
  auto obj = [&](const char* key, json& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) {
      if (!it->is_object()) throw json::type_error::create(302, std::string(key) + " must be an object", &*it);
      out = *it;
    }
  };
  obj("filter", q.filter);
  obj("project", q.project);
  obj("sort", q.sort);
  obj("groupBy", q.groupBy);
  obj("groupFields", q.groupFields);
  obj("distinct", q.distinct);
  q.skip = jsonx::FindInteger<std::int64_t>(j, "skip");
  q.limit = jsonx::FindInteger<std::int64_t>(j, "limit");
  auto boolean = [&](const char* key, bool& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<bool>();
  };
  boolean("withCount", q.withCount);
  boolean("withoutBody", q.withoutBody);
  boolean("withTags", q.withTags);
}

void to_json(json& j, const QueryOption& q) {
  j = json::object();
  if (!q.filter.empty()) j["filter"] = q.filter;
  if (!q.project.empty()) j["project"] = q.project;
  if (!q.sort.empty()) j["sort"] = q.sort;
  if (q.skip) j["skip"] = *q.skip;
  if (q.limit) j["limit"] = *q.limit;
  if (q.withCount) j["withCount"] = true;
  if (q.withoutBody) j["withoutBody"] = true;
  if (!q.groupBy.empty()) j["groupBy"] = q.groupBy;
  if (!q.groupFields.empty()) j["groupFields"] = q.groupFields;
}

errors::Result<QueryOption> ParseQueryOption(std::string_view text) {
  if (text.empty()) return QueryOption{};
  // depth counts from 0 at the outermost value.
  const json::parser_callback_t limit = [](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kMaxQueryDepth)
      throw NestedTooDeep{};
    return true;
  };
  try {
    return json::parse(text, limit).get<QueryOption>();
  } catch (const NestedTooDeep&) {
    return errors::Fail(TooDeep());
  } catch (const json::exception& e) {
    return errors::Fail(errors::NewResponseWithField(400, "query", 100030001, json::object(), e.what()));
  }
}

json TimeValue(timex::TimePoint t) {
  const std::string text = timex::FormatLocal(t, true);
  return json::binary(std::vector<std::uint8_t>(text.begin(), text.end()), kTimeSubtype);
}

bool IsTimeValue(const json& v) {
  return v.is_binary() && v.get_binary().has_subtype() && v.get_binary().subtype() == kTimeSubtype;
}

timex::TimePoint TimeValueOf(const json& v) {
  const auto& bytes = v.get_binary();
  auto t = timex::ParseLocal(std::string(bytes.begin(), bytes.end()));
  return t ? *t : timex::TimePoint{};
}

bool IsTimeField(std::string_view name) {
  static constexpr std::array<std::string_view, 14> kFields = {
      "time",      "createTime", "updateTime", "modifyTime",  "handleTime",  "exportTime",   "printTime",
      "startTime", "endTime",    "processTime", "timeoutTime", "confirmTime", "connectTime", "createTime_default"};
  for (auto f : kFields) {
    if (f == name) return true;
  }
  return false;
}

json ExpandTimes(const json& filter, timex::TimePoint now) {
  static const timex::FilterTimeRules kRules{
      .is_time_field = IsTimeField,
      .time_value = TimeValue,
      .empty_bound = nullptr,
      .bad_count = [](const std::string& reason) { logger::Errorf("时间周期转数字失败:{}", reason); },
  };
  return timex::ExpandFilterTimes(filter, now, kRules);
}

errors::Error CheckName(std::string_view name) {
  if (name.empty() || name.size() > 64) return NameError(name);
  for (unsigned char ch : name) {
    const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                    ch >= 0x80;
    if (!ok) return NameError(name);
  }
  return {};
}

std::string Quote(DBType db, std::string_view name) {
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  if (db == DBType::kMySQL) return "`" + std::string(name) + "`";
  return "\"" + std::string(name) + "\"";
}

std::string QualifiedTable(DBType db, std::string_view project, std::string_view table) {
  return Quote(db, db == DBType::kSQLite ? SqliteSchema(project) : std::string(project)) + "." + Quote(db, table);
}

errors::Result<Sql> BuildWhere(DBType db, const json& filter, timex::TimePoint now) {
  Sql out;
  if (!filter.is_object() || filter.empty()) return out;
  if (auto e = CheckDepth(filter, 2)) return errors::Fail(e);  // the filter is level 2 of an option
  Builder b(db, out);
  const json expanded = ExpandTimes(filter, now);
  std::vector<std::string> parts;
  for (const auto& [key, value] : expanded.items()) {
    auto cond = b.Cond(key, key, value);
    if (!cond) return errors::Fail(cond.error());
    if (!cond->empty()) parts.push_back(*cond);
  }
  out.text = Builder::Join(parts, " AND ");
  return out;
}

namespace {

std::string WhereClause(const Sql& where) { return where.text.empty() ? "" : " WHERE " + where.text; }

Sql CountSql(std::string_view table, const Sql& where) {
  return Sql{"SELECT count(*) FROM " + std::string(table) + WhereClause(where), where.params};
}

}  // namespace

errors::Result<Sql> BuildCount(DBType db, std::string_view table, const json& filter, timex::TimePoint now) {
  auto where = BuildWhere(db, filter, now);
  if (!where) return errors::Fail(where.error());
  return CountSql(table, *where);
}

namespace {

std::string_view AggregateFunction(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kAgg = {
      {{"$avg", "avg"}, {"$sum", "sum"}, {"$max", "max"}, {"$min", "min"}, {"$last", "last"}, {"$count", "count"},
       {"$first", "first"}}};
  for (const auto& [k, f] : kAgg) {
    if (k == key) return f;
  }
  return {};
}

std::string_view StripDollar(std::string_view s) { return s.starts_with('$') ? s.substr(1) : s; }

// Date formats per database: {key, MySQL, PostgreSQL, SQLite}.
struct DateFormat {
  std::string_view key, mysql, postgres, sqlite;
};
constexpr std::array<DateFormat, 13> kDateFormats = {{
    {"$hour", "%H", "HH24", "%H"},
    {"$minute", "%i", "MI", "%M"},
    {"$month", "%m", "MM", "%m"},
    {"$week", "%U", "WW", "%W"},
    {"$dayOfWeek", "%w", "D", "%w"},
    {"$dayOfMonth", "%d", "DD", "%d"},
    {"$dayOfYear", "%m-%d", "MM-DD", "%m-%d"},
    {"%Y", "%Y", "YYYY", "%Y"},
    {"%Y-%V", "%Y-%U", "YYYY-WW", "%Y-%W"},
    {"%Y-%m", "%Y-%m", "YYYY-MM", "%Y-%m"},
    {"%Y-%m-%d", "%Y-%m-%d", "YYYY-MM-DD", "%Y-%m-%d"},
    {"%Y-%m-%dT%H:%M:00", "%Y-%m-%d %H:%i:00", "YYYY-MM-DD HH24:MI:00", "%Y-%m-%d %H:%M:00"},
    {"%Y-%m-%dT%H:00:00", "%Y-%m-%d %H:00:00", "YYYY-MM-DD HH24:00:00", "%Y-%m-%d %H:00:00"},
}};

const DateFormat* FindFormat(std::string_view key) {
  for (const auto& f : kDateFormats) {
    if (f.key == key) return &f;
  }
  return nullptr;
}

}  // namespace

errors::Result<SelectPlan> BuildSelect(DBType db, std::string_view table, const TableDef& def, const QueryOption& q,
                                       bool records, timex::TimePoint now) {
  SelectPlan plan;
  for (const json* part : {&q.project, &q.sort, &q.groupBy, &q.groupFields}) {
    if (auto e = CheckDepth(*part, 2)) return errors::Fail(e);
  }
  auto where = BuildWhere(db, q.filter, now);
  if (!where) return errors::Fail(where.error());
  const std::string where_text = WhereClause(*where);

  const bool grouped = !q.groupBy.empty() || !q.groupFields.empty();
  plan.as_records = records && !grouped;

  // 1-2: projection keys (without empty ones), limited to the record's columns.
  std::vector<std::string> select;
  std::vector<std::string> projected;
  for (const auto& [key, value] : q.project.items()) {
    if (key.empty()) continue;
    if (plan.as_records && !def.Find(key)) continue;
    if (auto e = CheckName(key)) return errors::Fail(e);
    projected.push_back(key);
  }
  if (plan.as_records) {
    if (projected.empty()) {
      for (const auto& c : def.columns) plan.columns.push_back(c.name);
    } else {
      plan.columns = projected;
    }
    for (const auto& c : plan.columns) select.push_back(Quote(db, c));
  }

  // Aggregates replace the projection.
  std::vector<std::string> group_by;
  std::string default_order;
  if (grouped) {
    if (!q.groupFields.empty()) {
      projected.clear();
      for (const auto& [name, spec] : q.groupFields.items()) {
        if (!spec.is_object()) continue;
        for (const auto& [agg, arg] : spec.items()) {
          const auto fn = AggregateFunction(agg);
          if (fn.empty()) continue;
          if (auto e = CheckName(name)) return errors::Fail(e);
          std::vector<std::string> args;
          auto argument = [&](const json& a) -> errors::Error {
            if (a.is_string()) {
              const auto col = StripDollar(a.get_ref<const std::string&>());
              if (auto e = CheckName(col)) return e;
              args.push_back(Quote(db, col));
            } else if (a.is_number()) {
              args.push_back(NumberText(a));
            } else {
              return errors::NewResponseWithField(400, name, 100030001, json::object(),
                                                  fmt::format("聚合参数不合法: {}", a.dump()));
            }
            return {};
          };
          if (arg.is_object()) {
            for (const auto& [ik, iv] : arg.items()) {
              const auto inner = AggregateFunction(ik);
              if (inner.empty()) continue;
              if (auto e = argument(iv)) return errors::Fail(e);
              select.push_back(std::string(inner) + "(" + args.back() + ") AS " + Quote(db, name));
              plan.numeric.push_back(name);
            }
            continue;
          }
          if (auto e = argument(arg)) return errors::Fail(e);
          select.push_back(std::string(fn) + "(" + args.back() + ") AS " + Quote(db, name));
          plan.numeric.push_back(name);
        }
      }
    }
    for (const auto& p : projected) select.push_back(Quote(db, p));
    for (const auto& [name, spec] : q.groupBy.items()) {
      if (auto e = CheckName(name)) return errors::Fail(e);
      const std::string qname = Quote(db, name);
      if (spec.is_string()) {
        const auto col = StripDollar(spec.get_ref<const std::string&>());
        if (col.empty()) {
          group_by.push_back(qname);
          select.push_back(qname);
        } else {
          if (auto e = CheckName(col)) return errors::Fail(e);
          group_by.push_back(Quote(db, col));
          select.push_back(Quote(db, col) + " AS " + qname);
        }
        continue;
      }
      if (!spec.is_object()) continue;
      for (const auto& [part, value] : spec.items()) {
        const DateFormat* f = nullptr;
        std::string_view col;
        if (part == "$dateToString") {
          if (!value.is_object() || !value.contains("format") || !value.contains("date") ||
              !value["format"].is_string() || !value["date"].is_string())
            continue;
          f = FindFormat(value["format"].get_ref<const std::string&>());
          col = StripDollar(value["date"].get_ref<const std::string&>());
        } else {
          if (!value.is_string()) continue;
          f = FindFormat(part);
          col = StripDollar(value.get_ref<const std::string&>());
        }
        if (!f || f->key.starts_with('%') != (part == "$dateToString")) continue;
        if (auto e = CheckName(col)) return errors::Fail(e);
        const std::string qcol = Quote(db, col);
        switch (db) {
          case DBType::kMySQL:
            select.push_back(fmt::format("DATE_FORMAT({},'{}') AS {}", qcol, f->mysql, qname));
            break;
          case DBType::kPostgres:
            select.push_back(fmt::format("to_char({},'{}') AS {}", qcol, f->postgres, qname));
            break;
          case DBType::kSQLite:
            select.push_back(fmt::format("strftime('{}',{}) AS {}", f->sqlite, qcol, qname));
            break;
        }
        group_by.push_back(qname);
        if (default_order.empty()) default_order = qname + " ASC";
      }
    }
  } else if (!plan.as_records) {
    for (const auto& p : projected) select.push_back(Quote(db, p));
  }

  std::string text = "SELECT " + (select.empty() ? std::string("*") : fmt::format("{}", fmt::join(select, ",")));
  text += " FROM " + std::string(table) + where_text;
  if (!group_by.empty()) text += fmt::format(" GROUP BY {}", fmt::join(group_by, ","));
  // A grouped listing answers one row per group (one row of aggregates without groups):
  // its count is the number of those rows, as the listing without paging gives them.
  plan.count = grouped ? Sql{"SELECT count(*) FROM (" + text + ") AS grouped", where->params}
                       : CountSql(table, *where);

  std::string order;
  for (const auto& [key, value] : q.sort.items()) {
    const auto dir = IntOf(value);
    if (!dir || (*dir != 1 && *dir != -1)) continue;
    if (plan.as_records && !def.Find(key)) continue;
    if (auto e = CheckName(key)) return errors::Fail(e);
    order += (order.empty() ? "" : ",") + Quote(db, key) + (*dir == 1 ? " ASC" : " DESC");
  }
  if (q.sort.empty() && !default_order.empty()) order = default_order;
  if (!order.empty()) text += " ORDER BY " + order;

  if (q.skip) {
    if (*q.skip >= 0 && q.limit && *q.limit >= 0) text += fmt::format(" LIMIT {} OFFSET {}", *q.limit, *q.skip);
  } else if (q.limit && *q.limit >= 0) {
    text += fmt::format(" LIMIT {}", *q.limit);
  }
  plan.select = Sql{std::move(text), std::move(where->params)};
  return plan;
}

}  // namespace tavren::sqlstore
