/*
 * Checks how a driver's identity is read from gRPC client metadata, using a table of entries and
 * expected outcomes. Each case fills a ClientMetadata, passes it to FromClientMetadata and
 * compares either the decoded MetaData or the status code and message start. The refusal cases
 * also fix which problem is reported first when several are present.
 */
#include <gtest/gtest.h>

#include "internal/grpc/metadata/metadata.h"

namespace tavren::metadata {
namespace {

struct Case {
  const char* name;
  // A list of pairs keeps repeated keys and their order, which the case with two driver ids relies
  // on.
  std::vector<std::pair<std::string, std::string>> entries;
  grpc::StatusCode code;      // OK: accepted
  std::string message_prefix;
  MetaData want;
};

TEST(MetaDataTest, DecodesOrRefusesInTheDocumentedOrder) {
  // Values travel hex-encoded: "modbus" becomes 6d6f64627573, the literal used in the last case.
  const std::string hp = EncodeHex("p1"), hd = EncodeHex("modbus"), hn = EncodeHex("Modbus TCP"), hs = EncodeHex("s1");
  // Missing keys are reported before bad values: project "zz" is not hex, yet the absent service
  // is what gets refused. An empty project value counts as present and is accepted.
  const Case cases[] = {
      {"no metadata", {}, grpc::StatusCode::DATA_LOSS, "无法获取元数据", {}},
      {"no project", {{"driverid", hd}, {"serviceid", hs}, {"drivername", hn}}, grpc::StatusCode::NOT_FOUND, "项目id为空", {}},
      {"no driver", {{"projectid", hp}, {"serviceid", hs}, {"drivername", hn}}, grpc::StatusCode::NOT_FOUND, "驱动id为空", {}},
      {"no service", {{"projectid", hp}, {"driverid", hd}, {"drivername", hn}}, grpc::StatusCode::NOT_FOUND, "服务id为空", {}},
      {"absence before decoding", {{"projectid", "zz"}, {"driverid", hd}}, grpc::StatusCode::NOT_FOUND, "服务id为空", {}},
      {"no driver name", {{"projectid", hp}, {"driverid", hd}, {"serviceid", hs}}, grpc::StatusCode::NOT_FOUND, "驱动name为空", {}},
      {"undecoded driver id", {{"projectid", hp}, {"driverid", "modbus"}, {"serviceid", hs}, {"drivername", hn}},
       grpc::StatusCode::UNAVAILABLE, "驱动id,", {}},
      {"project decoded before service", {{"projectid", "x"}, {"driverid", hd}, {"serviceid", "y"}, {"drivername", hn}},
       grpc::StatusCode::UNAVAILABLE, "项目id,", {}},
      {"service decoded before driver", {{"projectid", hp}, {"driverid", "q"}, {"serviceid", "y"}, {"drivername", hn}},
       grpc::StatusCode::UNAVAILABLE, "服务id,", {}},
      {"bad name", {{"projectid", hp}, {"driverid", hd}, {"serviceid", hs}, {"drivername", "abc"}},
       grpc::StatusCode::UNAVAILABLE, "驱动name,", {}},
      {"any letter case, empty project, first value wins",
       {{"ProjectId", ""}, {"DRIVERID", "6d6f64627573"}, {"driverId", hp}, {"serviceId", hs}, {"DriverName", hn}},
       grpc::StatusCode::OK, "", {"", "modbus", "Modbus TCP", "s1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClientMetadata md;
    // string_ref does not own its text. The entries belong to the cases array, which outlives md.
    for (const auto& [k, v] : c.entries) md.emplace(grpc::string_ref(k), grpc::string_ref(v));
    auto got = FromClientMetadata(md);
    if (c.code == grpc::StatusCode::OK) {
      ASSERT_TRUE(got.has_value()) << got.error().error_message();
      EXPECT_EQ(*got, c.want);
    } else {
      ASSERT_FALSE(got.has_value());
      EXPECT_EQ(got.error().error_code(), c.code);
      // Only the start is compared, leaving the detail after the comma free to vary.
      EXPECT_TRUE(got.error().error_message().starts_with(c.message_prefix)) << got.error().error_message();
    }
  }
}

TEST(MetaDataTest, PrintsFieldNames) {
  EXPECT_EQ(fmt::format("{}", MetaData{"p", "d", "n", "s"}), "{ProjectId:p DriverId:d DriverName:n ServiceId:s}");
}

}  // namespace
}  // namespace tavren::metadata
