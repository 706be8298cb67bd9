/*
 * Runs an HTTP and a gRPC server as one application and keeps its service records in etcd while it
 * lives. InitAppWith builds the servers, a Registry and a Registrar from the configuration and
 * hands them to an App, whose own thread binds the listeners, writes the ports file and then
 * registers the endpoints. Registry stores each record under a lease, renews it, and stores it
 * again when the lease is lost. Stop cancels a start still under way, joins that thread, and then
 * withdraws the record while the servers drain. Cancelling the shared contexts is what ends
 * pending registrations and pauses early.
 */
#include "service/app/app.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "service/app/ports_file.h"
#include "service/executor/executor.h"
#include "service/ids/ids.h"
#include "service/logger/logger.h"

namespace tavren::app {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// One budget for the whole Registrar::Register call, so the instance and its extra endpoints share
// these 10 seconds.
constexpr auto kRegisterTimeout = 10s;

// A server may listen on a wildcard address, but clients cannot dial one; EndpointURL puts an
// interface address in its place.
bool Unspecified(const std::string& host) {
  return host.empty() || host == "0.0.0.0" || host == "::" || host == "[::]";
}

// The port of the last endpoint with one of `schemes`; 0 when none.
int PortOf(const std::vector<std::string>& endpoints, std::initializer_list<std::string_view> schemes) {
  int port = 0;
  for (const auto& e : endpoints) {
    auto sep = e.find("://");
    if (sep == std::string::npos) continue;
    std::string_view scheme(e.data(), sep);
    bool match = false;
    for (auto s : schemes) match = match || s == scheme;
    if (!match) continue;
    auto colon = e.rfind(':');
    if (colon == std::string::npos || colon < sep + 3) continue;
    try {
      // A port that does not parse leaves the value from an earlier match in place.
      port = std::stoi(e.substr(colon + 1));
    } catch (const std::exception&) {
    }
  }
  return port;
}

// Runs every step at once and returns when all have ended: each on a thread of its own,
// the last on the caller's. A step whose thread cannot be started runs on the caller's.
void RunTogether(const std::vector<std::function<void()>>& steps) {
  // Steps must not throw: an exception leaving a thread, or unwinding past threads not yet joined,
  // terminates the process.
  std::vector<std::thread> threads;
  // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    try {
      threads.emplace_back(steps[i]);
    } catch (const std::system_error&) {
      steps[i]();
    }
  }
  if (!steps.empty()) steps.back()();
  for (auto& t : threads) t.join();
}

