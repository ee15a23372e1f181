/*
 * Checks the text helpers for enums, from the macros that register members to listing, printing
 * and parsing them. The fixtures cover three shapes: a plain enum with implied values, a flags
 * enum, and an enum nested in a class that is declared by hand and registered afterwards by its
 * qualified name.
 */
#include "base/EnumText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace enum_text_fixture {

// Members without a value follow the one before: Middle is -1 + 1 = 0 and Top is 16 + 1 = 17.
QX_ENUM(Gauge, std::int16_t, Low = -1, Middle, High = 1 << 4, Top)
QX_ENUM_STYLED(Mark, std::uint8_t, base::EnumStyle<base::EnumFlags>, None = 0, Seal = 1, Lock = 2, Both = 3,
               Hold = 8)

struct Holder {
  enum class Inner { First = 2, Second = 7 };
};

}  // namespace enum_text_fixture

QX_ENUM_TEXT(enum_text_fixture::Holder::Inner, First, Second)

namespace {

using enum_text_fixture::Gauge;
using enum_text_fixture::Holder;
using enum_text_fixture::Mark;

TEST(EnumTextTest, MembersKeepTheirDeclaredNamesAndValuesInOrder) {
  const auto members = base::EnumMembers<Gauge>();
  ASSERT_EQ(members.size(), 4u);
  const std::pair<std::string_view, int> expected[] = {{"Low", -1}, {"Middle", 0}, {"High", 16}, {"Top", 17}};
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(members[i].Name, expected[i].first);
    EXPECT_EQ(static_cast<int>(members[i].Value), expected[i].second);
  }
  EXPECT_EQ(base::EnumTypeName<Gauge>(), "Gauge");
  EXPECT_EQ(base::EnumTypeName<Holder::Inner>(), "Inner");
  // Being a static_assert, this also requires the name lookup to work at compile time.
  static_assert(base::EnumMemberName(Gauge::Top) == "Top");
}

TEST(EnumTextTest, TextFormNamesAMemberOrShowsItsDigits) {
  struct Row {
    std::string Got;
    std::string Want;
  };
  // In the flags enum 1 | 8 is split into its members, while 4 matches none and falls back to
  // digits. The plain enum shows digits for any value without a member, such as 5.
  const Row rows[] = {
      {base::EnumToString(Gauge::High), "High"},
      {base::EnumToString(static_cast<Gauge>(5)), "5"},
      {base::EnumToString(Mark::None), "None"},
      {base::EnumToString(static_cast<Mark>(1 | 8)), "Seal, Hold"},
      // A member that combines others is named rather than its parts.
      {base::EnumToString(static_cast<Mark>(3 | 8)), "Both, Hold"},
      {base::EnumToString(static_cast<Mark>(4)), "4"},
      {base::EnumToString(static_cast<Holder::Inner>(7)), "Second"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.Got, row.Want);
}

TEST(EnumTextTest, ParsingTakesANameInAnyCaseUnlessAskedForTheExactOne) {
  EXPECT_EQ(base::ParseEnumName<Gauge>("middle"), Gauge::Middle);
  EXPECT_EQ(base::ParseEnumName<Gauge>("TOP"), Gauge::Top);
  EXPECT_EQ(base::ParseEnumName<Gauge>("top", /*ignoreCase=*/false), std::nullopt);
  EXPECT_EQ(base::ParseEnumName<Gauge>("Top", /*ignoreCase=*/false), Gauge::Top);
  // The whole text must be a name: spaces are not trimmed, and "16" is refused although High has
  // that value.
  EXPECT_EQ(base::ParseEnumName<Gauge>(" Top"), std::nullopt);
  EXPECT_EQ(base::ParseEnumName<Gauge>("16"), std::nullopt);
  EXPECT_EQ(base::ParseEnumName<Gauge>(""), std::nullopt);
}

}  // namespace
