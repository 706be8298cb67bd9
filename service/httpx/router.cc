/*
 * Turns path patterns into lists of typed segments at registration, then scans the routes of the
 * request's method for the most specific match when serving. Handler chains are put together when
 * a route is added, by copying the middlewares known at that moment, so serving only hands a
 * finished chain to the request. A failed lookup is tried again with the trailing slash flipped,
 * which leads to a redirect; after that the not-found chain runs. Serving passes pointers into the
 * table, so registration must be finished first.
 */
#include "service/httpx/router.h"

#include <map>
#include <span>

#include <boost/container/small_vector.hpp>

namespace tavren::httpx {
namespace {

// The numeric order is the matching priority: Better compares these values with <, so a lower
// value wins.
enum class SegmentKind { kStatic = 0, kParam = 1, kCatchAll = 2 };

struct Segment {
  SegmentKind kind;
  std::string text;  // the static text or the parameter name
};

struct Route {
  std::string method;
  std::string pattern;
  std::vector<Segment> segments;
  HandlersChain handlers;
  bool extra = false;  // served by the host beside the route table
};

// Segments of a path, without a heap allocation for paths of usual depth.
using PathSegments = boost::container::small_vector<std::string_view, 16>;

// "/a/b/" -> {"a", "b", ""}; "/" -> {""}.
PathSegments SplitPath(std::string_view path) {
  // The views point into the caller's `path`, which must outlive the result.
  PathSegments out;
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::size_t start = 0;
  // Runs one step past the end so that the last segment is pushed too, even when it is empty.
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      out.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// Matches `segments` of a path against a route. Fills `params` on success.
bool MatchRoute(const Route& route, std::span<const std::string_view> segments,
                std::vector<std::pair<std::string, std::string>>& params) {
  // Find reuses one vector for every route it tries, so captures of an earlier attempt must go.
  params.clear();
  const auto& pattern = route.segments;
  // A route without a catch-all has one segment per path segment.
  if ((pattern.empty() || pattern.back().kind != SegmentKind::kCatchAll) && pattern.size() != segments.size()) {
    return false;
  }
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const Segment& seg = pattern[i];
    if (seg.kind == SegmentKind::kCatchAll) {
      if (i >= segments.size()) return false;
      std::string rest;
      for (std::size_t j = i; j < segments.size(); ++j) {
        rest += '/';
        rest += segments[j];
      }
      params.emplace_back(seg.text, std::move(rest));
      return true;
    }
    if (i >= segments.size()) return false;
    if (seg.kind == SegmentKind::kStatic) {
      if (segments[i] != seg.text) return false;
    } else {
      // An empty segment is no value, so "/users/:id" does not match "/users/".
      if (segments[i].empty()) return false;
      params.emplace_back(seg.text, std::string(segments[i]));
    }
  }
  return pattern.size() == segments.size();
}

// True when route `a` should be preferred over `b` (static before parameter before catch-all,
// at the first position where they differ).
bool Better(const Route& a, const Route& b) {
  // Only kinds are compared, as both routes are known to match the same path. "/users/me" beats
  // "/users/:id" at the second segment.
  std::size_t n = std::min(a.segments.size(), b.segments.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a.segments[i].kind != b.segments[i].kind) return a.segments[i].kind < b.segments[i].kind;
  }
  return false;
}

// Joins with exactly one slash at the seam: "/api" + "users" and "/api/" + "/users" both give
// "/api/users". An empty `relative` leaves the prefix as it is.
std::string JoinPath(std::string_view prefix, std::string_view relative) {
  if (relative.empty()) return std::string(prefix);
  std::string out(prefix);
  bool slash_end = !out.empty() && out.back() == '/';
  bool slash_start = relative.front() == '/';
  if (slash_end && slash_start) {
    out.append(relative.substr(1));
  } else if (!slash_end && !slash_start) {
    out += '/';
    out.append(relative);
  } else {
    out.append(relative);
  }
  return out;
}

void DefaultNotFound(Request& r) {
  r.Write(404, "text/plain", "404 page not found");
  r.Abort();
}

}  // namespace

