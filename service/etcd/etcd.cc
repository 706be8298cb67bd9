/*
 * Talks to etcd over gRPC and handles fail-over, token renewal and the reopening of streams on
 * behalf of its callers. NewConn builds a Core, which opens one channel per endpoint and must
 * finish Connect before anything else uses it. GrpcClient then turns each operation into a
 * protobuf request and runs it through Core::Call, which picks the endpoint, adds the token and
 * repeats calls. Keep-alives and watches are StreamTask loops on the shared executor that use the
 * same current endpoint and token. Closing the Core refuses new calls and cancels the streams
 * registered with it.
 */
#include "service/etcd/etcd.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <grpcpp/grpcpp.h>

#include "etcd/etcdserverpb/rpc.grpc.pb.h"
#include "etcd/v3lockpb/v3lock.grpc.pb.h"
#include "service/executor/executor.h"
#include "service/logger/logger.h"

namespace tavren::etcd {
namespace {

namespace pb = etcdserverpb;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Applies when the configured DialTimeout is zero or negative. The resulting limit bounds the
// first connect, each authenticate attempt and each repeated call.
constexpr auto kDefaultDialTimeout = 5s;
// Pause before a broken keep-alive or watch stream is reopened.
constexpr auto kStreamRetryPause = 500ms;
// How often Connect looks at every endpoint while none is ready.
constexpr auto kReadyPoll = 20ms;

// An Error without text would tell a reader nothing, so a status without a message gets its number
// instead: code 14 becomes "rpc error: code = 14".
errors::Error StatusError(const grpc::Status& s) {
  std::string msg = s.error_message();
  if (msg.empty()) msg = fmt::format("rpc error: code = {}", static_cast<int>(s.error_code()));
  return errors::Error::New(std::move(msg));
}

// Decides by the message text alone, so it depends on the server's wording. A match makes Call and
// Recover ask for a new token.
bool IsAuthTokenError(const grpc::Status& s) {
  const auto& m = s.error_message();
  return m.find("invalid auth token") != std::string::npos ||
         m.find("revision of auth store is old") != std::string::npos;
}

// UNAVAILABLE is the status on which Call, Authenticate and Recover move on to another endpoint.
bool IsUnavailable(const grpc::Status& s) { return s.error_code() == grpc::StatusCode::UNAVAILABLE; }

// "http://host:port" and "host:port" both name host:port; TLS endpoints are not supported.
std::string Target(const std::string& endpoint) {
  std::string_view e = endpoint;
  for (std::string_view scheme : {"http://", "https://", "unix://"}) {
    if (e.starts_with(scheme)) {
      if (scheme == "unix://") return std::string(endpoint);
      e.remove_prefix(scheme.size());
      break;
    }
  }
  while (!e.empty() && e.back() == '/') e.remove_suffix(1);
  return std::string(e);
}

// The initialisers are positional, so their order must follow the field order of KeyValue;
// swapping two of the integers would still compile.
KeyValue FromPB(const mvccpb::KeyValue& kv) {
  return KeyValue{kv.key(), kv.value(), kv.create_revision(), kv.mod_revision(), kv.version(), kv.lease()};
}

void ToPB(const Compare& c, pb::Compare& out) {
  out.set_key(c.key);
  // The number is passed through as it is, so the result enumerators of Compare must have the same
  // values as the protobuf ones. A mismatch would compile and compare wrongly.
  out.set_result(static_cast<pb::Compare::CompareResult>(c.result));
  switch (c.target) {
    case Compare::Target::kVersion:
      out.set_target(pb::Compare::VERSION);
      out.set_version(c.number);
      break;
    case Compare::Target::kCreateRevision:
      out.set_target(pb::Compare::CREATE);
      out.set_create_revision(c.number);
      break;
    case Compare::Target::kModRevision:
      out.set_target(pb::Compare::MOD);
      out.set_mod_revision(c.number);
      break;
    // The value target is the one that reads c.value; the others read c.number. The field set must
    // belong to the target set beside it.
    case Compare::Target::kValue:
      out.set_target(pb::Compare::VALUE);
      out.set_value(c.value);
      break;
    case Compare::Target::kLease:
      out.set_target(pb::Compare::LEASE);
      out.set_lease(c.number);
      break;
  }
}

// A get or delete with prefix covers the keys from op.key up to, but not including,
// PrefixRangeEnd(op.key). Without prefix the range end stays unset, which etcd reads as this one
// key.
void ToPB(const Op& op, pb::RequestOp& out) {
  switch (op.kind) {
    case Op::Kind::kGet: {
      auto* r = out.mutable_request_range();
      r->set_key(op.key);
      if (op.prefix) r->set_range_end(PrefixRangeEnd(op.key));
      break;
    }
    case Op::Kind::kPut: {
      auto* r = out.mutable_request_put();
      r->set_key(op.key);
      r->set_value(op.value);
      // Lease 0 means that the key is attached to no lease.
      r->set_lease(op.lease);
      break;
    }
    case Op::Kind::kDelete: {
      auto* r = out.mutable_request_delete_range();
      r->set_key(op.key);
      if (op.prefix) r->set_range_end(PrefixRangeEnd(op.key));
      break;
    }
  }
}

// One configured server with its stubs, which all share the one channel. gRPC stubs may be used by
// several threads at once, so calls reach them without a lock.
struct Endpoint {
  std::string name;
  std::shared_ptr<grpc::Channel> channel;
  std::unique_ptr<pb::KV::Stub> kv;
  std::unique_ptr<pb::Lease::Stub> lease;
  std::unique_ptr<pb::Watch::Stub> watch;
  std::unique_ptr<pb::Auth::Stub> auth;
  std::unique_ptr<v3lockpb::Lock::Stub> lock;
};

// Shared by the client and every stream task it started; lives until the last of them ends.
class Core : public std::enable_shared_from_this<Core> {
 public:
  explicit Core(config::EtcdConfig settings) : settings_(std::move(settings)) {}

