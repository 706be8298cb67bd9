// The operation service simulator accepts only requests signed with the key pair it trusts.
#include <fstream>
#include <memory>
#include <string>

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/encoder.h>
#include <openssl/rsa.h>

#include "tests/support/platform_sim.h"

namespace tavren::testing {
namespace {

using nlohmann::json;

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

Key NewKey() { return Key(EVP_RSA_gen(2048)); }

// Writes the public half as PEM: SubjectPublicKeyInfo, or PKCS#1 ("RSA PUBLIC KEY").
std::string WritePublicKey(EVP_PKEY* key, const std::string& path, bool pkcs1) {
  BIO* bio = BIO_new_file(path.c_str(), "w");
  int ok = 0;
  if (pkcs1) {
    auto* encoder = OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_PUBLIC_KEY, "PEM", "type-specific", nullptr);
    ok = OSSL_ENCODER_to_bio(encoder, bio);
    OSSL_ENCODER_CTX_free(encoder);
  } else {
    ok = PEM_write_bio_PUBKEY(bio, key);
  }
  // Closing the BIO flushes the file, so this has to happen before the path is handed on to
  // whoever reads the key.
  BIO_free(bio);
  if (ok != 1) throw std::runtime_error("cannot write public key");
  return path;
}

std::string Sign(EVP_PKEY* key, const std::string& text) {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  std::size_t len = 0;
  EVP_DigestSignInit(ctx, nullptr, EVP_sha512(), nullptr, key);
  // With no output buffer this call only reports the largest size a signature may take, 256 bytes
  // for a 2048-bit RSA key; the second call writes the signature and sets len to its real size, to
  // which the string is then cut.
  EVP_DigestSign(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  std::string sig(len, '\0');
  EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &len,
                 reinterpret_cast<const unsigned char*>(text.data()), text.size());
  EVP_MD_CTX_free(ctx);
  sig.resize(len);
  return sig;
}

struct Reply {
  long status = 0;
  std::string body;
};

// One HTTP request; `query` is appended as given (already encoded).
Reply Send(const std::string& method, const std::string& url, const std::string& body = {}) {
  CURL* curl = curl_easy_init();
  Reply r;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  // curl keeps the pointer without copying, so body has to live until the transfer is over, which
  // the reference parameter ensures here.
  if (!body.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
  // The unary plus turns the lambda into a plain function pointer, which the variadic setopt
  // needs. curl may call it several times for one body, hence the append, and takes a return value
  // other than the size it passed as a failure.
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* p, size_t s, size_t n, void* out) {
    static_cast<std::string*>(out)->append(p, s * n);
    return s * n;
  });
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &r.body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
  CURLcode rc = curl_easy_perform(curl);
  // Only transport failures land here. An HTTP status such as 401 or 404 is a completed transfer
  // and comes back in the Reply, which the tests rely on.
  if (rc != CURLE_OK) {
    curl_easy_cleanup(curl);
    throw std::runtime_error(std::string("ops-sim unreachable: ") + curl_easy_strerror(rc));
  }
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  curl_easy_cleanup(curl);
  return r;
}

std::string Escape(const std::string& raw) {
  CURL* curl = curl_easy_init();
  // The length is passed because a signature is raw bytes and may contain zeros.
  char* e = curl_easy_escape(curl, raw.data(), static_cast<int>(raw.size()));
  std::string out(e);
  curl_free(e);
  curl_easy_cleanup(curl);
  return out;
}

// The parameter picks the PEM form of the public key, true for PKCS#1. The members are built in
// declaration order and the order matters: the key file needs dir_ and key_, and sim_ needs the
// finished file. They are destroyed in reverse, so the simulator goes before its directory.
class OpsSimTest : public ::testing::TestWithParam<bool> {
 protected:
  OpsSimTest()
      : key_(NewKey()),
        sim_(Options(WritePublicKey(key_.get(), dir_ / "public.pem", GetParam()))) {}

  static OpsSim::Options Options(std::string public_key_path) {
    OpsSim::Options o;
    o.public_key_path = std::move(public_key_path);
    return o;
  }

