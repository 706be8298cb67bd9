/*
 * Holds a database lock on a connection of its own so that other connections have to wait. The
 * constructor picks the backend by type_ and opens the session, Take issues that backend's lock
 * statements, and Release undoes them, guarded by held_.
 */
#include "tests/support/table_lock.h"

#include <stdexcept>

#include <soci/mysql/soci-mysql.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include "service/sqlstore/projects.h"

namespace tavren::testing {

TableLock::TableLock(const config::DatabaseConfig& cfg, std::string project, std::string table)
    : type_(cfg.DBType), project_(std::move(project)), table_(std::move(table)) {
  try {
    if (type_ == "postgres") {
      const auto& p = cfg.Postgres;
      session_ = std::make_unique<soci::session>(
          *soci::factory_postgresql(), "host=" + p.Host + " port=" + std::to_string(p.Port) + " user=" + p.User +
                                           " dbname=" + p.DBName + " sslmode=disable");
    } else if (type_ == "mysql") {
      const auto& m = cfg.MySQL;
      // No database is selected here, since Take qualifies the table with its project.
      session_ = std::make_unique<soci::session>(
          *soci::factory_mysql(), "host=" + m.Host + " port=" + std::to_string(m.Port) + " user=" + m.User);
    } else {
      // The project's own file (the tests never use project "default" here).
      const auto file = sqlstore::SqliteFile(cfg.Sqlite3.Path, project_).string();
      session_ = std::make_unique<soci::session>(*soci::factory_sqlite3(), "db=\"" + file + "\" timeout=1");
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("table lock: cannot connect: " + std::string(e.what()));
  }
}

TableLock::~TableLock() {
  // An exception must not leave a destructor; session_ is destroyed afterwards in any case.
  try {
    Release();
  } catch (...) {
  }
}

void TableLock::Take() {
  try {
    // The PostgreSQL and SQLite locks last as long as their transaction, so it stays open until
    // Release rolls it back; the MariaDB lock belongs to the session.
    if (type_ == "postgres") {
      *session_ << "BEGIN";
      *session_ << "LOCK TABLE \"" + project_ + "\".\"" + table_ + "\" IN ACCESS EXCLUSIVE MODE";
    } else if (type_ == "mysql") {
      *session_ << "LOCK TABLES `" + project_ + "`.`" + table_ + "` WRITE";
    } else {
      *session_ << "BEGIN EXCLUSIVE";
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("table lock: " + std::string(e.what()));
  }
  held_ = true;
}

void TableLock::Release() {
  if (!held_) return;
  // Cleared first, so that the destructor does not repeat a statement that threw.
  held_ = false;
  if (type_ == "mysql") {
    *session_ << "UNLOCK TABLES";
  } else {
    *session_ << "ROLLBACK";
  }
}

}  // namespace tavren::testing
