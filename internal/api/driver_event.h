// DriverEvent: the handlers of /driver/event (driver events), all six from RecordHandlers;
// 130020006 answers a `query` parameter that does not decode.
#pragma once

#include "internal/api/record_handlers.h"
#include "internal/bll/driver_event.h"
#include "internal/model/entity/schemas.h"

namespace tavren::api {

using DriverEvent = RecordHandlers<bll::DriverEvent, entity::DriverEventSchema, 130020006>;

}  // namespace tavren::api
