// Call metadata of platform-style gRPC calls.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <grpcpp/grpcpp.h>
#include <nlohmann/json.hpp>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::apiclient {

// The metadata key that names the project of a call.
inline constexpr std::string_view kProjectKey = "x-request-project";

// What a platform-style call says about itself.
struct MetaData {
  std::string ProjectId;  // "x-request-project"
  std::string Token;      // "authorization"
};
void to_json(nlohmann::json& j, const MetaData& m);

// Reads the incoming metadata of a call; the first value of each key is taken and a missing
// key leaves the field empty. Without a call (null context) fails with "无法获取元数据".
errors::Result<MetaData> GetMetaData(const grpc::ServerContextBase* call);

// A client context whose outgoing metadata is exactly `metadata`, with the deadline of `ctx`
// when it has one.
std::unique_ptr<grpc::ClientContext> GetGrpcContext(const Context& ctx,
                                                    const std::map<std::string, std::string>& metadata);

}  // namespace tavren::apiclient
