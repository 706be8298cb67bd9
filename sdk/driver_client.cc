/*
 * Keeps a driver process connected to the service over one bidirectional gRPC stream per
 * configured kind, and reconnects when that breaks. Impl::Connect builds a Connection with its
 * streams; each stream hands incoming requests to the handler and queues the answers, and the
 * Connection counts streams so that Impl hears when all are ready and when all have ended. The end
 * of one stream closes the rest, and Ended then arms a delayed Connect. Callbacks come on gRPC
 * threads and delayed work on one timer thread, so streams and Connection release their own mutex
 * before they call each other or Impl.
 */
#include "sdk/driver_client.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <grpcpp/grpcpp.h>

#include "driver.grpc.pb.h"

namespace tavren::sdk {

std::string_view KindName(Kind kind) {
  // Indexed by the enum's number, so the names must stay in the order in which Kind declares its
  // values.
  static constexpr std::string_view kNames[] = {"schema", "start", "run", "writeTag", "batchRun", "debug"};
  return kNames[static_cast<int>(kind)];
}

// The flag is shared by pointer, so all copies of an Answer count as one and the request is
// answered at most once.
Answer::Answer(std::shared_ptr<detail::AnswerSink> sink, std::string request_id)
    : sink_(std::move(sink)), request_id_(std::move(request_id)), sent_(std::make_shared<std::atomic<bool>>(false)) {}

bool Answer::Reply(const nlohmann::json& result) const {
  return SendRaw(nlohmann::json{{"code", 200}, {"result", result}}.dump());
}

bool Answer::Fail(int code, std::string_view error) const {
  return SendRaw(nlohmann::json{{"code", code}, {"error", error}}.dump());
}

bool Answer::SendRaw(std::string document) const {
  // The first caller wins, even when the sink then refuses the document: the flag stays set and a
  // retry returns false.
  if (sent_->exchange(true)) return false;
  return sink_->SendAnswer(request_id_, std::move(document));
}

namespace {

// One process-wide timer thread for back-off, heartbeats and close grace periods. Never
// destroyed, so timers may be armed until the process ends.
class Timers {
 public:
  static Timers& Shared() {
    static Timers* t = new Timers();
    return *t;
  }
  void After(std::chrono::milliseconds delay, std::function<void()> fn) {
    // The handler holds the timer, which keeps it alive until it fires. `fn` runs on the one timer
    // thread, so a slow one delays the other timers.
    auto timer = std::make_shared<boost::asio::steady_timer>(io_, delay);
    timer->async_wait([timer, fn = std::move(fn)](const boost::system::error_code&) { fn(); });
  }

 private:
  // The work guard keeps run() from returning while no timer is armed. `io_` is declared first
  // because the guard and the thread use it as they are built.
  Timers() : guard_(io_.get_executor()), thread_([this] { io_.run(); }) { thread_.detach(); }
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> guard_;
  std::thread thread_;
};

std::string StatusText(const grpc::Status& s) {
  return fmt::format("rpc error: code = {} desc = {}", static_cast<int>(s.error_code()), s.error_message());
}

// Common face of the six client streams.
class StreamBase {
 public:
  virtual ~StreamBase() = default;
  virtual void Close() = 0;   // half-close: the service then ends the stream
  virtual void Cancel() = 0;  // abort
};

// The set of streams opened together; ends when all of them have ended.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  // `streams` must equal the number of streams added, because readiness and the end are told by
  // counting up to it. The client is held weakly, so a connection does not keep it alive.
  Connection(std::weak_ptr<DriverClient::Impl> client, std::size_t streams, std::chrono::milliseconds grace)
      : client_(std::move(client)), expected_(streams), grace_(grace) {}
  // Before the connection is published.
  void Add(std::shared_ptr<StreamBase> s) {
    std::lock_guard lock(mu_);
    streams_.push_back(std::move(s));
  }
  // Drops the streams of a connection that is never begun (they hold the connection).
  void Abandon() {
    std::lock_guard lock(mu_);
    streams_.clear();
  }
  void StreamReady();
  // A stream ended: close the others so the service sees the whole process go.
  void Shutdown();
  void StreamDone();

