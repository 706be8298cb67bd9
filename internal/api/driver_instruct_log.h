// DriverInstructLog: the handlers of /driver/instructLog (instruction progress logs), all six
// from RecordHandlers; 130050006 answers a `query` parameter that does not decode.
#pragma once

#include "internal/api/record_handlers.h"
#include "internal/bll/driver_instruct_log.h"
#include "internal/model/entity/schemas.h"

namespace tavren::api {

using DriverInstructLog = RecordHandlers<bll::DriverInstructLog, entity::DriverInstructLogSchema, 130050006>;

}  // namespace tavren::api
