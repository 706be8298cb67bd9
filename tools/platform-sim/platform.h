// The platform simulator's services: the core, spm, flow and flow-engine gRPC services over
// an in-memory data set loaded from a JSON fixture.
//
// Every call except the two token methods must carry "authorization" with an unexpired token
// issued by a simulator with the same secret key; others are refused with UNAUTHENTICATED.
// Every call (token methods included) is recorded. Failures of the data services answer
// `status` false with `info` and `detail`, like the platform does.
//
// Thread safety: the services are called concurrently by the gRPC server; one lock guards
// the data set.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <grpcpp/grpcpp.h>
#include <nlohmann/json.hpp>

#include "service/errors/errors.h"
#include "tools/simcommon/recorder.h"

namespace tavren::sim {

struct PlatformOptions {
  std::string ak;  // required access key pair of token requests; empty: any pair is accepted
  std::string sk;
  std::int64_t token_lifetime = 3600;  // seconds
};

class Platform {
 public:
  // Reads the fixture: {"tables", "records", "users", "depts", "systemVariables", "flows",
  // "groups", "answers"} (see tools.md).
  static errors::Result<std::unique_ptr<Platform>> Load(const std::string& fixture_path, PlatformOptions options);
  ~Platform();

  // Adds every simulated service (and the call read-out) to the server being built.
  void Register(grpc::ServerBuilder& builder);

  Recorder& recorder() { return recorder_; }

  // The answer to one call of the data services. `request` is the request as JSON with
  // bytes fields decoded (raw text when not JSON); the result is a filled api::Response
  // as JSON fields: status, code, info, detail, result (raw bytes).
  struct Answer {
    bool status = true;
    int code = 200;
    std::string info;
    std::string detail;
    std::string result;
    std::int64_t count = 0;
    // A canned transport failure: the call ends with this status instead of an answer.
    int rpc_code = 0;
    std::string rpc_message;
  };
  Answer Handle(const std::string& method, const nlohmann::json& request, const std::string& project);

  // A flow start (engine.EngineService/Run as JSON): recorded in the start log and answered
  // with a new job id. Fails when the variables are not an object, the configuration is not
  // JSON, or a fixture answer for the method (and "flow": the element's id, "project")
  // refuses it with its "info".
  errors::Result<std::string> StartFlow(const nlohmann::json& request);
  // The recorded starts, only those of `project` when given: a JSON array of {"seq",
  // "project", "flow", "config", "element", "variables", "startTimestamp", "job"}.
  nlohmann::json Starts(const std::string& project);
  void ResetStarts();

  // Checks the token of a call and records it; an admitted call of a held method then waits
  // until the method is released or the call is cancelled. OK, or UNAUTHENTICATED.
  grpc::Status Admit(grpc::ServerContext* ctx, const std::string& method, const nlohmann::json& request,
                     bool needs_token);

  // Holding: calls of a held method wait (see Admit) until Release.
  void Hold(const std::string& method);
  void Release(const std::string& method);
  // The calls of `method` held now, once there are `count` or `timeout` has passed.
  int AwaitHeld(const std::string& method, int count, std::chrono::milliseconds timeout);

 private:
  Platform() = default;
  Answer IssueToken(const nlohmann::json& request);
  std::string Mac(const std::string& payload) const;
  bool TokenValid(const std::string& token) const;
  void WaitWhileHeld(grpc::ServerContext* ctx, const std::string& method);

  PlatformOptions options_;
  Recorder recorder_;
  std::mutex mu_;
  nlohmann::json data_;                              // guarded by mu_
  nlohmann::json starts_ = nlohmann::json::array();  // guarded by mu_
  std::vector<std::unique_ptr<grpc::Service>> services_;
  std::mutex hold_mu_;
  std::condition_variable hold_cv_;
  std::set<std::string> holding_;   // guarded by hold_mu_: the held methods
  std::map<std::string, int> held_;  // guarded by hold_mu_: calls waiting, by method
};

// The JSON form of a request: scalar fields as they are, bytes fields decoded as JSON
// (kept as text when they are not JSON).
nlohmann::json RequestJson(const google::protobuf::Message& message);

// Whether `record` matches a query option's `filter`: equality, a list of accepted values,
// and the operators $eq, $ne, $in, $nin, $gt, $gte, $lt, $lte, $exists, $and, $or.
bool MatchFilter(const nlohmann::json& record, const nlohmann::json& filter);
// Applies filter, projection, skip and limit of a query option to a list; `count` gets the
// number of matches before paging.
nlohmann::json ApplyQuery(const nlohmann::json& list, const nlohmann::json& query, std::int64_t* count);

}  // namespace tavren::sim
