/*
 * Turns tables into JSON text and splices those texts unparsed into an instance's configuration,
 * with DecodeTable as the way back, which throws on text that does not parse.
 */
#include "internal/bll/group_table.h"

#include <cstddef>
#include <utility>

namespace tavren::bll {

GroupTable EncodeTable(const entity::TableSchema& table) {
  return {table.ID, std::make_shared<const std::string>(nlohmann::json(table).dump())};
}

entity::TableSchema DecodeTable(const GroupTable& table) {
  return nlohmann::json::parse(*table.Text).get<entity::TableSchema>();
}

std::string EncodeConfig(const InstanceConfig& c) {
  std::string head = R"({"device":)";
  head += c.Device.dump();
  head += R"(,"driverType":)" + nlohmann::json(c.DriverType).dump();
  head += R"(,"id":)" + nlohmann::json(c.ID).dump();
  head += R"(,"name":)" + nlohmann::json(c.Name).dump();
  head += R"(,"tables":[)";
  std::size_t size = head.size() + 2;  // and "]}"
  // Counts a comma for every table, one more than is written: texts of 10 and 20 bytes reserve 32
  // and use 31.
  for (const auto& t : c.Tables) size += t.Text->size() + 1;
  std::string out;
  out.reserve(size);
  out += head;
  for (std::size_t i = 0; i < c.Tables.size(); ++i) {
    if (i) out += ',';
    out += *c.Tables[i].Text;
  }
  out += "]}";
  return out;
}

}  // namespace tavren::bll
