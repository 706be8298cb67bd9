// What the way out of a command or tag-write attempt needs (see Driver::finish).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "internal/bll/driver.h"
#include "internal/model/entity/schemas.h"
#include "service/context/context.h"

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

// The contexts of one attempt's steps. Without a bound both are the caller's context; with
// one (batch attempts, whose context never ends) the steps before the send and the wait for
// the driver each end `bound` after they began, so a slow preparation does not shorten the
// driver's time. The way out uses neither (see Driver::finish).
class AttemptContexts {
 public:
  AttemptContexts(const Context& ctx, std::optional<Context::Clock::duration> bound);
  ~AttemptContexts();
  AttemptContexts(const AttemptContexts&) = delete;
  AttemptContexts& operator=(const AttemptContexts&) = delete;

  // The steps before the request is sent.
  const Context& Prepare() const { return prepare_; }
  // The wait for the driver; a bound starts now.
  Context Wait();

 private:
  const Context base_;
  const std::optional<Context::Clock::duration> bound_;
  Context prepare_;
  CancelFunc cancel_prepare_, cancel_wait_;
};

}  // namespace tavren::bll
