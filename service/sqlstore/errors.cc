/*
 * Maps the error texts of PostgreSQL, MySQL, MariaDB and SQLite onto a few shared error values, so
 * that callers can tell a missing database, table or column apart without knowing which database
 * is in use.
 */
#include "service/sqlstore/sqlstore.h"

namespace tavren::sqlstore {

const errors::Error& ErrDBNotExist = errors::Forever(errors::Error::New("db not exist"));
const errors::Error& ErrTableNotExist = errors::Forever(errors::Error::New("table not exist"));
const errors::Error& ErrUnknownColumn = errors::Forever(errors::Error::New("Unknown column"));
const errors::Error& ErrCachePlan =
    errors::Forever(errors::Error::New("cached plan must not change result type"));
const errors::Error& ErrLackColumn = errors::Forever(errors::Error::New("does not exist"));
const errors::Error& ErrDBNil = errors::Forever(errors::Error::New("数据库为空"));
const errors::Error& ErrNotArray = errors::Forever(errors::Error::New("格式非数组"));
const errors::Error& ErrElementNotMap = errors::Forever(errors::Error::New("格式数组元素非对象"));
const errors::Error& ErrOrder = errors::Forever(errors::Error::New("排序字段值格式不正确"));

// Tests run in order and the first match wins. A match returns the shared error in place of err,
// without the driver's text; a null or unrecognised error comes back unchanged.
errors::Error CheckErr(const errors::Error& err, std::string_view project) {
  if (!err) return err;
  const std::string text = err.Text();
  auto has = [&](std::string_view s) { return text.find(s) != std::string::npos; };
  // The message must name this very project, so a complaint about another schema or database is
  // not taken for a missing project.
  if (has(fmt::format("ERROR: schema \"{}\" does not exist (SQLSTATE 3F000)", project)) ||
      has(fmt::format("Error 1049: Unknown database '{}'", project)) ||
      has(fmt::format("no such database: \"{}\"", project)))  // SQLite: no file for the project yet
    return ErrDBNotExist;
  // The table name stands between the two fragments, so each is searched for separately.
  if ((has("ERROR: relation") && has("does not exist (SQLSTATE 42P01)")) ||
      (has("Error 1146: Table") && has("doesn't exist")) || has("no such table:"))
    return ErrTableNotExist;
  if ((has("ERROR: column") && has("does not exist (SQLSTATE 42703)")) ||
      // MariaDB names the clause ("in 'INSERT INTO'") where MySQL says "in 'field list'".
      has("Error 1054: Unknown column") || has("no such column:") ||
      has("has no column named"))
    return ErrUnknownColumn;
  if (has("ERROR: cached plan must not change result type (SQLSTATE 0A000)")) return ErrCachePlan;
  return err;
}

}  // namespace tavren::sqlstore