 private:
  std::weak_ptr<DriverClient::Impl> client_;
  const std::size_t expected_;
  const std::chrono::milliseconds grace_;
  std::mutex mu_;
  std::vector<std::shared_ptr<StreamBase>> streams_;  // guarded by mu_
  std::size_t ready_ = 0;  // guarded by mu_
  std::size_t done_ = 0;   // guarded by mu_
  bool shutdown_ = false;  // guarded by mu_
};

// Maps a Kind to its message types, its stub call and the copying of request fields. The primary
// template has no body, so using a Kind without a specialisation fails to compile.
template <Kind K>
struct Wire;
template <>
struct Wire<Kind::kSchema> {
  using Out = driver::SchemaResult;
  using In = driver::SchemaRequest;
  static void Call(driver::DriverService::Stub* s, grpc::ClientContext* c, grpc::ClientBidiReactor<Out, In>* r) {
    s->async()->SchemaStream(c, r);
  }
  static void Fill(const In&, Request&) {}
};
template <>
struct Wire<Kind::kStart> {
  using Out = driver::StartResult;
  using In = driver::StartRequest;
  static void Call(driver::DriverService::Stub* s, grpc::ClientContext* c, grpc::ClientBidiReactor<Out, In>* r) {
    s->async()->StartStream(c, r);
  }
  static void Fill(const In& in, Request& r) { r.payload = in.config(); }
};
template <>
struct Wire<Kind::kRun> {
  using Out = driver::RunResult;
  using In = driver::RunRequest;
  static void Call(driver::DriverService::Stub* s, grpc::ClientContext* c, grpc::ClientBidiReactor<Out, In>* r) {
    s->async()->RunStream(c, r);
  }
  // The single id becomes a list of one, so handlers read `record_ids` alike for run, writeTag and
  // batchRun.
  static void Fill(const In& in, Request& r) {
    r.table_id = in.tableid();
    r.record_ids = {in.id()};
    r.serial_no = in.serialno();
    r.payload = in.command();
  }
};
template <>
struct Wire<Kind::kWriteTag> : Wire<Kind::kRun> {
  static void Call(driver::DriverService::Stub* s, grpc::ClientContext* c, grpc::ClientBidiReactor<Out, In>* r) {
    s->async()->WriteTagStream(c, r);
  }
};
template <>
struct Wire<Kind::kBatchRun> {
  using Out = driver::BatchRunResult;
  using In = driver::BatchRunRequest;
  static void Call(driver::DriverService::Stub* s, grpc::ClientContext* c, grpc::ClientBidiReactor<Out, In>* r) {
    s->async()->BatchRunStream(c, r);
  }
  static void Fill(const In& in, Request& r) {
    r.table_id = in.tableid();
    r.record_ids.assign(in.id().begin(), in.id().end());
    r.serial_no = in.serialno();
    r.payload = in.command();
  }
};
template <>
struct Wire<Kind::kDebug> {
  using Out = driver::Debug;
  using In = driver::Debug;
  static void Call(driver::DriverService::Stub* s, grpc::ClientContext* c, grpc::ClientBidiReactor<Out, In>* r) {
    s->async()->DebugStream(c, r);
  }
  static void Fill(const In& in, Request& r) { r.payload = in.data(); }
};

// Debug keeps its document in `data`; overload resolution prefers this plain function to the
// template below, which serves the messages with a `message` field.
void SetDocument(driver::Debug& out, std::string doc) { out.set_data(std::move(doc)); }
template <class M>
void SetDocument(M& out, std::string doc) {
  out.set_message(std::move(doc));
}

// One client stream. Writes go through a queue with one outstanding write; a hold keeps the
// call open until the writer has retired (closed, failed or half-closed), so no write is
// ever started on an ended call. gRPC operations are started outside mu_.
template <Kind K>
class ClientStream final : public grpc::ClientBidiReactor<typename Wire<K>::Out, typename Wire<K>::In>,
                           public StreamBase,
                           public detail::AnswerSink,
                           public std::enable_shared_from_this<ClientStream<K>> {
 public:
  using Out = typename Wire<K>::Out;
  using In = typename Wire<K>::In;

  ClientStream(std::shared_ptr<Connection> conn, Handler handler) : conn_(std::move(conn)), handler_(std::move(handler)) {}

  void Begin(driver::DriverService::Stub* stub, const metadata::MetaData& identity) {
    // The stream owns itself while gRPC may still call it; OnDone drops this reference.
    self_ = this->shared_from_this();
    metadata::AddToContext(ctx_, identity);
    Wire<K>::Call(stub, &ctx_, this);
    this->AddHold();  // after binding, before StartCall
    this->StartRead(&in_);
    this->StartCall();
    // A Close that came before the call was bound is carried out now.
    bool writes_done = false;
    {
      std::lock_guard lock(mu_);
      begun_ = true;
      // Sets `writing_` as if a write were out, so that the half-close is started once and no
      // write beside it.
      if (closing_ && !closed_ && !writing_) writing_ = writes_done = true;
    }
    if (writes_done) this->StartWritesDone();
  }

  // True means the answer was queued, not that the service got it. Only a caller that finds no
  // write outstanding starts one; otherwise OnWriteDone takes the queue further. Once the stream
  // is closing or closed, answers are refused.
  bool SendAnswer(const std::string& request_id, std::string document) override {
    Out msg;
    msg.set_request(request_id);
    SetDocument(msg, std::move(document));
    const Out* next = nullptr;
    {
      std::lock_guard lock(mu_);
      if (closing_ || closed_) return false;
      queue_.push_back(std::move(msg));
      if (!writing_) {
        writing_ = true;
        // A deque keeps its elements in place on push_back, so this pointer stays valid until
        // OnWriteDone pops the message.
        next = &queue_.front();
      }
    }
    if (next) this->StartWrite(next);
    return true;
  }

  // Answers already queued still go out: with three queued and the first being written, only
  // `closing_` is set here, and OnWriteDone half-closes after the third. Before Begin has started
  // the call, the wish to close is likewise just noted.
  void Close() override {
    bool writes_done = false;
    {
      std::lock_guard lock(mu_);
      if (closing_ || closed_) return;
      closing_ = true;
      if (begun_ && !writing_) writing_ = writes_done = true;
    }
    if (writes_done) this->StartWritesDone();
  }

  void Cancel() override { ctx_.TryCancel(); }

  void OnReadInitialMetadataDone(bool ok) override {
    if (ok) conn_->StreamReady();
  }

  void OnReadDone(bool ok) override {
    if (!ok) {
      bool release = false;
      {
        std::lock_guard lock(mu_);
        closed_ = true;
        // With a write outstanding, the hold is left to its completion callback; `released_` makes
        // sure that it is removed only once, whichever callback gets there.
        if (!writing_ && !released_) release = released_ = true;
      }
      if (release) this->RemoveHold();
      // Called without mu_, because Shutdown calls Close on this stream too and Close locks it.
      conn_->Shutdown();
      return;
    }
    Request req;
    req.kind = K;
    req.id = in_.request();
    Wire<K>::Fill(in_, req);
    // The answer shares ownership of the stream, so a handler may keep it and reply later from
    // another thread; after the stream has closed the reply returns false.
    Answer answer(this->shared_from_this(), req.id);
    if (handler_) {
      handler_(req, std::move(answer));
    } else {
      answer.Fail(501, fmt::format("driver has no handler for {} requests", KindName(K)));
    }
    // The next read starts only when the handler has returned, so requests of one stream are
    // handled one at a time and `in_` is not overwritten under the handler. A slow handler holds
    // up its stream.
    this->StartRead(&in_);
  }

  void OnWriteDone(bool ok) override {
    const Out* next = nullptr;
    bool more = false, writes_done = false, release = false;
    {
      std::lock_guard lock(mu_);
      queue_.pop_front();
      if (!ok) closed_ = true;
      if (closed_) {
        queue_.clear();
        writing_ = false;
        if (!released_) release = released_ = true;
      } else if (!queue_.empty()) {
        next = &queue_.front();
        // With three left, the first two writes are hinted and the third is not.
        more = queue_.size() > 1;
      } else if (closing_) {
        // `writing_` stays true: the half-close takes over the slot, and OnWritesDoneDone clears
        // it.
        writes_done = true;
      } else {
        writing_ = false;
      }
    }
    // With more answers queued the write is buffered: the backlog leaves in few system
    // calls, and the last answer of the backlog (never buffered) sends them all.
    if (next) this->StartWrite(next, more ? grpc::WriteOptions().set_buffer_hint() : grpc::WriteOptions());
    if (writes_done) this->StartWritesDone();
    if (release) this->RemoveHold();
  }

  void OnWritesDoneDone(bool) override {
    bool release = false;
    {
      std::lock_guard lock(mu_);
      closed_ = true;
      writing_ = false;
      queue_.clear();
      if (!released_) release = released_ = true;
    }
    if (release) this->RemoveHold();
  }

  void OnDone(const grpc::Status&) override {
    conn_->StreamDone();
    // StreamDone may have dropped the connection's reference; moving this one into a local puts
    // off destruction until the method has finished with its fields.
    auto self = std::move(self_);  // may destroy this when the scope ends
  }

 private:
  const std::shared_ptr<Connection> conn_;
  const Handler handler_;
  std::shared_ptr<ClientStream> self_;  // gRPC's reference, dropped in OnDone
  grpc::ClientContext ctx_;
  In in_;  // used only by the read chain

  std::mutex mu_;
  std::deque<Out> queue_;   // guarded by mu_; front is being written
  bool writing_ = false;    // guarded by mu_: a write or the half-close is outstanding
  bool closing_ = false;    // guarded by mu_: half-close asked
  bool closed_ = false;     // guarded by mu_: no more writes
  bool released_ = false;   // guarded by mu_: the hold was removed
  bool begun_ = false;      // guarded by mu_: the call is bound and started
};

}  // namespace

