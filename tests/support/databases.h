// The three databases the service runs on, as settings for tests: SQLite in a file, and
// PostgreSQL and MariaDB servers started once per test program (on first use) and stopped
// at its exit.
#pragma once

#include <string>
#include <vector>

#include "service/config/settings.h"

namespace tavren::testing {

// "sqlite3", "postgres", "mysql": the DBType values.
const std::vector<std::string>& DatabaseKinds();

// Settings of a database of `kind`; SQLite keeps its file at `sqlite_path`. Throws, with the
// server's log, when the server cannot start, so a test that needs it fails loudly.
config::DatabaseConfig TestDatabase(const std::string& kind, const std::string& sqlite_path);

}  // namespace tavren::testing
