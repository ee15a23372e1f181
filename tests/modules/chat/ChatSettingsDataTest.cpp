/*
 * Pins the values a new settings record starts with, its equality and text form, the limits and
 * words the sanitiser lets through, the spacings a density derives, and the built-in provider
 * account. The tests share no mutable state, so their order does not matter. Equality is checked
 * by walking the record's wire description, so a member listed there is covered without touching
 * the test. The sanitiser test changes one member of a default record at a time, which ties a
 * result to a single rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/wire/Context.h"
#include "modules/chat/contracts/ChatDensity.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/contracts/ChatSettingsSanitiser.h"

namespace modules::chat {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(ChatSettingsData, ANewRecordHoldsTheDefaults) {
  const ChatSettingsData s{"", ""};
  EXPECT_EQ(s.FontScale, 1.1f);
  EXPECT_EQ(s.Theme, "dark");
  EXPECT_EQ(s.ReadingWidth, 720.0f);
  EXPECT_EQ(s.HistoryBudgetChars, 60000);
  EXPECT_EQ(s.DefaultInteractionMode, "manual");
  EXPECT_EQ(s.ComposerPlaceholder, "Ask anything\u2026");
  EXPECT_EQ(s.LogLevel, "Information");
  EXPECT_EQ(s.UpdatedUtc, base::DateTime());
  // Null and empty are different states: the accounts start as an empty list, while the tool
  // grants and account models start as null.
  EXPECT_TRUE(s.Accounts && s.Accounts->empty());
  EXPECT_EQ(s.EnabledToolGrants, nullptr);
  EXPECT_EQ(s.ReduceMotion, std::nullopt);
  EXPECT_TRUE(s.ExperimentSplitView);
  EXPECT_FALSE(s.ExperimentVoiceInput);
  EXPECT_EQ(s.AccountModels, nullptr);
  // Adding or removing a wire member fails this count until the number is brought in line.
  EXPECT_EQ(ChatSettingsData::Wire().Members().size(), 51u);
  // The default line height and spacings have to stay equal to this preset, or a new record would
  // report another preset name.
  EXPECT_EQ(ChatDensity::Of(s), ChatDensity::Preset("Comfortable"));
  EXPECT_EQ(ChatDensity::Of(s).PresetName(), "Comfortable");
  // Reading the record's text form start: the members in declaration order.
  EXPECT_EQ(s.ToString().rfind("ChatSettingsData { DefaultModel = , SystemPrompt = , UpdatedUtc = ", 0), 0u);
}

// Every member takes part in equality: a record changed in any one member alone is different. Two
// NaN floats are the same value; lists compare by identity.
TEST(ChatSettingsData, EqualityCoversEveryMemberAndCountsNaNEqual) {
  const ChatSettingsData base{"m", "p"};
  for (const auto& member : ChatSettingsData::Wire().Members()) {
    // A fresh copy each round keeps the difference to one member; otherwise an earlier change
    // would hide a member that equality skips.
    ChatSettingsData changed = base;
    // The offset counts bytes from the start of the record, hence the step through a char pointer.
    void* field = reinterpret_cast<char*>(&changed) + member.Offset;
    int seed = 1;
    // A flag's sample is true, which many of these hold already: flip it instead.
    if (member.Type == &base::wire::KindOf<bool>())
      *static_cast<bool*>(field) = !*static_cast<bool*>(field);
    else
      member.Type->Sample(field, seed);
    EXPECT_NE(changed, base) << member.Name;
  }
  ChatSettingsData a{"m", "p"};
  ChatSettingsData b{"m", "p"};
  // Plain float comparison calls NaN unequal to itself, so the record has to compare its floats in
  // its own way to pass.
  a.FontScale = b.FontScale = NaN;
  a.ReadingWidth = b.ReadingWidth = NaN;
  a.Accounts = b.Accounts;
  EXPECT_EQ(a, b);
  // Just as empty as the list before, but another object, so the records now differ.
  b.Accounts = base::wire::MakeList<ProviderAccount>({});
  EXPECT_NE(a, b);
  EXPECT_EQ((ChatSettingsData{"", ""}), (ChatSettingsData{"", ""}));
}

TEST(ChatSettingsSanitiser, BoundsAndWords) {
  auto sanitised = [](auto change) {
    ChatSettingsData s{"", ""};
    change(s);
    return ChatSettingsSanitiser::Sanitise(s);
  };
  // Non-finite scales are replaced by 1.08, which is neither a limit nor the record's default of
  // 1.1; a finite 5 is cut to the upper limit, 1.6.
  EXPECT_EQ(sanitised([](auto& s) { s.FontScale = NaN; }).FontScale, 1.08f);
  EXPECT_EQ(sanitised([](auto& s) { s.FontScale = std::numeric_limits<float>::infinity(); }).FontScale,
            1.08f);
  EXPECT_EQ(sanitised([](auto& s) { s.FontScale = 5; }).FontScale, 1.6f);
  EXPECT_EQ(sanitised([](auto& s) { s.LineHeight = 1; }).LineHeight, 1.2f);
  EXPECT_EQ(sanitised([](auto& s) { s.MessageSpacing = NaN; }).MessageSpacing, 18.0f);
  // An absent width is a valid choice and stays absent, while 100 is raised to 630 and NaN becomes
  // 720.
  EXPECT_EQ(sanitised([](auto& s) { s.ReadingWidth = std::nullopt; }).ReadingWidth, std::nullopt);
  EXPECT_EQ(sanitised([](auto& s) { s.ReadingWidth = 100; }).ReadingWidth, 630.0f);
  EXPECT_EQ(sanitised([](auto& s) { s.ReadingWidth = NaN; }).ReadingWidth, 720.0f);
  EXPECT_EQ(sanitised([](auto& s) { s.Theme = "Dark"; }).Theme, "dark");
  EXPECT_EQ(sanitised([](auto& s) { s.Theme = std::nullopt; }).Theme, "dark");
  EXPECT_EQ(sanitised([](auto& s) { s.Theme = "light"; }).Theme, "light");
  // The case has to match: CmdEnter is not taken for cmdEnter and falls back to enter.
  EXPECT_EQ(sanitised([](auto& s) { s.ComposerSendKey = "CmdEnter"; }).ComposerSendKey, "enter");
  EXPECT_EQ(sanitised([](auto& s) { s.ComposerSendKey = "cmdEnter"; }).ComposerSendKey, "cmdEnter");
  EXPECT_EQ(sanitised([](auto& s) { s.DefaultInteractionMode = "Plan"; }).DefaultInteractionMode, "manual");
  EXPECT_EQ(sanitised([](auto& s) { s.DefaultInteractionMode = "plan"; }).DefaultInteractionMode, "plan");
  EXPECT_EQ(sanitised([](auto& s) { s.MaxToolCalls = 0; }).MaxToolCalls, 1);
  EXPECT_EQ(sanitised([](auto& s) { s.MaxToolCalls = 501; }).MaxToolCalls, 500);
  EXPECT_EQ(sanitised([](auto& s) { s.HistoryBudgetChars = 100; }).HistoryBudgetChars, 4000);
  EXPECT_EQ(sanitised([](auto& s) { s.ComposerMaxLines = 99; }).ComposerMaxLines, 24);
  // Unlike the send key, the log level is recognised in another case and comes back in its
  // standard spelling.
  EXPECT_EQ(sanitised([](auto& s) { s.LogLevel = "warning"; }).LogLevel, "Warning");
  EXPECT_EQ(sanitised([](auto& s) { s.ComposerPlaceholder = std::nullopt; }).ComposerPlaceholder, "");
  EXPECT_EQ(sanitised([](auto& s) { s.DefaultModel = std::nullopt; }).DefaultModel, "");
  EXPECT_EQ(sanitised([](auto& s) { s.AttachmentCacheMb = -1; }).AttachmentCacheMb, 0);

  const ChatSettingsData defaults{"", ""};
  // Sanitising must leave a default record as it is, so a new default has to lie within the limits
  // tested above.
  EXPECT_EQ(ChatSettingsSanitiser::Sanitise(defaults), defaults);
}

TEST(ChatDensity, DerivedSpacingsAndPresets) {
  const ChatDensity comfortable{1.55f, 10, 6, 18};
  EXPECT_EQ(comfortable.HeadingSpacingAbove(), 20);
  EXPECT_EQ(comfortable.HeadingSpacingBelow(), 7);
  EXPECT_EQ(comfortable.CodeBlockSpacing(), 12);
  EXPECT_EQ(ChatDensity::Preset("Relaxed")->MessageSpacing, 24);
  // An unknown name gives no preset, and a name in the wrong case counts as unknown.
  EXPECT_EQ(ChatDensity::Preset("relaxed"), std::nullopt);
  EXPECT_EQ((ChatDensity{1.4f, 6, 4, 12}).PresetName(), "Compact");
  // A single field off a preset, here 13 in place of 12, is enough to make it custom.
  EXPECT_EQ((ChatDensity{1.4f, 6, 4, 13}).PresetName(), "Custom");
  // 5 × 0.7 is 3.5: half to even gives 4.
  EXPECT_EQ((ChatDensity{1.5f, 5, 4, 15}).HeadingSpacingBelow(), 4);
  EXPECT_EQ(
      comfortable.ToString(),
      "ChatDensity { LineHeight = 1.55, ParagraphSpacing = 10, ListItemSpacing = 6, MessageSpacing = 18, "
      "HeadingSpacingAbove = 20, HeadingSpacingBelow = 7, CodeBlockSpacing = 12, PresetName = Comfortable }");
}

TEST(ProviderAccount, TheBuiltInAccountAndTheDefaultKind) {
  const ProviderAccount ludrin = ProviderAccount::Ludrin("http://127.0.0.1:8710");
  EXPECT_EQ(ludrin.Id, "ludrin");
  EXPECT_EQ(ludrin.DisplayName, "Ludrin (local)");
  EXPECT_EQ(ludrin.Capabilities, (ProviderCapabilities{true, true, true, true}));
  EXPECT_FALSE(ludrin.RequiresApiKey);
  EXPECT_EQ(ludrin.Kind, "openai-compatible");
  EXPECT_TRUE(ProviderAccount{}.RequiresApiKey);

  base::wire::Context context("ChatTest", {});
  // The null kind and the missing key flag both end up at the defaults of a new account.
  const auto read = context.Deserialize<ProviderAccount>(R"({"id":"x","kind":null})");
  EXPECT_EQ(read.Kind, "openai-compatible");
  EXPECT_TRUE(read.RequiresApiKey);
}

}  // namespace
}  // namespace modules::chat
