/*
 * Builds the settings record in passes: the local file, then the etcd documents when endpoints are
 * set, then range checks and defaults. Checks and defaults come last so that they judge the final
 * values, whichever source set them. A failed load can leave the output partly filled, so callers
 * must not use it after an error.
 */
#include "internal/config/config.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>

#include "service/config/codec.h"

namespace tavren::config {

ServiceSettings C;

namespace {
// A static inside a function is built on first use, so a reader can be installed even from another
// file's static initialiser.
RemoteReader& Reader() {
  static RemoteReader reader;
  return reader;
}
}  // namespace

void SetRemoteReader(RemoteReader reader) { Reader() = std::move(reader); }

errors::Error Load(const std::string& path, ServiceSettings& out) {
  Loader loader;
  if (auto e = loader.ScanFile(path, out)) return e;
  // The endpoints and the key prefix are both taken from the file pass, so that pass has to run
  // first.
  if (!out.App.Etcd.Endpoints.empty()) {
    if (out.App.EtcdConfig.empty()) return errors::Newf("get etcd config err, {}", "path invalid");
    if (!Reader()) return errors::Error::New("config load err, no etcd reader available");
    auto docs = Reader()(out.App.Etcd, out.App.EtcdConfig);
    if (!docs) return docs.error();
    if (auto e = loader.Scan(path, *docs, out)) return e;
  }
  // A negative bound would make every scheduled reload and batch attempt fail at once, and
  // refuse every retry: a mistake to report, not a value to run with.
  if (out.Service.Timeout < 0) {
    return errors::Newf("config check err, Service.Timeout must not be negative: {}", out.Service.Timeout);
  }
  if (out.Service.MaxRetry < 0) {
    return errors::Newf("config check err, Service.MaxRetry must not be negative: {}", out.Service.MaxRetry);
  }
  if (out.Service.Timeout == 0) out.Service.Timeout = 60;
  if (out.Service.MaxRetry == 0) out.Service.MaxRetry = 10;
  if (out.Service.UserFields.empty()) out.Service.UserFields = kDefaultUserFields;
  if (out.Service.ScriptTimeout == 0) out.Service.ScriptTimeout = 5;
  if (out.Service.ScriptMemoryLimit == 0) out.Service.ScriptMemoryLimit = 64;
  if (out.Service.BatchLogExpiry <= 0) out.Service.BatchLogExpiry = 3600;
  if (out.Service.BatchConcurrency <= 0) out.Service.BatchConcurrency = 64;
  if (out.Service.BatchDriverConcurrency <= 0) out.Service.BatchDriverConcurrency = 16;
  // Must follow both defaults, since it compares their final values: with BatchConcurrency 8 and
  // no driver limit set, the default 16 is cut to 8.
  out.Service.BatchDriverConcurrency = std::min(out.Service.BatchDriverConcurrency, out.Service.BatchConcurrency);
  if (out.Service.BatchQueue <= 0) out.Service.BatchQueue = 64;
  if (out.Service.EventFlowConcurrency <= 0) out.Service.EventFlowConcurrency = 16;
  if (out.Service.EventFlowQueueSize <= 0) out.Service.EventFlowQueueSize = 10000;
  if (out.Service.ReplicaLease <= 0) out.Service.ReplicaLease = 10;
  return {};
}

void MustLoad(const std::string& path) {
  static std::once_flag once;
  // Callers that arrive during the first load wait here until it is done, so none returns with C
  // half filled.
  std::call_once(once, [&] {
    if (auto e = Load(path, C)) {
      std::fprintf(stderr, "%s\n", e.Text().c_str());
      std::fflush(stderr);
      std::exit(1);
    }
  });
}

std::string ToPrintedJSON(const ServiceSettings& settings) { return Encode(settings).dump(1); }

void PrintWithJSON() {
  if (!C.App.PrintConfig) return;
  std::string text;
  // The JSON library throws on text that is not valid UTF-8; that costs the printout, not the
  // start-up.
  try {
    text = ToPrintedJSON(C);
  } catch (const std::exception& e) {
    std::cout << "[CONFIG] JSON marshal error: " << e.what() << std::endl;
    return;
  }
  std::cout << text << std::endl;
}

}  // namespace tavren::config
