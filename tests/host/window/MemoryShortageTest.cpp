/*
 * Checks when a failed window opening is blamed on memory, and that a stalled start-up says so.
 * The first test gives the sentence's maker plain figures for the memory taken and the limit. The
 * second lets a watchdog run out in a child process under a capped address space, and reads back
 * what it said and how the child ended.
 */
#include "host/window/MemoryShortage.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "base/ErrorSentence.h"
#include "host/window/DisplayWatchdog.h"
#include "support/AddressSpace.h"
#include "support/InChild.h"

namespace host {
namespace {

constexpr std::uint64_t MB = 1024 * 1024;

TEST(MemoryShortage, NamesTheMemoryOnlyWhenLittleIsLeftUnderTheLimit) {
  struct Case {
    std::uint64_t mapped;
    std::optional<std::uint64_t> limit;
    bool short_;
  };
  // The line lies at 64 MB left: 1464 - 1400 = 64 counts as short, 1464 - 1399 = 65 does not.
  // Without a limit nothing is short. With 2000 taken of 1464 it still is, although an unsigned
  // 1464 - 2000 would wrap to a huge remainder.
  const Case cases[] = {
      {1462 * MB, 1464 * MB, true}, {1400 * MB, 1464 * MB, true},    {1399 * MB, 1464 * MB, false},
      {100 * MB, 1464 * MB, false}, {100 * MB, std::nullopt, false}, {2000 * MB, 1464 * MB, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MemoryShortage::Sentence(c.mapped, c.limit).has_value(), c.short_) << c.mapped / MB;
  EXPECT_EQ(
      MemoryShortage::Sentence(1462 * MB, 1464 * MB),
      "The window could not be opened: the program ran out of memory (it had taken 1,462 MB of the "
      "1,464 MB of address space its limit allows, so the display's drawing could not start); raise the "
      "limit (ulimit -v) and try again.");
}

// A start-up that stalls with its address space used up ends naming the memory, not the display the
// watchdog was told it waited on.
TEST(MemoryShortage, AStartUpStalledOutOfMemoryEndsSayingSo) {
  if (test_support::Sanitized) GTEST_SKIP() << "the sanitizers take address space of their own";
  const auto outcome = test_support::InChild([](const auto& say) {
    test_support::CapAddressSpace(32 * MB);
    DisplayWatchdog watchdog(":99", std::chrono::milliseconds(20),
                             [&](std::exception_ptr failure) { say(base::ErrorSentence::Of(failure)); });
    // The child then sleeps in pause(), so the exit status 1 checked below comes from the
    // watchdog's time running out, not from the body returning.
    watchdog.Waiting("The window could not be opened: the display :99 did not answer.");
    ::pause();
  });
  EXPECT_TRUE(outcome.Said.starts_with(
      "The window could not be opened: the program ran out of memory (it had taken "))
      << outcome.Said;
  EXPECT_TRUE(WIFEXITED(outcome.Status) && WEXITSTATUS(outcome.Status) == 1);
}

}  // namespace
}  // namespace host
