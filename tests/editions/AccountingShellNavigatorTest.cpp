/*
 * Takes one navigator over a real accounting shell through a rail row, a page from the shell's own
 * table, and a module value with no destination, which comes back as a refusal sentence instead of
 * an exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editions/AccountingShellNavigator.h"
#include "modules/accounting/screens/AccountingShell.h"
#include "tirsane/scene/Panel.h"

namespace editions {

TEST(AccountingShellNavigatorTest, SelectsRailRowsShowsTheShellsOwnPagesAndRefusesTheRest) {
  using modules::accounting::AccountingModuleId;
  auto shell = std::make_shared<modules::accounting::AccountingShell>();
  auto chooser = std::make_shared<tirsane::Panel>();
  shell->Pages()["Sample ledgers"] = chooser;
  AccountingShellNavigator navigator(shell);

  auto chart = navigator.RequestAsync({.Module = AccountingModuleId::ChartOfAccounts});
  ASSERT_TRUE(chart.IsCompletedSuccessfully());
  EXPECT_TRUE(chart.Result().Navigated);
  EXPECT_EQ(shell->SelectedDestination(), "Chart of accounts");

  auto samples = navigator.RequestAsync({.Module = AccountingModuleId::SampleLedgers});
  EXPECT_TRUE(samples.Result().Navigated);
  EXPECT_EQ(shell->CurrentPage(), chooser);

  auto unknown = navigator.RequestAsync({.Module = static_cast<AccountingModuleId>(99)});
  EXPECT_FALSE(unknown.Result().Navigated);
  ASSERT_TRUE(unknown.Result().Refusal);
  // A search starting at position 0 can match only at index 0, so this pins how the sentence
  // begins and leaves the remaining row names free to change.
  EXPECT_EQ(unknown.Result().Refusal->rfind(
                "Accounting has no destination '99'; its rail offers New invoice, Dashboard, ", 0),
            0u)
      << *unknown.Result().Refusal;
}

}  // namespace editions
