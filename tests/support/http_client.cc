/*
 * Sends HTTP requests over a blocking loopback socket, and unpacks gzip bodies for tests that look
 * inside them. Both fetch functions build a request and pass it with the connection's socket and
 * read buffer to RoundTrip, which writes it, reads one response and has Convert turn it into an
 * HttpResponse. Transport errors leave as exceptions, while an HTTP error status is an ordinary
 * result.
 */
#include "tests/support/http_client.h"

#include <zlib.h>

#include <cctype>
#include <cstring>
#include <stdexcept>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace tavren::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

HttpResponse Convert(http::response<http::string_body>& res) {
  HttpResponse out;
  out.status = static_cast<int>(res.result_int());
  // Names are lowered to match HttpResponse::Header. A repeated field is joined into one entry:
  // two Set-Cookie lines with a=1 and b=2 become "a=1, b=2".
  for (const auto& f : res) {
    std::string name(f.name_string());
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto [it, inserted] = out.headers.emplace(name, std::string(f.value()));
    if (!inserted) it->second += ", " + std::string(f.value());
  }
  out.body = std::move(res.body());
  return out;
}

// A read may take in bytes beyond the current response; they stay in `buffer`, so the caller must
// pass the same one for the whole connection.
HttpResponse RoundTrip(tcp::socket& socket, beast::flat_buffer& buffer, http::request<http::string_body>& req) {
  http::write(socket, req);
  http::response_parser<http::string_body> parser;
  // 256 MiB, as Beast's default limit for a response body would refuse large answers.
  parser.body_limit(256u << 20);
  // The answer to HEAD may carry a Content-Length but has no body; without this the read would
  // wait for one.
  if (req.method() == http::verb::head) parser.skip(true);
  http::read(socket, buffer, parser);
  auto res = parser.release();
  return Convert(res);
}

}  // namespace

HttpResponse Fetch(int port, const std::string& method, const std::string& target, const HeaderList& headers,
                   const std::string& body) {
  asio::io_context ioc;
  tcp::socket socket(ioc);
  socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
  http::request<http::string_body> req;
  req.method_string(method);
  req.target(target);
  req.version(11);
  req.set(http::field::host, "127.0.0.1:" + std::to_string(port));
  // set replaces, so a caller's Host overrides the one above, and of a name given twice the last
  // value is sent.
  for (const auto& [k, v] : headers) req.set(k, v);
  req.body() = body;
  req.keep_alive(false);
  // Derives Content-Length from the body, so it has to come after the body is assigned.
  req.prepare_payload();
  beast::flat_buffer buffer;
  auto out = RoundTrip(socket, buffer, req);
  beast::error_code ec;
  // The response is complete by now and the server may have closed first, so an error here is
  // ignored.
  socket.shutdown(tcp::socket::shutdown_both, ec);
  return out;
}

std::vector<HttpResponse> FetchKeepAlive(int port, const std::vector<std::string>& targets) {
  asio::io_context ioc;
  tcp::socket socket(ioc);
  socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
  beast::flat_buffer buffer;
  std::vector<HttpResponse> out;
  for (const auto& target : targets) {
    http::request<http::string_body> req{http::verb::get, target, 11};
    req.set(http::field::host, "127.0.0.1");
    req.keep_alive(true);
    out.push_back(RoundTrip(socket, buffer, req));
  }
  return out;
}

std::string Gunzip(const std::string& data) {
  z_stream zs;
  std::memset(&zs, 0, sizeof zs);
  // 15 is the largest window (32 KiB) and the added 16 makes zlib expect a gzip header; a bare
  // zlib stream is refused.
  if (inflateInit2(&zs, 15 + 16) != Z_OK) throw std::runtime_error("inflateInit2");
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  zs.avail_in = static_cast<uInt>(data.size());
  std::string out;
  char chunk[16384];
  int rc;
  do {
    zs.next_out = reinterpret_cast<Bytef*>(chunk);
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    // Input that stops early ends here too: with nothing left to read, inflate returns
    // Z_BUF_ERROR, so the loop cannot spin.
    if (rc != Z_OK && rc != Z_STREAM_END) {
      inflateEnd(&zs);
      throw std::runtime_error("inflate failed");
    }
    // avail_out is the unused part of the chunk: 40000 bytes of output arrive as 16384, 16384 and
    // 7232.
    out.append(chunk, sizeof chunk - zs.avail_out);
  } while (rc != Z_STREAM_END);
  inflateEnd(&zs);
  return out;
}

}  // namespace tavren::testing