  // Fills endpoints_, waits for one ready channel and, when a user name is set, fetches the first
  // token. It must run once and finish before other threads use this Core, because endpoints_ is
  // read without a lock.
  errors::Error Connect() {
    if (settings_.Endpoints.empty()) return errors::Error::New("etcdclient: no available endpoints");
    grpc::ChannelArguments args;
    // -1 lifts the size limit. gRPC otherwise refuses received messages above 4 MB, which a read
    // of a large prefix can exceed.
    args.SetMaxReceiveMessageSize(-1);
    args.SetMaxSendMessageSize(-1);
    for (const auto& e : settings_.Endpoints) {
      auto ep = std::make_unique<Endpoint>();
      ep->name = e;
      ep->channel = grpc::CreateCustomChannel(Target(e), grpc::InsecureChannelCredentials(), args);
      ep->kv = pb::KV::NewStub(ep->channel);
      ep->lease = pb::Lease::NewStub(ep->channel);
      ep->watch = pb::Watch::NewStub(ep->channel);
      ep->auth = pb::Auth::NewStub(ep->channel);
      ep->lock = v3lockpb::Lock::NewStub(ep->channel);
      endpoints_.push_back(std::move(ep));
    }
    auto timeout = DialTimeout();
    auto ready = WaitForAnyReady(std::chrono::system_clock::now() + timeout);
    if (ready < 0) {
      return errors::Newf("etcdclient: cannot connect to [{}] within {}s: context deadline exceeded",
                          fmt::join(settings_.Endpoints, " "), timeout.count());
    }
    // Calls start at the endpoint that answered, not at the first in the list, which may be down.
    current_.store(static_cast<std::size_t>(ready));
    if (!settings_.Username.empty()) {
      // An empty stale token skips the comparison with the current one and so forces a request.
      if (auto e = Authenticate(""); e) return e;
    }
    return {};
  }

