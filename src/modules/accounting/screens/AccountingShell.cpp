/*
 * Builds the module's navigation rail, either from a shell description or from a fixed list, and
 * puts it beside the panel that holds the current page. Both kinds of rail end in the same
 * NewInvoiceInvoked event: the fixed one through its action row index, the described one through
 * the name of an action. Which kind applies is decided once, in the constructor, by whether a
 * description was given.
 */
#include "modules/accounting/screens/AccountingShell.h"

#include <utility>
#include <vector>

#include "tirsane/scene/Panel.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::accounting {

namespace {

std::shared_ptr<tirsane::NavigationView> AccountingRailFor(
    const std::shared_ptr<const tirsane::ShellDescription>& description) {
  if (!description) return AccountingShell::Rail();
  return tirsane::ModuleShell::RailFromDocument(description, tirsane::NavigationDisplayMode::Compact, true);
}

}  // namespace

// The base class is initialized before the members, so the rail is built from the parameter before
// it is moved into description_. From there on the parameter is empty, and the body has to use the
// member.
AccountingShell::AccountingShell(std::shared_ptr<const tirsane::ShellDescription> description)
    : PanelModuleShell(AccountingRailFor(description)), description_(std::move(description)) {
  if (description_) {
    // The description's action rows lead the rail, in the order RailFromDocument placed them.
    std::vector<std::string> names;
    for (const auto& action : description_->Lead) names.push_back(action.Name);
    SetLeadActions(std::move(names));
  } else {
    // Row 0 is "New invoice" in the list that Rail() builds; the two have to move together.
    SetActionRowIndex(0);
  }
  // Both handlers capture this, and their subscriptions are held as members so that they end with
  // the shell.
  actionRow_ = ActionRowInvoked().SubscribeScoped([this] { NewInvoiceInvoked.Invoke(); });
  railAction_ = RailAction().SubscribeScoped([this](const std::string& name) {
    // Other action names in a description raise nothing here.
    if (name == "newInvoice") NewInvoiceInvoked.Invoke();
  });
  Rows().push_back(tirsane::GridLength::Star(1));
  Add(Nav(), 0, 0);
  Add(PageArea(), 0, 1);
}

AccountingShell::~AccountingShell() = default;

std::shared_ptr<tirsane::NavigationView> AccountingShell::Rail() {
  auto rail = std::make_shared<tirsane::NavigationView>();
  rail->SetDisplayMode(tirsane::NavigationDisplayMode::Compact);
  rail->SetShowModeToggle(true);
  rail->SetBottomItemCount(1);
  using tirsane::IconGlyph;
  // Position carries meaning. The first row is the one the constructor marks as the action row,
  // and the bottom count of 1 pins whichever row is last, now "Settings". A new destination goes
  // between those two, and it shifts the index of every row after it.
  const std::pair<const char*, IconGlyph> items[] = {{"New invoice", IconGlyph::Plus},
                                                     {"Dashboard", IconGlyph::Dashboard},
                                                     {"Chart of accounts", IconGlyph::Branch},
                                                     {"Invoices", IconGlyph::Document},
                                                     {"Bills", IconGlyph::ListDetail},
                                                     {"Receive payments", IconGlyph::ArrowDown},
                                                     {"Send payments", IconGlyph::ArrowUp},
                                                     {"Offsets", IconGlyph::Commit},
                                                     {"Reconcile", IconGlyph::CallMerge},
                                                     {"Journal", IconGlyph::History},
                                                     {"Reports", IconGlyph::Columns},
                                                     {"Organizations", IconGlyph::FolderSpecial},
                                                     {"Contacts", IconGlyph::Person},
                                                     {"Charge codes", IconGlyph::Token},
                                                     {"Rates", IconGlyph::Sliders},
                                                     {"Settings", IconGlyph::Settings}};
  for (const auto& [text, glyph] : items) {
    auto item = std::make_shared<tirsane::NavigationItem>();
    item->Text = text;
    item->Glyph = glyph;
    rail->Items().push_back(std::move(item));
  }
  return rail;
}

}  // namespace modules::accounting