struct DriverClient::Impl : std::enable_shared_from_this<DriverClient::Impl> {
  explicit Impl(Options o) : options(std::move(o)) {
    grpc::ChannelArguments args;
    args.SetMaxReceiveMessageSize(options.max_message_bytes);
    args.SetMaxSendMessageSize(options.max_message_bytes);
    // Channels with equal target and arguments otherwise share connections within the process.
    if (options.own_connection) args.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    stub = driver::DriverService::NewStub(
        grpc::CreateCustomChannel(options.target, grpc::InsecureChannelCredentials(), args));
    backoff = options.backoff_initial;
  }

  // Builds the connection with all its streams before publishing it, so that a Stop that
  // finds it published also finds every stream to close.
  void Connect() {
    auto conn = std::make_shared<Connection>(weak_from_this(), options.streams.size(), options.close_grace);
    std::vector<std::function<void()>> begins;
    for (Kind k : options.streams) {
      auto add = [&]<Kind K>() {
        auto s = std::make_shared<ClientStream<K>>(conn, options.handler);
        conn->Add(s);
        begins.push_back([s, this] { s->Begin(stub.get(), options.identity); });
      };
      switch (k) {
        case Kind::kSchema: add.template operator()<Kind::kSchema>(); break;
        case Kind::kStart: add.template operator()<Kind::kStart>(); break;
        case Kind::kRun: add.template operator()<Kind::kRun>(); break;
        case Kind::kWriteTag: add.template operator()<Kind::kWriteTag>(); break;
        case Kind::kBatchRun: add.template operator()<Kind::kBatchRun>(); break;
        case Kind::kDebug: add.template operator()<Kind::kDebug>(); break;
      }
    }
    {
      std::lock_guard lock(mu);
      // Stop sets `stopping` before it takes `mu`: either it is seen here and nothing is
      // published, or Stop takes the lock later and finds `current`.
      if (stopping || current) {
        conn->Abandon();  // never begun
        return;
      }
      current = conn;
    }
    for (auto& b : begins) b();
  }

