/*
 * Connects the flow engine to the platform through two clients: one handles flows, records and
 * tables, the other starts runs. The methods forward their arguments and report just an error;
 * what is read goes to the decoder the caller hands in.
 */
#include "internal/flow_platform.h"

namespace tavren::internal {

flow::Platform FlowPlatform::Over(std::shared_ptr<apiclient::DataAquisitionClient> cache_cli,
                                  std::shared_ptr<apiclient::Client> client) {
  auto adapter = std::make_shared<FlowPlatform>(std::move(cache_cli), std::move(client));
  // One object fills all three roles, so the three pointers share it and it lives until the last
  // of them is dropped.
  return flow::Platform{.Flows = adapter, .Data = adapter, .Engine = adapter};
}

errors::Error FlowPlatform::QueryFlows(const Context& ctx, const std::string& project, const nlohmann::json& query,
                                       const flow::Decoder& result) {
  auto count = cache_cli_->Query(ctx, "flow", project, query, result);
  // An empty error means success. The count is dropped, so a count of zero is a success like any
  // other.
  return count ? errors::Error{} : count.error();
}

errors::Error FlowPlatform::UpdateFlow(const Context& ctx, const std::string& project, const std::string& id,
                                       const nlohmann::json& data) {
  return cache_cli_->Update(ctx, "flow", project, id, data, {});
}

errors::Error FlowPlatform::GetRecord(const Context& ctx, const std::string& project, const std::string& table,
                                      const std::string& id, const flow::Decoder& result) {
  return cache_cli_->GetData(ctx, project, table, id, result);
}

errors::Error FlowPlatform::QueryRecords(const Context& ctx, const std::string& project, const std::string& table,
                                         const nlohmann::json& query, const flow::Decoder& result) {
  return cache_cli_->QueryData(ctx, project, table, query, result);
}

errors::Error FlowPlatform::GetTable(const Context& ctx, const std::string& project, const std::string& table,
                                     const flow::Decoder& result) {
  // A table's definition is read as an entry of the "table" collection, with the table in the
  // place of the entry's id; its rows go through GetData and QueryData instead.
  return cache_cli_->Get(ctx, "table", project, table, result);
}

errors::Error FlowPlatform::Run(const Context& ctx, const std::string& project, const std::string& config,
                                const std::string& element, const nlohmann::json& variables) {
  // The value of a successful run is dropped; callers learn only whether the call failed.
  auto run = client_->Run(ctx, project, config, element, variables);
  return run ? errors::Error{} : run.error();
}

}  // namespace tavren::internal
