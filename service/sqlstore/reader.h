// Inside the store: reading the rows of one statement as they come from the server, and
// binding a statement's parameters. Not part of the store's interface (sqlstore.h).
//
// A reader takes rows from the server as they are read, never the whole result at once:
// SQLite steps its statement, PostgreSQL fetches batches from a cursor of the server's,
// MySQL reads an unbuffered result (mysql_use_result). Memory therefore follows the rows
// read, not the rows the statement selects.
//
// Thread safety: a reader belongs to the holder of its session's lease.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <soci/soci.h>

#include "service/sqlstore/query.h"
#include "service/sqlstore/row.h"
#include "service/sqlstore/table.h"

namespace tavren::sqlstore::detail {

// Statement parameters kept alive for the duration of one statement.
class Binder {
 public:
  explicit Binder(const std::vector<Param>& params);
  void Bind(soci::statement& st);

 private:
  std::vector<Param> values_;  // never resized after construction: soci keeps their addresses
  std::vector<soci::indicator> inds_;
};

// What a row becomes: with `def`, a record's row whose `columns` are read as texts into
// their places in `def` (Row; its JSON form on request); without, a free document keyed by
// the result's column names, whose `numeric` members are numbers even where the driver
// reports text.
struct RowShape {
  const TableDef* def = nullptr;
  std::vector<std::string> columns;
  std::vector<std::string> numeric;
};

class RowReader {
 public:
  explicit RowReader(RowShape shape);
  virtual ~RowReader() = default;
  // Records: appends up to `n` rows to `out`. False once the statement has no rows left.
  // Driver failures throw (soci::soci_error); a reader of documents throws
  // std::logic_error.
  virtual bool ReadRows(std::size_t n, std::vector<Row>& out);
  // Appends up to `n` rows to `out` as JSON: records in their JSON form (RowToJson),
  // documents as they are. False once the statement has no rows left.
  virtual bool Read(std::size_t n, std::vector<nlohmann::json>& out);
  // Stops reading before the end. Close the session afterwards: it may still be receiving
  // the rows left.
  virtual void Abandon() = 0;

 protected:
  // A record's row of the statement's cells, cell `i` of the result going to the place
  // of `shape_.columns[i]` in the TableDef (`cell(i)` gives its text, nullopt for NULL).
  template <class Cell>
  Row MakeRow(std::size_t cells, Cell&& cell) const {
    Row row(shape_.def->columns.size());
    for (std::size_t i = 0; i < cells && i < positions_.size(); ++i) {
      if (positions_[i] == kNoColumn) continue;
      if (auto text = cell(i)) row.Set(positions_[i], *text);
    }
    return row;
  }

  const RowShape shape_;

 private:
  static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
  std::vector<std::size_t> positions_;  // of shape_.columns in shape_.def, looked up once
};

// Runs the query `sql` on `session` and returns the reader of its rows. `whole`: the
// statement selects few rows (a page, one record), which PostgreSQL may then hand over at
// once rather than through a cursor (a transaction and three more round trips). Throws
// soci::soci_error when the statement fails.
std::unique_ptr<RowReader> OpenReader(DBType db, soci::session& session, const Sql& sql, RowShape shape,
                                      bool whole);

// `text` with each :pN outside quotes written as libpq's $N (a `::` cast is left alone).
std::string DollarParams(const std::string& text);

}  // namespace tavren::sqlstore::detail
