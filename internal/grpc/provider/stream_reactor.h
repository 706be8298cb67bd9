// The server side of one driver stream.
//
// Life: decode the metadata (refuse on error) → join the registry → read answers and hand
// each to the request table of the stream's kind → on any end: leave the registry, fail the
// requests sent on this stream that are still queued or awaited (their answers can no longer
// come), and finish with the status that describes the end: OK when the driver closed its
// side, CANCELLED when the call was cancelled (or timed out, or the server stops), INTERNAL
// when an answer cannot be parsed or a reaction failed. The registry holds the reactor as
// the stream's sending side.
//
// Messages travel as raw bytes and are encoded and parsed here: that is how an answer that
// cannot be parsed is told apart from the driver closing its side.
//
// Writes: a bounded queue with one outstanding write. Send only queues; the thread that
// finds the writer idle starts the write, and each completed write starts the next; a write
// with more queued behind it is buffered so that a backlog leaves in few system calls. A
// queued request whose sender has stopped waiting is dropped unwritten. Finish waits until
// no write is outstanding, so no operation is ever started on a finished call. gRPC
// operations are always started outside mu_, since their reactions may run inline.
//
// Exceptions: every reaction and task runs guarded; an exception ends the stream like any
// other end (INTERNAL), so the call is always finished and the reactor always released.
//
// Stop: the server ends every open stream at once (OpenStreams::EndAll) with UNAVAILABLE
// "server stopping"; the driver reconnects, to another replica if this one is gone. A write
// the driver does not take holds the finish until the server's stop deadline cancels the call.
//
// Lifetime: owned through shared_ptr; gRPC's reference (self_) is dropped in OnDone, the
// registry's when the stream leaves its slot or is replaced, a sender's when it returns.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>

#include "internal/grpc/metadata/metadata.h"
#include "internal/grpc/provider/open_streams.h"
#include "internal/grpc/provider/start_hooks.h"
#include "internal/model/model/driver_service.h"
#include "service/executor/executor.h"
#include "service/logger/logger.h"