  void Ready(Connection* conn) {
    {
      std::lock_guard lock(mu);
      if (current.get() != conn) return;
      ready = true;
      ++generation;
      // Only a fully ready connection resets the back-off; one that breaks earlier keeps it
      // growing.
      backoff = options.backoff_initial;
    }
    cv.notify_all();
  }

  void Ended(Connection* conn) {
    std::chrono::milliseconds delay;
    {
      std::lock_guard lock(mu);
      if (current.get() != conn) return;
      current.reset();
      ready = false;
      delay = backoff;
      // With an initial 1 s and a maximum of 5 s, failures in a row wait 1, 2, 4, 5 and 5 s.
      backoff = std::min(backoff * 2, options.backoff_max);
    }
    cv.notify_all();
    if (stopping) return;
    Timers::Shared().After(delay, [weak = weak_from_this()] {
      if (auto self = weak.lock()) self->Connect();
    });
  }

  // Each heartbeat arms the next from its completion callback, failed or not, so at most one is
  // outstanding. The chain ends once its timer finds the client gone or stopping, and an interval
  // of zero or less never begins it. It runs whatever the state of the streams.
  void ScheduleHeartbeat() {
    if (options.heartbeat_interval.count() <= 0) return;
    Timers::Shared().After(options.heartbeat_interval, [weak = weak_from_this()] {
      auto self = weak.lock();
      if (!self || self->stopping) return;
      struct Call {
        grpc::ClientContext ctx;
        driver::HealthCheckRequest req;
        driver::HealthCheckResponse resp;
      };
      auto call = std::make_shared<Call>();
      call->req.set_service(self->options.identity.ServiceId);
      // An interval of 200 ms gets a deadline of 1000 ms, one of 5 s gets 5 s.
      call->ctx.set_deadline(std::chrono::system_clock::now() + std::max(self->options.heartbeat_interval, std::chrono::milliseconds(1000)));
      self->stub->async()->HealthCheck(&call->ctx, &call->req, &call->resp, [self, call](grpc::Status s) {
        if (s.ok() && self->options.on_health) self->options.on_health(call->resp);
        self->ScheduleHeartbeat();
      });
    });
  }