// Called on the application's thread while the servers may be running. _Exit skips destructors and
// exit handlers and need not flush stdio, hence the flushes by hand.
void DefaultFatal(const errors::Error& e) {
  logger::Errorf("failed to server: {}", e.Text());
  std::fprintf(stderr, "failed to server: %s\n", e.Text().c_str());
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Instances and endpoints

std::string ServiceInstance::ToJSON() const {
  // ordered_json keeps the insertion order, so the fields appear in the order written here. Absent
  // metadata becomes null, not an empty object.
  nlohmann::ordered_json j;
  j["id"] = id;
  j["name"] = name;
  j["version"] = version;
  if (metadata) {
    j["metadata"] = *metadata;
  } else {
    j["metadata"] = nullptr;
  }
  j["endpoints"] = endpoints;
  // Compact output with non-ASCII text left as it is. Invalid UTF-8 is replaced, since the default
  // error handler would throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Register and Deregister both derive the key from the instance, so its name and id must not
// change in between.
std::string ServiceInstance::Key() const { return fmt::format("{}/{}/{}", kRegistryNamespace, name, id); }

// Takes the first IPv4 address of an interface that is up, running and not loopback, and an IPv6
// address only when there is no IPv4 one. Falls back to loopback, so the result is never empty.
std::string InterfaceAddress() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return "127.0.0.1";
  std::string v4, v6;
  for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
    // getifaddrs may list interfaces without an address.
    if (a->ifa_addr == nullptr) continue;
    if (!(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    char buf[INET6_ADDRSTRLEN] = {};
    if (a->ifa_addr->sa_family == AF_INET && v4.empty()) {
      auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
      if (::inet_ntop(AF_INET, &in->sin_addr, buf, sizeof buf) != nullptr) v4 = buf;
    } else if (a->ifa_addr->sa_family == AF_INET6 && v6.empty()) {
      auto* in6 = reinterpret_cast<sockaddr_in6*>(a->ifa_addr);
      // A link-local address is only usable together with an interface scope, which the URL would
      // not carry.
      if (IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr)) continue;
      if (::inet_ntop(AF_INET6, &in6->sin6_addr, buf, sizeof buf) != nullptr) v6 = buf;
    }
  }
  ::freeifaddrs(list);
  if (!v4.empty()) return v4;
  if (!v6.empty()) return v6;
  return "127.0.0.1";
}

std::string EndpointURL(const std::string& scheme, const std::string& host, int port) {
  std::string h = Unspecified(host) ? InterfaceAddress() : host;
  if (h.find(':') != std::string::npos && h.front() != '[') h = "[" + h + "]";
  return fmt::format("{}://{}:{}", scheme, h, port);
}

// ---------------------------------------------------------------------------------------
// Registry

struct Registry::Entry {
  // Key and value are set before the entry is shared and do not change afterwards, so they are
  // read without the lock.
  std::string key;
  std::string value;
  std::mutex mu;  // guards the members below
  std::unique_ptr<etcd::KeepAlive> keep;
  // Set by Deregister and Close. From then on Keep stops a new handle instead of installing it,
  // and Reregister gives up.
  bool closed = false;
  bool reregistered = false;  // the current lease comes from a re-registration
  int quick_losses = 0;       // re-registered leases lost again within one TTL, in a row
  Clock::time_point lease_start;
};

namespace {

// What a re-registration needs, held by value. The shared pointer keeps the client alive even
// after the Registry is gone.
struct RegistryRefs {
  std::shared_ptr<etcd::Client> client;
  Registry::Options options;
  Context ctx;
};

}  // namespace

Registry::Registry(std::shared_ptr<etcd::Client> client, Options options)
    : client_(std::move(client)), options_(options) {
  // Close cancels this context, which ends the pauses and the retry loop in Reregister.
  auto [ctx, cancel] = WithCancel(Context::Background());
  ctx_ = ctx;
  cancel_ = cancel;
}

Registry::~Registry() { Close(); }

// Starts renewing the lease and installs the handle in the entry. A lost lease leads from the
// callback to Reregister, which obtains a new lease and comes back to Keep, so the cycle runs
// until the entry is closed or the context is done.
void Registry::Keep(const std::shared_ptr<Entry>& entry, const etcd::Lease& lease) {
  RegistryRefs refs{client_, options_, ctx_};
  // Registry methods are not reachable from the keep-alive task: the re-registration works
  // on copies of what it needs, so it may outlive a closed registry harmlessly.
  struct Loop {
    static void Keep(const RegistryRefs& refs, const std::shared_ptr<Entry>& entry, const etcd::Lease& lease) {
      // The entry owns the handle, so a strong pointer in the handle's callback would form an
      // ownership cycle.
      std::weak_ptr<Entry> weak = entry;
      auto handle = refs.client->KeepAliveLease(lease, [refs, weak](const errors::Error& e) {
        auto entry = weak.lock();
        if (!entry) return;
        logger::Warnf("registration {} lost its lease: {}", entry->key, e.Text());
        // Reregister may pause and retry for long, and ends by stopping the old handle through
        // Keep, so it runs on the executor and not inside that handle's callback.
        Executor::Shared().Post([refs, entry] { Reregister(refs, entry); });
      });
      std::unique_ptr<etcd::KeepAlive> old;
      {
        std::lock_guard lock(entry->mu);
        // The entry may have been closed while the keep-alive was being set up. Whoever closed it
        // has already taken the handle it had, so this new one has to be stopped here.
        if (entry->closed) {
          old = std::move(handle);
        } else {
          old = std::exchange(entry->keep, std::move(handle));
        }
      }
      // The previous handle belongs to the lost lease; its task has ended or is ending.
      if (old) old->Stop();
    }

    static void Reregister(const RegistryRefs& refs, const std::shared_ptr<Entry>& entry) {
      int losses = 0;
      {
        std::lock_guard lock(entry->mu);
        if (entry->closed) return;
        // With a TTL of 15 s, a re-registered lease lost after 4 s raises quick_losses by one, and
        // one lost after 20 s resets it to 0. Losing the lease from the first Register never
        // counts, so that re-registration starts without a pause.
        bool quick = entry->reregistered && Clock::now() - entry->lease_start < std::chrono::seconds(refs.options.ttl);
        entry->quick_losses = quick ? entry->quick_losses + 1 : 0;
        losses = entry->quick_losses;
      }
      if (losses > 0) {
        // A randomised pause of 2^j seconds, j in [0, losses-1], so that many instances that
        // lost their leases together do not all come back at once.
        static thread_local std::mt19937 rng{std::random_device{}()};
        // One quick loss gives j = 0 and a pause of 1 s; three give 1, 2 or 4 s. The cap of 30
        // bounds the shift, and max_backoff then bounds the pause.
        std::uniform_int_distribution<int> pick(0, std::min(losses - 1, 30));
        auto pause = std::min<std::chrono::seconds>(std::chrono::seconds(std::int64_t{1} << pick(rng)),
                                                     refs.options.max_backoff);
        // True means the context ended during the pause: the registry is closed.
        if (refs.ctx.WaitFor(pause)) return;
      }
      while (!refs.ctx.Done()) {
        // One timeout covers both the grant and the put. Every attempt asks for a new lease; one
        // whose put failed is not renewed and simply expires.
        auto [actx, cancel] = WithTimeout(refs.ctx, refs.options.attempt_timeout);
        auto lease = refs.client->Grant(actx, refs.options.ttl);
        errors::Error err = lease ? refs.client->Put(actx, entry->key, entry->value, lease->id) : lease.error();
        cancel();
        if (err) {
          logger::Warnf("registration {}: re-registration failed: {}", entry->key, err.Text());
          if (refs.ctx.WaitFor(refs.options.failed_attempt_pause)) return;
          continue;
        }
        {
          // The entry may have been closed during the calls to etcd, so this is checked again
          // before a keep-alive is started.
          std::lock_guard lock(entry->mu);
          if (entry->closed) return;
          entry->reregistered = true;
          entry->lease_start = Clock::now();
        }
        logger::Infof("registration {} stored again under lease {:x}", entry->key, lease->id);
        Keep(refs, entry, *lease);
        return;
      }
    }
  };
  Loop::Keep(refs, entry, lease);
}

// Stores the record under a fresh lease, so that etcd drops it by itself if this process dies. The
// first attempt is not retried: its error goes to the caller, and only leases lost later are
// replaced in the background.
errors::Error Registry::Register(const Context& ctx, const ServiceInstance& instance) {
  auto entry = std::make_shared<Entry>();
  entry->key = instance.Key();
  entry->value = instance.ToJSON();
  auto lease = client_->Grant(ctx, options_.ttl);
  if (!lease) return lease.error();
  if (auto e = client_->Put(ctx, entry->key, entry->value, lease->id)) return e;
  entry->lease_start = Clock::now();
  {
    std::lock_guard lock(mu_);
    // Close cancels the context before it takes the list under mu_. So either the cancellation is
    // seen here, or the entry is in the list in time for Close to find it.
    if (ctx_.Done()) return errors::Error::New("registry: closed");
    entries_.push_back(entry);
  }
  Keep(entry, *lease);
  return {};
}

errors::Error Registry::Deregister(const Context& ctx, const ServiceInstance& instance) {
  std::string key = instance.Key();
  std::shared_ptr<Entry> entry;
  {
    std::lock_guard lock(mu_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->key == key) {
        entry = *it;
        entries_.erase(it);
        break;
      }
    }
  }
  // Closing the entry and stopping its keep-alive come before the delete, so that no new
  // re-registration starts and puts the key back.
  if (entry) {
    std::unique_ptr<etcd::KeepAlive> keep;
    {
      std::lock_guard lock(entry->mu);
      entry->closed = true;
      keep = std::move(entry->keep);
    }
    if (keep) keep->Stop();
  }
  // Sent even when no entry was found, since the key alone identifies the record.
  auto deleted = client_->Delete(ctx, key);
  if (!deleted) return deleted.error();
  return {};
}

