#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "editions/EditionExtensions.h"
#include "editions/HaulvaneApps.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/settings/SettingRow.h"
#include "host/settings/SettingsRows.h"
#include "host/settings/SettingsSurface.h"
#include "host/shell/HaulvaneHostShell.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/NumericUpDown.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/UiScene.h"

namespace editions {
namespace {

using test_support::AdminEdition;

// The admin application composed headless on an isolated profile, its Settings row drawn to a PNG in
// the build folder, before and after a search.
class SettingsSurfaceDrawTest : public ::testing::Test {
 protected:
  ~SettingsSurfaceDrawTest() override {
    if (app_) app_->Dispose();
  }

  void Draw(const std::string& name) {
    app_->Resize(1280, 820);
    AdminEdition::WaitIdle(*app_, std::chrono::seconds(2));
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    for (float elapsed : {0.5f, 0.5f, 0.5f, 0.0f, 0.0f}) app_->Scene()->Render(surface->Canvas(), elapsed);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
  }

  // The admin edition composed on the isolated profile, showing its Settings row.
  std::shared_ptr<host::SettingsSurface> ShowSettings() {
    app_ = AdminEdition::Compose(editions::HaulvaneApps::Admin(),
                                 AdminEdition::Options(folder_.Path() / "profile"), nullptr,
                                 EditionExtensions::Create());
    auto shell = std::dynamic_pointer_cast<host::HaulvaneHostShell>(app_->Shell());
    if (!shell || !shell->Show("settings")) return nullptr;
    return std::dynamic_pointer_cast<host::SettingsSurface>(shell->Pages()->Content());
  }

  host_tests::TestHome home_;
  host_tests::TestFolder folder_;
  std::shared_ptr<host::HaulvaneApp> app_;
};

TEST_F(SettingsSurfaceDrawTest, TheSettingsRowShowsTheSurfaceAndItsSearch) {
  auto surface = ShowSettings();
  ASSERT_NE(surface, nullptr);
  Draw("settings-surface.png");
  // Categories are listed by name: Administration's rows come first.
  EXPECT_EQ(surface->Selected(), "Administration");

  for (char c : std::string("environment")) surface->SearchBox()->OnTextInput(static_cast<char16_t>(c));
  EXPECT_EQ(surface->SearchBox()->Text(), "environment");
  Draw("settings-surface-search.png");
  EXPECT_EQ(surface->Selected(), "Quarnix");
  // The category's heading, then its one matching row.
  std::vector<std::shared_ptr<host::SettingRow>> rows;
  for (const auto& child : surface->Rows()->Children())
    if (auto row = std::dynamic_pointer_cast<host::SettingRow>(child)) rows.push_back(row);
  ASSERT_EQ(rows.size(), 1u);
  const auto& row = rows[0];
  EXPECT_EQ(row->Definition().Id, "host.environment");
  EXPECT_NE(std::dynamic_pointer_cast<tirsane::TextBox>(row->Control()), nullptr);
  EXPECT_EQ(row->StateText()->Text(), "");
  EXPECT_FALSE(row->ResetButton()->IsEnabled());
}

// A refused address is drawn as a line of its own under the editor, in the failure colour.
TEST_F(SettingsSurfaceDrawTest, ARefusedValueIsSaidUnderItsEditor) {
  auto surface = ShowSettings();
  ASSERT_NE(surface, nullptr);
  std::shared_ptr<host::SettingRow> row;
  for (const auto& child : surface->Rows()->Children())
    if (auto candidate = std::dynamic_pointer_cast<host::SettingRow>(child);
        candidate && candidate->Definition().Id == "administration.platformUrl")
      row = candidate;
  ASSERT_NE(row, nullptr);
  std::dynamic_pointer_cast<tirsane::TextBox>(row->Control())->Submitted.Invoke("not a url");
  Draw("settings-surface-refused.png");
  EXPECT_EQ(row->RefusalText()->Text(),
            "'not a url' is not a platform address: use an absolute https URL (http only to this machine).");
  EXPECT_GE(row->RefusalText()->Bounds().Top, row->Control()->Bounds().Bottom);
  EXPECT_LE(row->RefusalText()->Bounds().Bottom, row->Bounds().Bottom);
}

// On an isolated profile the install is not there to keep Sending and Retention: their page says so
// above the rows, the host's own categories say nothing, and an edit still shows as the User's.
TEST_F(SettingsSurfaceDrawTest, CategoriesWhoseInstallCannotBeReadSayTheirEditsAreNotKept) {
  auto surface = ShowSettings();
  ASSERT_NE(surface, nullptr);
  Draw("settings-surface-offline.png");
  const auto notes = [&] {
    std::vector<std::string> texts;
    for (const auto& child : surface->Rows()->Children())
      if (auto text = std::dynamic_pointer_cast<tirsane::TextBlock>(child);
          text && text->Text().find("until the program closes") != std::string::npos)
        texts.push_back(text->Text());
    return texts;
  };
  const std::string sentence =
      "These settings couldn't be read from the install, so edits here are not saved: they last until "
      "the program closes.";
  for (const char* category : {"Sending", "Retention"}) {
    SCOPED_TRACE(category);
    surface->Select(category);
    EXPECT_EQ(notes(), std::vector<std::string>{sentence});
  }
  surface->Select("Sending");
  for (const auto& child : surface->Rows()->Children())
    if (auto row = std::dynamic_pointer_cast<host::SettingRow>(child);
        row && row->Definition().Id == "communications.maxAttempts")
      std::dynamic_pointer_cast<tirsane::NumericUpDown>(row->Control())->SetValue(7);
  Draw("settings-surface-offline-edited.png");
  EXPECT_EQ(notes(), std::vector<std::string>{sentence});
  surface->Select("Quarnix");
  EXPECT_TRUE(notes().empty());
}

}  // namespace
}  // namespace editions
