/*
 * Starts the simulators as child processes and reads back what they recorded. Each constructor
 * builds a command line, starts the child and takes the port from its log through
 * AwaitServingPort, so a constructed object is ready for calls. PlatformSim then talks gRPC
 * through ReadOut, OpsSim plain HTTP through Fetch. Nothing recorded is cached here: a query asks
 * the simulator again and parses the JSON text it returns.
 */
#include "tests/support/platform_sim.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <grpcpp/grpcpp.h>

#include "recorder.grpc.pb.h"
#include "tests/support/http_client.h"

namespace tavren::testing {
namespace {

// One call of the simulator's read-out service; throws when it fails. The call and start
// logs of a long run exceed gRPC's default 4 MiB, hence no receive limit.
template <class Resp, class Req, class Method>
Resp ReadOut(const std::string& address, Method method, const Req& req) {
  grpc::ChannelArguments args;
  args.SetMaxReceiveMessageSize(-1);
  auto stub =
      platformsim::Recorder::NewStub(grpc::CreateCustomChannel(address, grpc::InsecureChannelCredentials(), args));
  grpc::ClientContext ctx;
  // Bounds a call to a simulator that hangs. AwaitHeld, which waits inside the simulator, has to
  // keep its own timeout below these 10 seconds.
  ctx.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(10));
  Resp resp;
  // `method` is a pointer to a member of the generated stub, such as &Recorder::Stub::Calls, which
  // lets one template serve the different calls.
  auto status = ((*stub).*method)(&ctx, req, &resp);
  if (!status.ok()) throw std::runtime_error("platform-sim read-out failed: " + status.error_message());
  return resp;
}

// Simulators listen on port 0 and name the port they bound in their "serving" line
// ("platform-sim serving grpc://127.0.0.1:41234 ...", "ops-sim serving http://127.0.0.1:41235"):
// waits for the line that starts with `marker` followed by a URL and returns its port. Throws,
// with the log, when the simulator ends first or does not serve within 20 s.
int AwaitServingPort(ChildProcess& process, const std::string& log, const std::string& marker,
                     const std::string& what) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    const std::string text = ReadFile(log);
    if (auto at = text.find(marker); at != std::string::npos) {
      auto scheme = text.find("://", at + marker.size());
      auto end = text.find_first_of(" \n", scheme);
      auto colon = text.rfind(':', end);
      // In a URL without a port the last colon is the one in "://"; requiring a later one rejects
      // it, and the loop reads the log again.
      if (scheme != std::string::npos && colon != std::string::npos && colon > scheme + 3) {
        return std::stoi(text.substr(colon + 1, end - colon - 1));
      }
    }
    // Checked after the search, so a serving line already in the log counts even if the process
    // has ended since.
    if (!process.Running() || std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error(what + " did not start:\n" + text);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

std::string PlatformSim::ExampleFixture() { return TAVREN_PLATFORM_SIM_FIXTURE; }

PlatformSim::PlatformSim(Options options) : options_(std::move(options)) {
  if (options_.etcd_endpoint.empty()) throw std::runtime_error("PlatformSim needs an etcd endpoint");
  if (options_.fixture_path.empty()) options_.fixture_path = ExampleFixture();
  // Port 0 lets the system choose a free port, so simulators of parallel tests do not compete for
  // one.
  std::vector<std::string> argv = {TAVREN_PLATFORM_SIM_BINARY,
                                   "--etcd", options_.etcd_endpoint,
                                   "--listen", "127.0.0.1:0",
                                   "--fixture", options_.fixture_path};
  // Unset options are left off the command line rather than passed empty, so the simulator's own
  // defaults apply.
  if (!options_.ak.empty()) argv.insert(argv.end(), {"--ak", options_.ak});
  if (!options_.sk.empty()) argv.insert(argv.end(), {"--sk", options_.sk});
  if (options_.token_lifetime > 0) argv.insert(argv.end(), {"--token-lifetime", std::to_string(options_.token_lifetime)});
  // The flag is repeated for each entry: zone mapped to a becomes --metadata zone=a.
  for (const auto& [k, v] : options_.metadata) argv.insert(argv.end(), {"--metadata", k + "=" + v});
  std::string log = dir_ / "platform-sim.log";
  // If the wait below throws, the destructor of PlatformSim does not run, but its members are
  // still destroyed, process_ before dir_, so the child is stopped before its folder goes.
  process_ = ChildProcess(argv, log);
  // Ready once it logs that it serves, which it does after its registration is stored.
  port_ = AwaitServingPort(process_, log, "platform-sim serving ",
                           "platform-sim (" + std::string(TAVREN_PLATFORM_SIM_BINARY) + ")");
}

// port_ keeps its value, so address() still names the old port, and a read-out throws when nothing
// answers there.
void PlatformSim::Stop() { process_.Stop(); }

std::string PlatformSim::address() const { return "127.0.0.1:" + std::to_string(port_); }

nlohmann::json PlatformSim::Calls(const std::string& method) const {
  platformsim::CallsRequest req;
  req.set_method(method);
  auto resp = ReadOut<platformsim::CallsResponse>(address(), &platformsim::Recorder::Stub::Calls, req);
  // The reply carries the list as JSON text in a single string field; text that does not parse
  // throws as well.
  return nlohmann::json::parse(resp.calls());
}

nlohmann::json PlatformSim::Starts(const std::string& project) const {
  platformsim::StartsRequest req;
  req.set_project(project);
  auto resp = ReadOut<platformsim::StartsResponse>(address(), &platformsim::Recorder::Stub::Starts, req);
  return nlohmann::json::parse(resp.starts());
}

void PlatformSim::ResetCalls() const {
  // The reply holds nothing of use, but ReadOut still throws if the call failed.
  ReadOut<platformsim::ResetResponse>(address(), &platformsim::Recorder::Stub::Reset, platformsim::ResetRequest());
}

// Returns once the simulator has answered, so a test should call this before it triggers the calls
// it wants held.
void PlatformSim::Hold(const std::string& method) const {
  platformsim::HoldRequest req;
  req.set_method(method);
  ReadOut<platformsim::HoldResponse>(address(), &platformsim::Recorder::Stub::Hold, req);
}

void PlatformSim::Release(const std::string& method) const {
  platformsim::ReleaseRequest req;
  req.set_method(method);
  ReadOut<platformsim::ReleaseResponse>(address(), &platformsim::Recorder::Stub::Release, req);
}

int PlatformSim::AwaitHeld(const std::string& method, int count, std::chrono::milliseconds timeout) const {
  platformsim::AwaitHeldRequest req;
  req.set_method(method);
  req.set_count(count);
  // Capped at 9 s to end before ReadOut's 10 s deadline, so a timeout comes back as a count and
  // not as an exception: 8 s is sent as 8000, 30 s as 9000.
  req.set_timeout_ms(static_cast<int>(std::min<std::chrono::milliseconds>(timeout, std::chrono::seconds(9)).count()));
  // May be lower than `count` after a timeout; the caller has to compare.
  return ReadOut<platformsim::AwaitHeldResponse>(address(), &platformsim::Recorder::Stub::AwaitHeld, req).held();
}

std::string OpsSim::ExampleFixture() { return TAVREN_OPS_SIM_FIXTURE; }

OpsSim::OpsSim(Options options) : options_(std::move(options)) {
  if (options_.fixture_path.empty()) options_.fixture_path = ExampleFixture();
  std::string log = dir_ / "ops-sim.log";
  std::vector<std::string> argv{TAVREN_OPS_SIM_BINARY, "--listen",  "127.0.0.1:0", "--public-key",
                                options_.public_key_path, "--fixture", options_.fixture_path};
  // Without the flag the simulator accepts any signed text.
  if (!options_.plain_text.empty()) {
    argv.push_back("--plain-text");
    argv.push_back(options_.plain_text);
  }
  process_ = ChildProcess(std::move(argv), log);
  port_ = AwaitServingPort(process_, log, "ops-sim serving ", "ops-sim (" + std::string(TAVREN_OPS_SIM_BINARY) + ")");
}

std::string OpsSim::host() const { return "127.0.0.1:" + std::to_string(port_); }

nlohmann::json OpsSim::Calls() const {
  auto answer = Fetch(port_, "GET", "/sim/calls");
  // Fetch throws only on transport failures, so an error status has to be caught here before its
  // body is parsed as the list.
  if (answer.status != 200) throw std::runtime_error("ops-sim calls: status " + std::to_string(answer.status));
  return nlohmann::json::parse(answer.body);
}

// A refused connection throws from Fetch; the answer itself is not looked at.
void OpsSim::ResetCalls() const { Fetch(port_, "DELETE", "/sim/calls"); }

}  // namespace tavren::testing