// Ends the renewals but deletes no keys: records still stored lapse with their leases. A second
// call, such as the destructor's, finds the list empty.
void Registry::Close() {
  cancel_();
  std::vector<std::shared_ptr<Entry>> entries;
  {
    std::lock_guard lock(mu_);
    entries.swap(entries_);
  }
  for (auto& entry : entries) {
    // The handle is moved out under the entry's lock and stopped after the lock is released.
    std::unique_ptr<etcd::KeepAlive> keep;
    {
      std::lock_guard lock(entry->mu);
      entry->closed = true;
      keep = std::move(entry->keep);
    }
    if (keep) keep->Stop();
  }
}

// ---------------------------------------------------------------------------------------
// Registrar

errors::Error Registrar::Register(const Context& ctx, const ServiceInstance& instance) {
  if (auto e = registry_->Register(ctx, instance)) return e;
  // The ports come from the instance's own endpoints, which App fills in after binding, so the
  // extra records carry the real ports even when 0 was configured.
  int http_port = PortOf(instance.endpoints, {"http", "https"});
  int grpc_port = PortOf(instance.endpoints, {"grpc"});
  for (const auto& ep : endpoints_) {
    if (ep.Host.empty()) continue;
    ServiceInstance extra;
    // The name is shared, so a new id is needed to give each extra record a key of its own.
    extra.id = ids::NewUUID();
    extra.name = instance.name;
    extra.version = instance.version;
    if (!ep.Metadata.empty()) extra.metadata = ep.Metadata;
    if (http_port > 0) extra.endpoints.push_back(EndpointURL("http", ep.Host, http_port));
    if (grpc_port > 0) extra.endpoints.push_back(EndpointURL("grpc", ep.Host, grpc_port));
    if (auto e = registry_->Register(ctx, extra)) return e;
  }
  return {};
}

