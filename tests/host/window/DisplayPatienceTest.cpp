/*
 * Checks how the text of a setting becomes the time the window waits for its display, and what is
 * said when the text cannot be used. One table pairs each input with the resulting wait and the
 * complaint. A value that cannot be used falls back to 15 seconds, while one that is merely too
 * short is raised to a tenth of a second.
 */
#include "host/window/DisplayPatience.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace host {
namespace {

using namespace std::chrono_literals;

TEST(DisplayPatience, TakesPlainSecondsAndNamesWhatItCannotTake) {
  const std::string kept = "; the window waits 15 seconds for its display.";
  const std::string notSeconds = "\" is not a number of seconds (such as 15 or 0.5)" + kept;
  const struct {
    // No value at all differs from an empty one: unset takes the 15 seconds silently, while ""
    // gets them with a complaint.
    std::optional<std::string_view> Set;
    // The wait is held in whole milliseconds, so 1.0004 seconds comes out as 1000 ms.
    std::chrono::milliseconds Patience;
    std::string Complaint;  // after QUARNIX_DISPLAY_PATIENCE "<value>
  } cases[] = {
      {std::nullopt, 15s, ""},
      {"15", 15s, ""},
      {"21", 21s, ""},
      {"0.5", 500ms, ""},
      {".5", 500ms, ""},
      {"5.", 5s, ""},
      {"1.0004", 1000ms, ""},
      {"86400", 86400s, ""},
      {"0.01", 100ms, "\" is under a tenth of a second; the window waits 0.1 seconds for its display."},
      {"abc", 15s, notSeconds},
      {"-1", 15s, notSeconds},
      {"+2", 15s, notSeconds},
      {"nan", 15s, notSeconds},
      {"inf", 15s, notSeconds},
      {"", 15s, notSeconds},
      // strtod reads these as 3 and 1000: neither is written as seconds.
      {"0x3", 15s, notSeconds},
      {"1e3", 15s, notSeconds},
      {" 2", 15s, notSeconds},
      {"2 ", 15s, notSeconds},
      {"1.2.3", 15s, notSeconds},
      {".", 15s, notSeconds},
      {"0", 15s, "\" is no time at all" + kept},
      {"0.000", 15s, "\" is no time at all" + kept},
      {"86401", 15s, "\" is more than a day" + kept},
      {"99999999999999999999999", 15s, "\" is more than a day" + kept},
  };
  for (const auto& c : cases) {
    const std::string shown = c.Set ? std::string(*c.Set) : "(unset)";
    SCOPED_TRACE(shown);
    const DisplayPatience read = DisplayPatience::Read(c.Set);
    EXPECT_EQ(read.Patience, c.Patience);
    // An empty complaint in the row means none is expected, so the prefix is left off too. For "0"
    // the pieces join to QUARNIX_DISPLAY_PATIENCE "0" is no time at all, followed by the 15-second
    // ending.
    EXPECT_EQ(read.Complaint, c.Complaint.empty() ? "" : "QUARNIX_DISPLAY_PATIENCE \"" + shown + c.Complaint);
  }
  // What cannot be shown as it is stays on its one line.
  EXPECT_EQ(DisplayPatience::Read("1\n2").Complaint, "QUARNIX_DISPLAY_PATIENCE \"1?2" + notSeconds);
}

}  // namespace
}  // namespace host
