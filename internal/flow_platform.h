// Flow triggering's view of the platform (service/flow/platform.h) over the platform
// client: flows, records and tables through DataAquisitionClient, whose error texts
// ("调用流程grpc错误,...") flow triggering's own messages wrap, and flow starts through the
// client's `Run`.
//
// Thread safety: as the clients it wraps; shared by every task.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "apiclient/client.h"
#include "apiclient/data_aquisition.h"
#include "service/flow/platform.h"

namespace tavren::internal {

class FlowPlatform final : public flow::FlowStore, public flow::PlatformData, public flow::FlowEngine {
 public:
  FlowPlatform(std::shared_ptr<apiclient::DataAquisitionClient> cache_cli, std::shared_ptr<apiclient::Client> client)
      : cache_cli_(std::move(cache_cli)), client_(std::move(client)) {}

  // The three interfaces of flow triggering, all served by one adapter.
  static flow::Platform Over(std::shared_ptr<apiclient::DataAquisitionClient> cache_cli,
                             std::shared_ptr<apiclient::Client> client);

  errors::Error QueryFlows(const Context& ctx, const std::string& project, const nlohmann::json& query,
                           const flow::Decoder& result) override;
  errors::Error UpdateFlow(const Context& ctx, const std::string& project, const std::string& id,
                           const nlohmann::json& data) override;
  errors::Error GetRecord(const Context& ctx, const std::string& project, const std::string& table,
                          const std::string& id, const flow::Decoder& result) override;
  errors::Error QueryRecords(const Context& ctx, const std::string& project, const std::string& table,
                             const nlohmann::json& query, const flow::Decoder& result) override;
  errors::Error GetTable(const Context& ctx, const std::string& project, const std::string& table,
                         const flow::Decoder& result) override;
  errors::Error Run(const Context& ctx, const std::string& project, const std::string& config,
                    const std::string& element, const nlohmann::json& variables) override;

 private:
  const std::shared_ptr<apiclient::DataAquisitionClient> cache_cli_;
  const std::shared_ptr<apiclient::Client> client_;
};

}  // namespace tavren::internal
