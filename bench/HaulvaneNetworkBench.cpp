// The network screens of the haulage module, part of haulvane_bench: the rate editor's ShowDerived over
// 5,000 loaded rates (it runs on every pick of its twelve listed fields; target under 2 ms), and the
// lanes list's Show of 10,000 lanes followed by one layout and draw of the page (target under 15 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "markup/catalog/MarkupCatalog.h"
#include "modules/haulvane/contracts/ports/ILaneCommands.h"
#include "modules/haulvane/contracts/ports/ILaneQueries.h"
#include "modules/haulvane/contracts/ports/IRateCommands.h"
#include "modules/haulvane/contracts/ports/IRateQueries.h"
#include "modules/haulvane/screens/network/LanesPage.h"
#include "modules/haulvane/screens/network/RateEditorPage.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace modules::haulvane;

// Takes the ref by value and moves it into the endpoint, so the temporary strings built by the
// callers aren't copied again.
RateEndpoint NetworkBenchEnd(RateEndpointType type, std::string ref) {
  RateEndpoint end;
  end.Type = type;
  end.Ref = std::move(ref);
  return end;
}

// Answers the rate editor's three loads from memory.
struct NetworkBenchRates : IRateQueries, IRateCommands {
  // Both fields must be filled before the editor's LoadAsync runs, because AllAsync and
  // ChoicesAsync hand out whatever they hold at that moment. NamesAsync needs no setup and answers
  // with a default-constructed value.
  base::wire::RecordList<Rate> all;
  RateChoices choices;
  base::Task<base::wire::RecordList<RateRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<RateRow>());
  }
  base::Task<base::wire::RecordList<Rate>> AllAsync(base::CancellationToken) override {
    return base::FromResult(all);
  }
  base::Task<std::optional<RateChoices>> ChoicesAsync(base::CancellationToken) override {
    return base::FromResult(std::optional<RateChoices>(choices));
  }
  base::Task<std::optional<RateEndpointNames>> NamesAsync(base::CancellationToken) override {
    return base::FromResult(std::optional<RateEndpointNames>(RateEndpointNames{}));
  }
  // Saving and deleting leave `all` untouched, so the rates stay the same for the whole run.
  base::Task<std::optional<RateSaved>> SaveAsync(std::optional<Rate>, bool,
                                                 base::CancellationToken) override {
    return base::FromResult(std::optional<RateSaved>());
  }
  base::Task<> DeleteAsync(base::wire::NullableText, base::CancellationToken) override {
    return base::CompletedTask();
  }
};

// Stands in for storage behind the lanes page. The lists it returns carry no lanes, terminals or
// ports, because BM_LanesShow passes its rows to Show directly.
struct NetworkBenchLanes : ILaneQueries, ILaneCommands {
  base::Task<base::wire::RecordList<LaneRow>> ListAsync(base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<LaneRow>());
  }
  base::Task<base::wire::RecordList<Terminal>> TerminalChoicesAsync(base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<Terminal>());
  }
  base::Task<base::wire::RecordList<modules::haulvane::Place>> PortChoicesAsync(
      base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<modules::haulvane::Place>());
  }
  base::Task<std::optional<LaneSaved>> SaveAsync(std::optional<Lane>, bool,
                                                 base::CancellationToken) override {
    return base::FromResult(std::optional<LaneSaved>());
  }
  base::Task<> DeleteAsync(base::wire::NullableText, base::CancellationToken) override {
    return base::CompletedTask();
  }
};