struct Router::Table {
  std::map<std::string, std::vector<Route>, std::less<>> routes;  // by method
  // Kept apart because the map above groups routes by method and loses the overall registration
  // order.
  std::vector<std::string> order;
  HandlersChain middlewares;
  HandlerFunc no_route = DefaultNotFound;
  HandlerFunc no_method;
  HandlersChain not_found_chain;

  // The global middlewares followed by `handlers`.
  HandlersChain AfterMiddlewares(HandlersChain handlers) const {
    // Works on a copy, so a middleware added later does not reach chains that were already built.
    HandlersChain all = middlewares;
    for (auto& h : handlers) all.push_back(std::move(h));
    return all;
  }

  // Must run after each change to `middlewares` or `no_route`, since the not-found chain holds
  // copies of both.
  void Rebuild() {
    not_found_chain = middlewares;
    not_found_chain.push_back(no_route);
  }

  // Returns a pointer into the route list, valid until another route is added for that method.
  // `params` is written only when a route matches.
  const Route* Find(std::string_view method, std::string_view path,
                    std::vector<std::pair<std::string, std::string>>& params) const {
    auto it = routes.find(method);
    if (it == routes.end()) return nullptr;
    const auto segments = SplitPath(path);
    const Route* best = nullptr;
    std::vector<std::pair<std::string, std::string>> candidate;
    // Looks at every route instead of stopping at the first match, so registration order does not
    // decide which one wins.
    for (const Route& route : it->second) {
      if (!MatchRoute(route, segments, candidate)) continue;
      if (best == nullptr || Better(route, *best)) {
        best = &route;
        params = candidate;
      }
    }
    return best;
  }

  // Every check comes before the route is stored, so a failed call leaves the routes and their
  // order unchanged.
  errors::Error Add(std::string method, std::string_view path, HandlersChain handlers, bool extra = false) {
    if (method.empty()) return errors::Error::New("route method must not be empty");
    if (path.empty() || path.front() != '/') return errors::Newf("route path must begin with '/': {:?}", path);
    Route route;
    route.method = std::move(method);
    route.pattern = std::string(path);
    auto parts = SplitPath(path);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      std::string_view p = parts[i];
      if (!p.empty() && p.front() == ':') {
        if (p.size() == 1) return errors::Newf("route {:?}: parameter without a name", path);
        route.segments.push_back({SegmentKind::kParam, std::string(p.substr(1))});
      } else if (!p.empty() && p.front() == '*') {
        if (p.size() == 1) return errors::Newf("route {:?}: catch-all without a name", path);
        // MatchRoute gives the whole rest of the path to a catch-all, so segments after it could
        // not be reached.
        if (i + 1 != parts.size()) return errors::Newf("route {:?}: catch-all must be the last segment", path);
        route.segments.push_back({SegmentKind::kCatchAll, std::string(p.substr(1))});
      } else {
        // A trailing slash becomes an empty static segment, which keeps "/a/" and "/a" two
        // different routes.
        route.segments.push_back({SegmentKind::kStatic, std::string(p)});
      }
    }
    auto& list = routes[route.method];
    for (const Route& other : list) {
      if (other.segments.size() != route.segments.size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < other.segments.size() && same; ++i) {
        const auto& a = other.segments[i];
        const auto& b = route.segments[i];
        // Parameter names do not tell routes apart: "/u/:id" conflicts with "/u/:name", while
        // "/u/me" may stand beside either.
        same = a.kind == b.kind && (a.kind != SegmentKind::kStatic || a.text == b.text);
      }
      if (same) return errors::Newf("route {} {} conflicts with {}", route.method, route.pattern, other.pattern);
    }
    route.handlers = std::move(handlers);
    route.extra = extra;
    // Must come before the move below, which empties the strings read here.
    order.push_back(route.method + " " + route.pattern);
    list.push_back(std::move(route));
    return {};
  }
};

RouterGroup RouterGroup::Group(std::string_view relative, HandlersChain middlewares) const {
  HandlersChain handlers = handlers_;
  for (auto& m : middlewares) handlers.push_back(std::move(m));
  return RouterGroup(router_, JoinPath(prefix_, relative), std::move(handlers));
}

// Goes to the table directly and not through Router::Handle, because the group's chain already
// starts with the global middlewares and they would otherwise run twice.
errors::Error RouterGroup::Handle(std::string method, std::string_view relative, HandlersChain handlers) const {
  HandlersChain all = handlers_;
  for (auto& h : handlers) all.push_back(std::move(h));
  return router_->table_->Add(std::move(method), JoinPath(prefix_, relative), std::move(all));
}

