#include "host/launch/WayOut.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

#include "base/ThreadPool.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// Whether a piece of the program's work is running on the pool right now.
std::atomic<bool> gWorking{false};

// Runs among the exit's handlers, as the libraries' own teardown does: program work still running
// here would use what they free.
void CheckNothingWorks() {
  if (gWorking.load()) {
    std::fprintf(stderr, "work ran on while the exit's handlers ran\n");
    std::fflush(stderr);
    std::_Exit(7);
  }
}

// A read the closed window no longer waits for, still running on the pool as the program leaves.
void LeaveWhileAReadRuns() {
  std::atexit(CheckNothingWorks);
  gWorking = true;
  base::ThreadPool::QueueUserWorkItem([] {
    std::this_thread::sleep_for(300ms);
    gWorking = false;
  });
  FinishBeforeExit(3);
  std::fprintf(stderr, "returned working=%d\n", gWorking.load());
  std::exit(0);
}

// Work that never ends: the way out waits its limit, then ends the process with the program's code
// before any handler runs.
void LeaveWhileWorkHangs() {
  std::atexit(CheckNothingWorks);
  gWorking = true;
  auto never = std::make_shared<std::promise<void>>();
  base::ThreadPool::QueueUserWorkItem([never] { never->get_future().wait(); });
  FinishBeforeExit(3, 100ms);
  std::exit(0);
}

TEST(WayOutDeathTest, TheExitsHandlersRunOnceThePoolsWorkHasEndedOrNever) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(LeaveWhileAReadRuns(), ::testing::ExitedWithCode(0), "returned working=0");
  EXPECT_EXIT(LeaveWhileWorkHangs(), ::testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace host
