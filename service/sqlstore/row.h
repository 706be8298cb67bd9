// A record's row as the store reads it: the text of each cell as the database gave it, by
// the column's position in the record's TableDef.
//
// Lists of records travel from the database's client to the records as rows of texts: no
// JSON object is built per row only to be taken apart again. The typed readings below are
// those of the JSON form (table.h): a boolean from the database's text of it, a time from
// the stored local wall-clock text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/sqlstore/table.h"
#include "service/timex/timex.h"

namespace tavren::sqlstore {

class Row {
 public:
  Row() = default;
  // A row of `columns` cells, none set.
  explicit Row(std::size_t columns) : cells_(columns) {}

  std::size_t size() const { return cells_.size(); }
  // False for a cell the statement did not select, and for NULL.
  bool Has(std::size_t i) const { return i < cells_.size() && cells_[i].has_value(); }
  // The cell's text; empty when it has none.
  std::string_view Text(std::size_t i) const { return Has(i) ? std::string_view(*cells_[i]) : std::string_view(); }
  void Set(std::size_t i, std::string_view text) { cells_[i].emplace(text); }
  void Set(std::size_t i, std::string&& text) { cells_[i].emplace(std::move(text)); }
  // The cell's text moved out of the row (rows are read once, into their record); empty
  // when it has none.
  std::string Take(std::size_t i) { return Has(i) ? std::move(*cells_[i]) : std::string(); }

  bool operator==(const Row&) const = default;

 private:
  std::vector<std::optional<std::string>> cells_;
};

// A boolean cell: true for the texts the databases write for true ("1", "t", "true",
// "TRUE"), false for any other text, nullopt when the cell has none.
std::optional<bool> RowBool(const Row& row, std::size_t i);
// A time cell read as local wall-clock time; nullopt when it has none or it does not read.
std::optional<timex::TimePoint> RowTime(const Row& row, std::size_t i);

// A time cell's text in the store's form, "YYYY-MM-DD HH:MM:SS.ffffff": a text already
// in that form but for its fraction is padded or cut to six digits without consulting the
// zone; anything else goes through the time parser, and a text that does not read is kept.
std::string StoreTimeText(std::string_view text);

// The JSON form of a record's row (table.h): each cell with a text under its column's
// name, typed by the column.
nlohmann::json RowToJson(const TableDef& def, Row row);
// A row of the JSON form: texts of string and time columns, booleans written "1" or "0";
// a key whose value has another type than its column's is left out.
Row RowFromJson(const TableDef& def, const nlohmann::json& doc);

// The position in `def` of each named column, looked up once by the record that reads them.
// REQUIRES: every name is a column of `def`.
std::vector<std::size_t> ColumnPositions(const TableDef& def, std::initializer_list<std::string_view> names);

}  // namespace tavren::sqlstore