  // Runs one unary call with fail-over and re-authentication. `fn(endpoint, client_context)`.
  template <class Fn>
  grpc::Status Call(const Context& ctx, Fn&& fn) {
    if (closed_.load()) return grpc::Status(grpc::StatusCode::CANCELLED, "etcdclient: client is closed");
    bool reauthed = false;
    std::size_t tried = 0;
    for (;;) {
      // Checked before each round, so a context that ends between two attempts stops the repeats.
      if (auto err = ctx.Err()) return grpc::Status(grpc::StatusCode::CANCELLED, err.Text());
      std::size_t idx = current_.load();
      Endpoint& ep = At(idx);
      // gRPC allows a ClientContext to serve one call only, so each round needs its own.
      grpc::ClientContext cc;
      // This copy is kept for the whole round: Authenticate later compares it with the current
      // token to see whether another caller has renewed it already.
      std::string token = Token();
      if (!token.empty()) cc.AddMetadata("token", token);
      auto deadline = std::chrono::system_clock::time_point::max();
      // Carries the remaining time over from the Context's clock to the system clock: a deadline 3
      // seconds ahead on the former becomes now plus 3 seconds here. Without a Context deadline
      // the value stays at max and none is set.
      if (auto d = ctx.Deadline()) deadline = std::chrono::system_clock::now() + (*d - Context::Clock::now());
      if (tried > 0) {
        // A repeat after a broken connection waits for the channel to reconnect, bounded by
        // the dial timeout.
        cc.set_wait_for_ready(true);
        deadline = std::min(deadline, std::chrono::system_clock::now() + DialTimeout());
      }
      if (deadline != std::chrono::system_clock::time_point::max()) cc.set_deadline(deadline);
      grpc::Status status;
      {
        // The Context may end on another thread while the call returns: the cancel and the
        // end of the call meet under a lock, so TryCancel never reaches a finished context.
        struct Canceller {
          std::mutex mu;
          grpc::ClientContext* cc;
        };
        auto canceller = std::make_shared<Canceller>();
        canceller->cc = &cc;
        // The callback shares ownership of canceller, so even a late run finds a valid mutex and a
        // null cc, although the ClientContext itself lives on this stack frame.
        auto reg = ctx.OnDone([canceller] {
          std::lock_guard lock(canceller->mu);
          if (canceller->cc != nullptr) canceller->cc->TryCancel();
        });
        status = fn(ep, cc);
        // Declared after reg, so the mutex is released before reg is destroyed, and a callback
        // waiting for it can get through.
        std::lock_guard lock(canceller->mu);
        canceller->cc = nullptr;
      }
      if (status.ok()) return status;
      // Renewal happens once per Call; a second token error is returned to the caller. The repeat
      // after it does not count towards tried.
      if (!reauthed && !settings_.Username.empty() && IsAuthTokenError(status)) {
        reauthed = true;
        if (auto e = Authenticate(token); e) return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, e.Text());
        continue;
      }
      // Every endpoint is tried once more than the list is long, so that a single endpoint
      // whose connection broke (server restarted) is reconnected and asked again.
      if (IsUnavailable(status) && ++tried <= endpoints_.size() && !ctx.Done()) {
        // With three endpoints and a start at 1, a call that keeps failing goes to 1, 2, 0 and 1
        // again, provided no other caller rotates meanwhile. The fourth failure makes tried 4 and
        // is returned.
        Rotate(idx);
        continue;
      }
      // When the context has ended, its own error is reported in place of whatever status the
      // aborted call gave.
      if (auto err = ctx.Err()) return grpc::Status(grpc::StatusCode::CANCELLED, err.Text());
      return status;
    }
  }

  // Gets a new token unless another caller already replaced `stale`.
  errors::Error Authenticate(const std::string& stale) {
    // Callers whose token expired together queue here. The first fetches a new one; the others
    // then find that Token() differs from their stale copy and return without a request. Lock
    // order is auth_mu_ before mu_.
    std::lock_guard auth_lock(auth_mu_);
    if (!stale.empty() && Token() != stale) return {};
    pb::AuthenticateRequest req;
    req.set_name(settings_.Username);
    req.set_password(settings_.Password);
    grpc::Status last;
    for (std::size_t tried = 0; tried < endpoints_.size(); ++tried) {
      std::size_t idx = current_.load();
      Endpoint& ep = At(idx);
      grpc::ClientContext cc;
      cc.set_wait_for_ready(true);
      cc.set_deadline(std::chrono::system_clock::now() + DialTimeout());
      pb::AuthenticateResponse resp;
      last = ep.auth->Authenticate(&cc, req, &resp);
      if (last.ok()) {
        std::lock_guard lock(mu_);
        token_ = resp.token();
        return {};
      }
      // A refusal such as a wrong password would be the same on the other endpoints, so just
      // UNAVAILABLE leads to another attempt.
      if (!IsUnavailable(last)) break;
      Rotate(idx);
    }
    return errors::Error::Wrap(StatusError(last), "etcdclient: authenticate");
  }

  std::chrono::seconds DialTimeout() const {
    return settings_.DialTimeout > 0 ? std::chrono::seconds(settings_.DialTimeout)
                                     : std::chrono::duration_cast<std::chrono::seconds>(kDefaultDialTimeout);
  }

  // Returns a copy made under the lock, because Authenticate may replace token_ at any moment.
  std::string Token() const {
    std::lock_guard lock(mu_);
    return token_;
  }

  void Rotate(std::size_t from) {
    // Moves on only while current_ still equals from: if three calls fail on endpoint 0 together,
    // the first sets 1 and the others change nothing. With a single endpoint, (0 + 1) % 1 stays 0.
    current_.compare_exchange_strong(from, (from + 1) % endpoints_.size());
  }
  std::size_t Current() const { return current_.load(); }
  // Needs a non-empty list, since the index is taken modulo its size; Connect returns an error for
  // an empty one.
  Endpoint& At(std::size_t idx) { return *endpoints_[idx % endpoints_.size()]; }
  bool AuthEnabled() const { return !settings_.Username.empty(); }
  bool Closed() const { return closed_.load(); }

