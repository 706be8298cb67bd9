// The request a handler sees: what was asked (method, path, path parameters, query, headers,
// body), the request's Context, the answer being built, and the position in the handler
// chain.
//
// A Request is used by one task at a time: the handler chain runs on one executor thread.
#pragma once

#include <any>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::i18n {
class Bundle;
}

namespace tavren::httpx {

class Request;

// A handler or middleware. A middleware calls `r.Next()` to run the rest of the chain and may
// act before and after it; a handler that answers calls Abort (ResJSON and ResError do).
using HandlerFunc = std::function<void(Request&)>;
using HandlersChain = std::vector<HandlerFunc>;

// A request body still on its way. The server reads a body only when a handler first asks
// for it (Request::Body), so that a request refused on its headers alone (no route, no valid
// token) never makes the server read and hold its body.
class BodyReader {
 public:
  virtual ~BodyReader() = default;
  // Blocks until the whole body has arrived, or fails (too large, malformed, the client left
  // or was too slow, `ctx` ended). Called at most once.
  virtual errors::Result<std::string> Read(const tavren::Context& ctx) = 0;
};

// Header fields; names compared without regard to case. Order of insertion kept.
class Headers {
 public:
  // The first value of `name`, empty when absent.
  std::string Get(std::string_view name) const;
  std::optional<std::string> Find(std::string_view name) const;
  // The first value of `name` in place (valid until the headers change), nullptr when absent.
  const std::string* Lookup(std::string_view name) const;
  bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
  // Replaces every value of `name`.
  void Set(std::string name, std::string value);
  void Add(std::string name, std::string value);
  void Del(std::string_view name);
  const std::vector<std::pair<std::string, std::string>>& All() const { return fields_; }

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

class Request {
 public:
  // Parses `target` (origin form "/path?query"). Fails for a target that is not a valid
  // origin-form URL.
  [[nodiscard]] static errors::Result<Request> Make(std::string method, std::string_view target, Headers headers,
                                                    std::string body, Context ctx);

  Request(Request&&) = default;
  Request& operator=(Request&&) = default;

