// The application host: runs the HTTP and gRPC servers and keeps the service registered
// in etcd while they run.
//
// Registration: the main instance is stored under "/microservices/<name>/<id>" (the id a
// time-based UUID) with the instance JSON on a 15-second lease that a keep-alive task
// refreshes; when the lease is lost, the key is stored again under a new lease, retried
// without limit. Every `App.Endpoints` entry with a host adds one more instance (random UUID
// id) with the same ports under that host. Stop withdraws the main key (the extra keys
// expire with their leases) and stops the keep-alives and both servers at the same time,
// all within one grace period (10 seconds): both servers refuse new work at once, HTTP
// requests and unary calls in flight may finish, then every stream is ended at once
// (GrpcIRouter::EndStreams) rather than waited for.
//
// Thread safety: the clean-up returned by InitApp, and App::Stop, may be called from any
// thread and more than once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/app/grpc_server.h"
#include "service/app/http_server.h"
#include "service/config/settings.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/etcd/etcd.h"

namespace tavren::app {

inline constexpr std::string_view kRegistryNamespace = "/microservices";
inline constexpr std::int64_t kRegistrationTTL = 15;  // seconds

// One registered instance of the service.
struct ServiceInstance {
  std::string id;
  std::string name;
  std::string version;
  std::optional<std::map<std::string, std::string>> metadata;  // nullopt: written as null
  std::vector<std::string> endpoints;  // "http://host:port", "grpc://host:port"

  // The instance record: {"id","name","version","metadata","endpoints"} in this order.
  std::string ToJSON() const;
  // "/microservices/<name>/<id>"
  std::string Key() const;
};

// "scheme://host:port", the host in square brackets when it contains ":". An unspecified
// host (empty, "0.0.0.0", "::") is replaced by an address of an active network interface.
std::string EndpointURL(const std::string& scheme, const std::string& host, int port);
// An address of an active, non-loopback interface (IPv4 preferred); "127.0.0.1" when none.
std::string InterfaceAddress();

// Stores instances in etcd on kept-alive leases and re-registers them when a lease is lost.
// Thread safe.
class Registry {
 public:
  struct Options {
    std::int64_t ttl = kRegistrationTTL;
    // Bound of one re-registration attempt.
    std::chrono::milliseconds attempt_timeout{3000};
    // Pause after a failed re-registration attempt, so that an unreachable etcd is not
    // asked in a tight loop.
    std::chrono::milliseconds failed_attempt_pause{1000};
    // Longest randomised pause between re-registrations whose lease was lost again quickly.
    std::chrono::seconds max_backoff{64};
  };
  explicit Registry(std::shared_ptr<etcd::Client> client) : Registry(std::move(client), Options{}) {}
  Registry(std::shared_ptr<etcd::Client> client, Options options);
  ~Registry();

  // Stores `instance` on a fresh lease and keeps it alive until Close.
  [[nodiscard]] errors::Error Register(const Context& ctx, const ServiceInstance& instance);
  // Deletes the instance's key.
  [[nodiscard]] errors::Error Deregister(const Context& ctx, const ServiceInstance& instance);
  // Stops every keep-alive and re-registration (keys stay until their leases expire).
  void Close();

 private:
  struct Entry;
  void Keep(const std::shared_ptr<Entry>& entry, const etcd::Lease& lease);

  std::shared_ptr<etcd::Client> client_;
  Options options_;
  Context ctx_;  // ends at Close
  CancelFunc cancel_;
  std::mutex mu_;  // guards entries_
  std::vector<std::shared_ptr<Entry>> entries_;
};

// The main registration plus the extra `App.Endpoints` registrations.
class Registrar {
 public:
  Registrar(std::shared_ptr<Registry> registry, std::vector<config::EndpointConfig> endpoints)
      : registry_(std::move(registry)), endpoints_(std::move(endpoints)) {}
  // Registers `instance`, then one extra instance per endpoint entry with a host. The first
  // failure ends Register with its error.
  [[nodiscard]] errors::Error Register(const Context& ctx, const ServiceInstance& instance);
  [[nodiscard]] errors::Error Deregister(const Context& ctx, const ServiceInstance& instance);

 private:
  std::shared_ptr<Registry> registry_;
  std::vector<config::EndpointConfig> endpoints_;
};

// Runs the servers and the registration on a thread of its own.
class App {
 public:
  struct Options {
    std::string name;
    std::string version;
    std::map<std::string, std::string> metadata;
    std::unique_ptr<HttpServer> http;
    std::unique_ptr<GrpcServer> grpc;
    std::shared_ptr<Registrar> registrar;
    std::shared_ptr<Registry> registry;  // closed at stop
    // Called on the application's thread when the start fails (a server cannot bind, the
    // registration fails). The default logs "failed to server: %s" and ends the process
    // with status 1.
    std::function<void(const errors::Error&)> on_fatal;
    // Bound of the whole stop: withdrawing the registration, and the time running requests
    // and calls get to finish before they are cut off.
    std::chrono::milliseconds stop_grace = std::chrono::seconds(10);
    // `App.Server.PortsFile`: written once both servers listen, removed at stop; empty: none.
    std::string ports_file;
    // Called first when the stop begins, before the servers stop accepting: the service
    // starts no background work from then on (scheduled jobs, reloads).
    std::function<void()> on_stopping;
  };
  explicit App(Options options);
  ~App();

  // Starts the application's thread.
  void Run();
  // Withdraws the main registration and stops the keep-alives and the servers, side by side
  // within `stop_grace`, and joins the thread. Safe twice.
  errors::Error Stop();
  // Blocks until the servers listen and the registration is stored (or the start failed);
  // true when running.
  bool WaitStarted(std::chrono::milliseconds timeout);

  // The main instance, endpoints included. REQUIRES: WaitStarted returned true.
  const ServiceInstance& Instance() const { return instance_; }
  HttpServer* Http() const { return options_.http.get(); }
  GrpcServer* Grpc() const { return options_.grpc.get(); }

 private:
  void Main();
  errors::Error StartAll();

  Options options_;
  ServiceInstance instance_;  // written by the app thread before `started_`
  Context ctx_;
  CancelFunc cancel_;
  std::thread thread_;
  std::mutex mu_;  // guards the flags below
  std::condition_variable cv_;
  bool started_ = false;
  bool start_failed_ = false;
  bool stop_requested_ = false;
  bool stopped_ = false;
  bool ports_written_ = false;
  errors::Error stop_error_;
};

struct AppOptions {
  HttpServerOptions http;
  GrpcServerOptions grpc;
  Registry::Options registry;
  std::function<void(const errors::Error&)> on_fatal;  // see App::Options
  std::chrono::milliseconds stop_grace = std::chrono::seconds(10);  // see App::Options
  std::function<void()> on_stopping;                                // see App::Options
};

// Builds the servers of `http` and `grpc` (a server for each that has a router), the
// registration over `client`, and runs the application on its own thread. Returns the
// clean-up that stops it (a stop error is logged) or the error: "服务名为空" when
// App.ServerName is empty (nothing is started), or a server construction error.
std::pair<std::function<void()>, errors::Error> InitApp(std::shared_ptr<etcd::Client> client,
                                                        const config::Config& app, Http http, Grpc grpc,
                                                        AppOptions options = {});
// As InitApp, also handing back the application (for tests and diagnostics).
std::tuple<std::shared_ptr<App>, std::function<void()>, errors::Error> InitAppWith(
    std::shared_ptr<etcd::Client> client, const config::Config& app, Http http, Grpc grpc, AppOptions options = {});

}  // namespace tavren::app