  // Streams register their ClientContext so that Close can cancel them. False when closed.
  bool Track(grpc::ClientContext* cc) {
    std::lock_guard lock(mu_);
    // Tested under the mutex that Close holds while it cancels. A stream is thus either in the set
    // when Close walks it or refused here, and cannot slip between the two.
    if (closed_.load()) return false;
    streams_.insert(cc);
    return true;
  }
  // Must be called before the ClientContext is destroyed, because Close dereferences each pointer
  // still in the set.
  void Untrack(grpc::ClientContext* cc) {
    std::lock_guard lock(mu_);
    streams_.erase(cc);
  }

  errors::Error Close() {
    std::lock_guard lock(mu_);
    if (closed_.exchange(true)) return {};
    // Only asks the streams to end and does not wait for them. Their loops see a failed read or
    // write, find Closed() true and return.
    for (auto* cc : streams_) cc->TryCancel();
    return {};
  }

 private:
  // Index of the first endpoint that is READY before `deadline`, or -1. Asking for the
  // state makes every channel connect; the wait wakes when the first endpoint changes
  // state, and at least every kReadyPoll to look at the others again, so that one
  // endpoint that is down does not hold up the others.
  int WaitForAnyReady(std::chrono::system_clock::time_point deadline) {
    // States are looked at before the time, so each endpoint gets a look even when the deadline
    // has already passed.
    for (;;) {
      grpc_connectivity_state first = GRPC_CHANNEL_IDLE;
      for (std::size_t i = 0; i < endpoints_.size(); ++i) {
        auto state = endpoints_[i]->channel->GetState(true);
        if (state == GRPC_CHANNEL_READY) return static_cast<int>(i);
        if (i == 0) first = state;
      }
      auto now = std::chrono::system_clock::now();
      if (now >= deadline) return -1;
      endpoints_[0]->channel->WaitForStateChange(first, std::min<std::chrono::system_clock::time_point>(
                                                            deadline, now + kReadyPoll));
    }
  }

  config::EtcdConfig settings_;
  std::vector<std::unique_ptr<Endpoint>> endpoints_;  // fixed after Connect
  std::atomic<std::size_t> current_{0};
  std::atomic<bool> closed_{false};
  std::mutex auth_mu_;  // serialises re-authentication
  mutable std::mutex mu_;  // guards token_, streams_
  std::string token_;
  std::set<grpc::ClientContext*> streams_;
};

// The common part of a stream task: its loop on the shared executor, the stop flag, the
// current ClientContext and the wake-up.
class StreamTask {
 public:
  explicit StreamTask(std::shared_ptr<Core> core) : core_(std::move(core)) {}

  // Runs `loop` on a task of the shared executor until it returns.
  static std::shared_ptr<StreamTask> Start(std::shared_ptr<Core> core, std::function<void(StreamTask&)> loop) {
    auto task = std::make_shared<StreamTask>(std::move(core));
    // The posted function holds its own reference, so the StreamTask survives when its KeepAlive
    // or Watcher is destroyed from inside a callback.
    Executor::Shared().Post([task, loop = std::move(loop)] {
      // Stored before the loop runs, so that a Stop made from one of its callbacks recognises its
      // own thread.
      task->loop_thread_.store(std::this_thread::get_id());
      loop(*task);
      std::lock_guard lock(task->mu_);
      task->done_ = true;
      task->cv_.notify_all();
    });
    return task;
  }

