// Kept apart from the tests: Xlib's macros (None, Bool, Status) clash with the toolkit's names.
#include <gtest/gtest.h>

// After everything else: its macros would break the headers that follow.
#include <X11/Xlib.h>

namespace {

// Xvfb resets itself whenever its last client leaves, and a window opened during the reset fails to
// find the display; one connection held for the whole run keeps the server steady between tests.
class HeldDisplay : public ::testing::Environment {
 public:
  void SetUp() override { display_ = XOpenDisplay(nullptr); }
  void TearDown() override {
    if (display_) XCloseDisplay(display_);
  }

 private:
  Display* display_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kHeldDisplay =
    ::testing::AddGlobalTestEnvironment(new HeldDisplay);

}  // namespace
