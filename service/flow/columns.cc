/*
 * Turns a table document's schema into column descriptions and uses them to tell which fields of a
 * flow's filter hold times. ColumnsOf passes each usable property to Column, which fills the
 * fields that fit its type and leaves arrays and objects to Relation. The resulting map goes to
 * FormatTableDataFilterInMap, whose rules consult it field by field while timex::ExpandFilterTimes
 * does the rewriting. Absent or wrongly typed schema parts leave defaults instead of failing.
 */
#include "service/flow/columns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "service/logger/logger.h"
#include "service/timex/filter.h"

namespace tavren::flow {
namespace {

using nlohmann::json;

// The text under `key`, or empty.
std::string TextOf(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// Tells a present but empty text from an absent one, which TextOf returns alike. Relation relies
// on this: an empty "relateTo" still selects its first branch.
bool HasText(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string();
}

// Entries that are not text are dropped, so ["a", 1, "b"] gives two items.
std::vector<std::string> Texts(const json& j, const char* key) {
  std::vector<std::string> out;
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return out;
  for (const auto& v : *it) {
    if (v.is_string()) out.push_back(v.get<std::string>());
  }
  return out;
}

// The platform's built-in relations: the name "relateTo" gives, and the field that names
// a related document.
struct BuiltIn {
  std::string_view relate_to, mapped, name_field;
};
constexpr std::array<BuiltIn, 6> kBuiltIns = {{
    {"Node", "node", "name"},
    {"Model", "model", "name"},
    {"User", "user", "name"},
    {"Department", "dept", "name"},
    {"Role", "role", "name"},
    {"Warning", "warning", "desc"},
}};

// Tries three sources in order: a text "relateTo", then a "relate" object with a text "id", then
// the plain "fieldType". The first that is present decides, and the later ones are not read.
void Relation(const json& prop, ExcelColNameTypeExt& c) {
  if (HasText(prop, "relateTo")) {
    const std::string relate_to = TextOf(prop, "relateTo");
    for (const auto& b : kBuiltIns) {
      if (b.relate_to == relate_to) {
        c.RelateTo = b.mapped;
        c.RelateName = b.name_field;
      }
    }
    // FieldType takes the lowercased original name, not the mapped one: "Department" gives
    // RelateTo "dept" but FieldType "department". A name outside the table sets FieldType alone.
    c.FieldType = relate_to;
    // The unsigned char parameter matters, because std::tolower is undefined for negative char
    // values such as bytes of UTF-8 text.
    std::ranges::transform(c.FieldType, c.FieldType.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return;
  }
  auto relate = prop.find("relate");
  if (relate != prop.end() && relate->is_object() && HasText(*relate, "id")) {
    c.RelateTo = c.FieldType = TextOf(*relate, "id");
    auto fields = relate->find("fields");
    std::string first_key;
    if (fields != relate->end() && fields->is_array()) {
      for (const auto& f : *fields) {
        if (!f.is_object() || !HasText(f, "key")) continue;
        // first_key keeps the first non-empty key, while RelateField is overwritten on each pass
        // and ends as the last: keys "name" and "code" give "name" and "code" respectively.
        if (first_key.empty()) first_key = TextOf(f, "key");
        c.RelateField = TextOf(f, "key");
      }
    }
    // A text "relateName" wins even when it is empty; first_key stands in only when there is none.
    c.RelateName = HasText(*relate, "relateName") ? TextOf(*relate, "relateName") : first_key;
    return;
  }
  c.SpecialObj = TextOf(prop, "fieldType");
}

ExcelColNameTypeExt Column(const std::string& name, const json& prop) {
  ExcelColNameTypeExt c;
  c.Name = name;
  c.DataType = TextOf(prop, "type");
  if (auto need = prop.find("need"); need != prop.end() && need->is_boolean()) c.Required = need->get<bool>();
  if (c.DataType == "array" || c.DataType == "object") {
    Relation(prop, c);
  } else if (c.DataType == "number") {
    c.DbType = TextOf(prop, "dbType");
  } else if (c.DataType == "string") {
    c.Format = TextOf(prop, "format");
    if (c.Format == "custom") c.Layout = TextOf(prop, "layout");
    c.FieldType = TextOf(prop, "fieldType");
    if (c.FieldType == "select") {
      c.Enum1 = Texts(prop, "enum1");
      c.Enum_title1 = Texts(prop, "enum_title1");
    }
  }
  // Comparing JSON values also checks the type: only the boolean true matches, not the number 1 or
  // the text "true".
  if (auto unique = prop.find("unique"); unique != prop.end() && *unique == true) c.Unique = true;
  c.IsForeign = true;
  return c;
}

}  // namespace

ColumnMap ColumnsOf(const json& table) {
  ColumnMap out;
  if (!table.is_object()) return out;
  auto schema = table.find("schema");
  if (schema == table.end() || !schema->is_object()) return out;
  auto props = schema->find("properties");
  if (props == schema->end() || !props->is_object()) return out;
  for (const auto& [name, prop] : props->items()) {
    if (!prop.is_object() || !HasText(prop, "type")) continue;
    // An entry "Created" with "key" "c1" is stored under "c1" and keeps "Created" as its Name.
    // When two entries give the same key, the one visited later replaces the earlier.
    const std::string key = HasText(prop, "key") ? TextOf(prop, "key") : name;
    out[key] = Column(name, prop);
  }
  return out;
}

errors::Result<ColumnMap> getTableSchemaColsNameMap(const Context& ctx, Cache& cache, const std::string& project,
                                                    const std::string& table) {
  auto doc = cache.TableSchema(ctx, project, table);
  if (!doc) return errors::Fail(errors::Error::New(doc.error().Text()));
  return ColumnsOf(**doc);
}

bool IsTimeColumn(const ExcelColNameTypeExt& column) {
  return column.DataType == "string" &&
         (column.Format == "date" || column.Format == "date-time" || column.Format == "datetime");
}

void FormatTableDataFilterInMap(json& filter, const ColumnMap& columns, const std::string& flow_id,
                                timex::TimePoint now) {
  const timex::FilterTimeRules rules{
      .is_time_field =
          [&columns](std::string_view field) {
            // These two names count as times before the map is consulted, so they work even when
            // the table describes no columns.
            if (field == "createTime" || field == "modifyTime") return true;
            auto it = columns.find(std::string(field));
            return it != columns.end() && IsTimeColumn(it->second);
          },
      .time_value = [](timex::TimePoint t) { return json(timex::FormatLocal(t)); },
      .empty_bound = nullptr,
      .bad_count = [&flow_id](const std::string& reason) { logger::Errorf("流程({})时间周期转数字失败:{}", flow_id, reason); },
  };
  // The rules hold references to `columns` and `flow_id`, which stay valid because they are used
  // only during this call.
  filter = timex::ExpandFilterTimes(filter, now, rules);
}

}  // namespace tavren::flow
