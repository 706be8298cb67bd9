// Memory of a list without `limit`: GET /driver/event of every event, through the started
// `driver` program on SQLite and on PostgreSQL, over a growing number of stored events
// (half of them naming a platform record, which the list expands). For each count it
// prints the answer's size and the program's peak resident size while answering (the
// kernel's high-water mark, reset just before the request, less the resident size before
// it). The answer is read as it comes and not kept. Asserts nothing.
//
//   list_memory_bench [counts=10000,100000,1000000]
#include <fmt/format.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/records_seed.h"
#include "tests/support/service_environment.h"
#include "tests/support/token.h"

using namespace tavren;
using Clock = std::chrono::steady_clock;

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr const char* kProject = "bench";

// A field of /proc/<pid>/status in KiB.
long StatusKiB(int pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// Resets the peak resident size of `pid` to its present one.
void ResetPeak(int pid) {
  std::ofstream out("/proc/" + std::to_string(pid) + "/clear_refs");
  out << "5";
  if (!out) bench::SeedFail("cannot reset the peak resident size (/proc/<pid>/clear_refs)");
}

struct Answer {
  int status = 0;
  std::string count;
  std::size_t bytes = 0;
};

// GET `target`, reading the body as it comes into one small buffer.
Answer Download(int port, const std::string& target) {
  testing::TokenSpec spec;
  spec.project = kProject;
  asio::io_context ioc;
  asio::ip::tcp::socket socket(ioc);
  socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
  http::request<http::empty_body> req{http::verb::get, target, 11};
  req.set(http::field::host, "127.0.0.1");
  req.set(http::field::authorization, "Bearer " + testing::MintToken(spec));
  req.set("x-request-project", kProject);
  http::write(socket, req);
  beast::flat_buffer buffer;
  http::response_parser<http::buffer_body> parser;
  parser.body_limit(boost::none);
  http::read_header(socket, buffer, parser);
  Answer answer{static_cast<int>(parser.get().result_int()), std::string(parser.get()["Count"]), 0};
  char chunk[1 << 16];
  while (!parser.is_done()) {
    parser.get().body().data = chunk;
    parser.get().body().size = sizeof chunk;
    beast::error_code ec;
    http::read(socket, buffer, parser, ec);
    if (ec && ec != http::error::need_buffer) bench::SeedFail("reading the answer: " + ec.message());
    answer.bytes += sizeof chunk - parser.get().body().size;
  }
  return answer;
}

void Run(const std::string& db, testing::ServiceEnvironment& env, const std::vector<long>& counts) {
  auto options = env.DriverOptions(db);
  options.log_level = 2;
  // A long list takes longer than the default request deadline (60 s) on a loaded machine.
  options.extra_app = {{"server", {{"http", {{"timeout", 0}}}}}};
  auto opened = sqlstore::NewDB(options.database);
  if (!opened) bench::SeedFail(db + ": " + opened.error().Text());
  bench::CreateTables(*opened->first, kProject);
  testing::DriverProcess driver(options);
  const std::string target = "/driver/event?query=" + testing::UrlEncode(R"({"withCount":true})");
  // The program finds the platform through etcd shortly after its start.
  bench::SeedEvents(options.database, kProject, 1, 2, 0);
  for (int i = 0; Download(driver.http_port(), target).status != 200; ++i) {
    if (i == 50) bench::SeedFail("the event list does not answer:\n" + driver.Log());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  long stored = 2;
  for (long count : counts) {
    if (count > stored) bench::SeedEvents(options.database, kProject, stored + 1, count, count / 2);
    stored = std::max(stored, count);
    const long before = StatusKiB(driver.pid(), "VmRSS");
    ResetPeak(driver.pid());
    const auto began = Clock::now();
    const Answer answer = Download(driver.http_port(), target);
    const double secs = std::chrono::duration<double>(Clock::now() - began).count();
    const long peak = StatusKiB(driver.pid(), "VmHWM");
    if (answer.status != 200) bench::SeedFail(fmt::format("{}: status {}", db, answer.status));
    std::printf("%-9s %9s events  answer %8.1f MiB in %6.1f s  resident before %7.1f MiB  peak %7.1f MiB  "
                "peak - before %7.1f MiB\n",
                db.c_str(), answer.count.c_str(), answer.bytes / 1048576.0, secs, before / 1024.0, peak / 1024.0,
                (peak - before) / 1024.0);
    std::fflush(stdout);
  }
  opened->second();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<long> counts = {10'000, 100'000, 1'000'000};
  if (argc > 1) {
    counts.clear();
    std::stringstream list(argv[1]);
    for (std::string n; std::getline(list, n, ',');) counts.push_back(std::stol(n));
  }
  testing::ServiceEnvironment env;
  for (const char* db : {"sqlite3", "postgres"}) Run(db, env, counts);
  return 0;
}
