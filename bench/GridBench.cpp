// A faults list of 100,000 records in a 1280×720 data grid with its foot strip: eight columns (two in
// the fixed-width face, a status dot, a right-aligned count). A scroll frame is a whole scene frame
// (update, layout, draw), at rest and with 1,000 rows ticked so that the header tick and the bulk bar
// read the ticked set every frame. Sorting and filtering run the view pipeline over every record.
// Run with --benchmark_repetitions to read the median.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace tirsane;

struct Fault {
  std::string Id;
  std::string Module;
  std::string Message;
  std::string Host;
  std::string Code;
  std::string Raised;
  int Count = 0;
  StatusTone Tone = StatusTone::Neutral;
};

// The item must hold a Fault, as the ones FaultsPage adds do: the result of As is dereferenced
// without a check.
const Fault& Of(const Item& item) {
  return *item.As<Fault>();
}

// Adapts a function over Fault to the function over Item that a grid column takes. The text
// function is moved into the closure, so the column owns it.
std::shared_ptr<DataGridColumn> Column(std::string id, std::string header,
                                       std::function<std::string(const Fault&)> text) {
  return std::make_shared<DataGridColumn>(std::move(id), std::move(header),
                                          [text = std::move(text)](const Item& i) { return text(Of(i)); });
}

struct FaultsPage {
  // The height is the grid's 720 plus the 44 of the foot strip below it.
  std::unique_ptr<gfx::Surface> Target = gfx::Surface::Create(1280, 764);
  UiScene Scene;
  std::shared_ptr<Panel> Root = std::make_shared<Panel>();
  std::shared_ptr<DataGrid> Grid = std::make_shared<DataGrid>();
  std::shared_ptr<FootStrip> Strip = std::make_shared<FootStrip>();

  FaultsPage() {
    static const char* kModules[] = {"monitor", "datafactory", "communications", "chat", "accounting"};
    static const StatusTone kTones[] = {StatusTone::Pass, StatusTone::Warn, StatusTone::Fail,
                                        StatusTone::New};
    for (int i = 0; i < 100000; ++i) {
      Fault f;
      // 7919 shares no factor with 100,000, so the remainders run through 0 to 99,999 once each:
      // ids are unique but out of order. Record 1 is F-1007919 and record 13 is F-1002947.
      f.Id = "F-" + std::to_string(1000000 + (i * 7919) % 100000);
      f.Module = kModules[i % 5];
      // There are 977 different messages over 100,000 records, so a sort by message meets about a
      // hundred ties for each text.
      f.Message = "Relay call " + std::to_string(i % 977) + " failed: the install did not answer in time";
      f.Host = "node-" + std::to_string(i % 31) + ".quarnix.internal";
      f.Code = "E" + std::to_string(4000 + i % 113);
      f.Raised = "2026-12-" + std::to_string(10 + i % 18) + " 0" + std::to_string(i % 10) + ":14";
      // Counts stay within 0 to 4,999, which the subtraction in the count column's Comparer relies
      // on to stay clear of overflow.
      f.Count = (i * 31) % 5000;
      f.Tone = kTones[i % 4];
      Grid->Items().emplace_back(std::move(f));
    }
    auto id = Column("id", "Fault", [](const Fault& f) { return f.Id; });
    id->Mono = true;
    auto state = Column("state", "State", [](const Fault& f) { return f.Module; });
    state->Dot = true;
    state->ToneSelector = [](const Item& i) { return std::optional<StatusTone>(Of(i).Tone); };
    auto code = Column("code", "Code", [](const Fault& f) { return f.Code; });
    code->Mono = true;
    auto count = Column("count", "Count", [](const Fault& f) { return std::to_string(f.Count); });
    count->TextAlign = gfx::TextAlign::Right;
    // Compares the numbers, since as text "1000" would come before "9".
    count->Comparer = [](const Item& a, const Item& b) { return Of(a).Count - Of(b).Count; };
    auto message = Column("message", "Message", [](const Fault& f) { return f.Message; });
    message->Width = GridLength::Star(3);
    Grid->Columns() = {id,
                       state,
                       message,
                       Column("host", "Host", [](const Fault& f) { return f.Host; }),
                       code,
                       Column("module", "Module", [](const Fault& f) { return f.Module; }),
                       Column("raised", "Raised", [](const Fault& f) { return f.Raised; }),
                       count};
    Grid->SetCanTick(true);
    // Rows and columns were put in through the references that Items and Columns return, so
    // Refresh comes after both are filled.
    Grid->Refresh();
    Grid->SetBounds(gfx::Rect::FromXYWH(0, 0, 1280, 720));
    Strip->SetBounds(gfx::Rect::FromXYWH(0, 720, 1280, 44));
    Strip->SetText("100,000 faults");
    Strip->AddSetAction("acknowledge", "Acknowledge");
    Strip->SetGrid(Grid);
    Root->SetBounds(gfx::Rect::FromXYWH(0, 0, 1280, 764));
    Root->AddChild(Grid);
    Root->AddChild(Strip);
    Scene.SetRoot(Root);
    // Two frames are drawn here, which keeps the page's first layout and draw out of the timed
    // loops.
    Scene.Render(Target->Canvas(), 0.016f);
    Scene.Render(Target->Canvas(), 0.016f);
  }

  // One wheel step down a frame, back to the top at the end.
  void Frame() {
    // A false return from OnScroll is taken as the end of the list. That frame jumps to the first
    // record instead, and its time includes the jump.
    if (!Grid->OnScroll(-1, 0)) Grid->ScrollIntoView(Grid->Items().front());
    Scene.Render(Target->Canvas(), 0.016f);
  }
};

void BM_GridScrollFrame(benchmark::State& state) {
  FaultsPage page;
  const int ticked = static_cast<int>(state.range(0));
  // Ticks are spread 97 rows apart: with 1,000 of them the last is row 96,903. An argument above
  // 1,031 would index past the 100,000 records.
  for (int i = 0; i < ticked; ++i)
    page.Grid->SetTicked(page.Grid->Items()[static_cast<std::size_t>(i * 97)], true);
  // Draws the ticked state once before timing starts.
  page.Scene.Render(page.Target->Canvas(), 0.016f);
  for (auto _ : state) page.Frame();
  state.SetLabel(ticked == 0 ? "at rest" : std::to_string(ticked) + " ticked");
}
BENCHMARK(BM_GridScrollFrame)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_GridSort(benchmark::State& state) {
  FaultsPage page;
  // The arguments are the same on each pass, and the message column has no Comparer of its own.
  for (auto _ : state) page.Grid->ApplySort("message", SortDirection::Ascending, false, true);
}
BENCHMARK(BM_GridSort)->Unit(benchmark::kMillisecond);

void BM_GridFilter(benchmark::State& state) {
  FaultsPage page;
  // The hosts are written in lower case, so hits depend on Contains ignoring case. Then node-1 and
  // node-10 to node-19 match, 11 of the 31 hosts.
  for (auto _ : state) page.Grid->SetFilter("host", DataGridFilterOperator::Contains, "NODE-1");
}
BENCHMARK(BM_GridFilter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
