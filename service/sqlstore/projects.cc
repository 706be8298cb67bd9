/*
 * Decides whether a project id can name a database, schema or file, and derives the SQLite schema
 * and file names from it. CheckProject turns the reason found by Refusal into a 400 error. Refusal
 * calls SqliteFile itself, so the length it tests is that of the real file name.
 */
#include "service/sqlstore/projects.h"

#include <iterator>

#include <boost/algorithm/hex.hpp>

#include "service/logger/json_text.h"

namespace tavren::sqlstore {

namespace {

// Writes two lowercase digits per byte, so "ab" becomes "6162" and ids differing only in case stay
// distinct.
std::string Hex(std::string_view s) {
  std::string out;
  boost::algorithm::hex_lower(s.begin(), s.end(), std::back_inserter(out));
  return out;
}

// The reason `project` cannot name a database on `db`; empty when it can.
std::string Refusal(DBType db, std::string_view project, const std::filesystem::path& sqlite_main) {
  if (project.empty()) return "为空";
  if (!logger::ValidUTF8(project)) return "不是有效的UTF-8文本";
  std::size_t chars = 0;
  bool supplementary = false;
  for (unsigned char c : project) {
    if (c < 0x20 || c == 0x7f) return "含有控制字符";
    if (c == '"' || c == '\'' || c == '`') return "含有引号";
    // Relies on the UTF-8 check above: "数据" is 6 bytes but counts as 2 characters.
    if ((c & 0xc0) != 0x80) ++chars;  // not a continuation byte: a character starts
    // A lead byte of 0xf0 or more starts a four-byte sequence, which encodes U+10000 and above.
    if (c >= 0xf0) supplementary = true;
  }
  switch (db) {
    case DBType::kPostgres:
      // Longer names are cut to 63 bytes by the server, which would merge projects.
      if (project.size() > 63) return "超过63字节";
      if (project.starts_with("pg_")) return "以pg_开头(系统保留)";
      break;
    case DBType::kMySQL:
      if (chars > 64) return "超过64个字符";
      if (supplementary) return "含有U+10000及以上的字符";
      if (project.back() == ' ') return "以空格结尾";
      if (project.starts_with("#mysql50#")) return "以#mysql50#开头";
      break;
    case DBType::kSQLite:
      // Hex doubles the id: beside "store.db" the name takes 2n + 9 bytes, so 123 bytes of id fit
      // exactly and 124 do not.
      if (project != kDefaultProject && SqliteFile(sqlite_main, project).filename().native().size() > 255) {
        return "作为数据库文件名过长";
      }
      break;
  }
  return {};
}

}  // namespace

errors::Error CheckProject(DBType db, std::string_view project, const std::filesystem::path& sqlite_main) {
  const std::string why = Refusal(db, project, sqlite_main);
  if (why.empty()) return {};
  return errors::NewResponseWithField(400, "project", 100030001, nlohmann::json::object(),
                                      fmt::format("项目ID不能用作数据库名: \"{}\"({})", project, why));
}

std::string SqliteSchema(std::string_view project) {
  return project == kDefaultProject ? "main" : "p_" + Hex(project);
}

std::filesystem::path SqliteFile(const std::filesystem::path& main, std::string_view project) {
  return main.parent_path() / (main.stem().native() + "-" + Hex(project) + main.extension().native());
}

}  // namespace tavren::sqlstore
