// The JSON query language and its translation to SQL.
//
// A `QueryOption` describes a read: a filter with `$` operators, projection, sort, paging,
// counting, grouping and aggregates. `BuildSelect` and `BuildCount` turn it into SQL text
// plus bound parameters for one database dialect.
//
// Safety: every value of a query option reaches the database as a bound parameter. Names
// taken from a caller (columns, aliases, group names, JSON path keys) must pass
// `CheckName` (identifier characters only) and are then quoted; anything else is refused
// with a 400 error (code 100030001). Operators, date formats and aggregate functions come
// from fixed tables and are never copied from the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/errors/errors.h"
#include "service/sqlstore/table.h"
#include "service/timex/timex.h"

namespace tavren::sqlstore {

enum class DBType { kMySQL, kPostgres, kSQLite };

struct QueryOption {
  nlohmann::json filter = nlohmann::json::object();
  nlohmann::json project = nlohmann::json::object();  // only the keys count
  nlohmann::json sort = nlohmann::json::object();     // column -> 1 | -1
  std::optional<std::int64_t> skip;
  std::optional<std::int64_t> limit;
  bool withCount = false;
  bool withoutBody = false;
  nlohmann::json groupBy = nlohmann::json::object();
  nlohmann::json groupFields = nlohmann::json::object();
  bool withTags = false;                               // accepted, not used by the store
  nlohmann::json distinct = nlohmann::json::object();  // accepted, not used by the store
};
// The deepest nesting of arrays and objects a query option may have, the option itself
// being level 1. Filters are translated recursively, so deeper ones are refused rather
// than let run the stack out.
inline constexpr int kMaxQueryDepth = 64;
// Null when `v` nests no deeper than kMaxQueryDepth levels (counted from `level`, the level
// of `v` itself); else the 400 query error (code 100030001, field "query"). Looks no deeper
// than the limit, so it is safe on any value.
errors::Error CheckDepth(const nlohmann::json& v, int level = 1);

// Reads the JSON form; wrong kinds of the keys and nesting past kMaxQueryDepth are an error
// (nlohmann::json exceptions are caught by ParseQueryOption). `skip` and `limit` must be
// integer literals of 64 bits (jsonx::Integer): 2.0, 1e3, true and "5" are refused.
void from_json(const nlohmann::json& j, QueryOption& q);
void to_json(nlohmann::json& j, const QueryOption& q);
// Reads the `query` text of a list request. An empty text is the empty option. Nesting
// past kMaxQueryDepth is refused while reading.
[[nodiscard]] errors::Result<QueryOption> ParseQueryOption(std::string_view text);

// A time value inside a filter. It compares the column rendered as local date-time text
// ("YYYY-MM-DD HH:MM:SS"). Held as a JSON binary value, which no JSON text can produce,
// so a caller cannot forge one.
nlohmann::json TimeValue(timex::TimePoint t);
bool IsTimeValue(const nlohmann::json& v);
timex::TimePoint TimeValueOf(const nlohmann::json& v);

// The fields whose relative time texts are expanded.
bool IsTimeField(std::string_view name);
// Replaces relative time texts under the time fields (top level, and inside `$and` and
// `$or`) by {"$gte": start, "$lt": end} time values, and absolute time texts by a time
// value; other values stay as they are.
nlohmann::json ExpandTimes(const nlohmann::json& filter, timex::TimePoint now);

// Null when `name` is acceptable as an identifier: 1 to 64 characters, each a letter, a
// digit, `_`, or part of a non-ASCII UTF-8 character. Else the 400 error to return.
errors::Error CheckName(std::string_view name);
// The quoted identifier (after CheckName): `name` on MySQL, "name" elsewhere. A pair of
// surrounding double quotes is stripped first.
std::string Quote(DBType db, std::string_view name);

// The longest list whose values are bound one parameter each in `IN (...)`; a longer one
// travels as one parameter (an array) where the database bounds the parameters of a
// statement (PostgreSQL, SQLite).
inline constexpr std::size_t kMaxListParams = 1000;

using Param = std::variant<std::nullptr_t, std::string, long long, double>;
struct Sql {
  std::string text;
  std::vector<Param> params;
};

// The table as SQL addresses it: `project`.`table` on MySQL, "project"."table" on
// PostgreSQL, "schema"."table" on SQLite with the project's schema (SqliteSchema).
std::string QualifiedTable(DBType db, std::string_view project, std::string_view table);

// The condition for a filter ("" when it has none), after time expansion.
[[nodiscard]] errors::Result<Sql> BuildWhere(DBType db, const nlohmann::json& filter, timex::TimePoint now);

// Counts the rows of `table` (as QualifiedTable gives it) that match the filter.
[[nodiscard]] errors::Result<Sql> BuildCount(DBType db, std::string_view table, const nlohmann::json& filter,
                                             timex::TimePoint now);

struct SelectPlan {
  Sql select;
  Sql count;                         // counts the rows that match the filter
  bool as_records = false;           // rows are read as records of `def`
  std::vector<std::string> columns;  // the selected record columns when as_records
  std::vector<std::string> numeric;  // aliases of aggregates: numbers even where the driver
                                     // reports text (SQLite gives expressions no type)
};
// `records` tells whether the destination is a list of records of `def` (projection and
// sort are then limited to its columns) or free-form documents.
[[nodiscard]] errors::Result<SelectPlan> BuildSelect(DBType db, std::string_view table, const TableDef& def,
                                                     const QueryOption& q, bool records, timex::TimePoint now);

}  // namespace tavren::sqlstore
