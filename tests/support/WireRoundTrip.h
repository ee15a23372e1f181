#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/wire/Context.h"
#include "support/RunProgram.h"
#include "support/WireSamples.h"

// Every serialiser context of a module round-tripped the same way. Include this header in one source
// of a test executable, and give the module's contexts as rows:
//   INSTANTIATE_TEST_SUITE_P(Module, WireRoundTrip, ::testing::Values(WireContextRow{...}),
//   WireRoundTrip::Named);
// (with `using test_support::WireRoundTrip;` in that source's namespace).
namespace test_support {

// One context: a name for the output, the context, and how many types it declares.
struct WireContextRow {
  const char* Name;
  const base::wire::Context& (*Context)();
  std::size_t DeclaredTypes;
};

inline void PrintTo(const WireContextRow& row, std::ostream* out) {
  *out << row.Name;
}

class WireRoundTrip : public ::testing::TestWithParam<WireContextRow> {
 public:
  static std::string Named(const ::testing::TestParamInfo<WireContextRow>& info) { return info.param.Name; }
};

TEST_P(WireRoundTrip, EveryDeclaredTypeSurvivesWritingAndReading) {
  const base::wire::Context& json = GetParam().Context();
  ASSERT_EQ(json.Declared().size(), GetParam().DeclaredTypes);
  EXPECT_THAT(WireSamples::RoundTripFaults(json), ::testing::IsEmpty());
}

TEST_P(WireRoundTrip, AnIndependentJsonReaderAcceptsEveryWrittenDocument) {
  if (!HasPython()) GTEST_SKIP() << "python3 is not installed; the independent check is skipped.";
  std::vector<std::string> documents;
  for (WrittenSample& written : WireSamples::Written(GetParam().Context()))
    documents.push_back(std::move(written.Json));
  EXPECT_EQ(PythonJsonCheck(documents, std::string(GetParam().Name) + "-round-trip"), 0)
      << "Python refused a written document";
}

}  // namespace test_support
