/*
 * Carries a driver's identity through gRPC metadata: AddToContext hex-encodes four texts onto an
 * outgoing call, and FromClientMetadata finds and decodes them on the receiving side. Reading goes
 * in two passes, first finding all four entries and then decoding them, so a missing entry is
 * reported before a malformed one. Hex keeps the values within the printable ASCII that plain
 * metadata entries allow, whatever bytes an id holds.
 */
#include "internal/grpc/metadata/metadata.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include <boost/algorithm/hex.hpp>

namespace tavren::metadata {

namespace {

// The length test comes first because std::equal reads as many characters from `want` as `key`
// has. The casts keep bytes above 0x7f from reaching std::tolower as negative values, which is
// undefined behaviour.
bool SameKey(grpc::string_ref key, std::string_view want) {
  return key.size() == want.size() &&
         std::equal(key.begin(), key.end(), want.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// The first value of `key`; nullopt when the key is absent.
std::optional<std::string_view> First(const ClientMetadata& md, std::string_view key) {
  // A scan instead of md.find: the map compares keys byte by byte, so looking up projectId would
  // miss projectid. The returned view points into `md` and must not outlive it.
  for (const auto& [k, v] : md) {
    if (SameKey(k, key)) return std::string_view(v.data(), v.size());
  }
  return std::nullopt;
}

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::expected<std::string, std::string> DecodeHex(std::string_view text) {
  std::string out;
  // non_hex_input derives from hex_decode_error, so it must be caught first; the second handler is
  // left with odd lengths. Decoding runs left to right: "abz" reports the z, "abc" the odd length.
  try {
    boost::algorithm::unhex(text.begin(), text.end(), std::back_inserter(out));
  } catch (const boost::algorithm::non_hex_input&) {
    auto bad = std::find_if_not(text.begin(), text.end(), IsHexDigit);
    unsigned char c = bad == text.end() ? 0 : static_cast<unsigned char>(*bad);
    // Only printable ASCII is also shown as a character: "4g" gives U+0067 'g', while a byte 0xE9
    // gives U+00E9 alone.
    if (c >= 0x20 && c < 0x7f) return std::unexpected(fmt::format("invalid hex byte U+{:04X} '{}'", c, char(c)));
    return std::unexpected(fmt::format("invalid hex byte U+{:04X}", c));
  } catch (const boost::algorithm::hex_decode_error&) {
    return std::unexpected(std::string("odd length hex string"));
  }
  return out;
}

std::string EncodeHex(std::string_view text) {
  std::string out;
  // Two digits per byte: "p1" becomes "7031".
  out.reserve(text.size() * 2);
  boost::algorithm::hex_lower(text.begin(), text.end(), std::back_inserter(out));
  return out;
}

std::expected<MetaData, grpc::Status> FromClientMetadata(const ClientMetadata& md) {
  using grpc::Status;
  using grpc::StatusCode;
  if (md.empty()) return std::unexpected(Status(StatusCode::DATA_LOSS, "无法获取元数据"));
  auto project = First(md, kProjectId);
  if (!project) return std::unexpected(Status(StatusCode::NOT_FOUND, "项目id为空"));
  auto driver = First(md, kDriverId);
  if (!driver) return std::unexpected(Status(StatusCode::NOT_FOUND, "驱动id为空"));
  auto service = First(md, kServiceId);
  if (!service) return std::unexpected(Status(StatusCode::NOT_FOUND, "服务id为空"));
  // A stream without a driver name is refused before anything is registered.
  auto name = First(md, kDriverName);
  if (!name) return std::unexpected(Status(StatusCode::NOT_FOUND, "驱动name为空"));

  MetaData out;
  struct Field {
    std::string_view value;
    std::string* target;
    const char* label;
  };
  const Field fields[] = {{*project, &out.ProjectId, "项目id"},
                          {*service, &out.ServiceId, "服务id"},
                          {*driver, &out.DriverId, "驱动id"},
                          {*name, &out.DriverName, "驱动name"}};
  for (const auto& f : fields) {
    auto decoded = DecodeHex(f.value);
    if (!decoded) return std::unexpected(Status(StatusCode::UNAVAILABLE, fmt::format("{},{}", f.label, decoded.error())));
    *f.target = std::move(*decoded);
  }
  return out;
}

// Call it before the RPC starts; metadata added later is not sent.
void AddToContext(grpc::ClientContext& ctx, const MetaData& md) {
  // gRPC sends metadata keys in lowercase; the service matches them in any case.
  ctx.AddMetadata("projectid", EncodeHex(md.ProjectId));
  ctx.AddMetadata("driverid", EncodeHex(md.DriverId));
  ctx.AddMetadata("drivername", EncodeHex(md.DriverName));
  ctx.AddMetadata("serviceid", EncodeHex(md.ServiceId));
}

}  // namespace tavren::metadata
