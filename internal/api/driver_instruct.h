// DriverInstruct: the handlers of /driver/instruct (instruction records), all six from
// RecordHandlers; 130040006 answers a `query` parameter that does not decode.
#pragma once

#include "internal/api/record_handlers.h"
#include "internal/bll/driver_instruct.h"
#include "internal/model/entity/schemas.h"

namespace tavren::api {

using DriverInstruct = RecordHandlers<bll::DriverInstruct, entity::DriverInstructSchema, 130040006>;

}  // namespace tavren::api
