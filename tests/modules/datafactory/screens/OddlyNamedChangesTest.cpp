#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "modules/datafactory/screens/PipelineFlow.h"
#include "tirsane/scene/OffThreadChangeTable.h"

namespace modules::datafactory {
namespace {

using tirsane::testing::ChangeOf;

// The pipeline's flow zooms through members named outside the setters' verbs: each is heard when it
// runs off the drawing thread.
TEST(OddlyNamedChanges, PipelineFlowZoomsAreHeardOffTheDrawingThread) {
  const std::vector<tirsane::testing::OffThreadChange> rows = {
      ChangeOf<PipelineFlow>("PipelineFlow::ZoomIn", [](PipelineFlow& e) { e.ZoomIn(); }),
      ChangeOf<PipelineFlow>("PipelineFlow::ZoomOut", [](PipelineFlow& e) { e.ZoomOut(); }),
  };
  const auto unheard = tirsane::testing::ExpectEveryChangeNamed(rows);
  std::printf("%zu of %zu data factory changes unheard\n", unheard.size(), rows.size());
}

}  // namespace
}  // namespace modules::datafactory