errors::Error Registrar::Deregister(const Context& ctx, const ServiceInstance& instance) {
  return registry_->Deregister(ctx, instance);
}

// ---------------------------------------------------------------------------------------
// App

App::App(Options options) : options_(std::move(options)) {
  if (!options_.on_fatal) options_.on_fatal = DefaultFatal;
  auto [ctx, cancel] = WithCancel(Context::Background());
  ctx_ = ctx;
  cancel_ = cancel;
  instance_.id = ids::NewTimeUUID();
  instance_.name = options_.name;
  instance_.version = options_.version;
  // Empty metadata stays unset and is therefore written as null.
  if (!options_.metadata.empty()) instance_.metadata = options_.metadata;
}

App::~App() { (void)Stop(); }

void App::Run() {
  std::lock_guard lock(mu_);
  // A second Run does nothing, and neither does a Run after Stop.
  if (thread_.joinable() || stop_requested_) return;
  thread_ = std::thread([this] { Main(); });
}

// Runs on the application's thread and returns at the first error. Servers already started are
// left running then; Stop shuts them down.
errors::Error App::StartAll() {
  // Servers first: a port of 0 is only known once the listener is bound.
  if (options_.http) {
    if (auto e = options_.http->Start()) return e;
  }
  if (options_.grpc) {
    if (auto e = options_.grpc->Start()) return e;
  }
  const int http_port = options_.http ? options_.http->Port() : 0;
  const int grpc_port = options_.grpc ? options_.grpc->Port() : 0;
  logger::Infof("listening: http port {}, grpc port {}", http_port, grpc_port);
  if (!options_.ports_file.empty()) {
    if (auto e = WritePortsFile(options_.ports_file, http_port, grpc_port)) return e;
    std::lock_guard lock(mu_);
    // Tells Stop that there is a file to remove; stays false when writing failed.
    ports_written_ = true;
  }
  ServiceInstance instance = instance_;
  if (options_.http) instance.endpoints.push_back(EndpointURL("http", options_.http->Host(), http_port));
  if (options_.grpc) instance.endpoints.push_back(EndpointURL("grpc", options_.grpc->Host(), grpc_port));
  {
    std::lock_guard lock(mu_);
    instance_ = instance;
  }
  if (options_.registrar) {
    // Derived from ctx_, so that Stop can cut a slow registration short instead of waiting for the
    // timeout.
    auto [rctx, cancel] = WithTimeout(ctx_, kRegisterTimeout);
    auto err = options_.registrar->Register(rctx, instance);
    cancel();
    if (err) return err;
  }
  return {};
}

// Publishes the outcome of StartAll for WaitStarted, then parks the thread until Stop asks it to
// end.
void App::Main() {
  errors::Error err = StartAll();
  {
    std::lock_guard lock(mu_);
    if (err) {
      start_failed_ = true;
    } else {
      started_ = true;
    }
    cv_.notify_all();
  }
  if (err) {
    // An error seen while stopping may just be the cancelled registration, so it is not reported
    // as fatal.
    bool stopping;
    {
      std::lock_guard lock(mu_);
      stopping = stop_requested_;
    }
    if (!stopping) options_.on_fatal(err);
  }
  std::unique_lock lock(mu_);
  cv_.wait(lock, [&] { return stop_requested_; });
}

// A failed start ends the wait at once. False therefore means either a timeout or a failure.
bool App::WaitStarted(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mu_);
  cv_.wait_for(lock, timeout, [&] { return started_ || start_failed_; });
  return started_;
}

