/*
 * Builds the lanes, rates, tariffs and yards lists, gives each its editor and wires the events
 * that lead from one page to another. The pages are stored in the registry's app, and the event
 * handlers look them up there when they fire. The callbacks keep references to the registry and
 * its ports after registration returns, so both must outlive the pages. An editor is made only
 * when its query port is present.
 */
#include "modules/haulvane/screens/network/NetworkPages.h"

#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/boards/YardPage.h"
#include "modules/haulvane/screens/network/LaneEditorPage.h"
#include "modules/haulvane/screens/network/LanesPage.h"
#include "modules/haulvane/screens/network/RateEditorPage.h"
#include "modules/haulvane/screens/network/RatesPage.h"
#include "modules/haulvane/screens/network/TariffEditorPage.h"
#include "modules/haulvane/screens/network/TariffsPage.h"
#include "modules/haulvane/screens/network/YardEditorPage.h"
#include "modules/haulvane/screens/network/YardsPage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

namespace {

// A rate started from a tariff, or from its editor, returns to the tariffs list.
void OpenTariffRate(HaulvaneRegistry& registry, const Tariff& tariff) {
  // Without a rates port there is nothing to load the editor from, so the request is dropped.
  const HaulvaneUseCases& uc = registry.Ports();
  if (!uc.Rates) return;
  const auto& tariffs = registry.App().Tariffs;
  // The rate is passed as absent and the tariff id as the preset, which opens a new rate with that
  // tariff chosen. The lambda borrows tariff from the caller, so it is meant for use during this
  // call and not for keeping.
  registry.OpenEditor(
      [&] { return std::make_shared<RateEditorPage>(uc.Rates, std::nullopt, tariff.Id, uc.RateCommands); },
      tariffs, HaulvaneRegistry::Requery(tariffs));
}

void RegisterRatesAndTariffs(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.Rates = registry.AddList("Rates", std::make_shared<RatesPage>(uc.Rates, uc.RateCommands));
  // An absent rate means a new one. No preset tariff is given here, since the editor was not
  // started from a tariff.
  registry.EditsInPlace(app.Rates, [&uc](const std::optional<Rate>& rate) {
    return uc.Rates ? std::make_shared<RateEditorPage>(uc.Rates, rate, std::nullopt, uc.RateCommands)
                    : nullptr;
  });

  // The tariffs have no rail row: the rates list opens them.
  app.Tariffs = registry.Table().Add(std::make_shared<TariffsPage>(uc.Tariffs, uc.TariffCommands));
  // The page is looked up when the event fires. It is shown first and then queried again, so the
  // list appears at once and picks up changes made elsewhere; the handler cannot await, so the
  // task goes to Track.
  app.Rates->TariffsRequested.Subscribe([&registry] {
    registry.Show(registry.App().Tariffs);
    registry.Track(registry.App().Tariffs->RequeryAsync());
  });
  app.Tariffs->NewRateRequested.Subscribe(
      [&registry](const Tariff& tariff) { OpenTariffRate(registry, tariff); });
  registry.EditsInPlace(app.Tariffs, [&registry](const std::optional<Tariff>& tariff) {
    const HaulvaneUseCases& uc = registry.Ports();
    std::shared_ptr<TariffEditorPage> editor;
    if (!uc.Tariffs) return editor;
    editor = std::make_shared<TariffEditorPage>(uc.Tariffs, tariff, uc.TariffCommands);
    // Every editor opened is a new object, so the request has to be subscribed each time; the
    // list's own subscription above does not cover it.
    editor->NewRateRequested.Subscribe([&registry](const Tariff& owner) { OpenTariffRate(registry, owner); });
    return editor;
  });
}

}  // namespace

void RegisterNetworkPages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.Lanes = registry.AddList("Lanes", std::make_shared<LanesPage>(uc.Lanes, uc.LaneCommands));
  // The lambda returns null without a lanes port; the list itself is still added, and its page is
  // told that the port is absent.
  registry.EditsInPlace(app.Lanes, [&uc](const std::optional<Lane>& lane) {
    return uc.Lanes ? std::make_shared<LaneEditorPage>(uc.Lanes, lane, uc.LaneCommands) : nullptr;
  });

  RegisterRatesAndTariffs(registry);

  // The yards have no rail row: the yard board opens them, and a yard opens on the board.
  app.Yards = registry.Table().Add(std::make_shared<YardsPage>(uc.Yard, uc.YardCommands));
  // The yard board is not created here, so it must be in the app before this event can fire. The
  // id goes with the query, which makes the board load that yard.
  app.Yards->OpenRequested.Subscribe([&registry](const std::string& yardId) {
    registry.Show(registry.App().Yard);
    registry.Track(registry.App().Yard->RequeryAsync(base::wire::NullableText(yardId)));
  });
  registry.EditsInPlace(app.Yards, [&uc](const std::optional<YardRow>& row) {
    return uc.Yard ? std::make_shared<YardEditorPage>(uc.Yard, row, uc.YardCommands) : nullptr;
  });
}

}  // namespace modules::haulvane
