// A driver-side client of driver.DriverService.
//
// DriverClient opens the six request streams with the driver's identity (four hex-encoded
// metadata entries), hands every request the service sends to the user's handler, and sends
// the answers the handler gives through its Answer handle, which may be used later, from any
// thread, in any order. When any stream ends, the client closes the other five (the service
// unregisters the whole process then), waits until all six have ended and connects again
// after a growing back-off. It also sends heartbeats and the reports Event, CommandLog and
// UpdateTableData.
//
// Threading: handlers and the health callback run on gRPC's callback threads and must not
// block; do slow work elsewhere and answer through the Answer later. Every method of
// DriverClient is safe from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver.pb.h"
#include "internal/grpc/metadata/metadata.h"
#include "service/errors/errors.h"

namespace tavren::sdk {

enum class Kind { kSchema = 0, kStart, kRun, kWriteTag, kBatchRun, kDebug };
std::string_view KindName(Kind kind);

// One request from the service.
struct Request {
  Kind kind = Kind::kSchema;
  std::string id;                       // request id to answer
  std::string table_id;                 // run, write tag, batch run
  std::vector<std::string> record_ids;  // run and write tag: one; batch run: several
  std::string serial_no;                // run, write tag, batch run
  std::string payload;                  // start: configuration; run, write tag, batch run: command; debug: data
};

namespace detail {
class AnswerSink {
 public:
  virtual ~AnswerSink() = default;
  virtual bool SendAnswer(const std::string& request_id, std::string document) = 0;
};
}  // namespace detail

// The answer to one request. Copyable; the first answer sent wins, later ones return false.
// Sending returns false when the request's stream has ended in the meantime.
class Answer {
 public:
  Answer(std::shared_ptr<detail::AnswerSink> sink, std::string request_id);
  // {"code":200,"result":result}
  bool Reply(const nlohmann::json& result) const;
  // {"code":code,"error":error}
  bool Fail(int code, std::string_view error) const;
  // Sends `document` as it is (it need not be JSON).
  bool SendRaw(std::string document) const;
  const std::string& request_id() const { return request_id_; }

 private:
  std::shared_ptr<detail::AnswerSink> sink_;
  std::string request_id_;
  std::shared_ptr<std::atomic<bool>> sent_;
};

using Handler = std::function<void(const Request&, Answer)>;

struct Options {
  std::string target;        // "host:port" of the service
  metadata::MetaData identity;
  Handler handler;           // nullptr: every request is answered {"code":501,...}
  std::vector<Kind> streams = {Kind::kSchema, Kind::kStart, Kind::kRun, Kind::kWriteTag, Kind::kBatchRun, Kind::kDebug};
  std::chrono::milliseconds heartbeat_interval{10000};  // 0: no heartbeats
  std::function<void(const driver::HealthCheckResponse&)> on_health;
  std::chrono::milliseconds backoff_initial{200};
  std::chrono::milliseconds backoff_max{10000};
  std::chrono::milliseconds close_grace{2000};  // a closing stream is cancelled after this
  int max_message_bytes = 64 << 20;
  bool own_connection = true;  // a TCP connection of its own, as a separate process would have
};

class DriverClient {
 public:
  explicit DriverClient(Options options);
  ~DriverClient();  // Stop()
  DriverClient(const DriverClient&) = delete;
  DriverClient& operator=(const DriverClient&) = delete;

  // Connects in the background (and again after every end) until Stop.
  void Start();
  // Closes the streams, stops heartbeats and reconnection, and waits for the streams to end.
  void Stop();
  // Waits until every stream of the current connection is registered by the service.
  // False on timeout, and at once when Stop has been called.
  bool WaitReady(std::chrono::milliseconds timeout);
  // Connections that became ready so far.
  std::uint64_t Generation() const;

  // Unary calls.
  errors::Result<driver::HealthCheckResponse> HealthCheck(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  errors::Result<driver::Response> Event(const std::string& project, const nlohmann::json& event,
                                         std::chrono::milliseconds timeout = std::chrono::seconds(10));
  errors::Result<driver::Response> CommandLog(const std::string& project, const nlohmann::json& log,
                                              std::chrono::milliseconds timeout = std::chrono::seconds(10));
  errors::Result<driver::Response> UpdateTableData(const std::string& project, const nlohmann::json& update,
                                                   std::chrono::milliseconds timeout = std::chrono::seconds(10));

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace tavren::sdk