// Loads the editor once and then times ShowDerived alone; the work of building and loading the
// rates stays outside the loop.
void BM_RateEditorShowDerived(benchmark::State& state) {
  markup::MarkupCatalog::Install();
  auto rates = std::make_shared<NetworkBenchRates>();
  auto all = std::make_shared<std::vector<std::optional<Rate>>>();
  for (int i = 0; i < 5'000; ++i) {
    Rate rate;
    rate.Id = "R" + std::to_string(i);
    // The moduli decide how often rates coincide. Tariff, charge code, origin and destination
    // together repeat every 600 rates, the least common multiple of 40, 2, 25 and 300, so rate 600
    // has the same four values as rate 0 and differs in its id and start date (13 January against
    // 1 January).
    rate.TariffId = "T" + std::to_string(i % 40);
    rate.ChargeCode = i % 2 ? "DRAY" : "FUEL";
    rate.Origin = NetworkBenchEnd(RateEndpointType::Terminal, "TRM" + std::to_string(i % 25));
    rate.Destination = NetworkBenchEnd(RateEndpointType::Zone, "Z" + std::to_string(i % 300));
    // Days stay within 1 to 28, so the date is valid whatever the index.
    rate.From = base::DateOnly(2024, 1, 1 + i % 28);
    all->push_back(rate);
  }
  rates->all = all;
  // The ids T0 to T39 cover each TariffId given to the rates above; keep this count equal to the
  // modulus used there.
  auto tariffs = std::make_shared<std::vector<std::optional<Tariff>>>();
  for (int i = 0; i < 40; ++i) {
    Tariff tariff;
    tariff.Id = "T" + std::to_string(i);
    tariffs->push_back(tariff);
  }
  rates->choices.Tariffs = tariffs;
  // The rate being edited matches the first one's tariff, charge and ends, so the duplicate search walks
  // the whole list before it decides.
  Rate edited = *(*all)[0];
  edited.Id = "R-new";
  // Generated destinations run from Z0 to Z299, so no loaded rate has this one. The 25 rates at
  // indexes 0, 200, 400 and so on up to 4,800 still share the edited rate's tariff, charge code
  // and origin, and differ from it at the destination.
  edited.Destination = NetworkBenchEnd(RateEndpointType::Zone, "Z-none");
  auto editor = std::make_shared<RateEditorPage>(rates, edited, std::nullopt, rates);
  // Must come before the loop: it is this call that brings the 5,000 rates into the editor.
  editor->LoadAsync().GetResult();
  for (auto _ : state) editor->ShowDerived();
}
BENCHMARK(BM_RateEditorShowDerived)->Unit(benchmark::kMillisecond);

void BM_LanesShow(benchmark::State& state) {
  markup::MarkupCatalog::Install();
  auto lanes = std::make_shared<NetworkBenchLanes>();
  auto rows = std::make_shared<std::vector<std::optional<LaneRow>>>();
  for (int i = 0; i < 10'000; ++i) {
    Lane lane;
    // Starting at 10,000 gives each code five digits, L10000 to L19999, so sorting them as text
    // gives the same order as sorting by number.
    lane.Code = "L" + std::to_string(10'000 + i);
    lane.Name = "Lane " + std::to_string(i);
    lane.PortLocode = "USLAX";
    lane.OriginTerminalId = "T" + std::to_string(i % 30);
    // Indexes divisible by three become zones and the others facilities, so both kinds occur
    // throughout the list.
    lane.DestinationKind = i % 3 ? LaneDestinationKind::Facility : LaneDestinationKind::Zone;
    lane.DestinationRef = "D" + std::to_string(i % 50);
    lane.Miles = i % 400;
    Terminal origin;
    // Copied from the lane, so the row's terminal and the lane's OriginTerminalId agree.
    origin.Id = lane.OriginTerminalId;
    origin.Name = "Terminal " + std::to_string(i % 30);
    LaneRow row;
    row.Lane = lane;
    row.Origin = origin;
    row.ActiveRates = i % 4;
    rows->push_back(row);
  }
  auto page = std::make_shared<LanesPage>(lanes, lanes);
  tirsane::UiScene scene;
  scene.SetRoot(page);
  // The page gets the same 1280 by 820 area as the surface, so the draw covers the whole page.
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  // A first Show and draw before timing, so that the loop measures replacing the rows of a page
  // already drawn once. Each pass hands over the same shared list, and building the rows isn't
  // counted.
  page->Show(rows);
  scene.Render(surface->Canvas(), 0);
  for (auto _ : state) {
    page->Show(rows);
    scene.Render(surface->Canvas(), 0);
  }
}
BENCHMARK(BM_LanesShow)->Unit(benchmark::kMillisecond);

}  // namespace
