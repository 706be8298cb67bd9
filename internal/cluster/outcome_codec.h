// Carrying a dispatch's answer between replicas unchanged: a result as its JSON text, an
// error as its numbered record (code, message, HTTP status, field, data and the cause's
// text) or as a plain error's text.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "cluster/cluster.pb.h"
#include "service/errors/errors.h"

namespace tavren::cluster {

driver::cluster::Outcome EncodeOutcome(const errors::Result<nlohmann::json>& result);
errors::Result<nlohmann::json> DecodeOutcome(const driver::cluster::Outcome& outcome);

}  // namespace tavren::cluster
