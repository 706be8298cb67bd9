// The operation service simulator's request handling, apart from the HTTP server.
//
// Every request must carry the query parameters `plainText` and `signature` (the raw
// RSASSA-PKCS1-v1_5 SHA-512 signature of `plainText`, percent-encoded), verified with the
// configured public key (and `plainText` must be the accepted text when one is set);
// anything else is answered 401 with an `ErrorResult`. Refusals are
// `ErrorResult` bodies {"error": {"code", "message"}}.
//
// Thread safety: Handle may be called from any thread; one lock guards the state.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "service/errors/errors.h"
#include "tools/simcommon/recorder.h"

namespace tavren::sim {

struct HttpAnswer {
  int status = 200;
  std::string body;  // JSON
};

class OpsSim {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // Reads the PEM public key (PKCS#1 "RSA PUBLIC KEY" or SubjectPublicKeyInfo "PUBLIC KEY")
  // and the fixture {"service", "drivers", "installStageSeconds", "answers", "delays"}.
  static errors::Result<std::unique_ptr<OpsSim>> Load(const std::string& public_key_path,
                                                      const std::string& fixture_path, Clock clock = {});
  ~OpsSim();

  // Accept only requests whose `plainText` is `text` (by default any signed text passes),
  // as an operation service that knows the text its callers sign.
  void AcceptOnly(std::string text) { accepted_text_ = std::move(text); }

  // One request: method ("GET"), target (path and query, as sent) and body.
  HttpAnswer Handle(const std::string& method, const std::string& target, const std::string& body);

  // How long the answer to this request is held back (the fixture's `delays`); zero for
  // most. The request is handled only when the caller is still there after that time.
  std::chrono::milliseconds AnswerDelay(const std::string& method, const std::string& target) const;
  // Records what happened to a held-back request as "<event> <method> <path>": "held" when
  // its wait begins, "abandoned" when its caller left meanwhile (it is then not handled).
  void RecordHold(const std::string& event, const std::string& method, const std::string& target);

  Recorder& recorder() { return recorder_; }

 private:
  OpsSim() = default;
  bool Verify(const std::string& plain, const std::string& signature) const;
  HttpAnswer InstallInfo(const std::string& id);

  struct Install {
    nlohmann::json param;
    std::chrono::steady_clock::time_point started;
  };

  struct KeyDeleter {
    void operator()(void* key) const;
  };
  std::unique_ptr<void, KeyDeleter> key_;  // EVP_PKEY
  Clock clock_;
  std::string accepted_text_;  // empty: any
  Recorder recorder_;
  mutable std::mutex mu_;
  nlohmann::json fixture_;                  // guarded by mu_
  std::map<std::string, Install> installs_;  // guarded by mu_
};

// The ErrorResult body.
std::string ErrorBody(int code, const std::string& message);

}  // namespace tavren::sim
