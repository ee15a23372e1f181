#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/BookSettings.h"
#include "modules/accounting/contracts/books/PermissionRow.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class InfoBar;
class KeyValueGrid;
class TabControl;
class TextBlock;
class ToggleSwitch;
}  // namespace tirsane

namespace modules::accounting {

class IAccountingPermissions;
class IBookAdministration;

// The book's settings fixed at its creation, read only, and, where the module checks permissions, a
// switch per guarded action that grants or withdraws it at once.
class SettingsPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  struct PermissionSwitch {
    std::shared_ptr<tirsane::TextBlock> Label;
    std::shared_ptr<tirsane::ToggleSwitch> Switch;
  };

  SettingsPage(std::shared_ptr<IBookAdministration> books,
               std::shared_ptr<IAccountingPermissions> permissions);
  ~SettingsPage() override;

  // Kept, not used: the page reads the same at any width.
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // Without a permissions service the rows passed are ignored.
  void Show(const BookSettings& settings, const base::wire::RecordList<PermissionRow>& permissions);

  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::TabControl>& Tabs() const { return tabs_; }
  const std::shared_ptr<tirsane::KeyValueGrid>& Facts() const { return grid_; }
  const std::shared_ptr<tirsane::TextBlock>& Note() const { return note_; }
  const std::shared_ptr<tirsane::InfoBar>& PermissionBar() const { return bar_; }
  const std::vector<PermissionSwitch>& Switches() const { return switches_; }

  base::Event<base::Task<>> Working;

  void Layout() override;

 private:
  std::shared_ptr<IBookAdministration> books_;
  std::shared_ptr<IAccountingPermissions> permissions_;
  std::vector<PermissionSwitch> switches_;
  float collapseWidth_ = 0;

  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::TabControl> tabs_;
  std::shared_ptr<tirsane::KeyValueGrid> grid_;
  std::shared_ptr<tirsane::TextBlock> note_;
  std::shared_ptr<tirsane::InfoBar> bar_;
  std::vector<base::EventSubscription> switchSubscriptions_;
};

}  // namespace modules::accounting
