#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/drivers/DriverDraft.h"
#include "modules/haulvane/contracts/drivers/DriverRow.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"
#include "modules/haulvane/screens/frame/EditorPage.h"

namespace markup {
struct RecordFormAdd;
}
namespace tirsane {
class DatePicker;
class Dialog;
}  // namespace tirsane

namespace modules::haulvane {

class IDriverCommands;
class IDriverQueries;

// Creates or changes one driver: the Accounting organisation it stands on (picked, or typed as a new
// one that the save creates), its contact and the contact's reach, licence, domicile, trips per day,
// engagement and insurance. In subcontract mode it opens with the driver already turned into a
// subcontractor, so the form starts with that one unsaved change.
class DriverEditorPage : public EditorPage {
 public:
  static constexpr const char* Subcontractor = "Yes \u2014 a vendor we hire";
  static constexpr const char* Payroll = "No \u2014 on payroll";

  DriverEditorPage(std::shared_ptr<IDriverQueries> service, std::optional<DriverRow> row, bool subcontract,
                   std::shared_ptr<IDriverCommands> commands);
  ~DriverEditorPage() override;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  // Reloads the contacts and the tax id for the organisation picked.
  base::Task<> OrganizationChangedAsync(base::CancellationToken cancellation = {});
  // Shows how to reach the contact picked.
  base::Task<> ShowContactAsync(base::CancellationToken cancellation = {});
  // Asks for the name of an organisation Accounting does not have yet.
  std::shared_ptr<tirsane::Dialog> AskNewOrganization(const markup::RecordFormAdd* add);
  void PickNewOrganization(const std::string& name);
  void Fill(const std::optional<ContactSummary>& contact);
  void ShowReach(const std::optional<ContactSummary>& contact);
  DriverDraft Read();

  std::shared_ptr<tirsane::LookupBox> Organization() const { return Lookup("organizationId"); }
  std::shared_ptr<tirsane::LookupBox> Contact() const { return Lookup("contactId"); }
  std::shared_ptr<tirsane::LookupBox> Domicile() const { return Lookup("domicile"); }
  std::shared_ptr<tirsane::ComboBox> Endorsements() const { return Choice("endorse"); }
  std::shared_ptr<tirsane::ComboBox> Subcontracted() const { return Choice("sub"); }
  std::shared_ptr<tirsane::DatePicker> InsuranceExpiry() const;
  using EditorPage::ReadOnlyField;
  using EditorPage::Text;

  const std::optional<std::string>& PendingOrganization() const { return pendingName_; }
  const std::shared_ptr<tirsane::Dialog>& OpenOrganizationDialog() const { return dialog_; }

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;
  void OnRefused() override;

 private:
  std::shared_ptr<IDriverQueries> service_;
  std::shared_ptr<IDriverCommands> commands_;
  std::optional<DriverRow> row_;
  bool subcontract_ = false;
  std::optional<std::string> pendingName_;
  std::shared_ptr<tirsane::Dialog> dialog_;
  // The organisation the last refused save created on the way, if it did.
  std::optional<std::string> createdId_;
  // Raised while the page writes the lookups itself, so their handlers start nothing.
  bool filling_ = false;
};

}  // namespace modules::haulvane
