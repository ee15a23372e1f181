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

void OpenRateEditor(HaulvaneRegistry& registry, std::optional<Rate> rate, std::optional<std::string> tariffId,
                    std::shared_ptr<tirsane::UiElement> back, std::function<base::Task<>()> refresh) {
  const HaulvaneUseCases& uc = registry.Ports();
  if (!uc.Rates) return;
  registry.OpenEditor(
      [&] {
        return std::make_shared<RateEditorPage>(uc.Rates, std::move(rate), std::move(tariffId),
                                                uc.RateCommands);
      },
      std::move(back), std::move(refresh));
}

// A rate started from a tariff, or from its editor, returns to the tariffs list.
void OpenTariffRate(HaulvaneRegistry& registry, const Tariff& tariff) {
  const auto& tariffs = registry.App().Tariffs;
  OpenRateEditor(registry, std::nullopt, tariff.Id, tariffs, HaulvaneRegistry::Requery(tariffs));
}

void OpenTariffEditor(HaulvaneRegistry& registry, const std::optional<Tariff>& tariff) {
  const HaulvaneUseCases& uc = registry.Ports();
  if (!uc.Tariffs) return;
  registry.OpenEditor(
      [&] {
        auto editor = std::make_shared<TariffEditorPage>(uc.Tariffs, tariff, uc.TariffCommands);
        editor->NewRateRequested.Subscribe(
            [&registry](const Tariff& owner) { OpenTariffRate(registry, owner); });
        return editor;
      },
      registry.App().Tariffs, HaulvaneRegistry::Requery(registry.App().Tariffs));
}

void RegisterRatesAndTariffs(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.Rates = std::make_shared<RatesPage>(uc.Rates, uc.RateCommands);
  registry.Table().Add("Rates", app.Rates);
  app.Rates->EditorRequested.Subscribe([&registry](const std::optional<Rate>& rate) {
    const auto& rates = registry.App().Rates;
    OpenRateEditor(registry, rate, std::nullopt, rates, HaulvaneRegistry::Requery(rates));
  });

  // The tariffs have no rail row: the rates list opens them.
  app.Tariffs = registry.Table().Add(std::make_shared<TariffsPage>(uc.Tariffs, uc.TariffCommands));
  app.Rates->TariffsRequested.Subscribe([&registry] {
    registry.Show(registry.App().Tariffs);
    registry.Track(registry.App().Tariffs->RequeryAsync());
  });
  app.Tariffs->NewRateRequested.Subscribe(
      [&registry](const Tariff& tariff) { OpenTariffRate(registry, tariff); });
  app.Tariffs->EditorRequested.Subscribe(
      [&registry](const std::optional<Tariff>& tariff) { OpenTariffEditor(registry, tariff); });
}

}  // namespace

void RegisterNetworkPages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.Lanes = std::make_shared<LanesPage>(uc.Lanes, uc.LaneCommands);
  registry.Table().Add("Lanes", app.Lanes);
  registry.LoadsWithModule(app.Lanes);
  app.Lanes->EditorRequested.Subscribe([&registry](const std::optional<Lane>& lane) {
    const HaulvaneUseCases& uc = registry.Ports();
    if (!uc.Lanes) return;
    registry.OpenEditor([&] { return std::make_shared<LaneEditorPage>(uc.Lanes, lane, uc.LaneCommands); },
                        registry.App().Lanes, HaulvaneRegistry::Requery(registry.App().Lanes));
  });

  RegisterRatesAndTariffs(registry);
  registry.LoadsWithModule(app.Rates);

  // The yards have no rail row: the yard board opens them, and a yard opens on the board.
  app.Yards = registry.Table().Add(std::make_shared<YardsPage>(uc.Yard, uc.YardCommands));
  app.Yards->OpenRequested.Subscribe([&registry](const std::string& yardId) {
    registry.Show(registry.App().Yard);
    registry.Track(registry.App().Yard->RequeryAsync(base::wire::NullableText(yardId)));
  });
  app.Yards->EditorRequested.Subscribe([&registry](const std::optional<YardRow>& row) {
    const HaulvaneUseCases& uc = registry.Ports();
    if (!uc.Yard) return;
    registry.OpenEditor([&] { return std::make_shared<YardEditorPage>(uc.Yard, row, uc.YardCommands); },
                        registry.App().Yards, HaulvaneRegistry::Requery(registry.App().Yards));
  });
}

}  // namespace modules::haulvane
