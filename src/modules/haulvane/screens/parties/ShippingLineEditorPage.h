#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/lines/LinkedTerminal.h"
#include "modules/haulvane/contracts/lines/PerDiemSchedule.h"
#include "modules/haulvane/contracts/lines/ShippingLineRow.h"
#include "modules/haulvane/contracts/rows/ContactReach.h"
#include "modules/haulvane/contracts/rows/ShippingLineSave.h"
#include "modules/haulvane/screens/frame/EditorPage.h"

namespace markup {
class CollectionTab;
struct RecordFormAdd;
}  // namespace markup
namespace tirsane {
class Dialog;
}

namespace modules::haulvane {

class IShippingLineCommands;
class IShippingLineQueries;

// Creates or changes one shipping line: the Accounting organisation it decorates (picked, or typed as a
// new one), its SCAC, its import desk with the desk's reach, its per-diem tiers and the terminals it
// calls at. Tiers that overlap within a size, or a closed last tier, hold Save with the tab's rule.
class ShippingLineEditorPage : public EditorPage {
 public:
  ShippingLineEditorPage(std::shared_ptr<IShippingLineQueries> service, std::optional<ShippingLineRow> row,
                         std::shared_ptr<IShippingLineCommands> commands);
  ~ShippingLineEditorPage() override;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  // Reloads the desk contacts for the organisation picked.
  base::Task<> OrganizationChangedAsync(base::CancellationToken cancellation = {});
  // Shows how to reach the desk contact picked.
  base::Task<> ShowReachAsync(base::CancellationToken cancellation = {});
  std::shared_ptr<tirsane::Dialog> AskNewOrganization(const markup::RecordFormAdd* add);
  void PickNewOrganization(const std::string& name);
  // The free days and the tier rows as typed; what does not read is -1 (free days, rates) or 0 (days),
  // for the schedule's rule to refuse.
  PerDiemSchedule ReadPerDiem() const;
  // Marks the per-diem tab broken exactly while its tiers overlap or its last tier is closed.
  void CheckPerDiemRule();
  ShippingLineSave Read();

  // "12" but not "+12", "1,2" or "1.0"; none beyond a 32-bit number.
  static std::optional<std::int32_t> Digits(const std::optional<std::string>& text);

  std::shared_ptr<tirsane::LookupBox> Organization() const { return Lookup("organizationId"); }
  std::shared_ptr<tirsane::LookupBox> Desk() const { return Lookup("deskContactId"); }
  std::shared_ptr<tirsane::TextBox> Scac() const { return Text("scac"); }
  std::shared_ptr<tirsane::TextBox> FreeDays() const { return Text("perDiem.freeDays"); }
  std::shared_ptr<markup::CollectionTab> PerDiem() const;
  std::shared_ptr<markup::CollectionTab> Terminals() const;
  using EditorPage::ReadOnlyField;

  const std::optional<std::string>& PendingOrganization() const { return pendingName_; }
  const std::vector<LinkedTerminal>& TerminalChoices() const { return choices_; }

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;
  void OnRefused() override;

 private:
  void ShowReach(const std::optional<ContactReach>& reach);

  std::vector<LinkedTerminal> choices_;
  std::shared_ptr<IShippingLineQueries> service_;
  std::shared_ptr<IShippingLineCommands> commands_;
  std::optional<ShippingLineRow> row_;
  std::optional<std::string> pendingName_;
  std::shared_ptr<tirsane::Dialog> dialog_;
  std::optional<std::string> createdId_;
  bool filling_ = false;
};

}  // namespace modules::haulvane