  // ---- what was asked
  const std::string& Method() const { return method_; }
  // The percent-decoded path.
  const std::string& Path() const { return path_; }
  const std::string& Target() const { return target_; }
  // The route pattern that matched ("/driver/instance/:id"); empty for the not-found answer.
  // The text lives in the route table (the router outlives its requests), so its address
  // also identifies the route.
  const std::string& FullPath() const { return *full_path_; }
  // True when the request matched a route of the service's route table: false for the
  // not-found answer and for the routes the host serves beside the table (Router::HandleExtra).
  bool OnTableRoute() const { return table_route_; }
  // A path parameter (":id"), empty when absent.
  std::string Param(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& Params() const { return params_; }
  // The first value of query parameter `name`, empty when absent.
  std::string Query(std::string_view name) const;
  std::optional<std::string> FindQuery(std::string_view name) const;
  std::vector<std::string> QueryValues(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& QueryParams() const { return query_; }
  std::string Header(std::string_view name) const { return headers_.Get(name); }
  const Headers& RequestHeaders() const { return headers_; }
  // Replaces every value of request header `name` (a middleware passing a changed request on).
  void SetRequestHeader(std::string name, std::string value) { headers_.Set(std::move(name), std::move(value)); }
  // The body; read on first use when it was still on its way (see BodyReader), which blocks
  // until it has arrived. Empty when reading it failed: BodyError says why.
  const std::string& Body() const;
  // Why the body could not be read; none when it was (or has not been asked for yet).
  const errors::Error& BodyError() const { return body_error_; }
  // The body is read from `reader` when first asked for (the server does this).
  void SetBodyReader(std::shared_ptr<BodyReader> reader) { body_reader_ = std::move(reader); }
  // "ip:port" of the peer; empty when unknown.
  const std::string& RemoteAddress() const { return remote_; }
  void SetRemoteAddress(std::string remote) { remote_ = std::move(remote); }
  // When the server handed the request to its handler chain (its reading of the steady
  // clock, taken for the hand-off anyway); the epoch when unknown (a request made by hand).
  std::chrono::steady_clock::time_point ReceivedAt() const { return received_at_; }
  void SetReceivedAt(std::chrono::steady_clock::time_point at) { received_at_ = at; }

  // ---- the request's Context: ends when the client goes away or the deadline passes.
  const tavren::Context& Context() const { return ctx_; }
  void SetContext(tavren::Context ctx) { ctx_ = std::move(ctx); }

  // Translation bundle chosen by the localisation middleware (nullptr when none).
  const std::shared_ptr<const i18n::Bundle>& Bundle() const { return bundle_; }
  void SetBundle(std::shared_ptr<const i18n::Bundle> bundle) { bundle_ = std::move(bundle); }

  // Values shared by the handlers of one request.
  void Set(std::string key, std::any value) { values_[std::move(key)] = std::move(value); }
  const std::any* Get(std::string_view key) const;

  // ---- the answer
  int Status() const { return status_; }
  void SetStatus(int status) { status_ = status; }
  Headers& ResponseHeaders() { return response_headers_; }
  const Headers& ResponseHeaders() const { return response_headers_; }
  void SetHeader(std::string name, std::string value) { response_headers_.Set(std::move(name), std::move(value)); }
  // Sets status, content type and body. A later Write replaces the earlier one (and a
  // streamed body).
  void Write(int status, std::string content_type, std::string body);
  // A body made piece by piece while it is sent, for answers too large to hold: `next`
  // appends the next piece to its argument and answers true, or false when the body is
  // complete. It runs after the handler chain has returned, on the task that ran it, with
  // the request's Context still live; the next piece is asked for only once the client
  // has taken the previous one. An error ends the answer where it is: the connection is
  // closed without ending the body, so the client sees an incomplete answer.
  using BodyStream = std::function<errors::Result<bool>(std::string& piece)>;
  void Stream(int status, std::string content_type, BodyStream next);
  // The streamed body (null unless Stream was the last write); middlewares may wrap it.
  BodyStream& StreamedBody() { return stream_; }
  std::string& ResponseBody() { return response_body_; }
  const std::string& ResponseBody() const { return response_body_; }
  bool Written() const { return written_; }

  // ---- the chain
  // Runs the remaining handlers of the chain (those not yet run and not skipped by Abort).
  void Next();
  // No later handler of the chain runs; the ones already running finish.
  void Abort() { index_ = kAborted; }
  void AbortWithStatus(int status) {
    SetStatus(status);
    written_ = true;
    Abort();
  }
  bool IsAborted() const { return index_ >= kAborted; }

  // Installs the chain and runs it from the start (used by the router). `full_path` must
  // outlive the request.
  void Run(const HandlersChain* chain, const std::string* full_path,
           std::vector<std::pair<std::string, std::string>> params, bool table_route = false);

 private:
  Request() = default;
  static constexpr std::size_t kAborted = static_cast<std::size_t>(1) << 30;
  static const std::string kNoRoute;

  std::string method_;
  std::string target_;
  std::string path_;
  const std::string* full_path_ = &kNoRoute;
  bool table_route_ = false;
  std::vector<std::pair<std::string, std::string>> params_;
  std::vector<std::pair<std::string, std::string>> query_;
  Headers headers_;
  mutable std::string body_;  // filled on first use when body_reader_ is set
  mutable std::shared_ptr<BodyReader> body_reader_;
  mutable errors::Error body_error_;
  std::string remote_;
  std::chrono::steady_clock::time_point received_at_{};
  tavren::Context ctx_ = tavren::Context::Background();
  std::shared_ptr<const i18n::Bundle> bundle_;
  std::map<std::string, std::any, std::less<>> values_;

  int status_ = 200;
  Headers response_headers_;
  std::string response_body_;
  BodyStream stream_;
  bool written_ = false;

  const HandlersChain* chain_ = nullptr;
  std::size_t index_ = 0;
};

}  // namespace tavren::httpx
