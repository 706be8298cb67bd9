// The driver streams open on the server, so that a stopping server can end them all at once
// instead of waiting for the drivers, which never close them by themselves.
//
// Thread safety: every member may be called from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tavren::provider {

class OpenStreams {
 public:
  // A stream as the set sees it.
  class Stream {
   public:
    virtual ~Stream() = default;
    // Ends the stream now (the server is stopping); the driver reconnects elsewhere.
    virtual void EndForStop() = 0;
  };

  // Adds a stream; returns its key for Remove, or 0 when the set has been ended (the stream
  // is to end at once).
  std::uint64_t Add(std::weak_ptr<Stream> stream) {
    std::lock_guard lock(mu_);
    if (ended_) return 0;
    streams_.emplace(++next_, std::move(stream));
    return next_;
  }
  void Remove(std::uint64_t key) {
    std::lock_guard lock(mu_);
    streams_.erase(key);
  }
  // Ends every stream in the set, and every stream added from now on.
  void EndAll() {
    std::vector<std::shared_ptr<Stream>> open;
    {
      std::lock_guard lock(mu_);
      ended_ = true;
      for (auto& [key, weak] : streams_) {
        if (auto s = weak.lock()) open.push_back(std::move(s));
      }
    }
    for (auto& s : open) s->EndForStop();  // outside the lock: ending removes from the set
  }

 private:
  std::mutex mu_;  // guards everything below
  std::unordered_map<std::uint64_t, std::weak_ptr<Stream>> streams_;
  std::uint64_t next_ = 0;
  bool ended_ = false;
};

}  // namespace tavren::provider