  // Asks the loop to end and waits until it has, except when called from the loop itself
  // (a callback). Safe twice.
  void Stop() {
    {
      // Setting the flag and cancelling happen under the lock with which Begin installs cc_. A new
      // stream is therefore either cancelled here or refused by Begin.
      std::lock_guard lock(mu_);
      stopped_ = true;
      if (cc_ != nullptr) cc_->TryCancel();
      cv_.notify_all();
    }
    // Waiting here would block the very loop that has to set done_. The loop ends by itself after
    // the callback returns.
    if (std::this_thread::get_id() == loop_thread_.load()) return;
    std::unique_lock lock(mu_);
    // When this wait is over the loop has returned, so no callback runs any more and what it
    // refers to may be destroyed. A task still queued on the executor must first run and see the
    // flag.
    cv_.wait(lock, [&] { return done_; });
  }
  bool Stopped() {
    std::lock_guard lock(mu_);
    return stopped_ || core_->Closed();
  }
  // Sleeps for `d` unless stopped first; false when stopped.
  bool Pause(Clock::duration d) {
    std::unique_lock lock(mu_);
    cv_.wait_for(lock, d, [&] { return stopped_ || core_->Closed(); });
    return !(stopped_ || core_->Closed());
  }
  // Installs the context of a new stream; false when stopped already.
  bool Begin(grpc::ClientContext* cc) {
    std::lock_guard lock(mu_);
    // Track takes the Core's mutex while mu_ is held, so no code may take mu_ while holding the
    // Core's. End takes the two one after the other.
    if (stopped_ || !core_->Track(cc)) return false;
    cc_ = cc;
    return true;
  }
  void End(grpc::ClientContext* cc) {
    core_->Untrack(cc);
    std::lock_guard lock(mu_);
    cc_ = nullptr;
  }

  // Makes a stream context carrying `token` (the one Recover is later given).
  static std::unique_ptr<grpc::ClientContext> NewContext(const std::string& token) {
    auto cc = std::make_unique<grpc::ClientContext>();
    if (!token.empty()) cc->AddMetadata("token", token);
    return cc;
  }

  // After a stream ended with `status`: re-authenticates or fails over as needed.
  void Recover(const grpc::Status& status, const std::string& token, std::size_t idx) {
    // Any other status changes nothing here, and the loop simply reopens its stream on the current
    // endpoint. A failed renewal is not reported either, since the loop tries again after its
    // pause.
    if (core_->AuthEnabled() && IsAuthTokenError(status)) {
      (void)core_->Authenticate(token);
    } else if (IsUnavailable(status)) {
      core_->Rotate(idx);
    }
  }

  std::shared_ptr<Core> core_;

 private:
  // Guards stopped_, done_ and cc_. cc_ is non-null only between Begin and End.
  std::mutex mu_;
  std::condition_variable cv_;
  bool stopped_ = false;
  bool done_ = false;
  grpc::ClientContext* cc_ = nullptr;
  std::atomic<std::thread::id> loop_thread_{};
};

class KeepAliveImpl final : public KeepAlive {
 public:
  // on_lost is called on the loop's thread and at most once, because the loop returns right after
  // it.
  KeepAliveImpl(std::shared_ptr<Core> core, Lease lease, std::function<void(const errors::Error&)> on_lost)
      : task_(StreamTask::Start(std::move(core), [lease, on_lost = std::move(on_lost)](StreamTask& task) {
          Loop(task, lease, on_lost);
        })) {}
  // Blocks until the loop has ended, unless it runs inside on_lost itself.
  ~KeepAliveImpl() override { Stop(); }
  void Stop() override { task_->Stop(); }

 private:
  static void Loop(StreamTask& task, Lease lease, const std::function<void(const errors::Error&)>& on_lost) {
    // A ttl of 0 or less counts as one second, so the lease does not look expired before the first
    // request is sent.
    auto ttl = std::chrono::seconds(std::max<std::int64_t>(lease.ttl, 1));
    auto expiry = Clock::now() + ttl;
    while (!task.Stopped()) {
      std::size_t idx = task.core_->Current();
      std::string token = task.core_->Token();
      auto cc = task.NewContext(token);
      if (!task.Begin(cc.get())) return;
      auto stream = task.core_->At(idx).lease->LeaseKeepAlive(cc.get());
      pb::LeaseKeepAliveRequest req;
      req.set_id(lease.id);
      pb::LeaseKeepAliveResponse resp;
      bool lost = false;
      // Requests and answers alternate, one at a time. A false result from either call means that
      // the stream is over, and Finish below tells why.
      while (stream->Write(req) && stream->Read(&resp)) {
        // etcd answers with a ttl of 0 when the lease has expired or was revoked; reopening the
        // stream could not bring it back.
        if (resp.ttl() <= 0) {
          lost = true;
          break;
        }
        ttl = std::chrono::seconds(resp.ttl());
        expiry = Clock::now() + ttl;
        // Refreshes at a third of the lifetime, which leaves time for retries. The division is in
        // whole seconds: a ttl of 30 waits 10 seconds, while a ttl of 2 gives 0 and is raised to
        // 500 ms.
        auto wait = std::max<Clock::duration>(ttl / 3, 500ms);
        if (!task.Pause(wait)) break;
      }
      stream->WritesDone();
      if (lost) cc->TryCancel();
      auto status = stream->Finish();
      task.End(cc.get());
      // Comes before both on_lost calls, so ending the keep-alive on purpose is not reported as a
      // lost lease.
      if (task.Stopped()) return;
      if (lost) {
        on_lost(errors::Newf("etcdserver: requested lease not found (lease {:x})", lease.id));
        return;
      }
      // A broken stream alone does not lose the lease. With a ttl of 30 and the last answer at
      // second 0, a break at second 10 is retried with 500 ms pauses, and on_lost follows when an
      // attempt fails at second 30 or later.
      if (Clock::now() >= expiry) {
        on_lost(errors::Newf("etcdclient: lease {:x} expired before it could be refreshed: {}", lease.id,
                             StatusError(status)));
        return;
      }
      task.Recover(status, token, idx);
      if (!task.Pause(kStreamRetryPause)) return;
    }
  }

