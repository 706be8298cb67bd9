#include "apiclient/operation.h"

#include <algorithm>
#include <expected>
#include <memory>

#include <boost/url/encode.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>
#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace tavren::apiclient {
namespace {

struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct CurlFree {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistFree {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The text of OpenSSL's most recent error, or `fallback`.
std::string SslError(std::string_view fallback) {
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return std::string(fallback);
  char buf[256];
  ERR_error_string_n(code, buf, sizeof buf);
  return buf;
}

// The passphrase callback of reading the key: it never asks (OpenSSL's default one prompts
// on the terminal) and records that a passphrase was wanted.
int NoPassphrase(char*, int, int, void* asked) {
  *static_cast<bool*>(asked) = true;
  return -1;
}

// Why a key could not be read; `encrypted` when it wanted a passphrase.
struct KeyFailure {
  errors::Error error;
  bool encrypted = false;
};

std::expected<std::string, KeyFailure> Sign(const std::string& pem, const std::string& text) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  bool asked = false;
  // PEM_read_bio_PrivateKey reads both PKCS#1 ("RSA PRIVATE KEY") and PKCS#8 forms.
  std::unique_ptr<EVP_PKEY, KeyFree> key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, &NoPassphrase, &asked)
                                             : nullptr);
  if (!key && asked) {
    ERR_clear_error();
    return std::unexpected(KeyFailure{
        errors::Error::New("读取私钥错误: Operation.PrivateKey is encrypted; the service reads no passphrase, "
                           "configure the key unencrypted"),
        true});
  }
  if (!key) return std::unexpected(KeyFailure{errors::Error::New("读取私钥错误: " + SslError("no PEM private key"))});
  if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) {
    return std::unexpected(KeyFailure{errors::Error::New("读取私钥错误: not an RSA key")});
  }
  std::unique_ptr<EVP_MD_CTX, MdFree> md(EVP_MD_CTX_new());
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t len = 0;
  // An RSA key signs with PKCS#1 v1.5 padding unless told otherwise.
  if (!md || EVP_DigestSignInit(md.get(), nullptr, EVP_sha512(), nullptr, key.get()) != 1 ||
      EVP_DigestSign(md.get(), nullptr, &len, data, text.size()) != 1) {
    return std::unexpected(KeyFailure{errors::Error::New("签名错误: " + SslError("signing failed"))});
  }
  std::string signature(len, '\0');
  if (EVP_DigestSign(md.get(), reinterpret_cast<unsigned char*>(signature.data()), &len, data, text.size()) != 1) {
    return std::unexpected(KeyFailure{errors::Error::New("签名错误: " + SslError("signing failed"))});
  }
  signature.resize(len);
  return signature;
}

std::size_t Append(char* p, std::size_t size, std::size_t n, void* out) {
  static_cast<std::string*>(out)->append(p, size * n);
  return size * n;
}

// Aborts the transfer once the caller's context has ended.
int Progress(void* ctx, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const Context*>(ctx)->Done() ? 1 : 0;
}

}  // namespace

OperationClient::OperationClient(OperationOptions options) : options_(std::move(options)) {
  if (options_.Schema.empty()) options_.Schema = "http";
  if (options_.Host.empty()) options_.Host = kDefaultOperationHost;
  if (options_.PlainText.empty()) options_.PlainText = kDefaultPlainText;
  // Built at start-up before other threads use curl; later calls of this are no-ops.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // The text is fixed, so its signature is too: made once. A key that cannot be read fails
  // every request instead (SignedQuery).
  auto signature = Sign(options_.PrivateKey, options_.PlainText);
  if (signature) {
    signed_query_ = "plainText=" + Escape(options_.PlainText) + "&signature=" + Escape(*signature);
  } else {
    signed_query_ = errors::Fail(signature.error().error);
    key_encrypted_ = signature.error().encrypted;
  }
}

errors::Result<std::shared_ptr<OperationClient>> OperationClient::New(OperationOptions options) {
  auto client = std::make_shared<OperationClient>(std::move(options));
  if (client->key_encrypted_) return errors::Fail(client->signed_query_.error());
  return client;
}

std::string OperationClient::Escape(std::string_view text) {
  return boost::urls::encode(text, boost::urls::unreserved_chars);
}

errors::Result<std::string> OperationClient::SignedQuery() const { return signed_query_; }

errors::Result<OperationAnswer> OperationClient::Send(const Context& ctx, std::string_view method,
                                                      std::string_view path, std::string_view query,
                                                      std::string_view body) const {
  auto timeout = options_.Timeout;
  if (auto deadline = ctx.Deadline()) {
    timeout = std::min(timeout, std::chrono::ceil<std::chrono::milliseconds>(*deadline - Context::Clock::now()));
  }
  if (ctx.Done() || timeout.count() <= 0) return errors::Fail(ctx.Err() ? ctx.Err() : DeadlineExceeded);

  std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) return errors::Fail(errors::Error::New("curl_easy_init failed"));
  // The signature of the fixed text works for every request, so it is a credential: error
  // texts name the address without the query.
  const std::string address = options_.Schema + "://" + options_.Host + std::string(path);
  std::string url = address;
  if (!query.empty()) url += "?" + std::string(query);
  std::string method_text(method);
  std::string body_text(body);
  OperationAnswer answer;
  std::unique_ptr<curl_slist, SlistFree> headers;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // The path goes as built: curl would otherwise resolve "." and ".." segments.
  curl_easy_setopt(c, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method_text.c_str());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer.Body);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &ctx);
  if (!body_text.empty()) {
    headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body_text.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_text.size()));
  }
  CURLcode rc = curl_easy_perform(c);
  if (rc == CURLE_ABORTED_BY_CALLBACK && ctx.Err()) return errors::Fail(ctx.Err());
  if (rc != CURLE_OK) return errors::Fail(errors::Newf("{} {}: {}", method_text, address, curl_easy_strerror(rc)));
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.Status);
  return answer;
}

}  // namespace tavren::apiclient