  // Blocks the caller until the service replies or `timeout` passes. Only a failed RPC becomes an
  // error; what the service says inside the response is returned for the caller to judge.
  errors::Result<driver::Response> Report(
      const std::string& project, const nlohmann::json& doc, std::chrono::milliseconds timeout,
      grpc::Status (driver::DriverService::Stub::*method)(grpc::ClientContext*, const driver::Request&, driver::Response*)) {
    grpc::ClientContext ctx;
    ctx.set_deadline(std::chrono::system_clock::now() + timeout);
    driver::Request req;
    req.set_project(project);
    req.set_data(doc.dump());
    driver::Response resp;
    auto status = (stub.get()->*method)(&ctx, req, &resp);
    if (!status.ok()) return errors::Fail(errors::Error::New(StatusText(status)));
    return resp;
  }

  const Options options;
  std::unique_ptr<driver::DriverService::Stub> stub;  // holds the channel

  std::mutex mu;
  std::condition_variable cv;
  std::shared_ptr<Connection> current;  // guarded by mu
  bool ready = false;                   // guarded by mu
  std::uint64_t generation = 0;         // guarded by mu
  std::chrono::milliseconds backoff;    // guarded by mu
  std::atomic<bool> started{false};
  std::atomic<bool> stopping{false};
};

