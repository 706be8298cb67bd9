// DataAquisitionClient: generic platform reads and writes that take the kind of document by
// name, over the platform client. Flow triggering reads through it (internal/flow_platform.h).
//
// Kinds: Get "table", "user", "dept", "systemVariable"; Query and Update "flow". A kind not
// listed does nothing and reports no error (Query: a count of 0).
//
// Thread safety: as the platform client it wraps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "apiclient/client.h"

namespace tavren::apiclient {

class DataAquisitionClient {
 public:
  explicit DataAquisitionClient(std::shared_ptr<Client> client) : client_(std::move(client)) {}

  [[nodiscard]] errors::Error Get(const Context& ctx, const std::string& kind, const std::string& project,
                                  const std::string& id, const Decoder& result);
  [[nodiscard]] errors::Error GetData(const Context& ctx, const std::string& project, const std::string& table,
                                      const std::string& id, const Decoder& result);
  [[nodiscard]] errors::Result<std::int64_t> Query(const Context& ctx, const std::string& kind,
                                                   const std::string& project, const nlohmann::json& query,
                                                   const Decoder& result);
  [[nodiscard]] errors::Error QueryData(const Context& ctx, const std::string& project, const std::string& table,
                                        const nlohmann::json& query, const Decoder& result);
  [[nodiscard]] errors::Error Update(const Context& ctx, const std::string& kind, const std::string& project,
                                     const std::string& id, const nlohmann::json& data, const Decoder& result);

 private:
  std::shared_ptr<Client> client_;
};

}  // namespace tavren::apiclient
