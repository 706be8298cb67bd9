// RSA key pairs for tests that sign requests (the service) and check them (ops-sim).
#pragma once

#include <string>

namespace tavren::testing {

struct RsaKeyPair {
  std::string private_pem;      // PKCS#1 "RSA PRIVATE KEY" text
  std::string public_pem_path;  // PKCS#1 "RSA PUBLIC KEY" file
};

// A new 2048-bit key; the public half is written to `public_pem_path`. Throws on failure.
RsaKeyPair NewRsaKeyPair(const std::string& public_pem_path);

}  // namespace tavren::testing
