// The HTTP route table: routes by method and path pattern, with ":name" path parameters and
// a trailing "*name" catch-all segment.
//
// Matching: a static segment wins over a parameter at the same position, a parameter over a
// catch-all. A path that matches no route of its method, but would match with a trailing
// slash added or removed, is redirected there (301 for GET, 307 for other methods). Every
// other request, including a known path asked with another method, runs the not-found
// chain: the global middlewares followed by the not-found handler.
//
// Middlewares added with Use apply to the routes registered after them (and always to the
// not-found answer), so routes registered before the first Use bypass the chain.
//
// Thread safety: build the table first, then Serve may run on many threads at once.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "service/errors/errors.h"
#include "service/httpx/request.h"

namespace tavren::httpx {

class Router;

// A set of routes sharing a path prefix and middlewares.
class RouterGroup {
 public:
  RouterGroup(Router* router, std::string prefix, HandlersChain handlers)
      : router_(router), prefix_(std::move(prefix)), handlers_(std::move(handlers)) {}

  RouterGroup Group(std::string_view relative, HandlersChain middlewares = {}) const;
  void Use(HandlerFunc middleware) { handlers_.push_back(std::move(middleware)); }

  errors::Error Handle(std::string method, std::string_view relative, HandlersChain handlers) const;
  template <class... H>
  errors::Error GET(std::string_view path, H&&... h) const { return Handle("GET", path, {std::forward<H>(h)...}); }
  template <class... H>
  errors::Error POST(std::string_view path, H&&... h) const { return Handle("POST", path, {std::forward<H>(h)...}); }
  template <class... H>
  errors::Error PUT(std::string_view path, H&&... h) const { return Handle("PUT", path, {std::forward<H>(h)...}); }
  template <class... H>
  errors::Error PATCH(std::string_view path, H&&... h) const { return Handle("PATCH", path, {std::forward<H>(h)...}); }
  template <class... H>
  errors::Error DELETE(std::string_view path, H&&... h) const { return Handle("DELETE", path, {std::forward<H>(h)...}); }

  const std::string& Prefix() const { return prefix_; }

 private:
  Router* router_;
  std::string prefix_;
  HandlersChain handlers_;
};

class Router {
 public:
  Router();
  ~Router();
  Router(const Router&) = delete;
  Router& operator=(const Router&) = delete;

  // Adds a global middleware (see the header comment).
  void Use(HandlerFunc middleware);
  // Registers `handlers` (middlewares then the handler) for `method` and `path`. The path must
  // start with "/"; fails for a duplicate route or a malformed pattern.
  errors::Error Handle(std::string method, std::string_view path, HandlersChain handlers);
  template <class... H>
  errors::Error GET(std::string_view path, H&&... h) { return Handle("GET", path, {std::forward<H>(h)...}); }
  template <class... H>
  errors::Error POST(std::string_view path, H&&... h) { return Handle("POST", path, {std::forward<H>(h)...}); }
  template <class... H>
  errors::Error PUT(std::string_view path, H&&... h) { return Handle("PUT", path, {std::forward<H>(h)...}); }
  template <class... H>
  errors::Error PATCH(std::string_view path, H&&... h) { return Handle("PATCH", path, {std::forward<H>(h)...}); }
  template <class... H>
  errors::Error DELETE(std::string_view path, H&&... h) { return Handle("DELETE", path, {std::forward<H>(h)...}); }
  // Registers a route the host serves beside the service's route table (the API document
  // viewer). It matches and runs like any route, but requests for it report
  // Request::OnTableRoute() false, as the not-found answer does.
  errors::Error HandleExtra(std::string method, std::string_view path, HandlersChain handlers);
  // A group whose routes carry the global middlewares registered so far plus `middlewares`.
  RouterGroup Group(std::string_view prefix, HandlersChain middlewares = {});

  // The handler for paths without a route (after the global middlewares).
  void NoRoute(HandlerFunc handler);
  // The method-not-allowed handler. Method-not-allowed handling is off, so it is kept but
  // never reached: a known path with another method gets the not-found answer.
  void NoMethod(HandlerFunc handler);

  // Routes `r` and runs the chosen chain (or answers the redirect).
  void Serve(Request& r) const;

  // The global middlewares registered so far.
  const HandlersChain& Middlewares() const;
  // "METHOD path" of every route, in registration order.
  std::vector<std::string> Routes() const;

  struct Table;

 private:
  friend class RouterGroup;
  std::unique_ptr<Table> table_;
};

}  // namespace tavren::httpx
