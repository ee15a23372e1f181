// The screen walk of Data Factory over a scripted install whose every list (pipelines, triggers, linked
// services, datasets, freshness, runs, alerts, notebooks) answers 1,000 and then 100,000 rows: each
// screen's settled frame, and for what a walk command presses the frame straight after each press,
// follows what it shows, so a hundredfold more stored may cost it at most four times the work (twice per
// tenfold). One row a screen, named after it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "modules/datafactory/support/DataFactoryInstall.h"
#include "support/editions/ScaleWalk.h"

namespace datafactory_screens_test {
namespace {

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

void Script(test_support::ScriptedInstall& install, int count) {
  datafactory_test::ScriptDataFactory(install, Stored(count));
}

const test_support::ScaleWalk::Walked& WalkOf(int count) {
  return test_support::ScaleWalk::Of("datafactory-scale-walk", count, Script, QX_TEST_OUTPUT_DIR);
}

class DataFactoryScaleWalkTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DataFactoryScaleWalkTest, FramesFollowWhatTheScreenShowsNotWhatIsStored) {
  test_support::ScaleWalk::ExpectFollowsWhatIsShown(
      WalkOf(1000), WalkOf(100000), test_support::ScaleWalk::KeyOf("datafactory", GetParam()), "every list");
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
                                           "Monitoring", "Alerts", "Settings", "Pipelines: Enabled",
                                           "Pipelines: Failing", "Pipelines: Paused", "Builder: Variables",
                                           "Builder: Validation"),
                         RowName);

}  // namespace
}  // namespace datafactory_screens_test