errors::Error App::Stop() {
  {
    std::lock_guard lock(mu_);
    if (stopped_) return stop_error_;
    stopped_ = true;
    stop_requested_ = true;
    cv_.notify_all();
  }
  if (thread_.joinable()) {
    // A start still registering gives up once the application is cancelled below; wait for
    // the thread only after withdrawing is no longer racing with it.
    cancel_();
    thread_.join();
  }
  // The thread has been joined, so started_ is final. It is false when registration failed or was
  // cancelled, and then there is no Deregister call.
  bool registered;
  {
    std::lock_guard lock(mu_);
    registered = started_;
  }
  cancel_();
  if (options_.on_stopping) options_.on_stopping();
  // Withdrawing and the servers' stop run side by side under one deadline, so that a stop
  // takes one grace period at most, not one per step.
  const auto deadline = Clock::now() + options_.stop_grace;
  // Time left of the grace period, never negative: with a grace of 5 s it is 3000 ms after 2 s and
  // 0 after 7 s.
  auto left = [deadline] {
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()),
                    std::chrono::milliseconds(0));
  };
  errors::Error err;
  std::vector<std::function<void()>> steps;
  steps.push_back([&] {
    if (registered && options_.registrar) {
      // Built on a fresh background context because ctx_ is already cancelled.
      auto [dctx, cancel] = WithDeadline(Context::Background(), deadline);
      // Only this step writes err, and it is read after RunTogether has joined the threads, so it
      // needs no lock.
      err = options_.registrar->Deregister(dctx, instance_);
      cancel();
    }
    if (options_.registry) options_.registry->Close();
  });
  // Both servers refuse new work at once. HTTP requests in flight finish first: one may be
  // waiting on a driver's stream for its answer. Then the gRPC server lets its unary calls
  // finish, ends the streams and waits for every call to end; then the HTTP server closes
  // whatever connection is left.
  steps.push_back([&] {
    if (options_.http) options_.http->StopAccepting();
    // The remaining steady-clock time is converted to a system-clock deadline here; the later
    // calls work out afresh what is left.
    if (options_.grpc) options_.grpc->StopAccepting(std::chrono::system_clock::now() + left());
    if (options_.http) options_.http->WaitIdle(deadline);
    if (options_.grpc) options_.grpc->Stop(left());
    if (options_.http) options_.http->Stop(left());
  });
  RunTogether(steps);
  std::lock_guard lock(mu_);
  if (ports_written_) RemovePortsFile(options_.ports_file);
  stop_error_ = err;
  return err;
}

// ---------------------------------------------------------------------------------------
// InitApp

std::tuple<std::shared_ptr<App>, std::function<void()>, errors::Error> InitAppWith(
    std::shared_ptr<etcd::Client> client, const config::Config& app, Http http, Grpc grpc, AppOptions options) {
  // The returned cleanup can be called in every case; on an error it does nothing.
  if (app.ServerName.empty()) return {nullptr, [] {}, errors::Error::New("服务名为空")};

  App::Options o;
  o.name = app.ServerName;
  o.metadata = app.Server.Metadata;
  o.on_fatal = options.on_fatal;
  o.stop_grace = options.stop_grace;
  o.ports_file = app.Server.PortsFile;
  o.on_stopping = options.on_stopping;
  if (http.Router) {
    auto server = InitHttpServer(app, std::move(http), options.http);
    if (!server) return {nullptr, [] {}, server.error()};
    o.http = std::move(*server);
  }
  if (grpc.Router) {
    auto server = InitGrpcServer(app, std::move(grpc), options.grpc);
    if (!server) return {nullptr, [] {}, server.error()};
    o.grpc = std::move(*server);
  }
  // With neither router set there is nothing to run. That is not an error, so callers must check
  // the application for null as well.
  if (!o.http && !o.grpc) return {nullptr, [] {}, {}};
  // Without an etcd client the application runs unregistered.
  if (client) {
    o.registry = std::make_shared<Registry>(client, options.registry);
    o.registrar = std::make_shared<Registrar>(o.registry, app.Endpoints);
  }
  auto application = std::make_shared<App>(std::move(o));
  // Returns before the servers are up. Errors while starting reach on_fatal, not the error
  // returned below.
  application->Run();
  // The captured pointer keeps the application alive for as long as a copy of the cleanup exists.
  auto cleanup = [application] {
    if (auto e = application->Stop()) logger::Errorf("{}", e.Text());
  };
  return {application, cleanup, {}};
}

std::pair<std::function<void()>, errors::Error> InitApp(std::shared_ptr<etcd::Client> client,
                                                        const config::Config& app, Http http, Grpc grpc,
                                                        AppOptions options) {
  // The application itself is not passed on, so the cleanup holds the last reference to it. A
  // caller that drops the cleanup destroys the App, whose destructor stops it.
  auto [application, cleanup, err] = InitAppWith(std::move(client), app, std::move(http), std::move(grpc),
                                                 std::move(options));
  return {cleanup, err};
}

}  // namespace tavren::app
