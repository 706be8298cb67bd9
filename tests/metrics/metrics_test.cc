// The metrics registry and its text format, read back by the reference Prometheus parser.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "service/httpx/respond.h"
#include "service/httpx/router.h"
#include "service/metrics/exposition.h"
#include "service/metrics/metrics.h"
#include "service/middleware/metrics.h"
#include "tests/support/prometheus.h"

namespace tavren::metrics {
namespace {

using testing::ParsePrometheusText;
using testing::SampleValue;

TEST(Exposition, EscapesHelpAndLabelValues) {
  // Help text escapes the backslash and the line feed; label values escape the double quote as
  // well. A backslash followed by the letter n must become two backslashes and n, or a reader
  // would take it for an escaped line feed.
  struct Case {
    std::string in, help, label;
  } cases[] = {
      {"plain text", "plain text", "plain text"},
      {R"(back\slash)", R"(back\\slash)", R"(back\\slash)"},
      {"say \"hi\"", "say \"hi\"", R"(say \"hi\")"},
      {"two\nlines", R"(two\nlines)", R"(two\nlines)"},
      {"\\n is not a line feed", R"(\\n is not a line feed)", R"(\\n is not a line feed)"},
      {"中文 {x=\"1\"}", "中文 {x=\"1\"}", R"(中文 {x=\"1\"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(EscapeHelp(c.in), c.help);
    EXPECT_EQ(EscapeLabelValue(c.in), c.label);
  }
}

TEST(Exposition, FormatsValues) {
  // The expected texts keep all the digits: 123456789 would come out as 1.23457e+08 with the usual
  // six significant digits. Infinities and NaN have spellings of their own, and comparing text
  // avoids NaN being unequal to itself.
  struct Case {
    double v;
    std::string text;
  } cases[] = {{0, "0"},       {1, "1"},        {-2.5, "-2.5"},      {0.001, "0.001"}, {1e21, "1e+21"},
               {1.0 / 0.0, "+Inf"}, {-1.0 / 0.0, "-Inf"}, {0.0 / 0.0, "NaN"}, {123456789, "123456789"}};
  for (const auto& c : cases) EXPECT_EQ(FormatValue(c.v), c.text);
}

// Every kind of family, with label values that need escaping, read back as written.
TEST(Registry, ScrapeReadsBackThroughThePrometheusParser) {
  Registry r;
  auto& counter = r.CounterFamily("demo_events_total", "Events.\nSecond line with \\ and \"quotes\".", {"kind"});
  // Holds the three characters that label values escape, plus non-ASCII text that must pass
  // through unchanged.
  const std::string nasty = "a\"b\\c\nd 中文";
  counter.With({nasty}).Inc(3);
  counter.With({"plain"}).Inc();
  // A family without label names has one series, reached with an empty label list.
  r.GaugeFamily("demo_level", "A level.").With({}).Set(-1.5);
  auto& h = r.HistogramFamily("demo_seconds", "Latency.", {"route"}, {0.1, 1});
  // With bounds 0.1 and 1, the values 0.05 and 0.1 fall in the first bucket, 0.5 in the second and
  // 3.0 in the implied +Inf one. Cumulative counts are therefore 2, 3 and 4, and the sum is 3.65.
  for (double v : {0.05, 0.1, 0.5, 3.0}) h.With({"/x/:id"}).Observe(v);
  r.GaugeFunc("demo_read", "Read at scrape time.", {"kind"}, [] {
    return std::vector<Sample>{{{"run"}, 2}, {{"start"}, 0}};
  });

  const std::string text = r.Expose();
  const auto families = ParsePrometheusText(text);
  EXPECT_EQ(SampleValue(families, "demo_events_total", {{"kind", nasty}}), 3);
  EXPECT_EQ(SampleValue(families, "demo_events_total", {{"kind", "plain"}}), 1);
  EXPECT_EQ(SampleValue(families, "demo_level"), -1.5);
  EXPECT_EQ(SampleValue(families, "demo_read", {{"kind", "run"}}), 2);
  // Buckets are cumulative; a value on a bound counts in that bound's bucket.
  EXPECT_EQ(SampleValue(families, "demo_seconds_bucket", {{"route", "/x/:id"}, {"le", "0.1"}}), 2);
  EXPECT_EQ(SampleValue(families, "demo_seconds_bucket", {{"route", "/x/:id"}, {"le", "1"}}), 3);
  EXPECT_EQ(SampleValue(families, "demo_seconds_bucket", {{"route", "/x/:id"}, {"le", "+Inf"}}), 4);
  EXPECT_EQ(SampleValue(families, "demo_seconds_count", {{"route", "/x/:id"}}), 4);
  EXPECT_DOUBLE_EQ(*SampleValue(families, "demo_seconds_sum", {{"route", "/x/:id"}}), 3.65);
  for (const auto& f : families) {
    if (f.name == "demo_events") {
      EXPECT_EQ(f.type, "counter");
      EXPECT_EQ(f.help, "Events.\nSecond line with \\ and \"quotes\".");
    }
  }
}

TEST(Registry, LabelSetsBeyondTheCapShareOneSeries) {
  Registry r;
  auto& f = r.CounterFamily("demo_capped_total", "Capped.", {"id"});
  // The first kMaxSeries ids get series of their own and the last five share the overflow series.
  // That series comes on top of the cap, hence a size of kMaxSeries + 1 and an overflow value of
  // 5.
  for (std::size_t i = 0; i < kMaxSeries + 5; ++i) f.With({std::to_string(i)}).Inc();
  f.With({"0"}).Inc();  // an existing series still counts on its own
  EXPECT_EQ(f.Size(), kMaxSeries + 1);
  EXPECT_EQ(f.With({kOverflow}).Value(), 5);
  EXPECT_EQ(f.With({"0"}).Value(), 2);
}

TEST(Registry, SameNameGivesTheSameFamilyAndAnotherKindIsRefused) {
  Registry r;
  auto& a = r.CounterFamily("demo_total", "x", {"k"});
  // Addresses are compared: asking again must return the same object, so that separate callers add
  // to one count.
  EXPECT_EQ(&a, &r.CounterFamily("demo_total", "x", {"k"}));
  EXPECT_THROW(r.GaugeFamily("demo_total", "x"), std::logic_error);
}

// Requests are counted by route pattern: raw paths and ids never become label values.
TEST(HttpMetrics, CountsByRoutePatternMethodAndStatus) {
  Registry reg;
  httpx::Router router;
  router.NoRoute(httpx::NotFound);
  // Unmatched requests have to pass through this middleware too, since the counts under
  // kUnmatchedRoute below depend on it.
  router.Use(middleware::HttpMetrics(reg));
  ASSERT_FALSE(router.GET("/driver/instruct/:id", [](httpx::Request& r) {
    // A 404 given by a matched handler must be counted under the route's pattern, apart from the
    // 404s of unmatched paths.
    r.Write(r.Param("id") == "missing" ? 404 : 200, "text/plain", "x");
    r.Abort();
  }));
  // The first two requests give the pattern two 200s and the third gives it one 404. The unknown
  // path counts as unmatched with method GET. BREW has no route either, and its method is recorded
  // as "other", so clients can't create new label values by inventing methods.
  struct Case {
    std::string method, target;
  } cases[] = {{"GET", "/driver/instruct/65a1"},
               {"GET", "/driver/instruct/65a2?token=secret"},
               {"GET", "/driver/instruct/missing"},
               {"GET", "/driver/no/such/path"},
               {"BREW", "/driver/instruct/65a3"}};
  for (const auto& c : cases) {
    auto req = httpx::Request::Make(c.method, c.target, {}, {}, Context::Background());
    ASSERT_TRUE(req);
    router.Serve(*req);
  }
  const std::string text = reg.Expose();
  const auto families = ParsePrometheusText(text);
  const std::string route = "/driver/instruct/:id";
  EXPECT_EQ(SampleValue(families, "http_requests_total", {{"route", route}, {"method", "GET"}, {"status", "200"}}), 2);
  EXPECT_EQ(SampleValue(families, "http_requests_total", {{"route", route}, {"method", "GET"}, {"status", "404"}}), 1);
  EXPECT_EQ(SampleValue(families, "http_requests_total",
                        {{"route", std::string(middleware::kUnmatchedRoute)}, {"method", "GET"}, {"status", "404"}}),
            1);
  EXPECT_EQ(SampleValue(families, "http_requests_total",
                        {{"route", std::string(middleware::kUnmatchedRoute)}, {"method", "other"}, {"status", "404"}}),
            1);
  // Durations carry no status label, so the two 200s and the 404 share one series with a count of
  // 3.
  EXPECT_EQ(SampleValue(families, "http_request_duration_seconds_count", {{"route", route}, {"method", "GET"}}), 3);
  // Searching the whole text finds a leaked raw value in any label, including labels the checks
  // above don't ask about.
  for (const char* raw : {"65a1", "secret", "no/such", "BREW"}) EXPECT_EQ(text.find(raw), std::string::npos) << raw;
}

// The time runs from the request's hand-off to the chain (the server's reading of the
// clock), so a wait for an executor thread is part of it; a request made by hand, without
// that reading, is timed from the start of the chain.
TEST(HttpMetrics, DurationStartsAtTheHandOff) {
  Registry reg;
  httpx::Router router;
  router.Use(middleware::HttpMetrics(reg));
  ASSERT_FALSE(router.GET("/driver/instruct/:id", [](httpx::Request& r) { r.Write(200, "text/plain", "x"); }));
  auto handed_off = httpx::Request::Make("GET", "/driver/instruct/1", {}, {}, Context::Background());
  ASSERT_TRUE(handed_off);
  // Backdating the hand-off stands in for a three-second wait without sleeping.
  handed_off->SetReceivedAt(std::chrono::steady_clock::now() - std::chrono::seconds(3));
  router.Serve(*handed_off);
  const auto labels = std::map<std::string, std::string>{{"route", "/driver/instruct/:id"}, {"method", "GET"}};
  auto families = ParsePrometheusText(reg.Expose());
  const auto waited = SampleValue(families, "http_request_duration_seconds_sum", labels);
  ASSERT_TRUE(waited);
  // The steady clock never runs backwards, so 3.0 is a firm lower limit. The loose upper one still
  // catches a wrong unit: milliseconds would give at least 3000.
  EXPECT_GE(*waited, 3.0);
  EXPECT_LT(*waited, 60.0);

  auto by_hand = httpx::Request::Make("GET", "/driver/instruct/2", {}, {}, Context::Background());
  ASSERT_TRUE(by_hand);
  router.Serve(*by_hand);
  families = ParsePrometheusText(reg.Expose());
  const auto both = SampleValue(families, "http_request_duration_seconds_sum", labels);
  ASSERT_TRUE(both);
  // The sum accumulates over both requests, so the difference is the second one's own time. It
  // would be 3 seconds or more if the first request's start were carried over.
  EXPECT_LT(*both - *waited, 1.0);
  EXPECT_EQ(SampleValue(families, "http_request_duration_seconds_count", labels), 2);
}

// Series are remembered per thread and route; routers over different registries, served in
// turn on the same threads, and a router rebuilt where an old one was, must each count into
// their own registry.
TEST(HttpMetrics, RoutersOverDifferentRegistriesCountApart) {
  // The registry is declared before the router and so destroyed after it, which keeps it alive as
  // long as the middleware that counts into it.
  struct Served {
    Registry reg;
    httpx::Router router;
    explicit Served() {
      router.Use(middleware::HttpMetrics(reg));
      // EXPECT and not ASSERT, because a fatal assertion returns from the function and can't be
      // used in a constructor.
      EXPECT_FALSE(router.GET("/driver/instruct/:id", [](httpx::Request& r) { r.Write(200, "text/plain", "x"); }));
    }
    void Serve() {
      auto req = httpx::Request::Make("GET", "/driver/instruct/65a1", {}, {}, Context::Background());
      ASSERT_TRUE(req);
      router.Serve(*req);
    }
    std::optional<double> Count() {
      return SampleValue(ParsePrometheusText(reg.Expose()), "http_requests_total",
                         {{"route", "/driver/instruct/:id"}, {"method", "GET"}, {"status", "200"}});
    }
  };
  auto a = std::make_unique<Served>();
  auto b = std::make_unique<Served>();
  // Alternating a, b, a makes the thread switch registries between requests, so a series
  // remembered from the previous router would be wrong. a gets 2 × 3 = 6 requests and b gets 3.
  for (int i = 0; i < 3; ++i) {
    a->Serve();
    b->Serve();
    a->Serve();
  }
  // A new thread has nothing remembered yet; its request brings b to 4.
  std::thread([&] { b->Serve(); }).join();
  EXPECT_EQ(a->Count(), 6);
  EXPECT_EQ(b->Count(), 4);

  // Freed before c is made, so the allocator may hand out the same addresses. The main thread has
  // already served a, and anything it remembered by address alone could then be mistaken for c's.
  a.reset();
  auto c = std::make_unique<Served>();  // may well reuse a's memory
  c->Serve();
  EXPECT_EQ(c->Count(), 1);
  EXPECT_EQ(b->Count(), 4);
}

}  // namespace
}  // namespace tavren::metrics
