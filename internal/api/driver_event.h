// DriverEvent: the handlers of /driver/event (driver events), all six from RecordHandlers.
#pragma once

#include <memory>

#include "internal/api/record_handlers.h"
#include "internal/bll/driver_event.h"
#include "internal/model/entity/schemas.h"

namespace tavren::api {

class DriverEvent : public RecordHandlers<bll::DriverEvent, entity::DriverEventSchema> {
 public:
  // 130020006: a `query` parameter that does not decode.
  static constexpr int kQueryCode = 130020006;

  explicit DriverEvent(std::shared_ptr<bll::DriverEvent> service)
      : RecordHandlers(std::move(service), kQueryCode) {}
};

}  // namespace tavren::api
