// Authentication of the calls between replicas: the caller proves that it knows the shared
// `Cluster.Secret` without sending it. The metadata value is
// "<unix seconds>.<hex HMAC-SHA256(secret, "<unix seconds>\n<method>")>", accepted within
// kReplicaAuthWindow of the receiver's clock and compared in constant time. An empty
// secret signs nothing and accepts nothing.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tavren::cluster {

inline constexpr std::string_view kReplicaAuthKey = "x-replica-auth";
inline constexpr std::chrono::seconds kReplicaAuthWindow{60};

// The metadata value for a call of `method` ("/driver.cluster.Replica/Dispatch") at `now`.
std::string SignReplicaCall(const std::string& secret, std::string_view method,
                            std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// True when `value` was signed with `secret` for `method` within the window around `now`.
bool VerifyReplicaCall(const std::string& secret, std::string_view method, std::string_view value,
                       std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

}  // namespace tavren::cluster
