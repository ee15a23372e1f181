/*
 * Tests the accounting shell around its pages: what the rail lists, how its mode follows the
 * window width, which clicks count as actions rather than destinations, and how the page host
 * swaps its content. Rail items are addressed by position with the action rows first, so index 0
 * is "New invoice" in each rail built here, and inserting a row shifts the indexes used below.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/accounting/screens/AccountingShell.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace accounting_screens_test {
namespace {

using modules::accounting::AccountingShell;
using tirsane::gfx::Rect;

// Keeps the rail's order, so comparing the result checks the order and the number of rows as well
// as the words.
std::vector<std::string> Captions(const tirsane::NavigationView& rail) {
  std::vector<std::string> captions;
  for (const auto& item : rail.Items()) captions.push_back(item->Text);
  return captions;
}

TEST(AccountingShellTest, TheBuiltInRailHasTheActionRowAndFifteenDestinations) {
  auto rail = AccountingShell::Rail();
  EXPECT_EQ(Captions(*rail),
            (std::vector<std::string>{"New invoice", "Dashboard", "Chart of accounts", "Invoices", "Bills",
                                      "Receive payments", "Send payments", "Offsets", "Reconcile", "Journal",
                                      "Reports", "Organizations", "Contacts", "Charge codes", "Rates",
                                      "Settings"}));
  // Positions count the action row as 0, which puts "Organizations" at 11 and "Settings" at 15,
  // the last of the sixteen rows.
  EXPECT_EQ(rail->Items()[0]->Glyph, tirsane::IconGlyph::Plus);
  EXPECT_EQ(rail->Items()[11]->Glyph, tirsane::IconGlyph::FolderSpecial);
  EXPECT_EQ(rail->Items()[15]->Glyph, tirsane::IconGlyph::Settings);
  for (const auto& item : rail->Items()) EXPECT_EQ(item->Group, "") << item->Text;
  EXPECT_EQ(rail->DisplayMode(), tirsane::NavigationDisplayMode::Compact);
  EXPECT_TRUE(rail->ShowModeToggle());
  EXPECT_EQ(rail->BottomItemCount(), 1);
}

TEST(AccountingShellTest, BelowNineHundredTheRailIsForcedCompactAndComesBackExpanded) {
  AccountingShell shell;
  // The wish for an expanded rail is stated once, before the first layout. The narrow pass must
  // override it without forgetting it, since nothing sets it again before the second pass expects
  // Expanded.
  shell.SetRailExpanded(true);
  // 899 and 900 are the two sides of the limit: 900 itself already counts as wide enough.
  Rect bounds = Rect::FromXYWH(0, 0, 899, 700);
  tirsane::UiElement::Place(shell, bounds);
  shell.Layout();
  EXPECT_EQ(shell.Nav()->DisplayMode(), tirsane::NavigationDisplayMode::Compact);
  tirsane::UiElement::Place(shell, Rect::FromXYWH(0, 0, 900, 700));
  shell.Layout();
  EXPECT_EQ(shell.Nav()->DisplayMode(), tirsane::NavigationDisplayMode::Expanded);
}

TEST(AccountingShellTest, NewInvoiceIsRaisedOnceAndTheDestinationStaysSelected) {
  AccountingShell shell;
  int raised = 0;
  auto subscription = shell.NewInvoiceInvoked.SubscribeScoped([&] { ++raised; });
  ASSERT_TRUE(shell.SelectDestination("Dashboard"));
  // Item 0 is an action, so the click raises the event and leaves the selection on "Dashboard".
  shell.Nav()->ItemClicked(0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(shell.SelectedDestination(), "Dashboard");
  // A name that is not on the rail is turned down with false.
  EXPECT_FALSE(shell.SelectDestination("Sample ledgers"));
}

TEST(AccountingShellTest, OnlyADescriptionActionKeyedNewInvoiceRaisesIt) {
  auto description = std::make_shared<tirsane::ShellDescription>(
      "Accounting", std::vector<tirsane::ShellRailEntry>{{.Key = "dashboard", .Text = "Dashboard"}},
      std::vector<tirsane::ShellRailEntry>{}, std::vector<std::string>{});
  // Both lead entries have the same glyph and differ in name and label, so the event has to depend
  // on which entry was clicked and not merely on its being an action row.
  description->Lead = {{.Name = "newInvoice", .Label = "New invoice", .Glyph = "Plus"},
                       {.Name = "newBill", .Label = "New bill", .Glyph = "Plus"}};
  AccountingShell shell(description);
  EXPECT_EQ(Captions(*shell.Nav()), (std::vector<std::string>{"New invoice", "New bill", "Dashboard"}));
  int raised = 0;
  auto subscription = shell.NewInvoiceInvoked.SubscribeScoped([&] { ++raised; });
  ASSERT_TRUE(shell.SelectDestination("Dashboard"));
  shell.Nav()->ItemClicked(0);
  EXPECT_EQ(raised, 1);
  // The "New bill" row raises nothing here: the count stays at 1 from the click before.
  shell.Nav()->ItemClicked(1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(shell.SelectedDestination(), "Dashboard");
}

TEST(AccountingShellTest, ThePageHostHoldsOnlyTheShownPage) {
  AccountingShell shell;
  auto first = std::make_shared<tirsane::Panel>();
  auto second = std::make_shared<tirsane::Panel>();
  tirsane::UiElement::Place(shell, Rect::FromXYWH(0, 0, 1200, 700));
  shell.ShowPage(first);
  shell.Layout();
  ASSERT_EQ(shell.PageHost()->Children().size(), 1u);
  EXPECT_EQ(first->Bounds(), shell.PageHost()->Bounds());
  // No Layout follows this call, so the old page must be gone as soon as ShowPage returns.
  shell.ShowPage(second);
  ASSERT_EQ(shell.PageHost()->Children().size(), 1u);
  EXPECT_EQ(shell.PageHost()->Children()[0], second);
}

}  // namespace
}  // namespace accounting_screens_test
