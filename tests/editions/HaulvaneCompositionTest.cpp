/*
 * Composes the user edition without a window, on a profile in a temporary folder, and checks what
 * its modules add to the host: module order, rail, services, settings and key handling. Most tests
 * go through ComposeUser, which keeps the app in the fixture, then show a page on the returned
 * shell and read the state behind it. The map tile test instead runs the composition's
 * registration on bare service collections, so it can choose the relay and what is registered
 * beforehand. Pictures are saved for viewing and are not compared with a reference.
 */
#include "editions/compositions/HaulvaneComposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/http/HttpClient.h"
#include "editions/AccountingPartyEditorsAdapter.h"
#include "editions/EditionExtensions.h"
#include "editions/HaulvaneApps.h"
#include "editions/HaulvaneModules.h"
#include "host/TestFolder.h"
#include "host/composition/CompositionContext.h"
#include "host/composition/HaulvaneApp.h"
#include "host/settings/SettingDefinition.h"
#include "host/settings/SettingRow.h"
#include "host/settings/SettingsRows.h"
#include "host/settings/SettingsSurface.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/tiles/CachedTileSource.h"
#include "modules/chat/contracts/WorkflowEdit.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatHostedModule.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/FindBar.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowNewDialogBody.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"
#include "modules/haulvane/screens/settings/HaulvaneSettings.h"
#include "modules/haulvane/services/HaulvaneMapTiles.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/RadioButton.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace editions {
namespace {

using test_support::AdminEdition;

// The user edition composed headless on an isolated profile: no install, so every call of the
// business modules fails as unreachable.
class HaulvaneCompositionTest : public ::testing::Test {
 protected:
  // The map tile test never composes an app, so app_ may be null. Disposing here, ahead of member
  // destruction, shuts the app down while the profile folder and home still exist.
  ~HaulvaneCompositionTest() override {
    if (app_) app_->Dispose();
  }

  // Each call names the same profile path, so a test can call this again after composing and
  // compare its DataDir with what the running app uses.
  host::HaulvaneAppOptions Options() const { return AdminEdition::Options(folder_.Path() / "profile"); }

  // The null argument is the relay: with none, the edition composes without a data source. The
  // cast gives null for any other kind of shell, so callers assert on the result before using it.
  std::shared_ptr<host::HaulvaneHostShell> ComposeUser() {
    app_ = AdminEdition::Compose(HaulvaneApps::User(), Options(), nullptr, EditionExtensions::Create());
    return std::dynamic_pointer_cast<host::HaulvaneHostShell>(app_->Shell());
  }

  void Settle() { AdminEdition::WaitIdle(*app_, std::chrono::seconds(2)); }

  void Draw(const std::string& png) {
    app_->Resize(1280, 820);
    Settle();
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    // The first three frames add up to 1.5 seconds of scene time, and the last two add none. The
    // saved picture is the surface as the fifth frame leaves it.
    for (float elapsed : {0.5f, 0.5f, 0.5f, 0.0f, 0.0f}) app_->Scene()->Render(surface->Canvas(), elapsed);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + png);
  }

  // Members are destroyed in reverse order, so app_ must stay last: it is released before the
  // folder and home it was composed on.
  host_tests::TestHome home_;
  host_tests::TestFolder folder_;
  std::shared_ptr<host::HaulvaneApp> app_;
};

TEST_F(HaulvaneCompositionTest, TheUserEditionHostsTheHaulageModuleBeforeAccountingWithAccountingsEditors) {
  auto shell = ComposeUser();
  ASSERT_NE(shell, nullptr);
  std::vector<std::string> keys;
  for (const auto& module : app_->Modules()) keys.push_back(module->Key());
  // The comparison is exact. Home comes first although the manifest does not list it, and the
  // manifest's headless modules, communications and monitor, do not appear among the app's
  // modules.
  EXPECT_EQ(keys, (std::vector<std::string>{"home", "haulvane", "accounting", "chat"}));

  tirsane::IconGlyph route = tirsane::IconGlyph::None;
  // The parse must succeed, or route would still be None and the glyph check below would compare
  // against the wrong icon.
  ASSERT_TRUE(tirsane::IconGlyphNames::TryParse("alt_route", route));
  const auto& rail = shell->Rail()->Items();
  ASSERT_GE(rail.size(), 2u);
  EXPECT_EQ(rail[1]->Text, "Haulvane");
  EXPECT_EQ(rail[1]->Glyph, route);

  // GetServices returns every registration, so a size of one also shows that no second set of
  // editors was registered beside the adapter.
  auto parties = app_->Services()->GetServices<modules::haulvane::IPartyEditors>();
  ASSERT_EQ(parties.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<AccountingPartyEditorsAdapter>(parties[0]), nullptr);

  // Without a data source the aerials are fetched directly, and cached in the profile.
  auto tiles = app_->Services()->GetRequiredService<modules::haulvane::HaulvaneMapTiles>();
  ASSERT_NE(tiles->Aerials, nullptr);
  EXPECT_EQ(std::dynamic_pointer_cast<host::CachedTileSource>(tiles->Aerials), nullptr);
  EXPECT_EQ(tiles->CacheDirectory, (std::filesystem::path(Options().DataDir) / "tiles").string());

  ASSERT_TRUE(shell->Show("haulvane"));
  Draw("haulvane-composed.png");
}

