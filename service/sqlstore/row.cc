/*
 * Turns a table's rows of texts into JSON and back, the table definition giving each cell its name
 * and type by position. RowToJson and RowFromJson are the two directions; the first reads booleans
 * through RowBool and rewrites times through StoreTimeText, which parses a text only when it is
 * not already shaped as the store writes it. Unset cells stay out of the JSON, and members that
 * are absent or of an unexpected type leave their cells unset.
 */
#include "service/sqlstore/row.h"

#include <algorithm>
#include <stdexcept>

namespace tavren::sqlstore {

using nlohmann::json;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Does no checking: StoreShaped calls it only on places already found to be digits, four at most,
// so the sum cannot overflow.
int Number(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

// A text in the store's form but for its fraction ("YYYY-MM-DD HH:MM:SS", `T` or a blank
// between, then nothing or a point and digits) naming a valid date and time.
bool StoreShaped(std::string_view text) {
  if (text.size() < 19) return false;
  static constexpr std::string_view kShape = "dddd-dd-dd?dd:dd:dd";
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const char want = kShape[i];
    const char c = text[i];
    if (want == 'd' ? !IsDigit(c) : want == '?' ? (c != ' ' && c != 'T') : c != want) return false;
  }
  const std::string_view fraction = text.substr(19);
  if (!fraction.empty()) {
    if (fraction[0] != '.' || fraction.size() < 2) return false;
    if (!std::all_of(fraction.begin() + 1, fraction.end(), IsDigit)) return false;
  }
  const int year = Number(text.substr(0, 4));
  const int month = Number(text.substr(5, 2));
  const int day = Number(text.substr(8, 2));
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month's range is tested before it indexes kDays. February counts 29 days there, so the
  // leap test only has to turn away the 29th: 1900 fails, 2000 passes.
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1] &&
         !(month == 2 && day == 29 && !leap) && Number(text.substr(11, 2)) <= 23 &&
         Number(text.substr(14, 2)) <= 59 && Number(text.substr(17, 2)) <= 59;
}

}  // namespace

std::optional<bool> RowBool(const Row& row, std::size_t i) {
  if (!row.Has(i)) return std::nullopt;
  const std::string_view text = row.Text(i);
  return text == "1" || text == "t" || text == "true" || text == "TRUE";
}

std::optional<timex::TimePoint> RowTime(const Row& row, std::size_t i) {
  if (!row.Has(i)) return std::nullopt;
  auto t = timex::ParseLocal(row.Text(i));
  if (!t) return std::nullopt;
  return *t;
}

// Times are stored as the local wall-clock text, so a text already in the store's form
// needs no zone: what the database holds is what is read.
std::string StoreTimeText(std::string_view text) {
  if (StoreShaped(text)) {
    std::string out;
    out.reserve(26);
    out.append(text.substr(0, 19));
    out[10] = ' ';
    out += '.';
    // A text of 19 characters has no fraction, and substr(20) would throw on it. Digits past the
    // sixth are cut, not rounded, and short fractions are padded: "2024-05-06T07:08:09.5" gives
    // "2024-05-06 07:08:09.500000".
    const std::string_view fraction = text.size() > 20 ? text.substr(20) : std::string_view();
    out.append(fraction.substr(0, std::min<std::size_t>(fraction.size(), 6)));
    out.resize(26, '0');
    return out;
  }
  auto t = timex::ParseLocal(text);
  // A text that does not parse is returned unchanged.
  return t ? timex::FormatLocal(*t, true) : std::string(text);
}

json RowToJson(const TableDef& def, Row row) {
  json doc = json::object();
  for (std::size_t i = 0; i < def.columns.size() && i < row.size(); ++i) {
    if (!row.Has(i)) continue;
    const Column& c = def.columns[i];
    switch (c.type) {
      // RowBool is empty only for an unset cell, which was skipped above.
      case ColumnType::kBool: doc[c.name] = *RowBool(row, i); break;
      case ColumnType::kTime: doc[c.name] = StoreTimeText(row.Text(i)); break;
      case ColumnType::kString: doc[c.name] = row.Take(i); break;
    }
  }
  return doc;
}

Row RowFromJson(const TableDef& def, const json& doc) {
  Row row(def.columns.size());
  if (!doc.is_object()) return row;
  for (std::size_t i = 0; i < def.columns.size(); ++i) {
    const Column& c = def.columns[i];
    auto it = doc.find(c.name);
    if (it == doc.end()) continue;
    if (c.type == ColumnType::kBool) {
      // Written as "1" or "0", which RowBool reads back; a number or a text such as "true" is
      // ignored.
      if (it->is_boolean()) row.Set(i, std::string_view(it->get<bool>() ? "1" : "0"));
    } else if (it->is_string()) {
      row.Set(i, it->get_ref<const std::string&>());
    }
  }
  return row;
}

std::vector<std::size_t> ColumnPositions(const TableDef& def, std::initializer_list<std::string_view> names) {
  std::vector<std::size_t> out;
  out.reserve(names.size());
  for (std::string_view name : names) {
    const Column* c = def.Find(name);
    if (c == nullptr) throw std::logic_error("no column " + std::string(name) + " in " + def.name);
    out.push_back(static_cast<std::size_t>(c - def.columns.data()));
  }
  return out;
}

}  // namespace tavren::sqlstore
