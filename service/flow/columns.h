// The columns of a platform table as flow triggering reads them, and the rewriting of a
// flow's record filter into one the platform's record query accepts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/flow/cache.h"
#include "service/timex/timex.h"

namespace tavren::flow {

// One column of a table's schema.
struct ExcelColNameTypeExt {
  std::string Name;        // the entry name in the schema's "properties"
  std::string DataType;    // "type"
  std::string FieldType;
  bool Required = false;   // "need"
  std::string RelateTo;    // "node", "model", "user", "dept", "role", "warning", or a related table id
  std::string DbType;      // "dbType" of number columns
  std::string Format;      // "format" of string columns
  std::string Layout;      // "layout" of the format "custom"
  std::string RelateName;
  std::string SpecialObj;
  bool Unique = false;
  bool IsForeign = false;
  std::string RelateField;
  std::vector<std::string> Enum1;
  std::vector<std::string> Enum_title1;
};

// Column key ("key" of the entry when text, else its name) → column.
using ColumnMap = std::map<std::string, ExcelColNameTypeExt>;

// The columns described by a table document's "schema"."properties" (none when absent):
// one per entry that is an object with a text "type".
ColumnMap ColumnsOf(const nlohmann::json& table);

// The column map of a table read through the table cache. Fails with the cause's text.
[[nodiscard]] errors::Result<ColumnMap> getTableSchemaColsNameMap(const Context& ctx, Cache& cache,
                                                                  const std::string& project,
                                                                  const std::string& table);

// Whether a column holds times: a string column whose "format" is "date", "date-time" or
// "datetime".
bool IsTimeColumn(const ExcelColNameTypeExt& column);

// Rewrites the relative and absolute time texts of `filter` (at the top level and inside
// `$and`/`$or`) under the time columns of `columns` and under createTime and modifyTime into
// {"$gte", "$lt"} bounds (an absolute text into one time), each written as a local-time text
// "YYYY-MM-DD HH:MM:SS"; a period of an unknown unit gets null bounds. A counted period that
// is not a whole number is logged as "流程(<flow id>)时间周期转数字失败:<reason>" and left as it was.
void FormatTableDataFilterInMap(nlohmann::json& filter, const ColumnMap& columns, const std::string& flow_id,
                                timex::TimePoint now);

}  // namespace tavren::flow
