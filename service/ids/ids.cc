#include "service/ids/ids.h"

#include <openssl/rand.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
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

// Random bytes for request ids, drawn from a per-thread buffer that RAND_bytes refills in
// bulk: one RAND_bytes call costs a lock round and a getpid system call, which per request
// was a large share of a driver round trip. A forked child drops the buffer it inherited, so
// parent and child never hand out the same bytes.
std::atomic<std::uint64_t> fork_epoch{0};

class BufferedRandom {
 public:
  template <std::size_t N>
  std::array<unsigned char, N> Take() {
    static_assert(N <= kSize);
    const auto epoch = fork_epoch.load(std::memory_order_relaxed);
    if (epoch != epoch_ || kSize - used_ < N) Refill(epoch);
    std::array<unsigned char, N> out;
    std::memcpy(out.data(), buf_.data() + used_, N);
    std::memset(buf_.data() + used_, 0, N);  // handed out bytes do not stay behind
    used_ += N;
    return out;
  }

 private:
  static constexpr std::size_t kSize = 512;
  void Refill(std::uint64_t epoch) {
    static const bool registered = [] {
      return pthread_atfork(nullptr, nullptr, [] { fork_epoch.fetch_add(1, std::memory_order_relaxed); }) == 0;
    }();
    (void)registered;
    if (RAND_bytes(buf_.data(), static_cast<int>(kSize)) != 1) throw std::runtime_error("RAND_bytes failed");
    used_ = 0;
    epoch_ = epoch;
  }
  std::array<unsigned char, kSize> buf_{};
  std::size_t used_ = kSize;
  std::uint64_t epoch_ = 0;
};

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
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s(36, '-');
  for (std::size_t i = 0, o = 0; i < b.size(); ++i) {
    if (o == 8 || o == 13 || o == 18 || o == 23) ++o;  // the hyphens of 8-4-4-4-12
    s[o++] = kDigits[b[i] >> 4];
    s[o++] = kDigits[b[i] & 0xf];
  }
  return s;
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
  thread_local BufferedRandom random;
  auto b = random.Take<16>();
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
