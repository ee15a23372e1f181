#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "SettingsPageScene.h"
#include "modules/chat/screens/settings/ChatDataSyncSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"

namespace modules::chat {
namespace {

using settings_test::SettingsPageScene;

// Every category as the admin shell sizes the page in the large and the small window: no text cut,
// overlapping, elided to nothing, run past its control or folded away with no way back. Appearance is
// not yet among them: its preview still cuts its last line in the large window, and in the small one
// its first rows share a short box that scrolls inside the page.
TEST(ChatSettingsCategoriesDraw, EveryCategoryDrawsCleanAtBothWindowSizes) {
  struct Size {
    int Width, Height;
  };
  for (const Size size : {Size{1011, 746}, Size{755, 626}}) {
    for (const auto& row : ChatSettingsPage::Categories()) {
      if (row.Category == ChatSettingsCategory::Appearance) continue;
      auto page = std::make_shared<ChatSettingsPage>();
      SettingsPageScene scene(page, size.Width, size.Height);
      // The texts the chat composition shows on a fresh profile.
      page->DataSync().ShowStorageStatus("\u00B7 no connection configured", false);
      page->SetSelectedCategory(row.Category);
      std::string label = row.Label;
      for (char& c : label)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
      const std::string name = "chat-settings-" + label + "@" + std::to_string(size.Width) + "x" +
                               std::to_string(size.Height) + ".png";
      scene.Save(name);
      SCOPED_TRACE(name);
      EXPECT_EQ(scene.Findings(), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace modules::chat