namespace tavren::provider {

struct StreamOptions {
  std::size_t max_message_bytes = 16u << 20;  // the server's message size limit
  std::size_t queue_messages = 1024;          // write queue bound, in messages
  std::size_t queue_bytes = 64u << 20;        // write queue bound, in bytes
};

namespace detail {
inline std::atomic<std::size_t> live_streams{0};
}  // namespace detail

// Stream reactors alive in the process: open streams, plus ended ones gRPC has not
// released yet. Returns to its former value once streams have ended; a figure that only
// grows means leaked streams.
inline std::size_t LiveStreams() { return detail::live_streams.load(std::memory_order_relaxed); }

// The text of the error that fails requests whose stream ended before their answer came.
inline constexpr std::string_view kStreamEnded = "stream ended before the answer arrived";
// The status text of streams the stopping server ends.
inline constexpr std::string_view kServerStopping = "server stopping";

template <model::StreamKind K>
class StreamReactor final : public grpc::ServerBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer>,
                            public model::Stream<typename model::StreamTraits<K>::Request>,
                            public OpenStreams::Stream,
                            public std::enable_shared_from_this<StreamReactor<K>> {
 public:
  using Traits = model::StreamTraits<K>;
  using Request = typename Traits::Request;
  using Answer = typename Traits::Answer;
  using Reactor = grpc::ServerBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer>;

  // Creates the reactor for a new call and starts its life; it joins `open` until it is done.
  // Return it from the service method.
  static Reactor* Open(grpc::CallbackServerContext* ctx, std::shared_ptr<model::DriverService> registry,
                       std::shared_ptr<StartHooks> hooks, StreamOptions options, std::shared_ptr<OpenStreams> open) {
    std::shared_ptr<StreamReactor> r(new StreamReactor(ctx, std::move(registry), std::move(hooks), options));
    r->self_ = r;
    r->open_ = std::move(open);
    r->open_key_ = r->open_->Add(r);
    r->Guard([&] {
      if (r->open_key_ == 0) return r->EndForStop();  // the server is stopping
      r->Begin();
    });
    return r.get();
  }

  void EndForStop() override {
    Guard([&] { End(grpc::Status(grpc::StatusCode::UNAVAILABLE, std::string(kServerStopping))); });
  }

  ~StreamReactor() override { detail::live_streams.fetch_sub(1, std::memory_order_relaxed); }

  errors::Error Send(const Request& request) override {
    const std::size_t size = request.ByteSizeLong();
    if (size > options_.max_message_bytes)
      return errors::Newf("trying to send message larger than max ({} vs. {})", size, options_.max_message_bytes);
    Outgoing out{request.request(), {}, size};
    bool own = false;
    if (auto st = grpc::SerializationTraits<Request>::Serialize(request, &out.bytes, &own); !st.ok())
      return errors::Newf("cannot encode the request: {}", st.error_message());
    const grpc::ByteBuffer* next = nullptr;
    {
      std::lock_guard lock(mu_);
      if (closing_) return errors::Error::New("stream closed");
      if (queue_.size() >= options_.queue_messages || queued_bytes_ + size > options_.queue_bytes)
        return errors::Error::New("send queue of the stream is full");
      queue_.push_back(std::move(out));
      queued_bytes_ += size;
      if (!writing_) {
        writing_ = true;
        next = &queue_.front().bytes;  // this request itself: its sender is waiting
      }
    }
    if (next) this->StartWrite(next);
    return {};
  }

  std::size_t Queued() const override {
    std::lock_guard lock(mu_);
    return queue_.size();
  }

  void OnSendInitialMetadataDone(bool ok) override {
    Guard([&] { WriterDone(false, ok); });
  }
  void OnWriteDone(bool ok) override {
    Guard([&] { WriterDone(true, ok); });
  }

  void OnReadDone(bool ok) override {
    Guard([&] {
      if (!ok) {
        End(ReadEndStatus());
        return;
      }
      Answer answer;
      if (!grpc::SerializationTraits<Answer>::Deserialize(&in_, &answer).ok()) {
        End(grpc::Status(grpc::StatusCode::INTERNAL,
                         fmt::format("cannot parse the answer as {}", answer.GetTypeName())));
        return;
      }
      table_->Result(std::move(answer));
      this->StartRead(&in_);
    });
  }

  void OnDone() override {
    // The Service may still hold this stream in its slot: drop the way back to it.
    {
      std::lock_guard lock(mu_);
      service_.reset();
      table_ = nullptr;
    }
    if (open_key_ != 0) open_->Remove(open_key_);
    auto self = std::move(self_);  // may destroy this when the scope ends
  }

 private:
  struct Outgoing {
    std::string id;  // request id, to see whether its sender still waits
    grpc::ByteBuffer bytes;
    std::size_t size;
  };

  StreamReactor(grpc::CallbackServerContext* ctx, std::shared_ptr<model::DriverService> registry,
                std::shared_ptr<StartHooks> hooks, StreamOptions options)
      : ctx_(ctx), registry_(std::move(registry)), hooks_(std::move(hooks)), options_(options) {
    detail::live_streams.fetch_add(1, std::memory_order_relaxed);
  }

  // Runs `f`; an exception ends the stream with INTERNAL.
  template <class F>
  void Guard(F&& f) noexcept {
    std::string what;
    try {
      f();
      return;
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
      what = "unknown exception";
    }
    logger::Errorf("{} stream {} failed: {}", Traits::kName, session_.Meta.ServiceId, what);
    End(grpc::Status(grpc::StatusCode::INTERNAL, what));
  }

  // Runs a start hook (on the shared executor); an exception from it is logged.
  template <class F>
  static void RunHook(std::string_view name, const std::string& service_id, F&& f) noexcept {
    try {
      f();
    } catch (const std::exception& e) {
      logger::Errorf("start stream {} hook {} failed: {}", service_id, name, e.what());
    } catch (...) {
      logger::Errorf("start stream {} hook {} failed", service_id, name);
    }
  }

  void Begin() {
    auto md = metadata::FromClientMetadata(ctx_->client_metadata());
    if (!md) {
      End(md.error());
      return;
    }
    session_.Meta = std::move(*md);
    logger::Debugf("{} stream连接信息: {}", Traits::kName, session_.Meta);
    if constexpr (K == model::StreamKind::kStart) {
      // The instance check may block: run it off the gRPC thread.
      Executor::Shared().Post([self = this->shared_from_this()] {
        bool registered = false;
        self->Guard([&] {
          if (auto err = self->hooks_->OnConnect(Context::Background(), self->session_)) {
            self->End(grpc::Status(grpc::StatusCode::UNKNOWN, err.Text()));
            return;
          }
          registered = self->Register();
        });
        if (registered)
          RunHook("OnRegistered", self->session_.Meta.ServiceId, [&] { self->hooks_->OnRegistered(self->session_); });
      });
    } else {
      Register();
    }
  }

  // Joins the registry and starts reading; false when the stream has already ended (the
  // stopping server ends streams that may not have joined yet), which leaves it out.
  bool Register() {
    {
      std::lock_guard lock(mu_);
      if (end_status_) return false;
    }
    auto joined = registry_->template Join<K>(session_.Meta, this->shared_from_this());
    // Initial metadata tells the driver that the stream is registered; when a request is
    // already being written, that write carries it.
    bool send_metadata = false, ended = false;
    {
      std::lock_guard lock(mu_);
      service_ = joined.service;
      generation_ = joined.generation;
      table_ = &service_->template Table<K>();
      ended = end_status_.has_value();  // ended while joining: End did not see it registered
      registered_ = !ended;
      if (!writing_ && !closing_) writing_ = send_metadata = true;
    }
    if (ended) {
      registry_->Leave(session_.Meta.ServiceId, joined.service.get(), joined.generation);
      return false;
    }
    if (send_metadata) this->StartSendInitialMetadata();
    this->StartRead(&in_);
    return true;
  }

  // How the read side ended. A read that fails on a call that is not cancelled is the
  // driver closing its sending side. A cancelled call (the driver cancelled or went away,
  // its deadline passed, the server stops) is past hearing the status: it is finished for
  // the record.
  grpc::Status ReadEndStatus() const {
    if (!ctx_->IsCancelled()) return grpc::Status::OK;
    return grpc::Status(grpc::StatusCode::CANCELLED, "stream cancelled");
  }

  // A write (pop = true) or the initial metadata completed.
  void WriterDone(bool pop, bool ok) {
    {
      std::lock_guard lock(mu_);
      if (pop) PopFront();
      if (!ok) closing_ = true;  // the call is broken; the read side ends too
    }
    WriteNext();
  }

  // Run by the writer (writing_ is set): starts the next write whose sender still waits,
  // or retires; finishes the call when the stream has ended meanwhile.
  //
  // A write with a waited-for request queued behind it is buffered (buffer hint): gRPC then
  // sends a backlog in few system calls instead of one each. A buffered write is always
  // followed by another: when every request behind it was given up meanwhile, the last one
  // is still written (unbuffered) so that the buffered request leaves.
  void WriteNext() {
    for (;;) {
      const Outgoing* next = nullptr;
      bool last = false, more_unchecked = false;
      model::TableOf<K>* table = nullptr;
      std::optional<grpc::Status> finish;
      {
        std::lock_guard lock(mu_);
        if (closing_) {
          queue_.clear();
          queued_bytes_ = 0;
          writing_ = false;
          if (end_status_ && !finished_) {
            finished_ = true;
            finish = end_status_;
          }
        } else if (queue_.empty()) {
          writing_ = false;
        } else {
          next = &queue_.front();  // stays in place: only the writer pops
          last = queue_.size() == 1;
          table = table_;
          // The ids behind it, to see (outside mu_) whether one is still waited for.
          const std::size_t n = std::min(queue_.size() - 1, kLookBehind);
          behind_.resize(n);
          auto it = std::next(queue_.begin());
          for (std::size_t i = 0; i < n; ++i, ++it) behind_[i] = it->id;
          more_unchecked = queue_.size() - 1 > kLookBehind;
        }
      }
      if (finish) this->Finish(*finish);
      if (!next) return;
      if ((buffered_ && last) || !table || table->Pending(next->id)) {
        bool more = more_unchecked;
        for (std::size_t i = 0; !more && i < behind_.size(); ++i) more = !table || table->Pending(behind_[i]);
        buffered_ = more;
        this->StartWrite(&next->bytes, more ? grpc::WriteOptions().set_buffer_hint() : grpc::WriteOptions());
        return;
      }
      // Its sender has given up: the driver never sees it.
      std::lock_guard lock(mu_);
      PopFront();
    }
  }

  void PopFront() {
    queued_bytes_ -= queue_.front().size;
    queue_.pop_front();
  }

  // Ends the stream; only the first end counts. No more sends are accepted; a registered
  // stream leaves the registry and fails the requests sent on it; the call finishes with
  // `status` once no write is outstanding. Left before finishing, so a driver that has seen
  // its stream end knows it is unregistered.
  void End(grpc::Status status) noexcept {
    bool registered = false, finish = false;
    std::shared_ptr<model::Service> service;
    model::TableOf<K>* table = nullptr;
    {
      std::lock_guard lock(mu_);
      if (end_status_) return;
      end_status_ = status;
      closing_ = true;
      registered = registered_;
      service = service_;
      table = table_;
      if (!writing_ && !finished_) finish = finished_ = true;
    }
    if (registered) {
      const std::string& id = session_.Meta.ServiceId;
      try {
        logger::Debugf("清空{} {} 缓存流", Traits::kName, id);
        registry_->Leave(id, service.get(), generation_);
        table->FailSentOn(static_cast<const model::StreamOf<K>*>(this), errors::Error::New(std::string(kStreamEnded)));
        if constexpr (K == model::StreamKind::kStart) {
          Executor::Shared().Post([hooks = hooks_, session = session_] {
            RunHook("OnEnd", session.Meta.ServiceId, [&] { hooks->OnEnd(session); });
          });
        }
      } catch (const std::exception& e) {
        logger::Errorf("{} stream {} did not end cleanly: {}", Traits::kName, id, e.what());
      }
    }
    if (finish) this->Finish(std::move(status));
  }

  grpc::CallbackServerContext* const ctx_;
  const std::shared_ptr<model::DriverService> registry_;
  const std::shared_ptr<StartHooks> hooks_;
  const StreamOptions options_;
  std::shared_ptr<StreamReactor> self_;  // gRPC's reference, dropped in OnDone
  std::shared_ptr<OpenStreams> open_;    // set in Open, read-only afterwards
  std::uint64_t open_key_ = 0;           // its key in open_; 0: not in it

  StartSession session_;  // written before registration, read-only afterwards
  grpc::ByteBuffer in_;   // used only by the read chain
  // Used only by the writer: its latest write was buffered, and scratch for the ids behind.
  static constexpr std::size_t kLookBehind = 8;
  bool buffered_ = false;
  std::vector<std::string> behind_;

  mutable std::mutex mu_;
  std::shared_ptr<model::Service> service_;  // guarded by mu_: the Service joined; kept after leaving
  model::TableOf<K>* table_ = nullptr;       // guarded by mu_: its table of kind K
  std::uint64_t generation_ = 0;             // guarded by mu_ until registered_, read-only after
  bool registered_ = false;                  // guarded by mu_
  // Guarded by mu_; front is being written. A list: an idle stream's empty queue takes no
  // memory (a deque allocates its first block up front, ~0.5 KiB per stream).
  std::list<Outgoing> queue_;
  std::size_t queued_bytes_ = 0;             // guarded by mu_
  bool writing_ = false;    // guarded by mu_: a write or the initial metadata is outstanding
  bool closing_ = false;    // guarded by mu_: no more sends are accepted
  std::optional<grpc::Status> end_status_;  // guarded by mu_: set by the first end
  bool finished_ = false;   // guarded by mu_: Finish has been called
};

}  // namespace tavren::provider
