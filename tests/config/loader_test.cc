// Loading settings: sources, precedence, key case, conversions, ENC values, failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "internal/config/config.h"
#include "service/config/loader.h"
#include "tests/support/process.h"

namespace tavren::config {
namespace {

using ::testing::HasSubstr;

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Sets an environment variable for the life of the object.
struct ScopedEnv {
  std::string name;
  ScopedEnv(std::string n, const std::string& value) : name(std::move(n)) { ::setenv(name.c_str(), value.c_str(), 1); }
  ~ScopedEnv() { ::unsetenv(name.c_str()); }
};

TEST(LoaderTest, EnvironmentOverridesFileAndKeysIgnoreCase) {
  testing::TempDir dir;
  Write(dir / "config.yaml",
        "app:\n  serverName: from-file\n  RUNMODE: release\n  server:\n    http:\n      port: \"8080\"\n"
        "  log:\n    level: 5\n  cors:\n    allowOrigins: \"http://a, http://b\"\n    enable: \"true\"\n");
  ScopedEnv env("app.serverName", "from-env");
  ScopedEnv env2("APP.GZIP.ENABLE", "1");
  ServiceSettings s;
  ASSERT_FALSE(Load(dir / "config.yaml", s));
  EXPECT_EQ(s.App.ServerName, "from-env");
  EXPECT_EQ(s.App.RunMode, "release");
  EXPECT_EQ(s.App.Server.HTTP.Port, 8080);
  EXPECT_EQ(s.App.Log.Level, 5);
  EXPECT_TRUE(s.App.CORS.Enable);
  EXPECT_TRUE(s.App.GZIP.Enable);
  EXPECT_THAT(s.App.CORS.AllowOrigins, ::testing::ElementsAre("http://a", " http://b"));
  EXPECT_FALSE(s.IsDebugMode());
}

TEST(LoaderTest, EncodedValuesAreDecodedAtEveryDepth) {
  testing::TempDir dir;
  // "cmVsZWFzZQ==" is "release"; "c2VjcmV0" is "secret"; "aG9zdC1h" is "host-a".
  Write(dir / "config.json", R"J({
    "App": {
      "RunMode": "ENC(cmVsZWFzZQ==)",
      "ServerName": "ENC(cmVsZWFzZQ==",
      "Redis": {"Password": "ENC(c2VjcmV0)", "Addrs": ["ENC(aG9zdC1h)", "plain"]},
      "Endpoints": [{"Host": "ENC(aG9zdC1h)", "Metadata": {"k": "ENC(c2VjcmV0)"}}],
      "LocaleDir": "ENC(cmVsZWFz!!!)"
    },
    "cluster": {"secret": "ENC(c2VjcmV0)", "advertise": "10.0.0.7:9090"}})J");
  ServiceSettings s;
  ASSERT_FALSE(Load(dir / "config.json", s));
  EXPECT_EQ(s.App.RunMode, "release");
  EXPECT_EQ(s.App.ServerName, "ENC(cmVsZWFzZQ==");  // no closing bracket: unchanged
  EXPECT_EQ(s.App.Redis.Password, "secret");
  EXPECT_THAT(s.App.Redis.Addrs, ::testing::ElementsAre("host-a", "plain"));
  ASSERT_EQ(s.App.Endpoints.size(), 1u);
  EXPECT_EQ(s.App.Endpoints[0].Host, "host-a");
  EXPECT_EQ(s.App.Endpoints[0].Metadata["k"], "secret");
  EXPECT_EQ(s.App.LocaleDir, "releas");  // malformed Base64: whatever part decodes
  EXPECT_EQ(s.Cluster.Secret, "secret");
  EXPECT_EQ(s.Cluster.Advertise, "10.0.0.7:9090");
}

TEST(LoaderTest, DirectoryOfDocumentsMergesInNameOrderAndSkipsHiddenFiles) {
  testing::TempDir dir;
  Write(dir / "a.yaml", "app:\n  serverName: first\n  runMode: test\n");
  Write(dir / "b.json", R"({"app": {"serverName": "second"}, "service": {"timeout": 5}})");
  Write(dir / ".hidden.toml", "not read");
  ServiceSettings s;
  ASSERT_FALSE(Load(dir.path(), s));
  EXPECT_EQ(s.App.ServerName, "second");
  EXPECT_EQ(s.App.RunMode, "test");
  EXPECT_EQ(s.Service.Timeout, 5);
}

TEST(LoaderTest, DefaultsAfterLoading) {
  testing::TempDir dir;
  Write(dir / "config.yaml", "app:\n  serverName: x\n");
  ServiceSettings s;
  ASSERT_FALSE(Load(dir / "config.yaml", s));
  EXPECT_EQ(s.Service.Timeout, 60);
  EXPECT_EQ(s.Service.ScriptTimeout, 5);
  EXPECT_EQ(s.Service.ScriptMemoryLimit, 64);
  EXPECT_EQ(s.Service.BatchConcurrency, 64);
  EXPECT_EQ(s.Service.BatchDriverConcurrency, 16);
  EXPECT_EQ(s.Service.BatchQueue, 64);
  EXPECT_EQ(s.Service.MaxRetry, 10);
  EXPECT_EQ(s.Service.EventFlowConcurrency, 16);
  EXPECT_EQ(s.Service.EventFlowQueueSize, 10000);
  EXPECT_THAT(s.Service.UserFields,
              ::testing::ElementsAre("id", "name", "username", "nickname", "email", "phone", "avatar", "dept"));
  EXPECT_TRUE(s.App.RunMode.empty());

  Write(dir / "fields.yaml", "service:\n  maxRetry: 3\n  userFields: id,name,email\n");
  ServiceSettings chosen;
  ASSERT_FALSE(Load(dir / "fields.yaml", chosen));
  EXPECT_EQ(chosen.Service.MaxRetry, 3);
  EXPECT_THAT(chosen.Service.UserFields, ::testing::ElementsAre("id", "name", "email"));

  // One driver process's share is at most the whole lane.
  Write(dir / "lane.yaml", "service:\n  batchConcurrency: 8\n  batchDriverConcurrency: 32\n");
  ServiceSettings lane;
  ASSERT_FALSE(Load(dir / "lane.yaml", lane));
  EXPECT_EQ(lane.Service.BatchDriverConcurrency, 8);

  Write(dir / "nocap.yaml", "service:\n  scriptMemoryLimit: -1\n  scriptTimeout: -1\n  eventFlowQueueSize: -1\n");
  ServiceSettings unbounded;
  ASSERT_FALSE(Load(dir / "nocap.yaml", unbounded));
  EXPECT_EQ(unbounded.Service.ScriptMemoryLimit, -1);  // negative: no cap, left as it is
  EXPECT_EQ(unbounded.Service.ScriptTimeout, -1);
  EXPECT_EQ(unbounded.Service.EventFlowQueueSize, 10000);  // a queue is always bounded
}

TEST(LoaderTest, Failures) {
  struct Case {
    std::string file;
    std::string content;
    std::string message;
  } cases[] = {
      {"config.toml", "a = 1", "config local load err, unsupported key: "},
      {"config.yml", "a: 1", "format: yml"},
      {"config.yaml", "app: [unclosed", "config local load err, "},
      {"config.json", "{\"app\": ", "config local load err, "},
      {"config.yaml", "app:\n  server: just-text\n", "config local decode err, 'App.Server' expected a map"},
      {"config.yaml", "app:\n  log:\n    level: high\n", "cannot parse 'high' as an integer"},
      {"config.yaml", "app:\n  etcd:\n    endpoints: [\"127.0.0.1:1\"]\n", "get etcd config err, path invalid"},
      // Negative bounds would fail every reload and batch attempt, or refuse every retry.
      {"config.yaml", "service:\n  timeout: -5\n", "Service.Timeout must not be negative: -5"},
      {"config.yaml", "service:\n  maxRetry: -1\n", "Service.MaxRetry must not be negative: -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.content);
    testing::TempDir dir;
    Write(dir / c.file, c.content);
    ServiceSettings s;
    auto err = Load(dir / c.file, s);
    ASSERT_TRUE(err);
    EXPECT_THAT(err.Text(), HasSubstr(c.message));
  }
  ServiceSettings s;
  EXPECT_THAT(Load("/nonexistent/config.yaml", s).Text(), HasSubstr("config local load err, open /nonexistent"));
}

TEST(LoaderTest, RemotePassOrderEtcdThenFileThenEnvironment) {
  testing::TempDir dir;
  Write(dir / "config.yaml",
        "app:\n  etcdConfig: /cfg/\n  etcd:\n    endpoints: [\"127.0.0.1:2379\"]\n  serverName: local\n");
  std::string asked_prefix;
  SetRemoteReader([&](const EtcdConfig&, const std::string& prefix) -> errors::Result<std::vector<Document>> {
    asked_prefix = prefix;
    return std::vector<Document>{{"/cfg/app.yaml", "app:\n  serverName: remote\n  runMode: test\n"},
                                 {"/cfg/plain", "value"}};
  });
  ScopedEnv env("_app.localeDir", "/locale");
  ServiceSettings s;
  ASSERT_FALSE(Load(dir / "config.yaml", s));
  SetRemoteReader(nullptr);
  EXPECT_EQ(asked_prefix, "/cfg/");
  EXPECT_EQ(s.App.ServerName, "local");  // the file wins over etcd
  EXPECT_EQ(s.App.RunMode, "test");      // etcd fills what the file leaves out
  EXPECT_EQ(s.App.LocaleDir, "/locale"); // the leading "_" is dropped in the remote pass
}

TEST(PrintTest, SecretsAreMaskedAndNamesKeepTheirSpelling) {
  ServiceSettings s;
  s.App.ServerName = "driver";
  s.App.Redis.Password = "p";
  s.App.Etcd.Password = "p";
  s.App.Database.MySQL.Password = "p";
  s.App.Database.Postgres.Password = "p";
  s.App.JWTAuth.SigningKey = "k";
  s.App.API.SK = "sk";
  s.App.API.AK = "ak";
  s.Operation.PrivateKey = "-----BEGIN RSA PRIVATE KEY-----";
  s.Cluster.Secret = "replicas-secret";
  s.Cluster.Advertise = "10.0.0.7:9090";
  std::string text = ToPrintedJSON(s);
  EXPECT_THAT(text, HasSubstr("\n \"App\": {\n  \"Version\""));  // one space per level
  EXPECT_THAT(text, HasSubstr("\"ServerName\": \"driver\""));
  EXPECT_THAT(text, HasSubstr("\"AK\": \"ak\""));
  EXPECT_EQ(text.find("\"p\""), std::string::npos);
  EXPECT_EQ(text.find("\"k\""), std::string::npos);
  EXPECT_EQ(text.find("\"sk\""), std::string::npos);
  EXPECT_EQ(text.find("BEGIN"), std::string::npos);
  EXPECT_EQ(text.find("replicas-secret"), std::string::npos);
  EXPECT_THAT(text, HasSubstr("\"Advertise\": \"10.0.0.7:9090\""));
}

}  // namespace
}  // namespace tavren::config