TEST_F(HaulvaneCompositionTest, TheModulesSettingsAreOnTheHostsSurface) {
  auto shell = ComposeUser();
  ASSERT_NE(shell, nullptr);
  ASSERT_TRUE(shell->Show("settings"));
  auto surface = std::dynamic_pointer_cast<host::SettingsSurface>(shell->Pages()->Content());
  ASSERT_NE(surface, nullptr);
  // Every setting the module contributes is listed, the posting ledger first among them as the module
  // gives them; the surface itself orders each category's rows by id.
  std::vector<std::string> contributed;
  for (const auto& definition : modules::haulvane::HaulvaneSettings::Definitions())
    contributed.push_back(definition->Id);
  ASSERT_FALSE(contributed.empty());
  // Checked before the sort below, which discards the order the module gave.
  EXPECT_EQ(contributed[0], "haulvane.postingLedger");
  std::vector<std::string> listed;
  std::string ledgerCategory;
  for (const auto& category : surface->Listed())
    for (const auto& setting : category.Settings)
      if (setting->Id.starts_with("haulvane.")) {
        listed.push_back(setting->Id);
        if (setting->Id == "haulvane.postingLedger") ledgerCategory = category.Name;
      }
  // Sorting both sides leaves order out of the comparison but still counts entries: a setting
  // missing from the surface, or listed under two categories, makes the vectors differ.
  std::sort(contributed.begin(), contributed.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, contributed);

  EXPECT_EQ(ledgerCategory, "Billing");
  surface->Select(ledgerCategory);
  std::vector<std::string> rows;
  // The rows panel can hold children that are not setting rows; the cast skips them.
  for (const auto& child : surface->Rows()->Children())
    if (auto row = std::dynamic_pointer_cast<host::SettingRow>(child)) rows.push_back(row->Definition().Id);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "haulvane.postingLedger"), rows.end());
  Draw("haulvane-settings.png");
}

TEST_F(HaulvaneCompositionTest, AHostsOwnMapTilesStayAndADataSourceCachesTheAerialsAtTheInstall) {
  // The relay only has to exist for this test. Nothing here asks for a tile, so the address is
  // never required to answer.
  auto http = std::make_shared<base::http::HttpClient>();
  http->SetBaseAddress("http://127.0.0.1:1/");
  auto relay = std::make_shared<application::RelayClient>(
      std::make_shared<application::HttpRelayTransport>(http, "relay/"), "test");
  host::CompositionContext context{.Options = Options(), .Relay = relay};

  base::ServiceCollection services;
  // Register returns a callable, which is then run on the collection. The same context serves both
  // collections in this test, so the different outcomes come from what was registered beforehand.
  HaulvaneComposition::Register()(services, context);
  auto provider = services.BuildServiceProvider();
  auto tiles = provider->GetRequiredService<modules::haulvane::HaulvaneMapTiles>();
  EXPECT_NE(std::dynamic_pointer_cast<host::CachedTileSource>(tiles->Aerials), nullptr);
  // Two calls must give the same client, so it is shared and not built per call.
  EXPECT_EQ(HaulvaneModules::MapTileHttp(), HaulvaneModules::MapTileHttp());
  EXPECT_EQ(HaulvaneModules::MapTileHttp()->Timeout(), std::chrono::seconds(30));

  auto own =
      std::make_shared<modules::haulvane::HaulvaneMapTiles>(modules::haulvane::HaulvaneMapTiles::None());
  base::ServiceCollection hosted;
  // The host's tiles go in before the composition runs, since the rule under test is that an
  // existing registration is kept. The last check compares pointers: the very same object must
  // come back.
  hosted.AddSingleton<modules::haulvane::HaulvaneMapTiles>(own);
  HaulvaneComposition::Register()(hosted, context);
  EXPECT_EQ(hosted.BuildServiceProvider()->GetService<modules::haulvane::HaulvaneMapTiles>(), own);
}

