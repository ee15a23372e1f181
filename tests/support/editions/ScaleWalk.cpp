/*
 * Runs the admin edition's screen walk against a scripted install and keeps the frame work of each
 * screen drawn. Of caches a finished walk for the life of the process, and Walk makes a missing
 * one. ExpectFollowsWhatIsShown then compares one screen's frames between a small and a large
 * walk.
 */
#include "support/editions/ScaleWalk.h"

#include <gtest/gtest.h>

#include <utility>

#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "support/FrameWorkGrowth.h"
#include "support/editions/AdminEdition.h"

namespace test_support {

const ScaleWalk::Walked& ScaleWalk::Of(const std::string& name, int count, const Scripting& script,
                                       const std::filesystem::path& output) {
  // The script and the output folder are not part of the key: a second call with the same name and
  // count gets the first walk, whatever it passes. References into a std::map survive later
  // insertions, so callers may keep the result.
  static std::map<std::pair<std::string, int>, Walked> walks;
  auto found = walks.find({name, count});
  if (found == walks.end())
    found = walks
                .emplace(std::pair(name, count),
                         Walk(count, script, output / (name + "-" + std::to_string(count))))
                .first;
  return found->second;
}

ScaleWalk::Walked ScaleWalk::Walk(int count, const Scripting& script, const std::filesystem::path& out) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  ScriptedInstall install;
  script(install, count);
  // Clears pictures left by an earlier run, so that the folder holds this walk's alone.
  std::filesystem::remove_all(out);
  std::vector<host::ScreenWalk::Screen> screens;
  host::HostThread::RunOnDedicatedThread<int>([&] {
    return host::ScreenWalk::RunAsync(AdminEdition::With({}), AdminEdition::Options(folder.Path() / "walk"),
                                      out.string(), AdminEdition::Extensions(),
                                      AdminEdition::RelayTo(install), &screens);
  });
  Walked walked;
  for (const auto& screen : screens)
    if (!screen.Error) walked[KeyOf(screen.Module, screen.Page)] = {screen.Work, screen.PressWork};
  return walked;
}

void ScaleWalk::ExpectFollowsWhatIsShown(const Walked& small, const Walked& large, const std::string& key,
                                         const std::string& unit) {
  // A failed ASSERT returns from this function, so at() below finds its key. The messages state
  // 1,000 and 100,000 as fixed text; callers must pass walks of those counts.
  ASSERT_TRUE(small.contains(key)) << key << " was not drawn over 1,000 " << unit;
  ASSERT_TRUE(large.contains(key)) << key << " was not drawn over 100,000 " << unit;
  const Frames& a = small.at(key);
  const Frames& b = large.at(key);
  FrameWorkGrowth::ExpectFollowsTheView(key + " over " + unit + ", settled frame", a.Settled, b.Settled);
  FrameWorkGrowth::ExpectFollowsTheView(key + " over " + unit + ", the press's frame",
                                        FrameWorkGrowth::WithoutShaping(a.Press),
                                        FrameWorkGrowth::WithoutShaping(b.Press));
}

}  // namespace test_support
