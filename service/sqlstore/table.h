// How a stored record describes itself to the store.
//
// Each record kind has one `TableDef`: its table name and one `Column` per field. The
// store creates tables, indexes and comments from it, adds missing columns from it, and
// reads and writes rows by it. Rows travel as nlohmann::json objects keyed by column name:
// strings as JSON strings, booleans as JSON booleans, times as the local text
// "YYYY-MM-DD HH:MM:SS.ffffff" (timex::FormatLocal with micros). A key that is absent
// from a row is an unset field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavren::sqlstore {

enum class ColumnType { kString, kBool, kTime };

struct Column {
  std::string name{};        // exact, case-sensitive column name
  ColumnType type = ColumnType::kString;
  int size = 0;              // bound in characters for strings; 0 = unbounded
  bool not_null = false;
  bool primary = false;      // the primary key (always the `id` column here)
  bool unique = false;       // a unique index of its own
  std::string index{};       // name of a plain index on this column ("" = none)
  std::string comment{};     // database comment
  bool json = false;         // holds JSON text (JSON path conditions may look inside)
  bool default_now = false;  // an insert without a value writes the insertion time
};

struct TableDef {
  std::string name;
  std::vector<Column> columns;

  const Column* Find(std::string_view column) const {
    for (const auto& c : columns) {
      if (c.name == column) return &c;
    }
    return nullptr;
  }
};

}  // namespace tavren::sqlstore
