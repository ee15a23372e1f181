/*
 * Shows a book's fixed facts in a read-only grid and, when a permissions object was supplied, an
 * information bar and one switch per permission. Show refills the grid, replaces the switches and
 * ends with Layout, which stacks everything by measured heights. A toggled switch goes straight to
 * SetPermissionAsync, and the resulting task is offered to Working. In these methods permissions_
 * is tested only for presence; the switch states come from the rows passed to Show.
 */
#include "modules/accounting/screens/books/SettingsPage.h"

#include <algorithm>

#include "modules/accounting/contracts/hosting/IAccountingPermissions.h"
#include "modules/accounting/contracts/ports/IBookAdministration.h"
#include "modules/accounting/screens/shared/HandLaid.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TabItem.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/data/KeyValueGrid.h"

namespace modules::accounting {

SettingsPage::SettingsPage(std::shared_ptr<IBookAdministration> books,
                           std::shared_ptr<IAccountingPermissions> permissions)
    : books_(std::move(books)),
      permissions_(std::move(permissions)),
      title_(HandLaid::Text("Settings", 18, true)),
      tabs_(std::make_shared<tirsane::TabControl>()),
      grid_(std::make_shared<tirsane::KeyValueGrid>()),
      note_(HandLaid::Text(
          "These were fixed when the book was created. Every posting already made assumes them.", 11.5f)),
      bar_(std::make_shared<tirsane::InfoBar>()) {
  // The tabs change nothing yet: every setting the book has is on the first.
  for (const char* header : {"Book", "Vocabulary", "Permissions"})
    tabs_->Tabs().push_back(std::make_shared<tirsane::TabItem>(header, std::make_shared<tirsane::Panel>()));
  grid_->SetIsReadOnly(true);
  bar_->SetSeverity(tirsane::InfoBarSeverity::Info);
  bar_->SetIsClosable(false);
  bar_->SetWrapMessage(true);
  AddChild(title_);
  AddChild(tabs_);
  AddChild(grid_);
  AddChild(note_);
  AddChild(bar_);
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::Show(const BookSettings& settings,
                        const base::wire::RecordList<PermissionRow>& permissions) {
  CheckDrawThread();
  // Builds one locked grid row. The value is taken by value and moved in, so the row owns its text
  // and does not refer to settings.
  const auto fact = [](const char* key, std::string value) {
    return std::make_shared<tirsane::KeyValueGrid::Row>(
        tirsane::KeyValueGrid::Row{.Key = key, .Value = std::move(value), .IsLocked = true});
  };
  grid_->SetRows({fact("Name", base::wire::TextOf(settings.Name)),
                  fact("Currency", base::wire::TextOf(settings.Currency)),
                  fact("Fiscal year starts", base::wire::TextOf(settings.FiscalYearStart)),
                  fact("Country", base::wire::TextOf(settings.Country)),
                  fact("Created", settings.CreatedOn.ToString("d MMM yyyy"))});

  // The handlers are dropped before their switches are removed, and switches_ is cleared last
  // because RemoveChild needs pointers to controls that are still alive.
  switchSubscriptions_.clear();
  for (const PermissionSwitch& row : switches_) {
    RemoveChild(row.Label.get());
    RemoveChild(row.Switch.get());
  }
  switches_.clear();
  // Without a permissions object the rows passed in are ignored, so switches_ stays empty and
  // Layout leaves the bar hidden.
  if (permissions_) {
    bar_->SetMessage(
        "Every action below is checked before it posts. An approval is a document \u2014 who, when, and "
        "which "
        "version they were looking at.");
    if (permissions)
      for (const auto& permission : *permissions) {
        if (!permission) continue;
        auto label = HandLaid::Text(
            base::wire::TextOf(permission->Action) + " \u2014 " + base::wire::TextOf(permission->Description),
            12.5f);
        auto toggle = std::make_shared<tirsane::ToggleSwitch>();
        // Set before the handler is attached, so filling in the stored state is not sent back as a
        // change by the user.
        toggle->SetIsOn(permission->Granted);
        // The switch stays where the user put it; the page reads nothing back.
        switchSubscriptions_.push_back(
            toggle->Toggled.SubscribeScoped([this, action = permission->Action](bool on) {
              // Without a book port the switch still moves on screen, but no request is made.
              if (!books_) return;
              // The change is requested whether or not anyone listens; Working only receives the
              // task. The action is the handler's own copy, so it does not depend on the list
              // given to Show.
              auto setting = books_->SetPermissionAsync(action, on);
              if (Working.HasSubscribers()) Working.Invoke(std::move(setting));
            }));
        AddChild(label);
        AddChild(toggle);
        switches_.push_back({std::move(label), std::move(toggle)});
      }
  } else {
    bar_->SetMessage("");
  }
  Layout();
}

void SettingsPage::Layout() {
  using tirsane::gfx::Rect;
  const Rect& b = Bounds();
  std::vector<tirsane::UiElement*> all = {title_.get(), tabs_.get(), grid_.get(), note_.get(), bar_.get()};
  for (const PermissionSwitch& row : switches_) {
    all.push_back(row.Label.get());
    all.push_back(row.Switch.get());
  }
  // Hiding everything first means that a switch that no longer fits, or a bar that does not apply,
  // needs no branch of its own below.
  for (auto* element : all) HandLaid::Hidden(*element);
  if (!(b.Width() > 0) || !(b.Height() > 0)) {
    Panel::Layout();
    return;
  }
  const float L = b.Left + 16;
  const float W = std::max(0.0f, b.Width() - 32);
  // The content column stops at 720 while the title and the tabs use the wider page: a page 1000
  // wide gives W = 968 and C = 720.
  const float C = std::min(720.0f, W);
  HandLaid::Shown(*title_, Rect::FromXYWH(L, b.Top + 16, W, 24));
  HandLaid::Shown(*tabs_, Rect::FromXYWH(b.Left, b.Top + 44, b.Width(), 36));
  HandLaid::Shown(*grid_, Rect::FromXYWH(L, b.Top + 96, C, grid_->ContentHeight()));
  // Positions follow from the grid's height. With a grid 150 high the note is at 254 from the top
  // and the bar at 286; a bar 40 high then puts the first switch row at 334.
  const float y = b.Top + 96 + grid_->ContentHeight() + 8;
  HandLaid::Shown(*note_, Rect::FromXYWH(L, y, C, 16));
  if (permissions_) {
    const float barHeight = bar_->MeasuredHeight(C);
    HandLaid::Shown(*bar_, Rect::FromXYWH(L, y + 32, C, barHeight));
    float rowTop = y + 32 + barHeight + 8;
    bool room = true;
    for (const PermissionSwitch& row : switches_) {
      // A row needs its full 34 above the bottom margin of 16, and after the first that does not
      // fit none is shown. From 334 in a page 420 high the limit is 404, so rows ending at 368 and
      // 402 appear and the next, ending at 436, does not.
      room = room && rowTop + 34 <= b.Bottom - 16;
      if (room) {
        // The label gives up 70 on the right for the switch. At C = 720 it is 650 wide and the
        // switch spans 672 to 716. In a very narrow page the label's width stops at 0.
        HandLaid::Shown(*row.Label, Rect::FromXYWH(L, rowTop + 8, std::max(0.0f, C - 70), 18));
        HandLaid::Shown(*row.Switch, Rect::FromXYWH(L + C - 48, rowTop + 4, 44, 24));
      }
      rowTop += 34;
    }
  }
  Panel::Layout();
}

}  // namespace modules::accounting
