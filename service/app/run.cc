/*
 * Drives the process from start-up to exit, waiting for signals synchronously instead of
 * installing handlers. Run blocks the stop signals, calls the start function, then loops in
 * sigwait until a signal other than SIGHUP arrives and the clean-up can run.
 */
#include "service/app/run.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "service/logger/logger.h"

namespace tavren::app {
namespace {

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGHUP);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGQUIT);
  return set;
}

const char* SignalName(int sig) {
  switch (sig) {
    case SIGHUP: return "hangup";
    case SIGINT: return "interrupt";
    case SIGTERM: return "terminated";
    case SIGQUIT: return "quit";
  }
  return strsignal(sig);
}

}  // namespace

void SubscribeSignals() {
  sigset_t set = StopSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

errors::Error Run(const Context& ctx, const StartFunc& start) {
  // Comes before start because new threads inherit the mask; a thread without it could receive
  // SIGTERM with its default action, which ends the process with no clean-up.
  SubscribeSignals();
  auto [cleanup, err] = start();
  if (err) return err;

  auto log = logger::WithContext(ctx);
  sigset_t set = StopSignals();
  for (;;) {
    int sig = 0;
    if (sigwait(&set, &sig) != 0) continue;
    log.Infof("接收到信号[{}]", SignalName(sig));
    if (sig != SIGHUP) break;
  }
  if (cleanup) cleanup();
  log.Infof("服务退出");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // _Exit need not flush stdio buffers, so output still held there could be lost without these
  // calls.
  std::fflush(stdout);
  std::fflush(stderr);
  // Threads of the servers and the executor may still be parked: end without running
  // static destructors underneath them.
  std::_Exit(0);
}

}  // namespace tavren::app
