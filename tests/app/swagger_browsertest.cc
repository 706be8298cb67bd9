// The API document viewer of the started `driver` program, loaded in a real headless
// browser (Debian's chromium): the page renders every operation of the document.
#include <regex>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/driver_process.h"
#include "tests/support/etcd_server.h"
#include "tests/support/http_client.h"
#include "tests/support/redis_server.h"

namespace tavren {
namespace {

// The page as the browser shows it once its scripts ran and the document arrived.
std::string RenderedPage(const std::string& url) {
  testing::TempDir profile;
  std::string dom = profile / "dom.html";
  std::string command =
      "chromium --headless --no-sandbox --disable-gpu --disable-background-networking "
      "--disable-component-update --disable-sync --no-first-run --user-data-dir=" +
      (profile / "profile") +
      // Virtual time waits for the page's fetches and runs its timers without real waiting.
      " --virtual-time-budget=30000 --dump-dom '" + url + "' > " + dom + " 2> " + (profile / "chromium.log");
  std::string output;
  int status = testing::RunCommand({"sh", "-c", command}, &output);
  EXPECT_EQ(status, 0) << "chromium failed (is Debian's chromium installed?): " << output
                       << testing::ReadFile(profile / "chromium.log");
  return testing::ReadFile(dom);
}

TEST(SwaggerViewer, ShowsEveryOperationOfTheDocumentInABrowser) {
  testing::RedisServer redis;
  testing::EtcdServer etcd;
  testing::DriverProcess::Options options;
  options.redis = redis.address();
  options.etcd = etcd.endpoint();
  options.extra_app = {{"swagger", true}};
  testing::DriverProcess driver(options);

  auto doc = nlohmann::json::parse(testing::Fetch(driver.http_port(), "GET", "/driver/swagger/doc.json").body);
  std::set<std::string> documented, tags;
  for (const auto& [path, item] : doc["paths"].items()) {
    for (const auto& [method, op] : item.items()) {
      std::string m = method;
      for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      documented.insert(m + " " + path);
    }
  }
  for (const auto& t : doc["tags"]) tags.insert(t["name"]);
  ASSERT_EQ(documented.size(), 36u);  // the 35 routes and the per-driver status

  std::string page =
      RenderedPage("http://127.0.0.1:" + std::to_string(driver.http_port()) + "/driver/swagger/index.html");
  std::set<std::string> shown, shown_tags;
  static const std::regex kOperation(R"re(opblock-summary-method">(\w+)</span>.*?data-path="([^"]+)")re");
  for (std::sregex_iterator it(page.begin(), page.end(), kOperation), end; it != end; ++it) {
    shown.insert((*it)[1].str() + " " + (*it)[2].str());
  }
  static const std::regex kTag(R"re(data-tag="([^"]+)")re");
  for (std::sregex_iterator it(page.begin(), page.end(), kTag), end; it != end; ++it) shown_tags.insert((*it)[1]);
  EXPECT_EQ(shown, documented) << page.substr(0, 4000);
  EXPECT_EQ(shown_tags, tags);
  EXPECT_NE(page.find("驱动管理管理服务"), std::string::npos);
}

}  // namespace
}  // namespace tavren