// Builds the not-found chain at once, so a router without any further setup can already answer.
Router::Router() : table_(std::make_unique<Table>()) { table_->Rebuild(); }
// Defined here because destroying the unique_ptr needs the complete Table type.
Router::~Router() = default;

void Router::Use(HandlerFunc middleware) {
  table_->middlewares.push_back(std::move(middleware));
  table_->Rebuild();
}

errors::Error Router::Handle(std::string method, std::string_view path, HandlersChain handlers) {
  return table_->Add(std::move(method), path, table_->AfterMiddlewares(std::move(handlers)));
}

errors::Error Router::HandleExtra(std::string method, std::string_view path, HandlersChain handlers) {
  return table_->Add(std::move(method), path, table_->AfterMiddlewares(std::move(handlers)), true);
}

// The group takes a snapshot of the global middlewares and keeps a plain pointer to this router,
// which must outlive it.
RouterGroup Router::Group(std::string_view prefix, HandlersChain middlewares) {
  return RouterGroup(this, std::string(prefix), table_->AfterMiddlewares(std::move(middlewares)));
}

// An empty handler brings the default answer back.
void Router::NoRoute(HandlerFunc handler) {
  table_->no_route = handler ? std::move(handler) : HandlerFunc(DefaultNotFound);
  table_->Rebuild();
}

void Router::NoMethod(HandlerFunc handler) { table_->no_method = std::move(handler); }

const HandlersChain& Router::Middlewares() const { return table_->middlewares; }

std::vector<std::string> Router::Routes() const { return table_->order; }

void Router::Serve(Request& r) const {
  std::vector<std::pair<std::string, std::string>> params;
  const std::string& path = r.Path();
  if (const Route* route = table_->Find(r.Method(), path, params)) {
    r.Run(&route->handlers, &route->pattern, std::move(params), !route->extra);
    return;
  }
  // "/" has no other form to try, since removing its slash would leave an empty path.
  if (r.Method() != "CONNECT" && path != "/") {
    std::string alt = path.ends_with('/') ? path.substr(0, path.size() - 1) : path + "/";
    // Only the existence of a match counts; the parameters found are not used.
    if (table_->Find(r.Method(), alt, params)) {
      // Build the location from the raw target so that escapes survive.
      std::string_view target = r.Target();
      auto q = target.find('?');
      std::string raw(target.substr(0, q));
      // The query keeps its '?' and is set aside so that the slash changes on the path alone:
      // "/a?x=1" becomes "/a/?x=1".
      std::string query = q == std::string_view::npos ? std::string() : std::string(target.substr(q));
      if (raw.ends_with('/')) {
        raw.pop_back();
      } else {
        raw += '/';
      }
      // Never answer a protocol-relative location ("//host/...").
      std::size_t slashes = 0;
      while (slashes < raw.size() && raw[slashes] == '/') ++slashes;
      // Keeps one of the leading slashes: "//host/" becomes "/host/".
      if (slashes > 1) raw.erase(0, slashes - 1);
      if (raw.empty()) raw.push_back('/');
      std::string location = raw + query;
      bool get = r.Method() == "GET";
      // Clients may turn a redirected request into a GET after 301; 307 makes them repeat the same
      // method and body.
      int status = get ? 301 : 307;
      r.SetHeader("Location", location);
      if (get) {
        // The location comes from the request, so characters special in HTML are escaped before it
        // goes into the link. The header above carries it unescaped.
        std::string escaped;
        for (char c : location) {
          switch (c) {
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            case '"': escaped += "&#34;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
          }
        }
        r.Write(status, "text/html; charset=utf-8", "<a href=\"" + escaped + "\">Moved Permanently</a>.\n\n");
      } else {
        r.Write(status, "text/plain; charset=utf-8", "");
        r.ResponseHeaders().Del("Content-Type");
      }
      r.Abort();
      return;
    }
  }
  // There is no pattern to report, hence the null pointer. Requests for a path known only under
  // another method also end here, because Find looks at one method's list.
  r.Run(&table_->not_found_chain, nullptr, {});
}

}  // namespace tavren::httpx
