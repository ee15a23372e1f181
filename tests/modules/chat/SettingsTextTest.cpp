/*
 * Pins how free text typed into the settings becomes numbers and levels, and how stored values are
 * worded. The parsers look for a number in the text, apply a unit where there is one, and use the
 * caller's fallback when nothing fits. The fallbacks 11 and 33 match no other expected result in
 * their tables, so a fallback cannot pass for a parsed value.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "modules/chat/contracts/AdvancedSettings.h"
#include "modules/chat/contracts/ComposerSettings.h"
#include "modules/chat/contracts/Numeric.h"
#include "modules/chat/contracts/RetentionSettings.h"

namespace modules::chat {
namespace {

// Comma and point both start decimals, so "5,000" reads as 5. A minus apart from its digits gives
// no number at all, as in "x - 5".
TEST(Numeric, FirstNumber) {
  struct Case {
    const char* text;
    std::optional<double> number;
  } cases[] = {
      {"about 1,5 GB", 1.5},
      {"-3 days", -3.0},
      {"x - 5", std::nullopt},
      {"5,000", 5.0},
      {".5", 5.0},
      {"-.5", -0.5},
      {"", std::nullopt},
      {"none", std::nullopt},
      {"+7 lines", 7.0},
      {"5. later", 5.0},
      {"2.5.1", 2.5},
      {"v12", 12.0},
      {"- 3 then 4", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Numeric::FirstNumber(c.text), c.number) << c.text;
}

TEST(SettingsText, KeepDaysAndCacheSize) {
  struct Case {
    std::optional<std::string_view> text;
    std::int32_t days;
  } keep[] = {{"FOREVER", 0},  {"never mind", 0},    {"3 months", 90}, {"2 weeks", 14},
              {"1 year", 365}, {"100 years", 36500}, {"", 11},         {std::nullopt, 11},
              {"-4 days", 11}, {"later", 11},        {"2.5 days", 2},  {"3.5", 4}};
  // Units multiply: 3 months are 3 × 30 = 90 days. Halves round to the even number, so 2.5 gives 2
  // and 3.5 gives 4. Zero stands for keeping forever.
  for (const auto& c : keep)
    EXPECT_EQ(RetentionSettings::ParseKeepDays(c.text, 11), c.days) << c.text.value_or("null");

  struct CacheCase {
    std::string_view text;
    std::int32_t megabytes;
  } cache[] = {{"1.5 GB", 1536}, {"-5", 33}, {"900000", 524288}, {"2 gb", 2048}, {"512", 512}, {"", 33}};
  // A number without a unit is megabytes and a gigabyte is 1024 of them: 1.5 gives 1536. 900000 is
  // cut to the upper limit, 524288.
  for (const auto& c : cache) EXPECT_EQ(RetentionSettings::ParseCacheMb(c.text, 33), c.megabytes) << c.text;

  EXPECT_EQ(RetentionSettings::DescribeKeep(0), "forever");
  EXPECT_EQ(RetentionSettings::DescribeKeep(1), "1 days");
  EXPECT_EQ(RetentionSettings::DescribeCache(2048), "2 GB");
  // 1536 is not a whole number of gigabytes, so it stays in megabytes.
  EXPECT_EQ(RetentionSettings::DescribeCache(1536), "1536 MB");
  EXPECT_EQ(RetentionSettings::DescribeCache(512), "512 MB");
}

TEST(SettingsText, LinesSecondsAndLevels) {
  // Results are held between 2 and 24: "30" gives 24 and "1" gives 2.
  EXPECT_EQ(ComposerSettings::ParseLines("30", 8), 24);
  EXPECT_EQ(ComposerSettings::ParseLines("2.5", 8), 2);
  EXPECT_EQ(ComposerSettings::ParseLines("3.5", 8), 4);
  EXPECT_EQ(ComposerSettings::ParseLines("none", 8), 8);
  EXPECT_EQ(ComposerSettings::ParseLines(std::nullopt, 8), 8);
  EXPECT_EQ(ComposerSettings::ParseLines("1", 8), 2);

  EXPECT_EQ(AdvancedSettings::ParseSeconds("90s", 300, 5, 3600), 90);
  // The fallback is held to the limits as well, so 9999 becomes 3600.
  EXPECT_EQ(AdvancedSettings::ParseSeconds("", 9999, 5, 3600), 3600);
  EXPECT_EQ(AdvancedSettings::ParseSeconds("-1", 1, 5, 3600), 5);
  // A lower limit above the upper one is an error of the caller, not something to settle quietly.
  EXPECT_THROW(AdvancedSettings::ParseSeconds("9", 9, 10, 5), base::ArgumentException);

  EXPECT_EQ(AdvancedSettings::NormaliseLevel("warning"), "Warning");
  // An unknown level becomes Information; a known one gets its standard capitals.
  EXPECT_EQ(AdvancedSettings::NormaliseLevel("verbose"), "Information");
  EXPECT_EQ(AdvancedSettings::NormaliseLevel(std::nullopt), "Information");
  EXPECT_EQ(AdvancedSettings::ResetCaption(),
            "Accounts, sessions and staged prompts are kept. Confirmation dialog first.");
  EXPECT_EQ(AdvancedSettings::Experiments()[1],
            (Experiment{"inlineFormRendering", "Inline form rendering (render_form)"}));
}

}  // namespace
}  // namespace modules::chat
