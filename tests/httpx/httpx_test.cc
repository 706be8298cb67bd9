// Router, request conventions, translation bundle and trace ids, without a server.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "service/httpx/respond.h"
#include "service/httpx/router.h"
#include "service/i18n/bundle.h"
#include "service/middleware/middleware.h"
#include "tests/support/process.h"

namespace tavren::httpx {
namespace {

// Builds a request through Request::Make and reports a target it refuses as a test failure. EXPECT
// is used because the ASSERT macros only work in functions returning void, so callers must pass
// targets that parse.
Request MakeRequest(std::string method, std::string target, Headers headers = {}, std::string body = {}) {
  auto r = Request::Make(std::move(method), target, std::move(headers), std::move(body), Context::Background());
  EXPECT_TRUE(r.has_value()) << target;
  return std::move(*r);
}

// Answers "<pattern>|<params>" so tests can see which route ran.
HandlerFunc Echo(std::string name) {
  // The name is captured by value because the handler outlives the call to Echo. Parameters are
  // joined in the order Params yields them, as in "two|id=1;sub=2;".
  return [name](Request& r) {
    std::string params;
    for (const auto& [k, v] : r.Params()) params += k + "=" + v + ";";
    r.Write(200, "text/plain", name + "|" + params);
    r.Abort();
  };
}

// The parameter route is registered before the static one, so the win for /driver/instance/list
// cannot come from registration order. Registration returns an error value that is false on
// success.
TEST(Router, MatchesStaticBeforeParamBeforeCatchAll) {
  Router router;
  ASSERT_FALSE(router.GET("/driver/instance/:id", Echo("param")));
  ASSERT_FALSE(router.GET("/driver/instance/list", Echo("static")));
  ASSERT_FALSE(router.GET("/driver/files/*any", Echo("catch")));
  ASSERT_FALSE(router.POST("/driver/instance/:id/:sub", Echo("two")));
  struct Case {
    std::string method, target, body;
    int status;
  } cases[] = {
      {"GET", "/driver/instance/list", "static|", 200},
      {"GET", "/driver/instance/abc?x=1", "param|id=abc;", 200},
      {"GET", "/driver/instance/a%20b", "param|id=a b;", 200},
      {"POST", "/driver/instance/1/2", "two|id=1;sub=2;", 200},
      {"GET", "/driver/files/a/b.txt", "catch|any=/a/b.txt;", 200},
      {"GET", "/driver/files/", "catch|any=/;", 200},
  };
  // The rows also fix how parameters are read: "a%20b" arrives decoded as "a b", a query is not
  // part of the value, and a catch-all keeps its leading slash, so /driver/files/ gives "/".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method + " " + c.target);
    auto r = MakeRequest(c.method, c.target);
    router.Serve(r);
    if (c.status == 200) {
      EXPECT_EQ(r.Status(), 200);
      EXPECT_EQ(r.ResponseBody(), c.body);
    }
  }
}

// A path that differs from a route of the same method only by its trailing slash is redirected,
// with 301 for GET and 307 for POST. A 307 makes the client repeat the method and body. The query
// survives in Location.
TEST(Router, RedirectsTrailingSlashAndAnswersNotFoundOtherwise) {
  Router router;
  router.NoRoute([](Request& r) { r.Write(404, "text/plain", "nf:" + r.Path()); });
  ASSERT_FALSE(router.GET("/driver/items", Echo("items")));
  // POST has the slash where GET has none, so the table covers both directions: GET drops the
  // slash and POST adds it.
  ASSERT_FALSE(router.POST("/driver/items/", Echo("post")));
  struct Case {
    std::string method, target;
    int status;
    std::string location;
  } cases[] = {
      {"GET", "/driver/items/", 301, "/driver/items"},
      {"GET", "/driver/items/?a=1", 301, "/driver/items?a=1"},
      {"POST", "/driver/items", 307, "/driver/items/"},
      {"PUT", "/driver/items", 404, ""},     // known path, other method
      {"GET", "/driver/nothing", 404, ""},
      {"GET", "//driver/items/", 404, ""},  // no route for "//driver/items"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method + " " + c.target);
    auto r = MakeRequest(c.method, c.target);
    router.Serve(r);
    EXPECT_EQ(r.Status(), c.status);
    // The 404 rows expect an empty string, which is what Get yields when no Location header was
    // set.
    EXPECT_EQ(r.ResponseHeaders().Get("Location"), c.location);
  }
}

TEST(Router, RefusesDuplicateAndMalformedRoutes) {
  Router router;
  // The baseline for the refusals below. A second GET pattern with a parameter in the same place
  // collides even under another name, while the same pattern under POST is accepted because
  // methods do not collide with each other.
  ASSERT_FALSE(router.GET("/a/:id", Echo("a")));
  EXPECT_TRUE(router.GET("/a/:name", Echo("b")));
  // The refused forms are a pattern without a leading slash, a catch-all followed by another
  // segment, and a parameter with no name.
  EXPECT_TRUE(router.GET("a", Echo("c")));
  EXPECT_TRUE(router.GET("/a/*rest/x", Echo("d")));
  EXPECT_TRUE(router.GET("/a/:", Echo("e")));
  EXPECT_FALSE(router.POST("/a/:id", Echo("f")));
}

// A route takes the middlewares known when it is registered: /early, added before Use, never gets
// X-Mw. The not-found answer for /none does run them.
TEST(Router, MiddlewaresApplyToLaterRoutesAndNotFound) {
  Router router;
  ASSERT_FALSE(router.GET("/early", Echo("early")));
  router.Use([](Request& r) {
    r.SetHeader("X-Mw", "1");
    r.Next();
  });
  ASSERT_FALSE(router.GET("/late", Echo("late")));
  // A group adds its own middlewares to those of the router, so /g/x carries both headers while
  // /late carries only X-Mw.
  auto group = router.Group("/g", {[](Request& r) {
                                  r.SetHeader("X-Group", "1");
                                  r.Next();
                                }});
  ASSERT_FALSE(group.GET("/x", Echo("gx")));
  for (auto [target, mw, grp] : {std::tuple{"/early", "", ""}, std::tuple{"/late", "1", ""},
                                 std::tuple{"/g/x", "1", "1"}, std::tuple{"/none", "1", ""}}) {
    SCOPED_TRACE(target);
    auto r = MakeRequest("GET", target);
    router.Serve(r);
    EXPECT_EQ(r.ResponseHeaders().Get("X-Mw"), mw);
    EXPECT_EQ(r.ResponseHeaders().Get("X-Group"), grp);
  }
}

// Random paths and patterns: the router must answer every request without crashing.
TEST(Router, FuzzRandomPathsAndPatterns) {
  // The seed is fixed, so each run draws the same sequence and a failure can be repeated.
  std::mt19937 rng(20261215);
  // Mixes route syntax, URL delimiters, a control byte and bytes above 0x7F. The slash stands in
  // it twice, which makes multi-segment paths likelier.
  const std::string alphabet = "ab/:*%?&=.-_ \x01\xff\xe4\xb8\xad/";
  auto random_text = [&](std::size_t max) {
    std::string s;
    // The length runs from 0 to max - 1, so empty texts occur too.
    std::size_t n = rng() % max;
    for (std::size_t i = 0; i < n; ++i) s += alphabet[rng() % alphabet.size()];
    return s;
  };
  Router router;
  router.Use([](Request& r) { r.Next(); });
  // Registers up to 300 patterns, odd rounds as GET and even ones as POST. Results are dropped
  // because random patterns may be malformed or duplicates, and a refusal is a valid outcome here.
  for (int i = 0; i < 300; ++i) {
    (void)router.Handle(i % 2 ? "GET" : "POST", "/" + random_text(20), {Echo("r")});
  }
  int served = 0;
  for (int i = 0; i < 5000; ++i) {
    // Mostly well-formed targets (unsafe bytes percent-encoded), some raw.
    std::string raw = random_text(40), target = rng() % 4 ? "/" : "";
    // The byte must be unsigned: std::isalnum is undefined for negative values, and the hex format
    // needs two digits, so 0xFF becomes "%FF".
    for (unsigned char c : raw) {
      // Letters, digits and the listed delimiters pass as they are. Of the remaining bytes about
      // one in ten is also left raw, and the others are encoded, a space as "%20".
      if (std::isalnum(c) || std::string_view("/:*.-_?&=").find(static_cast<char>(c)) != std::string_view::npos ||
          rng() % 10 == 0) {
        target += static_cast<char>(c);
      } else {
        target += fmt::format("%{:02X}", c);
      }
    }
    auto r = Request::Make(i % 3 ? "GET" : "POST", target, {}, {}, Context::Background());
    // Targets that Request::Make refuses never reach the router, which is why this test does not
    // use MakeRequest.
    if (!r) continue;
    router.Serve(*r);
    EXPECT_GE(r->Status(), 200);
    ++served;
  }
  // Requires that over 2000 of the 5000 targets were served, so the test cannot pass by skipping
  // nearly everything.
  EXPECT_GT(served, 2000);
}

// The project comes from the header, then the query, then "default", and an empty header counts as
// absent. The token differs: an Authorization header without "Bearer " yields an empty token and
// does not fall back to the query. A "Bearer " prefix in the query value is removed.
TEST(Conventions, ProjectAndToken) {
  struct Case {
    Headers headers;
    std::string target;
    std::string project, token;
  };
  auto h = [](std::initializer_list<std::pair<std::string, std::string>> fields) {
    Headers out;
    for (const auto& [k, v] : fields) out.Add(k, v);
    return out;
  };
  std::vector<Case> cases = {
      {{}, "/x", "default", ""},
      {h({{"X-Request-Project", "p1"}}), "/x?x-request-project=p2", "p1", ""},
      {h({{"x-request-project", ""}}), "/x?x-request-project=p2", "p2", ""},
      {h({{"Authorization", "Bearer abc"}}), "/x?token=q", "default", "abc"},
      {h({{"Authorization", "abc"}}), "/x?token=q", "default", ""},
      {{}, "/x?token=Bearer%20q", "default", "q"},
      {{}, "/x?token=q", "default", "q"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.target);
    auto r = MakeRequest("GET", c.target, c.headers);
    EXPECT_EQ(GetProjectID(r), c.project);
    EXPECT_EQ(GetProjectName(r), c.project);
    EXPECT_EQ(GetToken(r), c.token);
  }
}

struct Item {
  std::string name;
  int count = 0;
};
// nlohmann finds this by argument-dependent lookup. at() throws on a missing key and get_to() on a
// wrong type, which gives the next test its wrong-shape errors.
void from_json(const nlohmann::json& j, Item& v) {
  j.at("name").get_to(v.name);
  j.at("count").get_to(v.count);
}

// ParseJSON stores a single quote as the text u+0027, except under /core/data. ResJSON turns that
// text back into a quote for GET answers, as a later test shows.
TEST(Conventions, ParseJSONReplacesQuotesAndReportsDecoderErrors) {
  auto ok = MakeRequest("POST", "/driver/x", {}, R"({"name":"O'Brien","count":2})");
  Item item;
  ASSERT_FALSE(ParseJSON(ok, item));
  EXPECT_EQ(item.name, "Ou+0027Brien");
  EXPECT_EQ(item.count, 2);

  // Under /core/data the body is kept as decoded.
  auto core = MakeRequest("POST", "/core/data/x", {}, R"({"name":"O'Brien","count":2})");
  ASSERT_FALSE(ParseJSON(core, item));
  EXPECT_EQ(item.name, "O'Brien");

  // Bodies that are not JSON objects, too deep to read, or of the wrong shape.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Covers empty and cut-off text, a wrong type, a missing key, valid JSON that is not an object,
  // and 100000 nested arrays that must give an error instead of exhausting the stack.
  for (std::string body : {std::string(""), std::string("{"), std::string(R"({"name":1,"count":2})"),
                           std::string(R"({"name":"a"})"), std::string("[1,2"), std::string("[1,2]"),
                           std::string("\"x\""), std::string("7"), deep}) {
    SCOPED_TRACE(body);
    auto r = MakeRequest("POST", "/driver/x", {}, body);
    auto err = ParseJSON(r, item);
    // These are ASSERTs because the lines below dereference the record.
    ASSERT_TRUE(err);
    const auto* rec = err.Response();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->StatusCode, 400);
    EXPECT_EQ(rec->Code, 100020001);
    EXPECT_TRUE(rec->Message.starts_with("解析请求参数发生错误 - ")) << rec->Message;
    EXPECT_GT(rec->Message.size(), std::string("解析请求参数发生错误 - ").size());
    // Text() holds only the decoder's detail, while the record's message is the fixed prefix plus
    // that detail. The prefix is cut by its byte length, which is the unit both size and substr
    // count in.
    EXPECT_EQ(err.Text(), rec->Message.substr(std::string("解析请求参数发生错误 - ").size()));
  }
  // null reads as an empty record, as the body "{}" does.
  auto null_body = MakeRequest("POST", "/driver/x", {}, "null");
  Item empty;
  EXPECT_FALSE(ParseJSON(null_body, empty));
}

// Random bodies, valid ones mutated byte by byte: ParseJSON and ResJSON never crash.
TEST(Conventions, FuzzJSONBodyReader) {
  std::mt19937 rng(7);
  const std::vector<std::string> seeds = {
      R"({"name":"a'b","count":1,"tags":["x","<y>"],"o":{"k":null,"f":1.5e3}})",
      R"([1,2,{"a":"\u0027\ud83d\ude00"}])",
      R"("text")",
      "{}",
  };
  int parsed = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string body = seeds[rng() % seeds.size()];
    // One to four edits keep most of the seed's structure, so bodies fail at varied depths and
    // some still parse.
    int edits = 1 + static_cast<int>(rng() % 4);
    // The emptiness check guards the modulo below: two erasures can empty the seed "{}", and rng()
    // % 0 would be undefined.
    for (int e = 0; e < edits && !body.empty(); ++e) {
      std::size_t pos = rng() % body.size();
      switch (rng() % 3) {
        case 0: body[pos] = static_cast<char>(rng() % 256); break;
        case 1: body.erase(pos, 1); break;
        // The literal has 11 characters, so index 11 picks its terminating NUL and a zero byte is
        // inserted now and then.
        default: body.insert(pos, 1, "'\"\\{}[],:u0"[rng() % 12]);
      }
    }
    auto r = MakeRequest(i % 2 ? "POST" : "GET", "/driver/x", {}, body);
    nlohmann::json j;
    // Bodies that parse are also sent back through ResJSON, so whatever the reader accepts must be
    // writable.
    if (!ParseJSON(r, j)) {
      ++parsed;
      ResJSON(r, 200, j);
      EXPECT_EQ(r.Status(), 200);
    }
    // Reads the same request again into a fixed type, so the body must survive the first read.
    // Either outcome is fine.
    Item item;
    (void)ParseJSON(r, item);
  }
  EXPECT_GT(parsed, 100);
}

TEST(Conventions, EncodeJSONSortsKeysAndEscapesMarkup) {
  nlohmann::json j = {{"b", "<a href='x'>&</a>"}, {"a", 1}};
  EXPECT_EQ(EncodeJSON(j), R"({"a":1,"b":"\u003ca href='x'\u003e\u0026\u003c/a\u003e"})");
  auto get = MakeRequest("GET", "/driver/x", {}, {});
  // For GET, ResJSON replaces __project_id__ with the request's project, here "default" as none
  // was given, and u+0027 with a quote. The POST below keeps the placeholder.
  ResJSON(get, 201, nlohmann::json{{"p", "__project_id__/u+0027"}});
  EXPECT_EQ(get.ResponseBody(), R"({"p":"default/'"})");
  // The final body, after replacement, is also left in the request context under kResBodyKey.
  EXPECT_EQ(get.Context().Value(kResBodyKey), get.ResponseBody());
  EXPECT_TRUE(get.IsAborted());
  auto post = MakeRequest("POST", "/driver/x", {}, {});
  ResJSON(post, 200, nlohmann::json{{"p", "__project_id__"}});
  EXPECT_EQ(post.ResponseBody(), R"({"p":"__project_id__"})");
}

// Numbers are written in the kind they hold; whole floats below 1e21 in digits, as
// JavaScript and Go write them (nlohmann writes 1e+20), also beside texts that look alike.
TEST(Conventions, EncodeJSONWritesNumbersInTheirForm) {
  // The boundary rows are 9.5e20, written in full, and 1e21, which keeps its exponent. A small
  // whole float keeps its fraction as "5.0". Texts such as "1e+20" inside strings must not be
  // rewritten, even right after an escaped quote.
  struct Case {
    nlohmann::json value;
    const char* want;
  } cases[] = {
      {5, "5"},
      {-7, "-7"},
      {18446744073709551615ULL, "18446744073709551615"},
      {2.5, "2.5"},
      {5.0, "5.0"},
      {1e20, "100000000000000000000"},
      {-1e20, "-100000000000000000000"},
      {1.2345678901234568e+18, "1234567890123456800"},
      {9.5e20, "950000000000000000000"},
      {1e21, "1e+21"},
      {1.5e-7, "1.5e-07"},
      {{{"n", 1e20}, {"s", "1e+20 <"}, {"q", "\"1e+20"}}, R"({"n":100000000000000000000,"q":"\"1e+20","s":"1e+20 \u003c"})"},
      {nlohmann::json::array({1e16, 3, "x"}), R"([10000000000000000,3,"x"])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(EncodeJSON(c.value), c.want);
  }
}

TEST(Conventions, ErrorItemsEncodeAsTheirDocument) {
  // Every text is tried as message and as detail, giving 25 pairs. They include markup, a newline
  // and a cut-off UTF-8 sequence, which nlohmann's default dump would reject by throwing.
  const std::string texts[] = {"", "未找到请求路由", "<b>&\"q\"</b>\n", "bad \xC3 utf-8", "u+0027 __project_id__"};
  for (const auto& message : texts) {
    for (const auto& detail : texts) {
      // The direct encoding of an ErrorItem must match, byte for byte, the one made through a JSON
      // document.
      ErrorItem item{-100030003, message, "field <f>", detail};
      EXPECT_EQ(EncodeJSON(item), EncodeJSON(nlohmann::json(item))) << message << " / " << detail;
    }
  }
}

// No error gives a 500 and a plain error a 400, with the code equal to the status. A record
// supplies its own status unless the optional argument overrides it. With a field name, that name
// replaces the "field" key and carries the message; an empty message takes the text of the wrapped
// error.
TEST(Conventions, ResErrorChoosesRecordStatusAndBody) {
  struct Case {
    std::string name;
    errors::Error err;
    std::optional<int> status;
    int want_status;
    nlohmann::json want;
  } cases[] = {
      {"none", {}, std::nullopt, 500,
       {{"code", 500}, {"message", "服务器发生错误"}, {"field", ""}, {"detail", "服务器发生错误"}}},
      {"plain", errors::Error::New("bad thing"), std::nullopt, 400,
       {{"code", 400}, {"message", "bad thing"}, {"field", ""}, {"detail", "bad thing"}}},
      {"field", errors::NewResponseWithField(400, "name", 130030001, nullptr, "名称不能为空"), std::nullopt, 400,
       {{"code", 130030001}, {"message", "名称不能为空"}, {"detail", "名称不能为空"}, {"name", "名称不能为空"}}},
      {"override", errors::NewResponse(400, 130030002, nullptr, "x"), 404, 404,
       {{"code", 130030002}, {"message", "x"}, {"field", ""}, {"detail", "x"}}},
      {"wrapped", errors::WrapResponseWithField(errors::Error::New("db down"), 500, "", 130030003, nullptr, ""),
       std::nullopt, 500, {{"code", 130030003}, {"message", "db down"}, {"field", ""}, {"detail", "db down"}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = MakeRequest("GET", "/driver/x");
    ResError(r, c.err, c.status);
    EXPECT_EQ(r.Status(), c.want_status);
    // Compares parsed documents, so key order and escaping do not matter here.
    EXPECT_EQ(nlohmann::json::parse(r.ResponseBody()), c.want);
    EXPECT_EQ(r.ResponseHeaders().Get("content-type"), "application/json; charset=utf-8");
  }
  // The shared record is untouched by an answer that overrides its status.
  EXPECT_EQ(errors::ErrInternalServer.Response()->StatusCode, 500);
}

TEST(I18n, LanguageTagsAndMatching) {
  // An underscore is accepted as separator, but file-like names such as "notes" and "README" are
  // not tags.
  for (auto [tag, ok] : {std::pair{"zh", true}, {"en-US", true}, {"zh_CN", true}, {"zh-Hans-CN", true},
                         {"", false}, {"e", false}, {"english!", false}, {"en--US", false}, {"notes", false},
                         {"README", false}, {"toolongname", false}}) {
    EXPECT_EQ(i18n::IsLanguageTag(tag), ok) << tag;
  }
  EXPECT_EQ(i18n::CanonicalTag("en_us"), "en-US");
  EXPECT_EQ(i18n::CanonicalTag("ZH-hans"), "zh-Hans");

  testing::TempDir dir;
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before Load reads them. The two entries cover a plain text and a map with an "other" form.
  std::ofstream(dir / "en.yaml") << "100030003: route not found\n\"1\": {other: \"hello {{.Name}}, {{ .N }}\"}\n";
  std::ofstream(dir / "zh-CN.yaml") << "100030003: 路由不存在\n";
  auto bundle = i18n::Bundle::Load(dir.path());
  ASSERT_TRUE(bundle) << bundle.error().Text();
  EXPECT_EQ(bundle->Languages(), (std::vector<std::string>{"en", "zh-CN"}));
  // A regional tag falls back to its base language, so en-GB finds en.
  EXPECT_EQ(bundle->Translate("en-GB", 100030003), "route not found");
  EXPECT_EQ(bundle->Translate("en", 1, {{"Name", "Ann"}, {"N", 2}}), "hello Ann, 2");
  // Translate gives nothing for a language without a match, while Localize falls back, here to the
  // zh-CN text. A code found nowhere gives nothing from Localize either.
  EXPECT_EQ(bundle->Translate("fr", 100030003), std::nullopt);
  EXPECT_EQ(bundle->Localize("fr", 100030003), "路由不存在");
  EXPECT_EQ(bundle->Localize("en", 42), std::nullopt);
  // fr-CH has the highest weight, 1 by default, but matches nothing. Then zh at 0.9 beats en at
  // 0.8 and resolves to the loaded zh-CN.
  EXPECT_EQ(bundle->MatchAcceptLanguage("fr-CH, en;q=0.8, zh;q=0.9"), "zh-CN");
  EXPECT_EQ(bundle->MatchAcceptLanguage("fr"), "");
  EXPECT_FALSE(bundle->Has("fr"));
  EXPECT_TRUE(bundle->Has("en"));

  // One file whose name is not a language tag makes the whole load fail, and the error names it.
  // The valid files beside it do not help.
  std::ofstream(dir / "not a tag.yaml") << "1: x\n";
  auto bad = i18n::Bundle::Load(dir.path());
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().Text().find("not a tag"), std::string::npos);
  EXPECT_FALSE(i18n::Bundle::Load(dir / "missing"));
}

TEST(Trace, GeneratedIdsHaveTheDocumentedFormAndCount) {
  // The optional group is a fraction of one to three digits without trailing zeros: ".5" and
  // ".007" match, ".120" does not. Group 2 is the counter.
  std::regex form("trace-id-" + std::to_string(::getpid()) +
                  R"(-\d{4}\.\d{1,2}\.\d{1,2}\.\d{1,2}\.\d{1,2}\.\d{1,2}(\.\d{0,2}[1-9])?-(\d+))");
  // The match results hold iterators into a and b, so those strings must stay alive and unchanged
  // while m1 and m2 are read.
  std::smatch m1, m2;
  std::string a = middleware::NewTraceID(), b = middleware::NewTraceID();
  ASSERT_TRUE(std::regex_match(a, m1, form)) << a;
  ASSERT_TRUE(std::regex_match(b, m2, form)) << b;
  // The counter rises by exactly one per id, which holds here because a is generated before b with
  // no other call in between.
  EXPECT_EQ(std::stoull(m2[2]), std::stoull(m1[2]) + 1);

  // A forked child names its own process.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // getpid is called again in the child, so a process id cached by the parent would fail the
  // prefix check. _exit ends the child without running exit handlers or flushing stdio buffers
  // copied from the parent, and its code carries the result.
  if (child == 0) {
    std::string prefix = "trace-id-" + std::to_string(::getpid()) + "-";
    ::_exit(middleware::NewTraceID().starts_with(prefix) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WIFEXITED comes first because the exit status only has meaning when the child ended normally
  // and not by a signal.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace tavren::httpx