  std::shared_ptr<StreamTask> task_;
};

class WatcherImpl final : public Watcher {
 public:
  // on_events runs on the loop's thread, one batch after the other, so a slow callback holds up
  // the next Read.
  WatcherImpl(std::shared_ptr<Core> core, std::string prefix, std::int64_t start_revision,
              std::function<void(const std::vector<Event>&)> on_events)
      : task_(StreamTask::Start(std::move(core), [prefix = std::move(prefix), start_revision,
                                                    on_events = std::move(on_events)](StreamTask& task) {
          Loop(task, prefix, start_revision, on_events);
        })) {}
  ~WatcherImpl() override { Stop(); }
  void Stop() override { task_->Stop(); }

 private:
  // revision is the loop's own copy and moves forward with each batch; it is what lets a reopened
  // stream continue where the last one ended.
  static void Loop(StreamTask& task, const std::string& prefix, std::int64_t revision,
                   const std::function<void(const std::vector<Event>&)>& on_events) {
    while (!task.Stopped()) {
      std::size_t idx = task.core_->Current();
      std::string token = task.core_->Token();
      auto cc = task.NewContext(token);
      if (!task.Begin(cc.get())) return;
      auto stream = task.core_->At(idx).watch->Watch(cc.get());
      pb::WatchRequest req;
      auto* create = req.mutable_create_request();
      create->set_key(prefix);
      create->set_range_end(PrefixRangeEnd(prefix));
      create->set_start_revision(revision);
      pb::WatchResponse resp;
      bool stop_stream = false;
      if (stream->Write(req)) {
        while (!stop_stream && stream->Read(&resp)) {
          // With start revision 0 the server begins at the present. Fixing that point at once, for
          // example 58 for a header revision of 57, keeps changes made during a reconnect that
          // comes before the first event.
          if (resp.created() && revision == 0) revision = resp.header().revision() + 1;
          if (resp.events_size() > 0) {
            std::vector<Event> events;
            events.reserve(resp.events_size());
            for (const auto& ev : resp.events()) {
              events.push_back(Event{ev.type() == mvccpb::Event::DELETE ? Event::Type::kDelete : Event::Type::kPut,
                                     FromPB(ev.kv())});
            }
            // Continues after the last event received: if that was at revision 41, a reopened
            // stream starts at 42 and neither repeats nor skips it.
            revision = resp.events(resp.events_size() - 1).kv().mod_revision() + 1;
            if (task.Stopped()) break;
            on_events(events);
          }
          if (resp.canceled()) {
            // Compacted past our revision: continue from the oldest revision still kept.
            if (resp.compact_revision() > 0) revision = resp.compact_revision();
            logger::Warnf("etcd watch of {} cancelled by the server: {}", prefix, resp.cancel_reason());
            stop_stream = true;
          }
        }
      }
      // The server keeps a watch stream open, so without the cancel Finish could wait for it
      // endlessly.
      cc->TryCancel();
      auto status = stream->Finish();
      task.End(cc.get());
      if (task.Stopped()) return;
      task.Recover(status, token, idx);
      if (!task.Pause(kStreamRetryPause)) return;
    }
  }

  std::shared_ptr<StreamTask> task_;
};

class GrpcClient final : public Client {
 public:
  explicit GrpcClient(std::shared_ptr<Core> core) : core_(std::move(core)) {}
  // Ends the keep-alives and watches that still share the Core; they hold it by shared_ptr, so it
  // stays valid until their loops return.
  ~GrpcClient() override { (void)core_->Close(); }

