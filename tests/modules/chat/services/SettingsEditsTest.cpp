/*
 * Checks the functions that turn what was typed on a settings screen into a new settings record.
 * They take the old record, the screen's values and the time, and return the edited record, so the
 * checks can start again from the same baseline. Text that cannot be read keeps the old number; a
 * readable number out of range is moved to the limit for some fields and ignored for others.
 */
#include <gtest/gtest.h>

#include "modules/chat/services/SettingsEdits.h"

namespace modules::chat {
namespace {

const base::DateTime Now(2026, 3, 3, 9, 5, 7, base::DateTimeKind::Utc);

// The numbers all differ, so a kept old value cannot be mistaken for another field's.
ChatSettingsData Current() {
  ChatSettingsData s{"m", "p"};
  s.ComposerMaxLines = 6;
  s.KeepSessionDays = 30;
  s.AttachmentCacheMb = 100;
  s.MaxToolCalls = 40;
  s.RequestTimeoutSeconds = 90;
  s.ExperimentSplitView = false;
  return s;
}

TEST(SettingsEdits, EachEditStampsTheTimeAndReadsTypedTextsOrKeepsTheOldValue) {
  ComposerValues composer{.MaxLinesText = "40"};
  // 40 is above the limit and comes down to 24; it does not fall back to the old 6.
  EXPECT_EQ(SettingsEdits::Composer(Current(), composer, Now).ComposerMaxLines, 24);
  composer.MaxLinesText = "";
  const ChatSettingsData edited = SettingsEdits::Composer(Current(), composer, Now);
  EXPECT_EQ(edited.ComposerMaxLines, 6);
  EXPECT_EQ(edited.UpdatedUtc, Now);
  EXPECT_EQ(edited.SystemPrompt, "p");

  // "forever" is a word the retention field understands and stores as 0. "lots" and, further down,
  // "soon" mean nothing to their fields, so the old 100 and 30 stay.
  DataSyncValues data{.KeepSessionDaysText = "forever", .CacheLimitMbText = "lots"};
  EXPECT_EQ(SettingsEdits::DataSync(Current(), data, Now).KeepSessionDays, 0);
  EXPECT_EQ(SettingsEdits::DataSync(Current(), data, Now).AttachmentCacheMb, 100);
  data.KeepSessionDaysText = "soon";
  EXPECT_EQ(SettingsEdits::DataSync(Current(), data, Now).KeepSessionDays, 30);

  struct Case {
    const char* Text;
    std::int32_t Expected;
  };
  // Only whole numbers from 1 up that fit in 32 bits replace the old 40; outer spaces and a plus
  // sign are allowed. Zero, negatives, fractions, words and 99999999999, which is too large, all
  // leave 40 in place.
  for (const Case c : {Case{"0", 40}, Case{"abc", 40}, Case{"9999", 9999}, Case{" +7 ", 7}, Case{"-3", 40},
                       Case{"2.5", 40}, Case{"99999999999", 40}}) {
    AgentDefaultsValues agents{.Mode = ChatInteractionMode::Plan, .MaxToolCallsText = c.Text};
    const ChatSettingsData s = SettingsEdits::AgentDefaults(Current(), agents, Now);
    EXPECT_EQ(s.MaxToolCalls, c.Expected) << c.Text;
    EXPECT_EQ(s.DefaultInteractionMode, "plan");
  }

  AdvancedValues advanced{.LogLevelText = "debug", .RequestTimeoutText = "2"};
  const ChatSettingsData a = SettingsEdits::Advanced(Current(), advanced, Now);
  // A timeout of 2 is readable but too short, so it is raised to 5 and the old 90 is not kept.
  EXPECT_EQ(a.RequestTimeoutSeconds, 5);
  // SplitView was left unset in the values, and the stored false stays.
  EXPECT_FALSE(a.ExperimentSplitView);
  EXPECT_EQ(a.LogLevel, "Debug");
  advanced.SplitView = true;
  EXPECT_TRUE(SettingsEdits::Advanced(Current(), advanced, Now).ExperimentSplitView);
}

TEST(SettingsEdits, AppearanceAndThemeIndexes) {
  AppearanceValues values{.FontScale = 1.3f,
                          .ThemeIndex = 7,
                          .Density = *ChatDensity::Preset("Compact"),
                          .ReadingWidth = std::nullopt,
                          .ReduceMotion = false};
  const ChatSettingsData s = SettingsEdits::Appearance(Current(), values, Now);
  // Theme index 7 stands for no theme and falls back to dark.
  EXPECT_EQ(s.Theme, "dark");
  EXPECT_EQ(s.FontScale, 1.3f);
  EXPECT_EQ(s.ReadingWidth, std::nullopt);
  EXPECT_EQ(s.ReduceMotion, false);
  EXPECT_EQ(ChatDensity::Of(s), *ChatDensity::Preset("Compact"));
  EXPECT_EQ(SettingsEdits::ThemeFor(1), "light");
  EXPECT_EQ(SettingsEdits::ThemeFor(2), "system");
  // Theme names match by exact case, so "Light" is unknown and gives index 0, as a missing theme
  // does.
  EXPECT_EQ(SettingsEdits::ThemeIndexFor("Light"), 0);
  EXPECT_EQ(SettingsEdits::ThemeIndexFor("light"), 1);
  EXPECT_EQ(SettingsEdits::ThemeIndexFor("system"), 2);
  EXPECT_EQ(SettingsEdits::ThemeIndexFor(std::nullopt), 0);
}

TEST(SettingsEdits, GrantsTheScreenDidNotOfferStayEnabled) {
  ChatSettingsData s = Current();
  s.EnabledToolGrants = base::wire::MakeList<NullableText>({"files.read", "maps.view"});
  // files.read was offered and left unticked, so it goes. maps.view was enabled but never offered,
  // so the user made no choice about it and it stays. The result is web, then maps.view.
  AgentDefaultsValues agents{.EnabledGrants = {"web"}, .OfferedGrants = {"web", "files.read"}};
  const ChatSettingsData edited = SettingsEdits::AgentDefaults(s, agents, Now);
  ASSERT_TRUE(edited.EnabledToolGrants);
  EXPECT_EQ(*edited.EnabledToolGrants, (std::vector<NullableText>{"web", "maps.view"}));
}

}  // namespace
}  // namespace modules::chat
