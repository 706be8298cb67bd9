// One HTTP connection of the server: reads requests on the I/O threads, runs each handler
// chain on the shared executor and writes the answer.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include <boost/asio.hpp>

#include "service/app/http_server.h"
#include "service/app/in_flight.h"
#include "service/httpx/router.h"

namespace tavren::app {

// Shared by the server and every connection: connections (and handlers still running on the
// executor) keep it alive after the server object is gone.
//
// Each I/O thread runs an event loop of its own and connections are spread over them, so a
// connection's handlers never run concurrently and need no strand.
struct ServerState {
  explicit ServerState(std::size_t io_threads) : iocs(MakeLoops(io_threads)) {}
  bool OnIoThread() const {
    for (const auto& ioc : iocs) {
      if (ioc->get_executor().running_in_this_thread()) return true;
    }
    return false;
  }

  std::vector<std::unique_ptr<boost::asio::io_context>> iocs;
  std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
  boost::asio::ip::tcp::acceptor acceptor{*iocs.front()};
  std::size_t next_ioc = 0;  // the loop of the next accepted connection (acceptor's loop only)
  std::shared_ptr<const httpx::Router> router;
  std::chrono::seconds timeout{0};
  HttpServerOptions options;
  std::size_t max_connections = 0;       // 0: no cap
  std::chrono::seconds header_timeout{0};  // 0: none

  std::mutex mu;  // guards sessions, finished, accept_paused
  std::unordered_map<void*, std::function<void(bool force)>> sessions;  // closers, by session
  bool finished = false;                                                  // no more posts to ioc
  bool accept_paused = false;  // at the connection cap: the next accept waits for a close

  InFlight active;  // requests whose handler runs or whose answer is being written
  std::atomic<bool> stopping{false};

  static std::vector<std::unique_ptr<boost::asio::io_context>> MakeLoops(std::size_t n) {
    std::vector<std::unique_ptr<boost::asio::io_context>> loops;
    for (std::size_t i = 0; i < std::max<std::size_t>(1, n); ++i) {
      loops.push_back(std::make_unique<boost::asio::io_context>(1));
    }
    return loops;
  }

  // Runs `fn` on `executor` unless the server has finished (its loop no longer runs, and a
  // queued handler would keep the state alive forever). False when it did not post.
  template <class Executor, class Fn>
  bool PostUnlessFinished(const Executor& executor, Fn&& fn) {
    std::lock_guard lock(mu);
    if (!finished) boost::asio::post(executor, std::forward<Fn>(fn));
    return !finished;
  }
};

// Serves `socket` (whose executor is one of `state->iocs`) until either side closes it.
void StartSession(std::shared_ptr<ServerState> state, boost::asio::ip::tcp::socket socket);

// Accepts the next connection, unless the server is at its connection cap: then accepting
// pauses until a connection closes. Runs on the acceptor's event loop (`iocs.front()`).
void AcceptNext(const std::shared_ptr<ServerState>& state);

}  // namespace tavren::app
