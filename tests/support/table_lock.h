// A lock on one table of a project, held by a connection of the test's own, so that the
// service's statements on that table really wait on the database server (or, for SQLite,
// on the file): PostgreSQL "LOCK TABLE ... IN ACCESS EXCLUSIVE MODE" in an open
// transaction, MariaDB "LOCK TABLES ... WRITE", SQLite "BEGIN EXCLUSIVE" on the project's
// file (which holds every table of the project).
#pragma once

#include <memory>
#include <string>

#include "service/config/settings.h"

namespace soci {
class session;
}

namespace tavren::testing {

class TableLock {
 public:
  // Connects to the database of `cfg`; nothing is locked yet. Throws std::runtime_error
  // when it cannot connect.
  TableLock(const config::DatabaseConfig& cfg, std::string project, std::string table);
  // Releases the lock when held.
  ~TableLock();
  TableLock(const TableLock&) = delete;
  TableLock& operator=(const TableLock&) = delete;

  // Takes the lock (the table must exist); throws std::runtime_error when it cannot.
  void Take();
  void Release();

 private:
  const std::string type_, project_, table_;
  std::unique_ptr<soci::session> session_;
  bool held_ = false;
};

}  // namespace tavren::testing
