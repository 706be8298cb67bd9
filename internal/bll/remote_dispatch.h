// RemoteDispatch: how a replica reaches a driver process connected to another replica of
// the service. The dispatcher asks it only after the registry has no process for the
// request; it never writes records, logs or flows (the replica that took the request does).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "internal/model/model/stream_kind.h"
#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::bll {

// What another replica holds of a project: its drivers, as the list and status of its own
// registry give them.
struct ReplicaDrivers {
  std::string Replica;  // the replica's advertised address
  nlohmann::json Drivers = nlohmann::json::array();
  nlohmann::json Status = nlohmann::json::array();
};

// The cause under the error of a call that got no answer from the replica holding the process
// (not reached, refused the call, failed); not a timeout, which answers 130010028.
extern const errors::Error& ErrReplicaUnreachable;

// Thread safety: every operation may run concurrently with any other; they block the
// calling task (run them on the shared executor) and end when `ctx` ends.
class RemoteDispatch {
 public:
  virtual ~RemoteDispatch() = default;

  // Sends the serialised driver request `request` of `kind` to the replica that owns the
  // process `service_id` of `project`, with `ctx`'s remaining time, and returns that
  // replica's answer as its dispatch gave it. nullopt when no other replica owns the
  // process (or this replica does not forward at all): the caller answers as before.
  virtual std::optional<errors::Result<nlohmann::json>> Dispatch(const Context& ctx, model::StreamKind kind,
                                                                 const std::string& project,
                                                                 const std::string& service_id,
                                                                 const std::string& request) = 0;
  // The configuration schema text from a replica holding a process of `driver_id` in
  // `project`; nullopt as for Dispatch. Errors are that replica's (plain) errors.
  virtual std::optional<errors::Result<std::string>> Schema(const Context& ctx, const std::string& project,
                                                            const std::string& driver_id) = 0;
  // The driver processes of `project` other replicas hold: service id -> the holding
  // replica's advertised address. Empty when their ownership cannot be read (logged): a
  // reload then reaches this replica's processes only.
  virtual std::map<std::string, std::string> Processes(const Context& ctx, const std::string& project) = 0;
  // The drivers of `project` held by every other replica that owns some; a replica that
  // does not answer is left out (and logged).
  virtual std::vector<ReplicaDrivers> Drivers(const Context& ctx, const std::string& project) = 0;
  // Records `message` as a Start error for the processes of `driver_id` in `project` that
  // other replicas hold (told at their next heartbeat). Bounded on its own: it runs after a
  // reload that may have used up its time. A replica that does not answer is logged.
  virtual void TellStartError(const std::string& project, const std::string& driver_id,
                              const std::string& message) = 0;
  // This replica's advertised address; empty when it does not take part.
  virtual std::string Self() const = 0;
};

}  // namespace tavren::bll