// Hosted, the window's keys arrive at the host's scene: the chat's shortcuts must still reach the
// workflow designer through it.
TEST_F(HaulvaneCompositionTest, UndoAndRedoReachTheHostedWorkflowDesigner) {
  auto shell = ComposeUser();
  ASSERT_NE(shell, nullptr);
  app_->Resize(1280, 820);
  ASSERT_TRUE(shell->Show("chat"));
  std::shared_ptr<modules::chat::ChatHostedModule> chat;
  // Looked up by type, so the test does not depend on the chat's position among the modules.
  for (const auto& module : app_->Modules())
    if (auto found = std::dynamic_pointer_cast<modules::chat::ChatHostedModule>(module)) chat = found;
  ASSERT_NE(chat, nullptr);
  const auto& chatShell = chat->App().Shell;
  chatShell->ShowPage(chatShell->WorkflowsHost());
  auto page =
      std::dynamic_pointer_cast<modules::chat::ChatWorkflowsPage>(chatShell->WorkflowsHost()->Content());
  ASSERT_NE(page, nullptr);
  Settle();
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  app_->Scene()->Render(surface->Canvas(), 0.016f);
  // The page must be attached to the host's scene, because the key events below are sent to that
  // scene and not to the page.
  ASSERT_EQ(page->Scene(), app_->Scene().get());

  // The event is raised directly in place of a click. Exactly one dialog must then be open, so
  // index 0 is the new workflow dialog.
  page->NewWorkflowRequested.Invoke();
  const auto& dialogs = app_->Scene()->Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(dialogs[0].Element);
  ASSERT_NE(dialog, nullptr);
  auto body = std::dynamic_pointer_cast<modules::chat::WorkflowNewDialogBody>(dialog->Content());
  ASSERT_NE(body, nullptr);
  body->NameBox()->SetText("Triage");
  body->SampleChoice()->SetIsChecked(true);
  for (const auto& button : dialog->Buttons())
    if (button->Text() == "Create") button->Clicked.Invoke();
  // The copy is read back off the frame: the chat's own work ends once it is shown.
  AdminEdition::SettleUntil(
      *app_, [&] { return chat->Pending()->PendingCount() == 0; }, std::chrono::seconds(2));
  Settle();
  // A reference to the canvas's own graph: removing a node through it changes what the designer
  // holds.
  auto& graph = page->Canvas()->Graph();
  ASSERT_EQ(graph.Nodes.size(), 10u);

  // The node is removed first and the edit reported after. The count then goes 10, 9, back to 10
  // on undo and to 9 again on redo. The checks fetch the graph afresh, so they do not rely on this
  // reference surviving an undo.
  graph.Nodes.pop_back();
  page->Edited.Invoke(
      modules::chat::WorkflowEdit{modules::chat::WorkflowEditKind::Delete, "", "Delete step"});
  app_->Scene()->KeyDown({tirsane::Key::Z, tirsane::KeyModifiers::Control});
  EXPECT_EQ(page->Canvas()->Graph().Nodes.size(), 10u);
  app_->Scene()->KeyDown({tirsane::Key::Z, tirsane::KeyModifiers::Control | tirsane::KeyModifiers::Shift});
  EXPECT_EQ(page->Canvas()->Graph().Nodes.size(), 9u);

  // Elsewhere in the chat the chord is left alone; the chat's other shortcut, find, comes through too.
  chatShell->ShowPage(chatShell->HomeHost());
  // The redo has just left a step that could be undone, so if this chord still reached the
  // designer the count would return to 10.
  app_->Scene()->KeyDown({tirsane::Key::Z, tirsane::KeyModifiers::Control});
  EXPECT_EQ(page->Canvas()->Graph().Nodes.size(), 9u);
  const auto& find = chatShell->Workbench()->ActivePane()->Find();
  // Find must start closed, or the check after Control+F would prove nothing.
  ASSERT_FALSE(find->IsOpen());
  app_->Scene()->KeyDown({tirsane::Key::F, tirsane::KeyModifiers::Control});
  EXPECT_TRUE(find->IsOpen());
}

}  // namespace
}  // namespace editions
