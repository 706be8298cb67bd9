// The tables of an instance group in the form a reload keeps them: each table as the JSON
// text the drivers receive. A table's decoded form (free-form JSON members) takes about four
// times its text, and the configuration of every instance is text made of those tables, so
// a reload encodes each table once, as soon as it is read from the platform, and assembles
// the configurations from the texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "internal/model/entity/documents.h"

namespace tavren::bll {

struct GroupTable {
  std::string ID;                           // table id
  std::shared_ptr<const std::string> Text;  // the TableSchema as JSON; shared by the configurations carrying it
};

// The table as its text (nlohmann::json(table).dump()).
GroupTable EncodeTable(const entity::TableSchema& table);
// The structured form of a table's text (for the scheduled reload's comparison).
entity::TableSchema DecodeTable(const GroupTable& table);

// What one instance is pushed: a DriverInstanceConfig whose tables are texts.
struct InstanceConfig {
  std::string ID;  // instance id
  std::string Name;
  std::string DriverType;
  nlohmann::json Device;
  std::vector<GroupTable> Tables;
  // Ids of the tables to route to this instance once it has accepted the configuration.
  std::vector<std::string> Routed;
};

// The configuration document: the same text as nlohmann::json(DriverInstanceConfig).dump()
// of the decoded tables (keys in sorted order), written once into a buffer of its final size.
std::string EncodeConfig(const InstanceConfig& config);

}  // namespace tavren::bll
