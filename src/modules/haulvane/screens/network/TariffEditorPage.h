#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/rates/Tariff.h"
#include "modules/haulvane/contracts/rates/TariffDraft.h"
#include "modules/haulvane/contracts/rates/TariffStatus.h"
#include "modules/haulvane/screens/frame/EditorPage.h"
#include "tirsane/controls/StatusTone.h"

namespace tirsane {
class DatePicker;
}

namespace modules::haulvane {

class ITariffCommands;
class ITariffQueries;

// Creates or edits one tariff: direction, party (none for the tenant standard), market, validity and a
// note. Its header badge moves the tariff between statuses; its rates tab lists the rates on it and
// starts a new one, once the tariff exists.
class TariffEditorPage : public EditorPage {
 public:
  TariffEditorPage(std::shared_ptr<ITariffQueries> service, std::optional<Tariff> tariff,
                   std::shared_ptr<ITariffCommands> saves);
  ~TariffEditorPage() override;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  // Moves the tariff to the status the text names; any other text, or a new tariff, does nothing.
  base::Task<> MoveAsync(std::string status, base::CancellationToken cancellation = {});
  TariffDraft Read() const;

  std::optional<TariffDirection> SelectedDirection() const;
  void RefreshParties();
  void RefreshDerived();
  // The badge's tone for a status text.
  static tirsane::StatusTone ToneOf(const std::string& status);

  TariffStatus Status() const { return status_; }
  const std::optional<Tariff>& Edited() const { return tariff_; }
  // The "Kind" row of "Identity", or none when the form has none.
  std::optional<std::string> KindText() const;

  base::Event<Tariff> NewRateRequested;

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;

 private:
  void Fill();
  void ShowStatus();
  std::shared_ptr<tirsane::DatePicker> Day(const std::string& key) const;

  std::shared_ptr<ITariffQueries> service_;
  std::shared_ptr<ITariffCommands> saves_;
  std::optional<Tariff> tariff_;
  TariffStatus status_ = TariffStatus::Draft;
  std::vector<OrganizationSummary> incomeParties_;
  std::vector<OrganizationSummary> costParties_;
};

}  // namespace modules::haulvane
