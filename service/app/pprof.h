// Runtime profiling and diagnostics endpoints, served under a prefix ("/driver/pprof"):
//   GET <prefix>/            index
//   GET <prefix>/cmdline     the command line, arguments separated by NUL bytes
//   GET <prefix>/profile     CPU profile (gperftools) over ?seconds=N (default 30, at most 600)
//   GET <prefix>/heap        allocator statistics (tcmalloc's when linked in, else glibc's)
//   GET <prefix>/status      threads and memory of the process as JSON
//   GET <prefix>/threads     one line per thread: id, state, name
#pragma once

#include <string>

#include "service/errors/errors.h"
#include "service/httpx/router.h"

namespace tavren::app {

[[nodiscard]] errors::Error RegisterPprof(httpx::Router& router, const std::string& prefix);

}  // namespace tavren::app