  errors::Result<GetResponse> Get(const Context& ctx, std::string_view key, bool prefix) override {
    pb::RangeRequest req;
    req.set_key(std::string(key));
    if (prefix) req.set_range_end(PrefixRangeEnd(key));
    pb::RangeResponse resp;
    // Capturing by reference is fine because Call runs the function on this thread before it
    // returns, possibly several times with the same req and resp.
    auto status = core_->Call(ctx, [&](Endpoint& ep, grpc::ClientContext& cc) { return ep.kv->Range(&cc, req, &resp); });
    if (!status.ok()) return errors::Fail(StatusError(status));
    GetResponse out;
    // The store's revision at the time of the read. A Watch started at revision + 1 follows on
    // without a gap.
    out.revision = resp.header().revision();
    out.kvs.reserve(resp.kvs_size());
    for (const auto& kv : resp.kvs()) out.kvs.push_back(FromPB(kv));
    return out;
  }

  errors::Error Put(const Context& ctx, std::string_view key, std::string_view value, LeaseID lease) override {
    pb::PutRequest req;
    req.set_key(std::string(key));
    req.set_value(std::string(value));
    req.set_lease(lease);
    pb::PutResponse resp;
    auto status = core_->Call(ctx, [&](Endpoint& ep, grpc::ClientContext& cc) { return ep.kv->Put(&cc, req, &resp); });
    if (!status.ok()) return StatusError(status);
    return {};
  }

  // Returns how many keys were removed; a key that does not exist gives 0 and not an error.
  errors::Result<std::int64_t> Delete(const Context& ctx, std::string_view key, bool prefix) override {
    pb::DeleteRangeRequest req;
    req.set_key(std::string(key));
    if (prefix) req.set_range_end(PrefixRangeEnd(key));
    pb::DeleteRangeResponse resp;
    auto status =
        core_->Call(ctx, [&](Endpoint& ep, grpc::ClientContext& cc) { return ep.kv->DeleteRange(&cc, req, &resp); });
    if (!status.ok()) return errors::Fail(StatusError(status));
    return resp.deleted();
  }

  // The then operations run when all comparisons hold, the otherwise operations when one fails;
  // succeeded tells which list the results belong to.
  errors::Result<TxnResponse> Txn(const Context& ctx, const std::vector<Compare>& compare,
                                  const std::vector<Op>& then, const std::vector<Op>& otherwise) override {
    pb::TxnRequest req;
    for (const auto& c : compare) ToPB(c, *req.add_compare());
    for (const auto& op : then) ToPB(op, *req.add_success());
    for (const auto& op : otherwise) ToPB(op, *req.add_failure());
    pb::TxnResponse resp;
    auto status = core_->Call(ctx, [&](Endpoint& ep, grpc::ClientContext& cc) { return ep.kv->Txn(&cc, req, &resp); });
    if (!status.ok()) return errors::Fail(StatusError(status));
    TxnResponse out;
    out.succeeded = resp.succeeded();
    out.revision = resp.header().revision();
    out.results.reserve(resp.responses_size());
    for (const auto& r : resp.responses()) {
      // Adds one entry per operation, also for puts and deletes, whose kvs stay empty. results[i]
      // thus belongs to operation i of the list that ran.
      GetResponse& got = out.results.emplace_back();
      got.revision = out.revision;
      if (r.has_response_range()) {
        for (const auto& kv : r.response_range().kvs()) got.kvs.push_back(FromPB(kv));
      }
    }
    return out;
  }

  // etcd answers once the lock is held, so this call can block for as long as ctx allows. The
  // returned key, not the name, is what Unlock needs.
  errors::Result<std::string> Lock(const Context& ctx, std::string_view name, LeaseID lease) override {
    v3lockpb::LockRequest req;
    req.set_name(std::string(name));
    req.set_lease(lease);
    v3lockpb::LockResponse resp;
    auto status = core_->Call(ctx, [&](Endpoint& ep, grpc::ClientContext& cc) { return ep.lock->Lock(&cc, req, &resp); });
    if (!status.ok()) return errors::Fail(StatusError(status));
    return resp.key();
  }

  errors::Error Unlock(const Context& ctx, std::string_view key) override {
    v3lockpb::UnlockRequest req;
    req.set_key(std::string(key));
    v3lockpb::UnlockResponse resp;
    auto status =
        core_->Call(ctx, [&](Endpoint& ep, grpc::ClientContext& cc) { return ep.lock->Unlock(&cc, req, &resp); });
    if (!status.ok()) return StatusError(status);
    return {};
  }

