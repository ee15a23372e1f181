// The screen walk of the admin modules over a scripted install whose every list answers 1,000 and then
// 100,000 rows (Monitor's fault groups, Communications' messages and channels): each screen's settled
// frame, and for what a walk command presses the frame straight after each press, follows what the
// screen shows, so a hundredfold more stored may cost it at most four times the work (twice per
// tenfold). Administration reads no list of the install (its lists are the platform's, or not drawn
// yet) and the host's own surfaces are walked after the modules: their rows hold them to the same bound
// over the same install. One row a screen, named after its module, screen and unit.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "modules/communications/support/CommsInstall.h"
#include "modules/monitor/support/ScriptedMonitor.h"
#include "support/editions/ScaleWalk.h"

namespace monitor_screens_test {
namespace {

using test_support::ScaleWalk;

void Stored(test_support::ScriptedInstall& install, int count) {
  install.Script(MonitorAnswers(count));
  communications_test::CommsInstall::Script(install, count, count);
}

const ScaleWalk::Walked& WalkOf(int count) {
  return ScaleWalk::Of("admin-scale-walk", count, Stored, QX_TEST_OUTPUT_DIR);
}

struct Row {
  const char* Module;
  const char* Screen;
  const char* Unit;
};

void PrintTo(const Row& row, std::ostream* out) {
  *out << row.Module << " / " << row.Screen << " over " << row.Unit;
}

class AdminScaleWalkTest : public ::testing::TestWithParam<Row> {};

TEST_P(AdminScaleWalkTest, FramesFollowWhatTheScreenShowsNotWhatIsStored) {
  const Row& row = GetParam();
  ScaleWalk::ExpectFollowsWhatIsShown(WalkOf(1000), WalkOf(100000), ScaleWalk::KeyOf(row.Module, row.Screen),
                                      row.Unit);
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const char* screen : {"(landing)", "Overview", "Faults", "Alerts", "Settings", "Faults: Open",
                             "Faults: Acknowledged", "Faults: Resolved"})
    rows.push_back({"monitor", screen, "fault groups"});
  for (const char* screen : {"(landing)", "Overview", "Message log", "Compose", "Channels", "Directory",
                             "Reporting", "Settings", "Reporting: This week", "Reporting: This quarter"})
    rows.push_back({"communications", screen, "messages and channels"});
  for (const char* screen : {"(landing)", "Settings"})
    rows.push_back({"administration", screen, "every list"});
  for (const char* screen :
       {"(rail): Settings", "Settings: Quarnix", "Settings: Retention", "Settings: Sending",
        "Settings: Administration", "(app bar): Account", "(app bar): Company profile"})
    rows.push_back({"host", screen, "every list"});
  return rows;
}

// "communications_Message_log_over_messages_and_channels".
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name = std::string(info.param.Module) + "_" + info.param.Screen + "_over_" + info.param.Unit;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, AdminScaleWalkTest, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
}  // namespace monitor_screens_test
