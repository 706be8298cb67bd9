// DriverInstructLog: the handlers of /driver/instructLog (instruction progress logs), all six from RecordHandlers.
#pragma once

#include <memory>

#include "internal/api/record_handlers.h"
#include "internal/bll/driver_instruct_log.h"
#include "internal/model/entity/schemas.h"

namespace tavren::api {

class DriverInstructLog : public RecordHandlers<bll::DriverInstructLog, entity::DriverInstructLogSchema> {
 public:
  // 130050006: a `query` parameter that does not decode.
  static constexpr int kQueryCode = 130050006;

  explicit DriverInstructLog(std::shared_ptr<bll::DriverInstructLog> service)
      : RecordHandlers(std::move(service), kQueryCode) {}
};

}  // namespace tavren::api
