/*
 * Lists changes to the host's pages as rows, each with a name, a way to build the element and the
 * call that changes it, and hands them to a shared check that returns the ones left unheard.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "host/home/HomeShell.h"
#include "host/home/LiveFormPage.h"
#include "host/settings/SettingsRows.h"
#include "host/settings/SettingsSchema.h"
#include "host/settings/SettingsStore.h"
#include "tirsane/scene/OffThreadChangeTable.h"

namespace host {
namespace {

using tirsane::testing::ChangeOf;

// Builds rows over an empty schema. The table below passes it uncalled, as the factory of two
// rows.
std::shared_ptr<SettingsRows> NoSettings() {
  return std::make_shared<SettingsRows>(std::make_shared<SettingsStore>(std::make_shared<SettingsSchema>()));
}

// The host's pages refill themselves through members named outside the setters' verbs: each is heard
// when it runs off the drawing thread.
TEST(OddlyNamedChanges, HostPagesRefilledOffTheDrawingThreadAreHeard) {
  // The name must match the member that the row's last function calls, since it says which change
  // is expected.
  const std::vector<tirsane::testing::OffThreadChange> rows = {
      ChangeOf<HomeShell>(
          "HomeShell::Refresh", [] { return std::make_shared<HomeShell>(::testing::TempDir()); },
          [](HomeShell& e) { e.Refresh(); }),
      ChangeOf<LiveFormPage>(
          "LiveFormPage::Apply", [] { return std::make_shared<LiveFormPage>("orders.form.json"); },
          [](LiveFormPage& e) { e.Apply("{"); }),
      ChangeOf<SettingsRows>("SettingsRows::Show", NoSettings, [](SettingsRows& e) { e.Show({}); }),
      ChangeOf<SettingsRows>("SettingsRows::Refresh", NoSettings, [](SettingsRows& e) { e.Refresh(); }),
  };
  // With nothing left over, this prints "0 of 4 host changes unheard".
  const auto unheard = tirsane::testing::ExpectEveryChangeNamed(rows);
  std::printf("%zu of %zu host changes unheard\n", unheard.size(), rows.size());
}

}  // namespace
}  // namespace host
