// The six request streams a driver process keeps open, and the messages each carries.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "driver.pb.h"
#include "service/errors/errors.h"

namespace tavren::model {

// In slot order.
enum class StreamKind : std::size_t { kSchema = 0, kStart, kRun, kWriteTag, kBatchRun, kDebug };
inline constexpr std::size_t kStreamKinds = 6;

template <StreamKind K>
struct StreamTraits;

// Request: what the service writes down the stream. Answer: what the driver writes up.
// Name: the stream's name in log lines.
template <>
struct StreamTraits<StreamKind::kSchema> {
  using Request = driver::SchemaRequest;
  using Answer = driver::SchemaResult;
  static constexpr std::string_view kName = "schema";
};
template <>
struct StreamTraits<StreamKind::kStart> {
  using Request = driver::StartRequest;
  using Answer = driver::StartResult;
  static constexpr std::string_view kName = "start";
};
template <>
struct StreamTraits<StreamKind::kRun> {
  using Request = driver::RunRequest;
  using Answer = driver::RunResult;
  static constexpr std::string_view kName = "run";
};
template <>
struct StreamTraits<StreamKind::kWriteTag> {
  using Request = driver::RunRequest;
  using Answer = driver::RunResult;
  static constexpr std::string_view kName = "writeTag";
};
template <>
struct StreamTraits<StreamKind::kBatchRun> {
  using Request = driver::BatchRunRequest;
  using Answer = driver::BatchRunResult;
  static constexpr std::string_view kName = "batchRun";
};
template <>
struct StreamTraits<StreamKind::kDebug> {
  using Request = driver::Debug;
  using Answer = driver::Debug;
  static constexpr std::string_view kName = "debug";
};

// The stream names of the kinds, in slot order.
inline constexpr std::array<std::string_view, kStreamKinds> kStreamNames{
    StreamTraits<StreamKind::kSchema>::kName,   StreamTraits<StreamKind::kStart>::kName,
    StreamTraits<StreamKind::kRun>::kName,      StreamTraits<StreamKind::kWriteTag>::kName,
    StreamTraits<StreamKind::kBatchRun>::kName, StreamTraits<StreamKind::kDebug>::kName};

// The sending side of one open server-side stream, as the registry holds it.
// Thread safety: Send may be called from any thread; sends on one stream are serialised.
template <class Request>
class Stream {
 public:
  virtual ~Stream() = default;
  // Queues `request` for writing and returns without waiting for the write. Fails when
  // the stream has ended, its write queue is full, or the message exceeds the size limit.
  virtual errors::Error Send(const Request& request) = 0;
  // Requests queued and not yet written.
  virtual std::size_t Queued() const { return 0; }
};

}  // namespace tavren::model
