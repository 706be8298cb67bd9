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

// `private_pem` encrypted (AES-256-CBC) with `passphrase`: in the traditional PEM form
// ("Proc-Type: 4,ENCRYPTED") or, with `pkcs8`, as "ENCRYPTED PRIVATE KEY". Throws on failure.
std::string EncryptedPem(const std::string& private_pem, const std::string& passphrase, bool pkcs8);

}  // namespace tavren::testing
