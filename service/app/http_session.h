// One HTTP connection of the server: reads requests on the I/O threads, runs each handler
// chain on the shared executor and writes the answer.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <boost/asio.hpp>

#include "service/app/http_server.h"
#include "service/httpx/router.h"

namespace tavren::app {

// Shared by the server and every connection: connections (and handlers still running on the
// executor) keep it alive after the server object is gone.
struct ServerState {
  boost::asio::io_context ioc;
  std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
  boost::asio::ip::tcp::acceptor acceptor{ioc};
  std::shared_ptr<const httpx::Router> router;
  std::chrono::seconds timeout{0};
  HttpServerOptions options;

  std::mutex mu;  // guards sessions, finished
  std::unordered_map<void*, std::function<void(bool force)>> sessions;  // closers, by session
  bool finished = false;                                                  // no more posts to ioc

  std::atomic<int> active{0};  // requests whose handler runs or whose answer is being written
  std::mutex active_mu;
  std::condition_variable active_cv;
  std::atomic<bool> stopping{false};

  // Runs `fn` on `executor` unless the server has finished (its loop no longer runs, and a
  // queued handler would keep the state alive forever).
  template <class Executor, class Fn>
  void PostUnlessFinished(const Executor& executor, Fn&& fn) {
    std::lock_guard lock(mu);
    if (!finished) boost::asio::post(executor, std::forward<Fn>(fn));
  }
};

// Serves `socket` (whose executor is a strand of `state->ioc`) until either side closes it.
void StartSession(std::shared_ptr<ServerState> state, boost::asio::ip::tcp::socket socket);

}  // namespace tavren::app