namespace {

void Connection::StreamReady() {
  bool all = false;
  {
    std::lock_guard lock(mu_);
    // Equality holds for one stream only, the last, so Ready is called once per connection.
    all = ++ready_ == expected_;
  }
  if (all)
    if (auto c = client_.lock()) c->Ready(this);
}

void Connection::Shutdown() {
  std::vector<std::shared_ptr<StreamBase>> streams;
  {
    std::lock_guard lock(mu_);
    if (shutdown_) return;
    shutdown_ = true;
    // Copied so that Close runs without mu_, and so that the timer below keeps the streams alive
    // until it has cancelled them.
    streams = streams_;
  }
  for (auto& s : streams) s->Close();
  // A stream the service does not finish in time is cancelled.
  Timers::Shared().After(grace_, [streams = std::move(streams)] {
    for (auto& s : streams) s->Cancel();
  });
}

// Of six streams, the first five ends each ask for Shutdown, which acts only once, and the sixth
// reports Ended to the client if that still exists.
void Connection::StreamDone() {
  bool all = false;
  {
    std::lock_guard lock(mu_);
    all = ++done_ == expected_;
    if (all) streams_.clear();  // breaks the stream <-> connection cycle
  }
  if (!all) {
    Shutdown();
    return;
  }
  if (auto c = client_.lock()) c->Ended(this);
}

}  // namespace

DriverClient::DriverClient(Options options) : impl_(std::make_shared<Impl>(std::move(options))) {}

// Waits for the streams to end, so a client must not be stopped or destroyed inside its own
// handler: the stream running the handler could not finish.
DriverClient::~DriverClient() { Stop(); }

void DriverClient::Start() {
  if (impl_->started.exchange(true)) return;
  impl_->Connect();
  impl_->ScheduleHeartbeat();
}

void DriverClient::Stop() {
  // Does nothing before Start. A second caller returns at once, without waiting for the first to
  // finish.
  if (!impl_->started || impl_->stopping.exchange(true)) return;
  std::shared_ptr<Connection> conn;
  {
    // Taking `mu` between setting `stopping` and notifying means that a WaitReady that has just
    // checked its condition is asleep by the time of the notification and does not miss it.
    std::lock_guard lock(impl_->mu);
    conn = impl_->current;
  }
  impl_->cv.notify_all();  // WaitReady gives up
  if (!conn) return;
  conn->Shutdown();
  std::unique_lock lock(impl_->mu);
  // Ended clears `current` after the last stream, and with `stopping` set no new connection
  // replaces it.
  impl_->cv.wait(lock, [&] { return impl_->current == nullptr; });
}

bool DriverClient::WaitReady(std::chrono::milliseconds timeout) {
  std::unique_lock lock(impl_->mu);
  impl_->cv.wait_for(lock, timeout, [&] { return impl_->ready || impl_->stopping; });
  return impl_->ready;
}

// Rises by one each time a connection becomes ready, so a changed value tells a caller that the
// client has reconnected.
std::uint64_t DriverClient::Generation() const {
  std::lock_guard lock(impl_->mu);
  return impl_->generation;
}

errors::Result<driver::HealthCheckResponse> DriverClient::HealthCheck(std::chrono::milliseconds timeout) {
  grpc::ClientContext ctx;
  ctx.set_deadline(std::chrono::system_clock::now() + timeout);
  driver::HealthCheckRequest req;
  req.set_service(impl_->options.identity.ServiceId);
  driver::HealthCheckResponse resp;
  auto status = impl_->stub->HealthCheck(&ctx, req, &resp);
  if (!status.ok()) return errors::Fail(errors::Error::New(StatusText(status)));
  return resp;
}

errors::Result<driver::Response> DriverClient::Event(const std::string& project, const nlohmann::json& event,
                                                     std::chrono::milliseconds timeout) {
  // The member pointer selects the RPC; the rest is shared with the other two reports.
  return impl_->Report(project, event, timeout, &driver::DriverService::Stub::Event);
}

errors::Result<driver::Response> DriverClient::CommandLog(const std::string& project, const nlohmann::json& log,
                                                          std::chrono::milliseconds timeout) {
  return impl_->Report(project, log, timeout, &driver::DriverService::Stub::CommandLog);
}

errors::Result<driver::Response> DriverClient::UpdateTableData(const std::string& project,
                                                               const nlohmann::json& update,
                                                               std::chrono::milliseconds timeout) {
  return impl_->Report(project, update, timeout, &driver::DriverService::Stub::UpdateTableData);
}

}  // namespace tavren::sdk
