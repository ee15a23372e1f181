#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "modules/chat/screens/workflows/WorkflowCanvasGrid.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;
using Look = WorkflowCanvasGrid::Look;
using Indices = std::vector<std::uint32_t>;

const Rect kCard = Rect::FromXYWH(0, 0, 156, 70);
const Look kFace{{0, 0, 140, 54}, 1};
const Rect kView = Rect::FromXYWH(-100, -100, 800, 600);
// The same card far to the right, in cells the view does not cross.
const Rect kAside = Rect::FromXYWH(5000, 0, 156, 70);
const Look kAsideFace{{5000, 0, 5140, 54}, 1};

// Items of one look on one spot are listed as the last of them in graph order, whatever order they
// come and go in; those beneath are not visited. Items without a look, or of another look, are each
// listed.
TEST(WorkflowCanvasGridTest, APileIsListedAsItsLastItem) {
  struct Row {
    const char* Name;
    std::function<void(WorkflowCanvasGrid&)> Build;
    Indices Listed;
  };
  const auto pile = [](WorkflowCanvasGrid& grid, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) grid.Place(i, kCard, kFace);
  };
  const Row rows[] = {
      {"a pile of five", [&](auto& g) { pile(g, 5); }, {4}},
      {"placed last first",
       [](auto& g) {
         for (std::uint32_t i = 5; i-- > 0;) g.Place(i, kCard, kFace);
       },
       {4}},
      {"the top removed",
       [&](auto& g) {
         pile(g, 5);
         g.Remove(4);
       },
       {3}},
      {"one beneath removed",
       [&](auto& g) {
         pile(g, 5);
         g.Remove(2);
       },
       {4}},
      {"all removed",
       [&](auto& g) {
         pile(g, 3);
         for (std::uint32_t i = 0; i < 3; ++i) g.Remove(i);
       },
       {}},
      {"the top moved off",
       [&](auto& g) {
         pile(g, 5);
         g.Place(4, kAside, kAsideFace);
       },
       {3}},
      {"one moved off and back",
       [&](auto& g) {
         pile(g, 5);
         g.Place(1, kAside, kAsideFace);
         g.Place(1, kCard, kFace);
       },
       {4}},
      {"the top's look changed",
       [&](auto& g) {
         pile(g, 5);
         g.Place(4, kCard, Look{kFace.Shape, 2});
       },
       {3, 4}},
      {"without looks",
       [](auto& g) {
         g.Place(0, kCard);
         g.Place(1, kCard);
       },
       {0, 1}},
      {"looks of another spot",
       [](auto& g) {
         g.Place(0, kCard, kFace);
         g.Place(1, kCard, Look{{0, 0, 140, 66}, 1});
       },
       {0, 1}},
      {"0 and -0 are one spot",
       [](auto& g) {
         g.Place(0, kCard, kFace);
         g.Place(1, kCard, Look{{-0.0f, 0, 140, 54}, 1});
       },
       {1}},
      {"a box out of range is left out",
       [](auto& g) { g.Place(0, Rect::FromXYWH(std::nanf(""), 0, 1, 1), kFace); },
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    WorkflowCanvasGrid grid;
    row.Build(grid);
    const std::uint64_t before = grid.Visits();
    EXPECT_EQ(grid.Near(kView), row.Listed);
    EXPECT_EQ(grid.Visits() - before, row.Listed.size());
  }
}

// A pile of many costs a query what one card does.
TEST(WorkflowCanvasGridTest, AQueryVisitsNothingBeneathAPile) {
  WorkflowCanvasGrid grid;
  for (std::uint32_t i = 0; i < 100000; ++i) grid.Place(i, kCard, kFace);
  const std::uint64_t before = grid.Visits();
  EXPECT_EQ(grid.Near(kView), Indices{99999});
  EXPECT_EQ(grid.Visits() - before, 1u);
}

}  // namespace
}  // namespace modules::chat
