// The identity a driver process sends when it opens one of its streams: four gRPC
// metadata entries whose values are hex-encoded UTF-8 texts.
//
// Thread safety: the functions are pure.
#pragma once

#include <expected>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <grpcpp/grpcpp.h>

namespace tavren::metadata {

// Metadata keys, as sent by drivers. Keys are matched without regard to letter case.
inline constexpr std::string_view kProjectId = "projectId";
inline constexpr std::string_view kDriverId = "driverId";
inline constexpr std::string_view kDriverName = "driverName";
inline constexpr std::string_view kServiceId = "serviceId";

struct MetaData {
  std::string ProjectId;
  std::string DriverId;    // driver type
  std::string DriverName;
  std::string ServiceId;   // driver instance id; the key of the process in the registry
  friend bool operator==(const MetaData&, const MetaData&) = default;
};

using ClientMetadata = std::multimap<grpc::string_ref, grpc::string_ref>;

// Reads and decodes the four entries. The checks run in this order, each with its own
// status: no metadata at all (DATA_LOSS), projectId, driverId, serviceId, driverName absent
// (NOT_FOUND), then hex decoding of project id, service id, driver id, driver name
// (UNAVAILABLE, the message carrying the decoding error). Only the first value of a key is
// read; an empty value decodes to empty text.
std::expected<MetaData, grpc::Status> FromClientMetadata(const ClientMetadata& md);

// Hex decoding of one value; the error text on failure.
std::expected<std::string, std::string> DecodeHex(std::string_view text);
// Lowercase hex encoding, the form drivers send.
std::string EncodeHex(std::string_view text);

// Adds the four entries to an outgoing call (the driver side).
void AddToContext(grpc::ClientContext& ctx, const MetaData& md);

}  // namespace tavren::metadata

// Prints the record with its field names: {ProjectId:p DriverId:d DriverName:n ServiceId:s}.
template <>
struct fmt::formatter<tavren::metadata::MetaData> : fmt::formatter<std::string_view> {
  auto format(const tavren::metadata::MetaData& m, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "{{ProjectId:{} DriverId:{} DriverName:{} ServiceId:{}}}", m.ProjectId,
                          m.DriverId, m.DriverName, m.ServiceId);
  }
};
