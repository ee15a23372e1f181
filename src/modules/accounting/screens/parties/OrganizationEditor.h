#pragma once

#include <memory>
#include <vector>

#include "base/Event.h"
#include "base/Task.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/PartyRoleKind.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class ComboBox;
class FrameDispatcher;
class SegmentedControl;
class TabControl;
class TextBlock;
class TextBox;
}  // namespace tirsane

namespace modules::accounting {

class IAccountingHostServices;
class IOrganizationCommands;

// One organization's name, status and contact texts, and the enabling of its customer and vendor roles,
// on one page laid out in one or two field columns. Saving hands the copy to the store; leaving with
// changes asks first. The same editor is reused for every organization.
class OrganizationEditor : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  OrganizationEditor(std::shared_ptr<IOrganizationCommands> commands,
                     std::shared_ptr<IAccountingHostServices> host);
  ~OrganizationEditor() override;

  // A new organization: empty id and name, Active, no roles.
  static Organization Blank();

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // Fills the controls from the organization; the editor is clean afterwards.
  void Edit(const Organization& organization, bool isNew);
  void EnableRole(PartyRoleKind kind);
  void BindRoleControls();
  // One save at a time: Save stays disabled while the store answers, failure included.
  base::Task<> SaveAsync();
  base::Task<> CancelAsync();
  // As Cancel: asks about unsaved changes first.
  void RequestBack();

  // The field column: the width less 32, between 0 and 720.
  float ContentColumn() const;
  std::int32_t SectionColumns() const;

  const Organization& Current() const { return organization_; }
  bool IsNew() const { return isNew_; }
  bool IsDirty() const { return dirty_; }
  bool IsSaving() const { return saving_; }

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TabControl>& Tabs() const { return tabs_; }
  const std::shared_ptr<tirsane::TextBox>& NameBox() const { return name_; }
  const std::shared_ptr<tirsane::ComboBox>& StatusBox() const { return status_; }
  const std::shared_ptr<tirsane::TextBox>& TradingNameBox() const { return tradingName_; }
  const std::shared_ptr<tirsane::TextBox>& TaxIdBox() const { return taxId_; }
  const std::shared_ptr<tirsane::TextBox>& PhoneBox() const { return phone_; }
  const std::shared_ptr<tirsane::TextBox>& EmailBox() const { return email_; }
  const std::shared_ptr<tirsane::Button>& EnableCustomer() const { return enableCustomer_; }
  const std::shared_ptr<tirsane::Button>& EnableVendor() const { return enableVendor_; }
  const std::shared_ptr<tirsane::Button>& CopyAddress() const { return copyAddress_; }
  const std::shared_ptr<tirsane::SegmentedControl>& RoleStatus() const { return roleStatus_; }
  const std::shared_ptr<tirsane::TextBlock>& Hint() const { return hint_; }
  const std::shared_ptr<tirsane::Button>& Save() const { return save_; }
  const std::shared_ptr<tirsane::Button>& Cancel() const { return cancel_; }

  base::Event<Organization> Saved;
  base::Event<> Cancelled;
  base::Event<base::Task<>> Working;

  void Layout() override;

 private:
  void Changed();

  std::shared_ptr<IOrganizationCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  Organization organization_;
  bool isNew_ = false;
  bool dirty_ = false;
  bool filling_ = false;
  bool saving_ = false;
  float collapseWidth_ = 0;
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TabControl> tabs_;
  std::shared_ptr<tirsane::TextBox> name_;
  std::shared_ptr<tirsane::ComboBox> status_;
  std::shared_ptr<tirsane::TextBox> tradingName_;
  std::shared_ptr<tirsane::TextBox> taxId_;
  std::shared_ptr<tirsane::TextBox> phone_;
  std::shared_ptr<tirsane::TextBox> email_;
  std::shared_ptr<tirsane::Button> enableCustomer_;
  std::shared_ptr<tirsane::Button> enableVendor_;
  std::shared_ptr<tirsane::Button> copyAddress_;
  std::shared_ptr<tirsane::SegmentedControl> roleStatus_;
  std::shared_ptr<tirsane::TextBlock> hint_;
  std::shared_ptr<tirsane::Button> save_;
  std::shared_ptr<tirsane::Button> cancel_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::accounting
