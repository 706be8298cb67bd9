// The service's settings record `C`: written once by MustLoad during start-up, then only
// read (without locks) by every task.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "service/config/loader.h"
#include "service/config/settings.h"

namespace tavren::config {

struct OperationConfig {
  std::string Schema;      // empty: "http"
  std::string Host;        // empty: the operation service's default address
  std::string PrivateKey;  // RSA private key (PKCS#1 PEM) signing requests
  std::string PlainText;   // the fixed text every request signs; empty: "tavrenops"
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Schema", s.Schema);
    v("Host", s.Host);
    v("PrivateKey", s.PrivateKey);
    v("PlainText", s.PlainText);
  }
};

// The user fields a list of instances may ask the platform for ("user.<field>") when the
// settings name none.
inline const std::vector<std::string> kDefaultUserFields = {"id",    "name",  "username", "nickname",
                                                            "email", "phone", "avatar",   "dept"};

struct ServiceConfig {
  int Timeout = 0;  // seconds; 0 becomes 60 after loading; a negative value fails the load
  bool CloseLogWithService = false;
  bool CloseDriverInstruct = false;
  int ScriptTimeout = 0;  // seconds one parameter-script call may run; 0 becomes 5 after loading
  // MiB one parameter-script environment may hold; 0 becomes 64 after loading, a negative
  // value means no cap.
  int ScriptMemoryLimit = 0;
  int BatchLogExpiry = 0;    // seconds a batch's outcomes are kept; 0 becomes 3600 after loading
  int BatchConcurrency = 0;  // records of "sync" and "async" batches run at once; 0 becomes 64 after loading
  // The largest `retry` a command may ask for; 0 becomes 10 after loading, a negative value
  // fails the load.
  int MaxRetry = 0;
  // The fields of "user.<field>" projections forwarded to the platform; empty becomes
  // kDefaultUserFields after loading.
  std::vector<std::string> UserFields;
  // Records of one driver process's batches run at once; 0 becomes 16 after loading (at most
  // BatchConcurrency).
  int BatchDriverConcurrency = 0;
  // Batches of one driver process waiting for records to start; a further one is refused
  // with 429. 0 becomes 64 after loading.
  int BatchQueue = 0;
  // Reported driver events whose flows are evaluated at once; 0 becomes 16 after loading.
  int EventFlowConcurrency = 0;
  // Reported driver events that may wait for flow triggering; those beyond are not
  // triggered (logged and counted). 0 becomes 10000 after loading.
  int EventFlowQueueSize = 0;
  // Seconds of this replica's etcd lease, under which it holds reload locks and leads
  // scheduled reloads: how long a replica that died keeps them. 0 becomes 10 after loading.
  int ReplicaLease = 0;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Timeout", s.Timeout);
    v("CloseLogWithService", s.CloseLogWithService);
    v("CloseDriverInstruct", s.CloseDriverInstruct);
    v("ScriptTimeout", s.ScriptTimeout);
    v("ScriptMemoryLimit", s.ScriptMemoryLimit);
    v("BatchLogExpiry", s.BatchLogExpiry);
    v("BatchConcurrency", s.BatchConcurrency);
    v("MaxRetry", s.MaxRetry);
    v("UserFields", s.UserFields);
    v("BatchDriverConcurrency", s.BatchDriverConcurrency);
    v("BatchQueue", s.BatchQueue);
    v("EventFlowConcurrency", s.EventFlowConcurrency);
    v("EventFlowQueueSize", s.EventFlowQueueSize);
    v("ReplicaLease", s.ReplicaLease);
  }
};

// Several replicas acting as one service (the top-level `cluster:` section). With no Secret
// the replica neither forwards requests to other replicas nor accepts forwarded ones.
struct ClusterConfig {
  // Shared by every replica; authenticates the internal calls between them. Masked when
  // printed; may be written as ENC(<base64>) like every other text.
  std::string Secret;
  // "host:port" other replicas dial to reach this one's internal service (on the gRPC
  // port). Empty: the bound gRPC address, an unspecified host ("", "0.0.0.0", "::")
  // replaced by the address of an active non-loopback interface (see app::InterfaceAddress).
  std::string Advertise;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("Secret", s.Secret);
    v("Advertise", s.Advertise);
  }
  bool Enabled() const { return !Secret.empty(); }
};

struct ServiceSettings {
  Config App;
  OperationConfig Operation;
  ServiceConfig Service;
  ClusterConfig Cluster;
  template <class S, class V>
  static void Fields(S& s, V& v) {
    v("App", s.App);
    v("Operation", s.Operation);
    v("Service", s.Service);
    v("Cluster", s.Cluster);
  }
  // True exactly when App.RunMode is "debug".
  bool IsDebugMode() const { return App.RunMode == "debug"; }
};

// The process-wide settings.
extern ServiceSettings C;

// Reads the documents under an etcd key prefix for the remote pass. Installed by the
// start-up code that owns the etcd client; when none is installed and etcd endpoints are
// configured, the remote pass fails.
using RemoteReader = std::function<errors::Result<std::vector<Document>>(const EtcdConfig&, const std::string& prefix)>;
void SetRemoteReader(RemoteReader reader);

// Loads the settings into `C` the first time it is called; later calls do nothing. Every
// failure prints one line to standard error and ends the process with status 1.
void MustLoad(const std::string& path);
// Loads into `out` without touching `C` or ending the process (for tools and tests).
errors::Error Load(const std::string& path, ServiceSettings& out);

// When App.PrintConfig is set, writes `C` as indented JSON (secrets masked) to stdout.
void PrintWithJSON();
// The JSON text PrintWithJSON writes.
std::string ToPrintedJSON(const ServiceSettings& settings);

}  // namespace tavren::config
