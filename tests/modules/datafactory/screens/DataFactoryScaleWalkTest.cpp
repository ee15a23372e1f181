// The screen walk of Data Factory over a scripted install whose every list (pipelines, triggers, linked
// services, datasets, freshness, runs, alerts, notebooks) answers 1,000 and then 100,000 rows: each
// screen's settled frame follows what it shows, so a hundredfold more stored may cost it at most four
// times the work (twice per tenfold). One row a screen, named after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "host/HostThread.h"
#include "host/TestFolder.h"
#include "host/walk/ScreenWalk.h"
#include "modules/datafactory/support/DataFactoryInstall.h"
#include "support/FrameWorkGrowth.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/gfx/FrameWork.h"

namespace datafactory_screens_test {
namespace {

using test_support::AdminEdition;
using tirsane::gfx::FrameWork;

// The sample's rows first, as they are, then copies of them under new ids up to `count`.
template <class T>
void Fill(std::vector<T>& rows, int count) {
  const std::vector<T> sample = rows;
  if (sample.empty()) return;
  for (int n = static_cast<int>(sample.size()); n < count; ++n) {
    T row = sample[static_cast<std::size_t>(n) % sample.size()];
    if constexpr (requires { row.Id; })
      row.Id += "-" + std::to_string(n);
    else
      row.DatasetId += "-" + std::to_string(n);
    rows.push_back(std::move(row));
  }
}

datafactory_test::DataFactoryData Stored(int count) {
  auto data = datafactory_test::DataFactoryData::Sample();
  Fill(data.Pipelines, count);
  Fill(data.Triggers, count);
  Fill(data.Services, count);
  Fill(data.Datasets, count);
  Fill(data.Freshness, count);
  Fill(data.Runs, count);
  Fill(data.Alerts, count);
  Fill(data.Notebooks, count);
  return data;
}

// The module's screens by page, from one walk over `count` of every list.
std::map<std::string, FrameWork> Walk(int count) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  datafactory_test::ScriptDataFactory(install, Stored(count));
  const std::filesystem::path out =
      std::filesystem::path(QX_TEST_OUTPUT_DIR) / ("datafactory-scale-walk-" + std::to_string(count));
  std::filesystem::remove_all(out);
  std::vector<host::ScreenWalk::Screen> screens;
  host::HostThread::RunOnDedicatedThread<int>([&] {
    return host::ScreenWalk::RunAsync(AdminEdition::With({}), AdminEdition::Options(folder.Path() / "walk"),
                                      out.string(), AdminEdition::Extensions(),
                                      AdminEdition::RelayTo(install), &screens);
  });
  std::map<std::string, FrameWork> work;
  for (const auto& screen : screens)
    if (screen.Module == "datafactory" && !screen.Error) work[screen.Page] = screen.Work;
  return work;
}

const std::map<std::string, FrameWork>& WalkOf(int count) {
  static std::map<int, std::map<std::string, FrameWork>> walks;
  auto found = walks.find(count);
  if (found == walks.end()) found = walks.emplace(count, Walk(count)).first;
  return found->second;
}

using test_support::FrameWorkGrowth;

class DataFactoryScaleWalkTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DataFactoryScaleWalkTest, SettledFrameFollowsWhatTheScreenShowsNotWhatIsStored) {
  const std::string& page = GetParam();
  const auto& small = WalkOf(1000);
  const auto& large = WalkOf(100000);
  ASSERT_TRUE(small.contains(page)) << page << " was not drawn over 1,000 of every list";
  ASSERT_TRUE(large.contains(page)) << page << " was not drawn over 100,000 of every list";
  const FrameWork& a = small.at(page);
  const FrameWork& b = large.at(page);
  std::cout << "[scale] datafactory / " << page << ": 1,000: " << FrameWorkGrowth::Describe(a)
            << "; 100,000: " << FrameWorkGrowth::Describe(b) << "\n";
  EXPECT_FALSE(FrameWorkGrowth::AnyGrew(a, b))
      << "datafactory / " << page << " with every list: at 1,000 " << FrameWorkGrowth::Describe(a)
      << "; at 100,000 " << FrameWorkGrowth::Describe(b);
}

std::string RowName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, DataFactoryScaleWalkTest,
                         ::testing::Values("(landing)", "New pipeline", "Home", "Pipelines", "Builder",
                                           "Notebooks", "Datasets", "Linked services", "Triggers",
                                           "Monitoring", "Alerts", "Settings"),
                         RowName);

}  // namespace
}  // namespace datafactory_screens_test
