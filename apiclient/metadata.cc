/*
 * Translates between gRPC call metadata and the service's own types: an incoming call becomes a
 * MetaData, and a map plus a Context becomes the client context of an outgoing call.
 */
#include "apiclient/metadata.h"

#include <chrono>

namespace tavren::apiclient {

void to_json(nlohmann::json& j, const MetaData& m) {
  j = nlohmann::json{{"projectId", m.ProjectId}, {"token", m.Token}};
}

errors::Result<MetaData> GetMetaData(const grpc::ServerContextBase* call) {
  if (call == nullptr) return errors::Fail(errors::Error::New("无法获取元数据"));
  const auto& md = call->client_metadata();
  auto first = [&md](std::string_view key) -> std::string {
    auto it = md.find(grpc::string_ref(key.data(), key.size()));
    // Copied by length, since a string_ref only points into the call's memory and need not end in
    // a null.
    return it == md.end() ? std::string() : std::string(it->second.data(), it->second.size());
  };
  return MetaData{first(kProjectKey), first("authorization")};
}

std::unique_ptr<grpc::ClientContext> GetGrpcContext(const Context& ctx,
                                                    const std::map<std::string, std::string>& metadata) {
  auto cc = std::make_unique<grpc::ClientContext>();
  for (const auto& [key, value] : metadata) cc->AddMetadata(key, value);
  if (auto d = ctx.Deadline()) {
    // The two clocks may differ, so the remaining time is carried over: 5 seconds left becomes
    // system time plus 5 seconds.
    cc->set_deadline(std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                            *d - Context::Clock::now()));
  }
  return cc;
}

}  // namespace tavren::apiclient
