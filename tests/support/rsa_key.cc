/*
 * Makes RSA keys for tests with OpenSSL: the public half is written to a file, the private half is
 * returned as PEM text, and EncryptedPem re-encodes such text under a passphrase. OpenSSL objects
 * are mostly held in unique_ptr, so they are freed when a step throws.
 */
#include "tests/support/rsa_key.h"

#include <memory>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace tavren::testing {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};

// Writes the `selection` part of `key` as PKCS#1 ("type-specific") PEM into `bio`.
bool WritePkcs1(EVP_PKEY* key, int selection, BIO* bio) {
  auto* encoder = OSSL_ENCODER_CTX_new_for_pkey(key, selection, "PEM", "type-specific", nullptr);
  bool ok = encoder != nullptr && OSSL_ENCODER_to_bio(encoder, bio) == 1;
  // Freeing a null context is allowed, so a failed creation needs no separate path.
  OSSL_ENCODER_CTX_free(encoder);
  return ok;
}

}  // namespace

RsaKeyPair NewRsaKeyPair(const std::string& public_pem_path) {
  std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_RSA_gen(2048));
  if (!key) throw std::runtime_error("RSA key generation failed");
  RsaKeyPair pair;
  pair.public_pem_path = public_pem_path;
  // Closed when the function returns, so buffered data has reached the file before the caller gets
  // the pair.
  std::unique_ptr<BIO, BioFree> file(BIO_new_file(public_pem_path.c_str(), "w"));
  if (!file || !WritePkcs1(key.get(), EVP_PKEY_PUBLIC_KEY, file.get())) {
    throw std::runtime_error("cannot write " + public_pem_path);
  }
  std::unique_ptr<BIO, BioFree> mem(BIO_new(BIO_s_mem()));
  if (!WritePkcs1(key.get(), EVP_PKEY_KEYPAIR, mem.get())) throw std::runtime_error("cannot encode the private key");
  char* data = nullptr;
  // The pointer leads into the BIO's own buffer, which has no terminating zero, so the bytes are
  // copied by length while mem is still alive.
  long len = BIO_get_mem_data(mem.get(), &data);
  pair.private_pem.assign(data, static_cast<std::size_t>(len));
  return pair;
}

std::string EncryptedPem(const std::string& private_pem, const std::string& passphrase, bool pkcs8) {
  // This BIO reads private_pem in place without copying it, so the string must outlive it.
  std::unique_ptr<BIO, BioFree> in(BIO_new_mem_buf(private_pem.data(), static_cast<int>(private_pem.size())));
  std::unique_ptr<EVP_PKEY, KeyFree> key(in ? PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr) : nullptr);
  if (!key) throw std::runtime_error("cannot read the private key");
  std::unique_ptr<BIO, BioFree> out(BIO_new(BIO_s_mem()));
  auto* pass = reinterpret_cast<unsigned char*>(const_cast<char*>(passphrase.data()));
  const int len = static_cast<int>(passphrase.size());
  // PKCS#8 output starts with "BEGIN ENCRYPTED PRIVATE KEY"; the traditional form keeps "BEGIN RSA
  // PRIVATE KEY" and names the cipher in header lines. The two calls take the passphrase as
  // different pointer types, hence the separate casts.
  const int ok = pkcs8 ? PEM_write_bio_PKCS8PrivateKey(out.get(), key.get(), EVP_aes_256_cbc(),
                                                         const_cast<char*>(passphrase.data()), len, nullptr, nullptr)
                       : PEM_write_bio_PrivateKey_traditional(out.get(), key.get(), EVP_aes_256_cbc(), pass, len,
                                                              nullptr, nullptr);
  if (ok != 1) throw std::runtime_error("cannot encrypt the private key");
  char* data = nullptr;
  long size = BIO_get_mem_data(out.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace tavren::testing
