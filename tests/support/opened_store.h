// A test's own connection to the database of a started service, closed when it goes.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "service/config/settings.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::testing {

class OpenedStore {
 public:
  // Throws std::runtime_error naming the store's error when the database cannot be opened.
  explicit OpenedStore(const config::DatabaseConfig& cfg) {
    auto opened = sqlstore::NewDB(cfg);
    if (!opened) throw std::runtime_error("database: " + opened.error().Text());
    client_ = opened->first;
    cleanup_ = opened->second;
  }
  ~OpenedStore() {
    client_.reset();
    if (cleanup_) cleanup_();
  }
  OpenedStore(const OpenedStore&) = delete;
  OpenedStore& operator=(const OpenedStore&) = delete;

  sqlstore::Client& operator*() const { return *client_; }
  sqlstore::Client* operator->() const { return client_.get(); }

 private:
  std::shared_ptr<sqlstore::Client> client_;
  std::function<void()> cleanup_;
};

}  // namespace tavren::testing
