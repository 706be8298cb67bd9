// What the way out of a command or tag-write attempt needs (see Driver::finish).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "internal/bll/driver.h"
#include "internal/model/entity/schemas.h"

namespace tavren::bll {

struct Driver::Outcome {
  // The platform operation log entry; "message" is replaced by the outcome text.
  nlohmann::json log;
  // The attempt's instruct log entry, set once the relation to its serial number is stored:
  // only then is it saved.
  std::optional<entity::DriverInstructLogSchema> instruct_log;
  // `desc` of the instruct log entry on success.
  std::string success_desc;
  // Tag writes log a failed platform log write as a warning with their own text.
  bool tag_write = false;
  // A batch's single request for all its records: no flow triggers; a failed platform log
  // write is a warning.
  bool batch = false;
  // What the flow triggers carry.
  std::string table_id;
  std::string record_id;
  nlohmann::json document;
};

}  // namespace tavren::bll
