#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "modules/haulvane/contracts/equipment/EquipmentStatus.h"
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"
#include "modules/haulvane/screens/frame/EditorPage.h"
#include "tirsane/controls/StatusTone.h"

namespace tirsane {
class DatePicker;
}

namespace modules::haulvane {

class IEquipmentCommands;
class IEquipmentQueries;

// Creates or edits one chassis or genset: kind, pool, dates, daily rate and where it was last seen, with
// its days on hire counted from the install's date. The header badge moves it between statuses.
class EquipmentEditorPage : public EditorPage {
 public:
  static constexpr const char* RateRefusal = "The per diem is an amount of zero or more.";

  EquipmentEditorPage(std::shared_ptr<IEquipmentQueries> service, std::optional<EquipmentUnit> unit,
                      std::shared_ptr<IEquipmentCommands> commands);
  ~EquipmentEditorPage() override;

  std::shared_ptr<tirsane::ComboBox> Kind() const { return Choice("kind"); }
  std::shared_ptr<tirsane::ComboBox> Pool() const { return Choice("pool"); }
  std::shared_ptr<tirsane::DatePicker> OnHireSince() const;
  std::shared_ptr<tirsane::DatePicker> ReturnBy() const;
  std::shared_ptr<tirsane::DatePicker> LastInspection() const;
  using EditorPage::Text;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  base::Task<> MoveAsync(std::optional<std::string> label, base::CancellationToken cancellation = {});
  void Fill();
  // The unit a save sends, or none when the rate is refused.
  std::optional<EquipmentUnit> Read() const;
  static tirsane::StatusTone Tone(const std::string& label);

  EquipmentStatus Status() const { return status_; }
  base::DateOnly Today() const { return today_; }
  const std::optional<EquipmentUnit>& Edited() const { return unit_; }
  const std::string& Title() const { return title_; }
  const std::string& Hint() const { return hint_; }

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<tirsane::DatePicker> Day(const std::string& key) const;
  void ShowStatus();

  std::shared_ptr<IEquipmentQueries> service_;
  std::shared_ptr<IEquipmentCommands> commands_;
  std::optional<EquipmentUnit> unit_;
  EquipmentStatus status_ = EquipmentStatus::Idle;
  base::DateOnly today_;
  bool moving_ = false;
  std::string title_;
  std::string hint_;
};

}  // namespace modules::haulvane
