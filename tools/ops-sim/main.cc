// ops-sim: the platform's operation service over HTTP, for tests, demos and local runs.
//
//   ops-sim --listen HOST:PORT --public-key PEM_FILE --fixture FILE [--plain-text TEXT]
//
// Serves GET /api/backend/service, DELETE /api/backend/driver/<project>-<instance>-<driverType>,
// GET /api/backend/driver?projectId=, POST /api/backend/driver/install and
// GET /api/backend/installInfo/<id>, each only with a valid signature. GET /sim/calls lists
// the recorded requests (DELETE /sim/calls forgets them). Runs until SIGINT or SIGTERM.
#include <cstdio>
#include <string>

#include <boost/asio.hpp>
#include <boost/asio/experimental/as_tuple.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/beast.hpp>
#include <CLI/CLI.hpp>

#include "service/logger/logger.h"
#include "tools/ops-sim/ops.h"
#include "tools/simcommon/recorder.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kTuple = asio::experimental::as_tuple(asio::use_awaitable);

http::response<http::string_body> Answer(tavren::sim::OpsSim& sim, const http::request<http::string_body>& req) {
  std::string target(req.target());
  tavren::sim::HttpAnswer a;
  if (target == "/sim/calls" && req.method() == http::verb::get) {
    a = {200, sim.recorder().Calls().dump()};
  } else if (target == "/sim/calls" && req.method() == http::verb::delete_) {
    sim.recorder().Reset();
    a = {200, "{}"};
  } else {
    a = sim.Handle(std::string(req.method_string()), target, req.body());
  }
  http::response<http::string_body> res{static_cast<http::status>(a.status), req.version()};
  res.set(http::field::content_type, "application/json; charset=utf-8");
  res.body() = std::move(a.body);
  res.keep_alive(req.keep_alive());
  res.prepare_payload();
  return res;
}

// Waits out the answer delay of `req`, watching the caller meanwhile. False when the caller
// hung up before the answer was due (the request is then recorded as abandoned, not handled).
// The wait itself is recorded as "held", so that a test can act while a request waits.
asio::awaitable<bool> HoldBack(beast::tcp_stream& stream, tavren::sim::OpsSim& sim,
                               const http::request<http::string_body>& req) {
  using namespace asio::experimental::awaitable_operators;
  const std::string method(req.method_string());
  const std::string target(req.target());
  auto delay = sim.AnswerDelay(method, target);
  if (delay.count() <= 0) co_return true;
  sim.RecordHold("held", method, target);
  asio::steady_timer timer(co_await asio::this_coro::executor, delay);
  stream.expires_never();
  // A caller waiting for its answer sends nothing more; the socket turns readable when it
  // closes the connection.
  auto first = co_await (timer.async_wait(kTuple) || stream.socket().async_wait(tcp::socket::wait_read, kTuple));
  if (first.index() == 0) co_return true;
  sim.RecordHold("abandoned", method, target);
  co_return false;
}

asio::awaitable<void> Session(tcp::socket socket, tavren::sim::OpsSim& sim) {
  beast::tcp_stream stream(std::move(socket));
  beast::flat_buffer buffer;
  for (;;) {
    http::request<http::string_body> req;
    stream.expires_after(std::chrono::seconds(60));
    auto [read_ec, n] = co_await http::async_read(stream, buffer, req, kTuple);
    if (read_ec) break;
    if (!co_await HoldBack(stream, sim, req)) break;
    auto res = Answer(sim, req);
    auto [write_ec, m] = co_await http::async_write(stream, res, kTuple);
    if (write_ec || !res.keep_alive()) break;
  }
  beast::error_code ec;
  stream.socket().shutdown(tcp::socket::shutdown_send, ec);
}

asio::awaitable<void> Listen(tcp::acceptor& acceptor, tavren::sim::OpsSim& sim) {
  for (;;) {
    auto [ec, socket] = co_await acceptor.async_accept(kTuple);
    if (ec) co_return;
    asio::co_spawn(acceptor.get_executor(), Session(std::move(socket), sim), asio::detached);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavren;
  CLI::App cli{"Simulator of the platform's operation service", "ops-sim"};
  std::string listen, public_key, fixture, plain_text;
  cli.add_option("--listen", listen, "HTTP listen address HOST:PORT")->required();
  cli.add_option("--public-key", public_key, "PEM file with the RSA public key that checks signatures")->required();
  cli.add_option("--fixture", fixture, "JSON fixture with services, drivers and answers")->required();
  cli.add_option("--plain-text", plain_text, "the only signed text accepted (default: any)");
  CLI11_PARSE(cli, argc, argv);

  auto log_cleanup = sim::LogToStderr();

  std::string host;
  int port = 0;
  if (!sim::SplitHostPort(listen, &host, &port)) {
    std::fprintf(stderr, "--listen expects HOST:PORT, got %s\n", listen.c_str());
    return 2;
  }
  auto ops = sim::OpsSim::Load(public_key, fixture);
  if (!ops) {
    logger::Errorf("{}", ops.error().Text());
    return 1;
  }
  if (!plain_text.empty()) (*ops)->AcceptOnly(plain_text);

  asio::io_context io;
  tcp::acceptor acceptor(io);
  try {
    tcp::endpoint endpoint(asio::ip::make_address(host.empty() ? "0.0.0.0" : host), static_cast<unsigned short>(port));
    acceptor.open(endpoint.protocol());
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
  } catch (const std::exception& e) {
    logger::Errorf("failed to listen on {}: {}", listen, e.what());
    return 1;
  }
  asio::signal_set signals(io, SIGINT, SIGTERM);
  signals.async_wait([&](const boost::system::error_code&, int sig) {
    logger::Infof("ops-sim stopping on signal {}", sig);
    io.stop();
  });
  asio::co_spawn(io, Listen(acceptor, **ops), asio::detached);
  logger::Infof("ops-sim serving http://{}:{}", host, acceptor.local_endpoint().port());
  io.run();
  return 0;
}
