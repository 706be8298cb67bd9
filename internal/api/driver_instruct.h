// DriverInstruct: the handlers of /driver/instruct (instruction records), all six from RecordHandlers.
#pragma once

#include <memory>

#include "internal/api/record_handlers.h"
#include "internal/bll/driver_instruct.h"
#include "internal/model/entity/schemas.h"

namespace tavren::api {

class DriverInstruct : public RecordHandlers<bll::DriverInstruct, entity::DriverInstructSchema> {
 public:
  // 130040006: a `query` parameter that does not decode.
  static constexpr int kQueryCode = 130040006;

  explicit DriverInstruct(std::shared_ptr<bll::DriverInstruct> service)
      : RecordHandlers(std::move(service), kQueryCode) {}
};

}  // namespace tavren::api
