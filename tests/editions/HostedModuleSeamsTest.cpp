/*
 * Composes the admin edition with two probe modules after its own and checks what the host hands
 * to a hosted module: a place on the rail, the settings store, shortcuts and the hook after
 * compositions. Each probe writes to a log that the fixture shares, so a test acts on the shell or
 * scene and then reads the log to see what arrived. Compose has to run first, as it fills app_ and
 * shell_; a test that changes the host extensions passes them in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ServiceCollection.h"
#include "editions/ProbeModule.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IHostedModule.h"
#include "host/settings/SettingRow.h"
#include "host/settings/SettingsRows.h"
#include "host/settings/SettingsStore.h"
#include "host/settings/SettingsSurface.h"
#include "host/shell/HaulvaneHostShell.h"
#include "markup/frames/PlaceholderPage.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"

namespace editions_tests {
namespace {

using test_support::AdminEdition;

// The admin edition with two test-only compositions after its own: what the host's seams hand a module
// that the editions mechanism composes.
class HostedModuleSeamsTest : public ::testing::Test {
 protected:
  // The app goes down before the members are destroyed, while the scripted install, the logs and
  // the profile folder it works with are still there.
  ~HostedModuleSeamsTest() override {
    if (app_) app_->Dispose();
  }

  void Compose(host::HostExtensions extensions = AdminEdition::Extensions()) {
    auto manifest = AdminEdition::With(
        {ProbeModule::Composition("probe", log_), ProbeModule::Composition("second", other_)});
    app_ = AdminEdition::Compose(manifest, AdminEdition::Options(folder_.Path() / "profile"),
                                 AdminEdition::RelayTo(install_), std::move(extensions));
    app_->Resize(1280, 820);
    AdminEdition::WaitIdle(*app_);
    shell_ = std::dynamic_pointer_cast<host::HaulvaneHostShell>(app_->Shell());
    ASSERT_NE(shell_, nullptr);
  }

  host_tests::TestHome home_;
  host_tests::TestFolder folder_;
  test_support::ScriptedInstall install_;
  // Each probe has its own log, so a test can tell which of the two received a call.
  std::shared_ptr<ProbeLog> log_ = std::make_shared<ProbeLog>();
  std::shared_ptr<ProbeLog> other_ = std::make_shared<ProbeLog>();
  std::shared_ptr<host::HaulvaneApp> app_;
  std::shared_ptr<host::HaulvaneHostShell> shell_;
};

TEST_F(HostedModuleSeamsTest, ModulesJoinTheRailAfterHomeInManifestOrder) {
  Compose();
  std::vector<std::string> keys;
  for (const auto& module : app_->Modules()) keys.push_back(module->Key());
  // Home, the edition's own modules that are built, then the probes the manifest adds after them.
  ASSERT_GE(keys.size(), 3u);
  EXPECT_EQ(keys.front(), "home");
  EXPECT_EQ(std::vector<std::string>(keys.end() - 2, keys.end()),
            (std::vector<std::string>{"probe", "second"}));
  std::vector<std::string> rows;
  for (const auto& item : shell_->Rail()->Items()) rows.push_back(item->Text);
  ASSERT_GE(rows.size(), keys.size());
  // Modules and rail rows share their leading positions, so the probes' index among the keys is
  // also their index on the rail. With eight keys, home, five edition modules and two probes, it
  // is 6, and rows 6 and 7 are compared. The rail may hold further rows after them.
  const auto probes = static_cast<std::ptrdiff_t>(keys.size()) - 2;
  EXPECT_EQ(std::vector<std::string>(rows.begin() + probes, rows.begin() + probes + 2),
            (std::vector<std::string>{"Probe probe", "Probe second"}));
}

TEST_F(HostedModuleSeamsTest, TheSettingsBindingGetsTheStoreTheSurfaceEdits) {
  Compose();
  ASSERT_NE(log_->Settings, nullptr);
  // Compares the stores themselves: both probes must be bound to one store, not to copies with
  // equal values.
  EXPECT_EQ(log_->Settings, other_->Settings);

  ASSERT_TRUE(shell_->Show("settings"));
  auto surface = std::dynamic_pointer_cast<host::SettingsSurface>(shell_->Pages()->Content());
  ASSERT_NE(surface, nullptr);
  surface->Select("Probe probe");
  std::shared_ptr<tirsane::TextBox> box;
  for (const auto& child : surface->Rows()->Children()) {
    auto row = std::dynamic_pointer_cast<host::SettingRow>(child);
    if (row && row->Definition().Id == "probe.greeting")
      box = std::dynamic_pointer_cast<tirsane::TextBox>(row->Control());
  }
  ASSERT_NE(box, nullptr);
  app_->Scene()->SetFocus(box.get());
  box->SetText("hello there");
  box->OnKeyDown({tirsane::Key::Enter, tirsane::KeyModifiers::None});

  EXPECT_EQ(log_->Settings->GetString("probe.greeting"), "hello there");
  auto greetings = log_->GreetingsCopy();
  ASSERT_FALSE(greetings.empty());
  // Just the latest greeting is compared, so entries logged before this edit do not matter.
  EXPECT_EQ(greetings.back(), "hello there");
}

// Monitor and Communications keep their settings on the host's Settings surface; this host mounts one,
// so their own Settings pages say where the settings are and nothing about a surface that is missing.
TEST_F(HostedModuleSeamsTest, AModuleSettingsPageSaysNothingFalseOfAHostThatMountsTheSurface) {
  Compose();
  const std::pair<const char*, std::string> cases[] = {
      {"monitor", "Monitor's settings are on the host's Settings surface."},
      {"communications", "Communications' settings are on the host's Settings surface."}};
  for (const auto& [key, sentence] : cases) {
    ASSERT_TRUE(shell_->Show(key)) << key;
    // Read after Show, since the current module changes with it.
    const auto moduleShell = shell_->CurrentModule()->Shell();
    ASSERT_TRUE(moduleShell->SelectDestination("Settings")) << key;
    auto page = std::dynamic_pointer_cast<markup::PlaceholderPage>(moduleShell->CurrentPage());
    ASSERT_NE(page, nullptr) << key;
    EXPECT_EQ(page->LineBlock(0)->Text(), sentence) << key;
  }
}

TEST_F(HostedModuleSeamsTest, ShortcutsReachOnlyTheShownModuleThatTakesThem) {
  Compose();
  const tirsane::KeyEvent controlK{tirsane::Key::K, tirsane::KeyModifiers::Control};
  ASSERT_TRUE(shell_->Show("probe"));
  app_->Scene()->KeyDown(controlK);
  // Without Control or Super a key is typing, never an accelerator.
  app_->Scene()->KeyDown({tirsane::Key::K, tirsane::KeyModifiers::None});
  EXPECT_EQ(log_->AcceleratorsCopy(), std::vector<std::string>{controlK.ToString()});

  ASSERT_TRUE(shell_->Show("home"));
  app_->Scene()->KeyDown(controlK);
  ASSERT_TRUE(shell_->Show("second"));
  app_->Scene()->KeyDown(controlK);
  // Still one entry: neither the press on home nor the one on the second probe reached the first.
  EXPECT_EQ(log_->AcceleratorsCopy().size(), 1u);
  EXPECT_EQ(other_->AcceleratorsCopy(), std::vector<std::string>{controlK.ToString()});
}

TEST_F(HostedModuleSeamsTest, TheAfterCompositionsHookRunsOnceAfterEveryComposition) {
  // One entry is added per run, so {2} proves two things at once. A hook running twice would give
  // two entries, and one running before the probes were composed would give a number below 2.
  std::vector<int> composedWhenRun;
  host::HostExtensions extensions = AdminEdition::Extensions();
  // The edition's own hook is copied out before being replaced, and captured by value because
  // extensions is moved from later. The replacement calls it, so the edition is still completed as
  // usual.
  auto edition = extensions.AfterCompositions;
  extensions.AfterCompositions = [&, edition](base::ServiceCollection& services,
                                              const host::HaulvaneAppManifest& manifest,
                                              const host::CompositionContext& context) {
    composedWhenRun.push_back(log_->Composed + other_->Composed);
    // Five modules of the admin edition plus the two probes.
    EXPECT_EQ(manifest.Modules.size(), 7u);
    edition(services, manifest, context);
  };
  Compose(std::move(extensions));
  EXPECT_EQ(composedWhenRun, std::vector<int>{2});
}

}  // namespace
}  // namespace editions_tests
