// The platform's operation service: an HTTP service that runs the deployed driver services
// and installs driver packages.
//
// Every request carries two query parameters: `plainText`, a fixed text, and `signature`,
// the RSASSA-PKCS1-v1_5 / SHA-512 signature of that text made with the service's private
// key (raw bytes, percent-encoded). The operation service checks it with the public key.
//
// Thread safety: an OperationClient is immutable after construction and shared by every
// handler; Send blocks for the remote call (run it on the shared executor).
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::apiclient {

// The operation service's address when none is configured.
inline constexpr std::string_view kDefaultOperationHost = "127.0.0.1:10088";
// The text every request signs and carries when none is configured.
inline constexpr std::string_view kDefaultPlainText = "tavrenops";

struct OperationOptions {
  std::string Schema;      // URL scheme; empty: "http"
  std::string Host;        // "host:port"; empty: kDefaultOperationHost
  std::string PrivateKey;  // PEM RSA private key (PKCS#1 "RSA PRIVATE KEY", or PKCS#8)
  std::string PlainText;   // the signed text; empty: kDefaultPlainText
  std::chrono::milliseconds Timeout{std::chrono::seconds(60)};  // per request
};

struct OperationAnswer {
  long Status = 0;
  std::string Body;
  // Statuses 200 to 204 are success.
  bool Ok() const { return Status >= 200 && Status <= 204; }
};

class OperationClient {
 public:
  // Reads the key and signs the fixed text once, without ever asking for a passphrase. A
  // key that cannot be read (missing, malformed, encrypted) fails every request.
  explicit OperationClient(OperationOptions options);
  // The client, refused when the key is encrypted: the service has no passphrase to give,
  // and such a key is a setting to mend at start rather than an error at every request.
  [[nodiscard]] static errors::Result<std::shared_ptr<OperationClient>> New(OperationOptions options);

  // "plainText=<text>&signature=<signature>", percent-encoded. Fails when the key could not
  // be read or signing failed.
  [[nodiscard]] errors::Result<std::string> SignedQuery() const;

  // Sends `method` to "<scheme>://<host><path>?<query>" (`path` already encoded; sent as
  // it is, dot segments included). A transport failure, the timeout or the end of `ctx` is
  // a plain error with curl's text.
  [[nodiscard]] errors::Result<OperationAnswer> Send(const Context& ctx, std::string_view method,
                                                     std::string_view path, std::string_view query,
                                                     std::string_view body = {}) const;

  // `text` percent-encoded for use as one path segment or query value.
  static std::string Escape(std::string_view text);

  const OperationOptions& Options() const { return options_; }

 private:
  OperationOptions options_;
  errors::Result<std::string> signed_query_;
  bool key_encrypted_ = false;
};

}  // namespace tavren::apiclient
