// The contract-driven list page: Show of ten thousand orders followed by the frame that draws them, and
// a settled frame in which no row track changes.
#include <benchmark/benchmark.h>

#include <memory>

#include "markup/contracts/MainViewContract.h"
#include "markup/frames/FakeOrderRecords.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/loader/ControlRegistry.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace tirsane;

// Each benchmark builds one before its loop, so the contract parse, the making of the rows and the
// first frames stay out of the timing. Target and Scene have their initial values before the
// constructor body runs, which is why the body can already render.
struct Page {
  Page() {
    auto contract = std::make_shared<const markup::MainViewContract>(
        markup::MainViewContract::Parse(markup::fixtures::ReadOrdersContract(QX_MARKUP_TEST_DIR)));
    View = std::make_shared<markup::MainView>(contract, std::make_shared<markup::fixtures::OrderRecords>());
    View->SetBounds(gfx::Rect::FromXYWH(0, 0, 1280, 800));
    Scene.SetRoot(View);
    Rows = markup::fixtures::OrderRows(10000);
    View->Show(&Rows);
    View->List()->SetSelectedItem(Rows[3]);
    // These frames let the layout come to rest after Show and the selection; BM_SettledFrame
    // depends on that.
    for (int i = 0; i < 3; ++i) Scene.Render(Target->Canvas(), 0.016f);
  }

  std::unique_ptr<gfx::Surface> Target = gfx::Surface::Create(1280, 800);
  UiScene Scene;
  std::shared_ptr<markup::MainView> View;
  std::vector<Item> Rows;
};

void BM_ShowTenThousandAndDraw(benchmark::State& state) {
  Page page;
  for (auto _ : state) {
    // The same vector is shown again in each iteration, so no time goes into making rows.
    page.View->Show(&page.Rows);
    page.Scene.Render(page.Target->Canvas(), 0.016f);
  }
}
BENCHMARK(BM_ShowTenThousandAndDraw)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SettledFrame(benchmark::State& state) {
  Page page;
  // A true result counts as not settled. SkipWithError does not return, but the loop below then
  // runs no iterations.
  if (page.View->Frame()->FitRows()) state.SkipWithError("the page did not settle");
  for (auto _ : state) page.Scene.Render(page.Target->Canvas(), 0.016f);
}
BENCHMARK(BM_SettledFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
