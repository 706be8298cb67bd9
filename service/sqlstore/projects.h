// Where a project's tables live, and which project ids can live there.
//
// MySQL keeps a project's tables in a database named after the project id, PostgreSQL in a
// schema of that name. SQLite keeps project "default" in the main database file and every
// other project in a file of its own beside it, attached to the connection that uses it
// under a schema name derived from the id; tables are then addressed as "schema"."table"
// on every database.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "service/errors/errors.h"
#include "service/sqlstore/query.h"

namespace tavren::sqlstore {

// The project whose SQLite tables stay in the main database file.
inline constexpr std::string_view kDefaultProject = "default";

// Null when `project` can name a database (MySQL) or schema (PostgreSQL) or a database file
// (SQLite, beside `sqlite_main`); else a 400 error (code 100030001, field "project") whose
// message names the project and the reason. Refused on every database: an empty id,
// invalid UTF-8, control characters (NUL included) and quote characters (" ' `). Further:
// PostgreSQL keeps 63 bytes of a name and reserves "pg_"; MySQL takes 64 characters of the
// basic multilingual plane, no trailing blank and no "#mysql50#" prefix; SQLite needs the
// file name to fit a folder entry (255 bytes).
errors::Error CheckProject(DBType db, std::string_view project, const std::filesystem::path& sqlite_main = {});

// The SQLite schema a project's tables are addressed by: "main" for kDefaultProject, else
// "p_" and the hexadecimal bytes of the id. SQLite compares schema names without regard to
// case and reserves "main" and "temp", so the id itself could not serve.
std::string SqliteSchema(std::string_view project);

// The database file of a project other than kDefaultProject: beside `main`, named
// "<main's stem>-<hexadecimal bytes of the id><main's extension>", so that no id reaches
// outside that folder ("store.db" and "my-project" give "store-6d792d70726f6a656374.db").
std::filesystem::path SqliteFile(const std::filesystem::path& main, std::string_view project);

}  // namespace tavren::sqlstore
