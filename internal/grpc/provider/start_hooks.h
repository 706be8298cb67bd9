// What the start stream does around its registration besides what every stream does:
// checking that the driver's instance exists before registering it, and reloading the
// instance group's configuration once it is registered and again after it has ended.
#pragma once

#include <any>
#include <string>

#include "internal/grpc/metadata/metadata.h"
#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::provider {

// One connected start stream, as the hooks see it.
struct StartSession {
  metadata::MetaData Meta;
  std::any State;  // what OnConnect keeps for the later calls (for example the instance's group)
  // Tells this start stream apart from other connections of the same process; set by the
  // hook that needs it in OnConnect.
  std::string ConnectionId;
};

// Every hook runs on a task of the shared executor and may block. The defaults do nothing.
class StartHooks {
 public:
  virtual ~StartHooks() = default;
  // Before registration. An error refuses the stream with that error's text; nothing is
  // registered.
  virtual errors::Error OnConnect(const Context& /*ctx*/, StartSession& /*session*/) { return {}; }
  // After the stream has been registered.
  virtual void OnRegistered(const StartSession& /*session*/) {}
  // After the stream has ended and its process has left the registry.
  virtual void OnEnd(const StartSession& /*session*/) {}
};

}  // namespace tavren::provider