  errors::Result<Lease> Grant(const Context& ctx, std::int64_t ttl_seconds) override {
    pb::LeaseGrantRequest req;
    req.set_ttl(ttl_seconds);
    pb::LeaseGrantResponse resp;
    auto status =
        core_->Call(ctx, [&](Endpoint& ep, grpc::ClientContext& cc) { return ep.lease->LeaseGrant(&cc, req, &resp); });
    if (!status.ok()) return errors::Fail(StatusError(status));
    // The answer has an error field of its own, which is checked even though the call itself
    // succeeded.
    if (!resp.error().empty()) return errors::Fail(errors::Error::New(resp.error()));
    // Takes the ttl from the answer, since the server may grant another one than was asked for.
    return Lease{resp.id(), resp.ttl()};
  }

  errors::Error Revoke(const Context& ctx, LeaseID id) override {
    pb::LeaseRevokeRequest req;
    req.set_id(id);
    pb::LeaseRevokeResponse resp;
    auto status =
        core_->Call(ctx, [&](Endpoint& ep, grpc::ClientContext& cc) { return ep.lease->LeaseRevoke(&cc, req, &resp); });
    if (!status.ok()) return StatusError(status);
    return {};
  }

  // The returned object owns the refreshing: once it is destroyed, no more requests are sent and
  // the lease runs out by itself, as nothing here revokes it.
  std::unique_ptr<KeepAlive> KeepAliveLease(const Lease& lease,
                                            std::function<void(const errors::Error&)> on_lost) override {
    return std::make_unique<KeepAliveImpl>(core_, lease, std::move(on_lost));
  }

  std::unique_ptr<Watcher> Watch(std::string prefix, std::int64_t start_revision,
                                 std::function<void(const std::vector<Event>&)> on_events) override {
    return std::make_unique<WatcherImpl>(core_, std::move(prefix), start_revision, std::move(on_events));
  }

  errors::Error Close() override { return core_->Close(); }

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace

// Gives the smallest key after all keys with this prefix by raising the last byte that can be
// raised and cutting off what follows: "ab" becomes "ac", and "a" followed by 0xff becomes "b".
std::string PrefixRangeEnd(std::string_view prefix) {
  std::string end(prefix);
  for (auto i = static_cast<std::ptrdiff_t>(end.size()) - 1; i >= 0; --i) {
    // Read as unsigned, because a plain char may be negative and 0xff would then pass the test
    // below.
    auto c = static_cast<unsigned char>(end[i]);
    if (c < 0xff) {
      end[i] = static_cast<char>(c + 1);
      end.resize(i + 1);
      return end;
    }
  }
  // Every byte is 0xff (or the prefix is empty): the range runs to the end of the keys.
  return std::string(1, '\0');
}

std::pair<std::shared_ptr<Client>, errors::Error> NewConn(const config::EtcdConfig& settings) {
  auto core = std::make_shared<Core>(settings);
  // A set Error means failure. The client pointer is then null, so callers must look at the error
  // first.
  if (auto e = core->Connect()) {
    (void)core->Close();
    return {nullptr, e};
  }
  return {std::make_shared<GrpcClient>(std::move(core)), {}};
}

std::tuple<std::shared_ptr<Client>, std::function<void()>, errors::Error> New(const config::EtcdConfig& settings) {
  auto [client, err] = NewConn(settings);
  // The cleanup is callable in this case too, so callers can run it without checking for an empty
  // function.
  if (err) return {nullptr, [] {}, err};
  // Holds a reference to the client, which therefore lives at least as long as the cleanup
  // function does.
  auto cleanup = [client = client] {
    if (auto e = client->Close()) logger::Errorf("etcd close error: {}", e.Text());
  };
  return {client, cleanup, {}};
}

errors::Result<std::vector<config::Document>> ReadDocuments(const config::EtcdConfig& settings,
                                                            const std::string& prefix) {
  auto [client, err] = NewConn(settings);
  if (err) return errors::Fail(err);
  // The 30 seconds cover the read alone; connecting has already been bounded by the dial timeout.
  auto [ctx, cancel] = WithTimeout(Context::Background(), 30s);
  auto resp = client->Get(ctx, prefix, true);
  cancel();
  // Closing comes before the result is examined, so the connection is released whether the read
  // worked or not. A close error is printed and does not discard documents already read.
  if (auto e = client->Close()) std::fprintf(stderr, "connect close err, %s\n", e.Text().c_str());
  if (!resp) return errors::Fail(errors::Newf("config load err, {}", resp.error()));
  std::vector<config::Document> docs;
  docs.reserve(resp->kvs.size());
  // Each document keeps its full key, prefix included. The strings are moved out of resp, which is
  // not used afterwards.
  for (auto& kv : resp->kvs) docs.push_back(config::Document{std::move(kv.key), std::move(kv.value)});
  return docs;
}

}  // namespace tavren::etcd
