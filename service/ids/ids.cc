#include "service/ids/ids.h"

#include <openssl/rand.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>

namespace tavren::ids {
namespace {

template <std::size_t N>
std::array<unsigned char, N> RandomBytes() {
  std::array<unsigned char, N> b{};
  if (RAND_bytes(b.data(), static_cast<int>(N)) != 1) {
    // The OS generator failing is a broken invariant: identifiers must not repeat.
    throw std::runtime_error("RAND_bytes failed");
  }
  return b;
}

std::string Hex(const unsigned char* p, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  s.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    s.push_back(digits[p[i] >> 4]);
    s.push_back(digits[p[i] & 0xf]);
  }
  return s;
}

std::string UUIDText(const std::array<unsigned char, 16>& b) {
  std::string h = Hex(b.data(), b.size());
  return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" + h.substr(20);
}

}  // namespace

std::string NewObjectID() {
  static const auto process_unique = RandomBytes<5>();
  static std::atomic<std::uint32_t> counter{[] {
    auto r = RandomBytes<3>();
    return static_cast<std::uint32_t>(r[0] << 16 | r[1] << 8 | r[2]);
  }()};
  auto secs = static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  std::uint32_t c = counter.fetch_add(1) & 0xffffff;
  std::array<unsigned char, 12> b{};
  b[0] = secs >> 24;
  b[1] = secs >> 16;
  b[2] = secs >> 8;
  b[3] = secs;
  for (int i = 0; i < 5; ++i) b[4 + i] = process_unique[i];
  b[9] = c >> 16;
  b[10] = c >> 8;
  b[11] = c;
  return Hex(b.data(), b.size());
}

bool IsObjectID(const std::string& text) {
  if (text.size() != 24) return false;
  for (char ch : text) {
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'))) return false;
  }
  return true;
}

std::string NewUUID() {
  auto b = RandomBytes<16>();
  b[6] = (b[6] & 0x0f) | 0x40;
  b[8] = (b[8] & 0x3f) | 0x80;
  return UUIDText(b);
}

std::string NewTimeUUID() {
  // 100-ns intervals since 1582-10-15; strictly increasing within the process.
  static std::mutex mu;
  static std::uint64_t last = 0;
  static const auto node = [] {
    auto n = RandomBytes<6>();
    n[0] |= 0x01;  // multicast bit marks a random node id
    return n;
  }();
  static const auto clock_seq = RandomBytes<2>();
  constexpr std::uint64_t kGregorianOffset = 0x01B21DD213814000ULL;
  auto now = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count() / 100) + kGregorianOffset;
  {
    std::lock_guard lock(mu);
    if (now <= last) now = last + 1;
    last = now;
  }
  std::array<unsigned char, 16> b{};
  std::uint32_t low = now & 0xffffffff;
  std::uint16_t mid = (now >> 32) & 0xffff;
  std::uint16_t high = ((now >> 48) & 0x0fff) | 0x1000;
  b[0] = low >> 24;
  b[1] = low >> 16;
  b[2] = low >> 8;
  b[3] = low;
  b[4] = mid >> 8;
  b[5] = mid;
  b[6] = high >> 8;
  b[7] = high;
  b[8] = (clock_seq[0] & 0x3f) | 0x80;
  b[9] = clock_seq[1];
  for (int i = 0; i < 6; ++i) b[10 + i] = node[i];
  return UUIDText(b);
}

}  // namespace tavren::ids
