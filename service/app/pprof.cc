/*
 * Answers GET requests under a prefix with facts about the running process: its command line, a
 * CPU profile, allocator figures, memory use and threads. RegisterPprof binds one handler per
 * path; each gathers its data while the request waits, writes a single answer and aborts the
 * request. Files, those of /proc/self included, are read through ReadAll. The handlers keep no
 * state between requests except the flag that admits one CPU profile at a time.
 */
#include "service/app/pprof.h"

#include <gperftools/profiler.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "service/executor/executor.h"
#include "service/httpx/respond.h"

// tcmalloc's statistics, present only when the binary is linked with (or preloads) tcmalloc.
extern "C" void MallocExtension_GetStats(char* buffer, int buffer_length) __attribute__((weak));

namespace tavren::app {
namespace {

constexpr int kDefaultProfileSeconds = 30;
constexpr int kMaxProfileSeconds = 600;

// True from the moment a request claims the profiler until it has stopped it; gperftools has one
// CPU profiler per process.
std::atomic<bool> cpu_profiling{false};

// Copies until end of file instead of asking for a size first, because files in /proc report a
// size of 0. A file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void Text(httpx::Request& r, int status, std::string body) {
  r.Write(status, "text/plain; charset=utf-8", std::move(body));
  r.Abort();
}

void Index(httpx::Request& r, const std::string& prefix) {
  std::string html = "<html><head><title>" + prefix + "</title></head><body>\n<p>Profiles and diagnostics:</p>\n<ul>\n";
  for (const char* name : {"cmdline", "profile?seconds=30", "heap", "status", "threads"}) {
    html += "<li><a href=\"" + prefix + "/" + name + "\">" + name + "</a></li>\n";
  }
  html += "</ul>\n</body></html>\n";
  r.Write(200, "text/html; charset=utf-8", std::move(html));
  r.Abort();
}

void Cmdline(httpx::Request& r) { Text(r, 200, ReadAll("/proc/self/cmdline")); }

// Holds its executor thread for the whole sampling time. The order is: check the query, claim the
// flag, create the file, start, wait, stop, read the file. An exit after the claim has to clear
// the flag, or later requests would be refused until a restart.
void Profile(httpx::Request& r) {
  int seconds = kDefaultProfileSeconds;
  if (auto q = r.FindQuery("seconds"); q && !q->empty()) {
    auto [p, ec] = std::from_chars(q->data(), q->data() + q->size(), seconds);
    // The whole text must be a positive number: "30s" leaves p at the "s", "-5" parses but is not
    // above 0, and a value too large for int sets ec. An empty value never gets here and keeps the
    // default.
    if (ec != std::errc() || p != q->data() + q->size() || seconds <= 0) {
      Text(r, 400, "bad seconds: " + *q + "\n");
      return;
    }
  }
  // Too long a time is shortened, not refused: 900 becomes 600.
  if (seconds > kMaxProfileSeconds) seconds = kMaxProfileSeconds;
  bool expected = false;
  // Test and claim are one atomic step, so of two simultaneous requests one wins. The loser must
  // leave the flag alone, since it belongs to the running profile.
  if (!cpu_profiling.compare_exchange_strong(expected, true)) {
    Text(r, 500, "Could not enable CPU profiling: a profile is already being taken\n");
    return;
  }
  std::string path = (std::filesystem::temp_directory_path() / "tavren-cpu-XXXXXX").string();
  // mkstemp replaces the X characters inside the string itself, so path holds the real name
  // afterwards. The descriptor is not needed, as the profiler opens the file by name.
  int fd = ::mkstemp(path.data());
  if (fd < 0) {
    cpu_profiling = false;
    Text(r, 500, "Could not create the profile file\n");
    return;
  }
  ::close(fd);
  if (!ProfilerStart(path.c_str())) {
    cpu_profiling = false;
    std::filesystem::remove(path);
    Text(r, 500, "Could not enable CPU profiling\n");
    return;
  }
  // Ends early when the client goes away.
  r.Context().WaitFor(std::chrono::seconds(seconds));
  // Stopping writes out the remaining samples and closes the file, so it must come before the
  // read.
  ProfilerStop();
  // The flag can drop before the file is read, because mkstemp gave this request a file of its
  // own.
  cpu_profiling = false;
  std::string data = ReadAll(path);
  std::error_code ec;
  std::filesystem::remove(path, ec);
  r.SetHeader("Content-Disposition", "attachment; filename=\"profile\"");
  r.SetHeader("X-Content-Type-Options", "nosniff");
  r.Write(200, "application/octet-stream", std::move(data));
  r.Abort();
}

void Heap(httpx::Request& r) {
  std::string out;
  // A weak symbol that nothing defines has a null address, so this test must guard the call.
  if (MallocExtension_GetStats != nullptr) {
    std::string buffer(1 << 16, '\0');
    MallocExtension_GetStats(buffer.data(), static_cast<int>(buffer.size()));
    // Cuts the 64 KiB buffer at the terminating NUL; otherwise the padding would be sent as well.
    buffer.resize(std::strlen(buffer.c_str()));
    out = "# allocator: tcmalloc\n" + buffer;
  } else {
    struct mallinfo2 mi = mallinfo2();
    out = "# allocator: glibc malloc\n";
    out += "arena_bytes: " + std::to_string(mi.arena) + "\n";
    out += "mmap_bytes: " + std::to_string(mi.hblkhd) + "\n";
    out += "in_use_bytes: " + std::to_string(mi.uordblks) + "\n";
    out += "free_bytes: " + std::to_string(mi.fordblks) + "\n";
    out += "releasable_bytes: " + std::to_string(mi.keepcost) + "\n";
    char* buf = nullptr;
    std::size_t len = 0;
    if (FILE* f = open_memstream(&buf, &len)) {
      malloc_info(0, f);
      // Only after the stream is flushed or closed are buf and len valid. The buffer then belongs
      // to the caller and needs free.
      std::fclose(f);
      out += "\n";
      out.append(buf, len);
      std::free(buf);
    }
  }
  Text(r, 200, std::move(out));
}

// Fields of /proc/self/status such as "VmRSS:	  1234 kB".
nlohmann::json ProcStatus() {
  nlohmann::json j = nlohmann::json::object();
  std::istringstream in(ReadAll("/proc/self/status"));
  std::string line;
  while (std::getline(in, line)) {
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string key = line.substr(0, colon);
    if (key != "VmRSS" && key != "VmHWM" && key != "VmSize" && key != "VmPeak" && key != "Threads" &&
        key != "RssAnon" && key != "RssFile") {
      continue;
    }
    std::istringstream value(line.substr(colon + 1));
    long long n = 0;
    // Extraction skips the tab and spaces and stops before the unit, so the line "VmRSS: 1234 kB"
    // ends up as VmRSS_kib with the value 1234.
    value >> n;
    if (key == "Threads") {
      j["threads"] = n;
    } else {
      j[key + "_kib"] = n;
    }
  }
  return j;
}

void Status(httpx::Request& r) {
  nlohmann::json j = ProcStatus();
  j["executor_threads"] = Executor::Shared().Threads();
  j["executor_idle"] = Executor::Shared().Idle();
  struct mallinfo2 mi = mallinfo2();
  j["malloc_in_use_bytes"] = mi.uordblks;
  j["malloc_mmap_bytes"] = mi.hblkhd;
  j["pid"] = ::getpid();
  r.Write(200, "application/json; charset=utf-8", httpx::EncodeJSON(j));
  r.Abort();
}

// A thread may end between the listing and the reads. ReadAll then returns empty text, and the
// line shows the state "?" or a blank name.
void Threads(httpx::Request& r) {
  std::string out;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator("/proc/self/task", ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::string tid = it->path().filename().string();
    std::string name = ReadAll(it->path() / "comm");
    while (!name.empty() && name.back() == '\n') name.pop_back();
    std::string stat = ReadAll(it->path() / "stat");
    char state = '?';
    // The thread name stands in parentheses and may contain ")" itself, hence the search from the
    // right: in "71 (a) b) S 1" the last ")" is followed by a space and then the state S.
    if (auto close = stat.rfind(')'); close != std::string::npos && close + 2 < stat.size()) state = stat[close + 2];
    out += tid + " " + state + " " + name + "\n";
  }
  Text(r, 200, std::move(out));
}

}  // namespace

// Stops at the first route the router refuses; nothing here takes back those already added. The
// index handler copies the prefix because it runs long after this call has returned.
errors::Error RegisterPprof(httpx::Router& router, const std::string& prefix) {
  if (auto e = router.GET(prefix + "/", [prefix](httpx::Request& r) { Index(r, prefix); })) return e;
  if (auto e = router.GET(prefix + "/cmdline", Cmdline)) return e;
  if (auto e = router.GET(prefix + "/profile", Profile)) return e;
  if (auto e = router.GET(prefix + "/heap", Heap)) return e;
  if (auto e = router.GET(prefix + "/status", Status)) return e;
  if (auto e = router.GET(prefix + "/threads", Threads)) return e;
  return {};
}

}  // namespace tavren::app
