// GroupTurns: reloads of one instance group take turns, and requests that arrive while a
// turn runs share the next one.
//
// A reload reads the group's instances and tables when it starts and pushes to every
// connected process of the group, so one reload that starts after a request was made
// serves that request as well as any other made before it started. A cluster of N processes
// that (re)connect at once thus costs a few reloads instead of one per connection, each
// pushing to every process. Turns of one group never overlap, so the pushes and the routes
// they record happen in the order of the turns.
//
// Each turn runs on a task of the shared executor with a context of its own: it ends at
// `timeout` after the turn starts, or earlier when every request it serves has stopped
// waiting (a request that never ends, such as Context::Background(), keeps it going). A
// turn whose requests have all gone before it starts does not run.
//
// The turn's work is where the lock across replicas wraps a reload (Driver::guarded).
//
// Thread safety: every member may be called from any thread. A turn's work must not ask for
// a turn of its own group (it would wait for itself).
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "internal/bll/group_key.h"
#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::bll {

// What a turn serves, final once its work runs.
struct TurnRequests {
  std::set<std::string> origins;  // the origins the requests gave
  std::size_t count = 0;          // how many requests the turn answers
};

class GroupTurns {
 public:
  using Work = std::function<errors::Error(const Context& ctx, const TurnRequests& requests)>;

  explicit GroupTurns(std::chrono::seconds timeout);

  // Joins the group's turn that waits for its start when that one was asked by Join too;
  // else queues a new turn that runs `work`. Returns the turn's error once it has run, or
  // 130010028 when `ctx` ends first.
  [[nodiscard]] errors::Error Join(const GroupKey& key, const Context& ctx, std::string origin, Work work);
  // Queues a turn of its own for `work`, shared with no other request, and waits as Join.
  [[nodiscard]] errors::Error Alone(const GroupKey& key, const Context& ctx, Work work);

  // Requests of the group waiting for a turn that has not started.
  std::size_t Waiting(const GroupKey& key) const;

 private:
  struct Turn;
  struct State;
  errors::Error Ask(const GroupKey& key, const Context& ctx, std::string origin, Work work, bool shared);
  std::shared_ptr<State> state_;  // shared with the tasks running turns
};

}  // namespace tavren::bll
