#include "host/launch/WayOut.h"

#include <cstdio>
#include <cstdlib>

#include "base/LibraryLoad.h"
#include "base/ThreadPool.h"
#include "base/http/CurlHttpHandler.h"

namespace host {

void FinishBeforeExit(int code, std::chrono::steady_clock::duration poolLimit) {
  // Streamed replies use the TLS library the exit's handlers are about to tear down.
  base::http::CurlHttpHandler::StopStreams();
  // OpenSSL's own exit handler frees what a load still under way is starting.
  base::LibraryLoad::FinishAll();
  if (base::ThreadPool::Quiesce(poolLimit)) return;
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace host
