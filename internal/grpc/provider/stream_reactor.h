// The server side of one driver stream.
//
// Life: decode the metadata (refuse on error) → register in the registry → read answers and
// hand each to the request table of the stream's kind → on any end, remove the process from
// the registry and finish. The registry holds the reactor as the stream's sending side.
//
// Writes: a bounded queue with one outstanding write. Send only queues; the thread that
// finds the writer idle starts the write, and each completed write starts the next. Finish
// waits until no write is outstanding, so no operation is ever started on a finished call.
// gRPC operations are always started outside mu_, since their reactions may run inline.
//
// Lifetime: owned through shared_ptr; gRPC's reference (self_) is dropped in OnDone, the
// registry's when the entry is removed or the slot replaced, a sender's when it returns.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>

#include "internal/grpc/metadata/metadata.h"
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

template <model::StreamKind K>
class StreamReactor final : public grpc::ServerBidiReactor<typename model::StreamTraits<K>::Answer,
                                                           typename model::StreamTraits<K>::Request>,
                            public model::Stream<typename model::StreamTraits<K>::Request>,
                            public std::enable_shared_from_this<StreamReactor<K>> {
 public:
  using Traits = model::StreamTraits<K>;
  using Request = typename Traits::Request;
  using Answer = typename Traits::Answer;

  // Creates the reactor for a new call and starts its life. Return it from the service method.
  static grpc::ServerBidiReactor<Answer, Request>* Open(grpc::CallbackServerContext* ctx,
                                                        std::shared_ptr<model::DriverService> registry,
                                                        std::shared_ptr<StartHooks> hooks, StreamOptions options) {
    std::shared_ptr<StreamReactor> r(new StreamReactor(ctx, std::move(registry), std::move(hooks), options));
    r->self_ = r;
    r->Begin();
    return r.get();
  }

  errors::Error Send(const Request& request) override {
    const std::size_t size = request.ByteSizeLong();
    if (size > options_.max_message_bytes)
      return errors::Newf("trying to send message larger than max ({} vs. {})", size, options_.max_message_bytes);
    const Request* next = nullptr;
    {
      std::lock_guard lock(mu_);
      if (closing_) return errors::Error::New("stream closed");
      if (queue_.size() >= options_.queue_messages || queued_bytes_ + size > options_.queue_bytes)
        return errors::Error::New("send queue of the stream is full");
      queue_.emplace_back(request, size);
      queued_bytes_ += size;
      if (!writing_) {
        writing_ = true;
        next = &queue_.front().first;
      }
    }
    if (next) this->StartWrite(next);
    return {};
  }

  void OnSendInitialMetadataDone(bool ok) override { WriterDone(false, ok); }
  void OnWriteDone(bool ok) override { WriterDone(true, ok); }

  void OnReadDone(bool ok) override {
    if (!ok) {
      End();
      return;
    }
    table_->Result(std::move(in_));
    in_ = Answer();
    this->StartRead(&in_);
  }

  void OnDone() override {
    // The Service may still hold this stream in its slot: drop the way back to it.
    service_.reset();
    auto self = std::move(self_);  // may destroy this when the scope ends
  }

 private:
  StreamReactor(grpc::CallbackServerContext* ctx, std::shared_ptr<model::DriverService> registry,
                std::shared_ptr<StartHooks> hooks, StreamOptions options)
      : ctx_(ctx), registry_(std::move(registry)), hooks_(std::move(hooks)), options_(options) {}

  void Begin() {
    auto md = metadata::FromClientMetadata(ctx_->client_metadata());
    if (!md) {
      FinishOnce(md.error());
      return;
    }
    session_.Meta = std::move(*md);
    logger::Debugf("{} stream连接信息: {}", Traits::kName, session_.Meta);
    if constexpr (K == model::StreamKind::kStart) {
      // The instance check may block: run it off the gRPC thread.
      Executor::Shared().Post([self = this->shared_from_this()] {
        if (auto err = self->hooks_->OnConnect(Context::Background(), self->session_)) {
          self->FinishOnce(grpc::Status(grpc::StatusCode::UNKNOWN, err.Text()));
          return;
        }
        self->Register();
        self->hooks_->OnRegistered(self->session_);
      });
    } else {
      Register();
    }
  }

  void Register() {
    service_ = registry_->template Add<K>(session_.Meta, this->shared_from_this());
    table_ = &service_->template Table<K>();
    // Initial metadata tells the driver that the stream is registered; when a request is
    // already being written, that write carries it.
    bool send_metadata = false;
    {
      std::lock_guard lock(mu_);
      if (!writing_ && !closing_) writing_ = send_metadata = true;
    }
    if (send_metadata) this->StartSendInitialMetadata();
    this->StartRead(&in_);
  }

  // A write (pop = true) or the initial metadata completed: start the next write, or finish
  // when the read side has ended.
  void WriterDone(bool pop, bool ok) {
    const Request* next = nullptr;
    bool finish = false;
    {
      std::lock_guard lock(mu_);
      if (pop) {
        queued_bytes_ -= queue_.front().second;
        queue_.pop_front();
      }
      if (!ok) closing_ = true;
      if (closing_) {
        queue_.clear();
        queued_bytes_ = 0;
        writing_ = false;
        finish = read_ended_ && !finished_;
        finished_ = finished_ || finish;
      } else if (!queue_.empty()) {
        next = &queue_.front().first;
      } else {
        writing_ = false;
      }
    }
    if (next) this->StartWrite(next);
    if (finish) this->Finish(grpc::Status::OK);
  }

  // The read side ended (the driver closed its side, went away, or the server stops).
  void End() {
    const std::string& id = session_.Meta.ServiceId;
    logger::Debugf("清空{} {} 缓存流", Traits::kName, id);
    // Removed before finishing, so a driver that has seen its stream end is no longer
    // registered through it.
    registry_->template DeleteServiceOf<K>(id, this);
    if constexpr (K == model::StreamKind::kStart) {
      Executor::Shared().Post([hooks = hooks_, session = session_] { hooks->OnEnd(session); });
    }
    bool finish = false;
    {
      std::lock_guard lock(mu_);
      closing_ = read_ended_ = true;
      if (!writing_ && !finished_) finish = finished_ = true;
    }
    if (finish) this->Finish(grpc::Status::OK);
  }

  void FinishOnce(const grpc::Status& status) {
    {
      std::lock_guard lock(mu_);
      closing_ = true;
      if (finished_) return;
      finished_ = true;
    }
    this->Finish(status);
  }

  grpc::CallbackServerContext* const ctx_;
  const std::shared_ptr<model::DriverService> registry_;
  const std::shared_ptr<StartHooks> hooks_;
  const StreamOptions options_;
  std::shared_ptr<StreamReactor> self_;  // gRPC's reference, dropped in OnDone

  StartSession session_;                    // written before registration, read-only afterwards
  std::shared_ptr<model::Service> service_;  // the Service registered with; kept after removal
  typename model::TableOf<K>* table_ = nullptr;
  Answer in_;  // used only by the read chain

  std::mutex mu_;
  std::deque<std::pair<Request, std::size_t>> queue_;  // guarded by mu_; front is being written
  std::size_t queued_bytes_ = 0;                       // guarded by mu_
  bool writing_ = false;     // guarded by mu_: a write or the initial metadata is outstanding
  bool closing_ = false;     // guarded by mu_: no more sends are accepted
  bool read_ended_ = false;  // guarded by mu_
  bool finished_ = false;    // guarded by mu_: Finish has been called
};

}  // namespace tavren::provider
