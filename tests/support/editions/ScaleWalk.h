#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/walk/ScreenWalk.h"
#include "support/ScriptedInstall.h"
#include "tirsane/gfx/FrameWork.h"

namespace test_support {

// The admin edition's screen walk over a scripted install holding `count` of every list, as the scale
// walks read it: each screen's frames by "module / page" (a command's screen as "module / Page: Name").
// Each walk is made once per name and count, for the rows of all its screens.
class ScaleWalk {
 public:
  struct Frames {
    // The screen's settled frame.
    tirsane::gfx::FrameWork Settled;
    // A command's: the frames straight after its presses (nothing for a page).
    tirsane::gfx::FrameWork Press;
  };
  using Scripting = std::function<void(ScriptedInstall& install, int count)>;
  using Walked = std::map<std::string, Frames>;

  // The walk of `name` at `count`, its pictures under `output`/<name>-<count>; a screen that failed to
  // draw is left out, so that its row says it was not drawn.
  static const Walked& Of(const std::string& name, int count, const Scripting& script,
                          const std::filesystem::path& output);

  static std::string KeyOf(const std::string& module, const std::string& page) {
    return module + " / " + page;
  }

  // The row's check: the surface's frames at 1,000 and 100,000 of every list, printed, and a failure
  // naming the surface and the unit where either grew more than the bound allows.
  static void ExpectFollowsWhatIsShown(const Walked& small, const Walked& large, const std::string& key,
                                       const std::string& unit);

 private:
  static Walked Walk(int count, const Scripting& script, const std::filesystem::path& out);
};

}  // namespace test_support