  std::string Url(const std::string& path, const std::string& extra_query = {}, EVP_PKEY* signer = nullptr,
                  const std::string& signed_text = "tavrenops", const std::string& sent_text = "tavrenops") {
    // Signing one text and sending another is how a mismatch is produced; by default both are the
    // same and the fixture's own key signs. The extra query follows the signature and isn't
    // covered by it.
    std::string url = "http://" + sim_.host() + path + "?plainText=" + Escape(sent_text) + "&signature=" +
                      Escape(Sign(signer ? signer : key_.get(), signed_text));
    return extra_query.empty() ? url : url + "&" + extra_query;
  }

  TempDir dir_;
  Key key_;
  OpsSim sim_;
};

TEST_P(OpsSimTest, AcceptsOnlySignedRequests) {
  auto other = NewKey();
  struct Case {
    const char* name;
    std::string url;
  };
  const Case refused[] = {
      {"unsigned", "http://" + sim_.host() + "/api/backend/service"},
      {"no signature", "http://" + sim_.host() + "/api/backend/service?plainText=tavrenops"},
      {"signed by another key", Url("/api/backend/service", "", other.get())},
      {"text differs from the signed one", Url("/api/backend/service", "", nullptr, "tavrenops", "tavrenopx")},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    auto r = Send("GET", c.url);
    EXPECT_EQ(r.status, 401);
    EXPECT_EQ(json::parse(r.body), json::parse(R"({"error":{"code":401,"message":"签名验证失败"}})"));
  }
  auto ok = Send("GET", Url("/api/backend/service"));
  ASSERT_EQ(ok.status, 200) << ok.body;
  EXPECT_EQ(json::parse(ok.body)["runEnv"], "docker");

  // The log is read without a signature and doesn't list that read itself: four refused requests
  // and one accepted make five, so index 4 is the signed one.
  auto calls = json::parse(Send("GET", "http://" + sim_.host() + "/sim/calls").body);
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[4]["method"], "GET /api/backend/service");
  EXPECT_EQ(calls[4]["request"]["query"]["plainText"], "tavrenops");
}

TEST_P(OpsSimTest, DriverPackagesAndServices) {
  auto drivers = Send("GET", Url("/api/backend/driver", "projectId=p1"));
  ASSERT_EQ(drivers.status, 200);
  EXPECT_EQ(json::parse(drivers.body).size(), 2u);
  EXPECT_EQ(Send("GET", Url("/api/backend/driver")).status, 400);

  auto install = Send("POST", Url("/api/backend/driver/install"),
                      R"({"id":"modbus","projectId":"p1","url":"http://x/modbus.tgz","instanceId":"i1"})");
  ASSERT_EQ(install.status, 200) << install.body;
  std::string id = json::parse(install.body)["id"];
  auto info = Send("GET", Url("/api/backend/installInfo/" + id));
  ASSERT_EQ(info.status, 200);
  EXPECT_EQ(json::parse(info.body)["download"]["url"], "http://x/modbus.tgz");
  EXPECT_EQ(Send("GET", Url("/api/backend/installInfo/unknown")).status, 404);
  EXPECT_EQ(Send("POST", Url("/api/backend/driver/install"), R"({"id":"modbus"})").status, 400);

  const std::string service = "/api/backend/driver/default-650000000000000000000i01-modbus";
  // The first delete has to find the service, and the second shows that it is gone.
  EXPECT_EQ(Send("DELETE", Url(service)).status, 200);
  auto again = Send("DELETE", Url(service));
  EXPECT_EQ(again.status, 404);
  EXPECT_EQ(json::parse(again.body)["error"]["code"], 404);
}

// Runs the fixture's tests twice, once per key form. The suffixes end up in the test names, so
// they have to be alphanumeric and differ from each other.
INSTANTIATE_TEST_SUITE_P(KeyForms, OpsSimTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Pkcs1" : "SubjectPublicKeyInfo"; });

}  // namespace
}  // namespace tavren::testing
