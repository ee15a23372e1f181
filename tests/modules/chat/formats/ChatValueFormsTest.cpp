/*
 * Pins the JSON text of single values, from dates, times and enumerations to numbers, texts and
 * lists, and how strict the reader is about them. The relay form carries the tests, with the file
 * form beside it where both must agree. Refused texts are streamed into the failure message, so a
 * failing case can be told from its neighbours in the loop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/ScopedTimeZone.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/formats/ChatFormatsFixture.h"

namespace modules::chat {
namespace {

using base::DateTime;
using base::DateTimeKind;
using base::JsonException;
using base::TimeOnly;
using namespace formats_test;

TEST(ChatValueForms, DateTimesCarryTheirKind) {
  // Offsets are converted to the machine's local time, so the zone is fixed to make the written
  // results the same everywhere.
  base::ScopedTimeZone berlin("Europe/Berlin");
  // A tick is 100 nanoseconds, so 1'000'000 of them are a tenth of a second, written as .1 without
  // trailing zeros.
  const DateTime tenth(DateTime(2025, 3, 1, 8, 15, 30).Ticks() + 1'000'000, DateTimeKind::Utc);
  EXPECT_EQ(Relay(tenth), R"("2025-03-01T08:15:30.1Z")");
  EXPECT_EQ(Relay(DateTime(2025, 3, 1, 8, 15, 30, DateTimeKind::Utc)), R"("2025-03-01T08:15:30Z")");
  EXPECT_EQ(Relay(DateTime()), R"("0001-01-01T00:00:00")");
  EXPECT_EQ(FromRelay<DateTime>(R"("0001-01-01T00:00:00")").Kind(), DateTimeKind::Unspecified);

  // 08:15:30 at two hours ahead is 06:15:30 in UTC. The minutes of an offset may be left out.
  for (const char* text : {R"("2025-03-01T08:15:30+02:00")", R"("2025-03-01T08:15:30+02")"}) {
    const DateTime local = FromRelay<DateTime>(text);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local) << text;
    EXPECT_EQ(local.ToUniversalTime(), DateTime(2025, 3, 1, 6, 15, 30, DateTimeKind::Utc)) << text;
    // Written back with the machine's own offset: Berlin is an hour ahead in March.
    EXPECT_EQ(Relay(local), R"("2025-03-01T07:15:30\u002B01:00")") << text;
  }
  // A text keeps its escaping whatever it holds.
  EXPECT_EQ(Relay(std::string("2025-03-01T07:15:30+01:00")), R"("2025-03-01T07:15:30\u002B01:00")");
  EXPECT_EQ(FromRelay<DateTime>(R"("2025-03-01T08:15+02:00")").ToUniversalTime(),
            DateTime(2025, 3, 1, 6, 15, 0, DateTimeKind::Utc));
  const DateTime midnight = FromRelay<DateTime>(R"("2025-03-01")");
  EXPECT_EQ(midnight, DateTime(2025, 3, 1));
  EXPECT_EQ(midnight.Kind(), DateTimeKind::Unspecified);
  // In turn: a space or a small t as separator, a missing day, trailing characters, a day February
  // does not have, null and an unquoted number.
  for (const char* refused : {R"("2025-03-01 08:15")", R"("2025-03-01t08:15")", R"("2025-03")",
                              R"("2025-03-01T08:15:30Zx")", R"("2025-02-30")", "null", "20250301"})
    EXPECT_THROW(FromRelay<DateTime>(refused), JsonException) << refused;
}

TEST(ChatValueForms, TimesOfDayDaysAndEnumerations) {
  EXPECT_EQ(Relay(TimeOnly(2, 0)), R"("02:00:00")");
  for (const char* text : {R"("02:00:00")", R"("02:00")", R"("2:00")"})
    EXPECT_EQ(FromRelay<TimeOnly>(text), TimeOnly(2, 0)) << text;
  // 24:00 is past the end of a day; a day count or a sign would make the text a duration.
  for (const char* refused : {R"("24:00")", R"("1.02:00:00")", R"("-02:00")", R"("02:00x")", "null"})
    EXPECT_THROW(FromRelay<TimeOnly>(refused), JsonException) << refused;
  // Unlike a date, a time of day writes its fraction with all seven digits.
  EXPECT_EQ(Relay(TimeOnly(9, 30).Add(base::TimeSpan::FromSeconds(0.5))), R"("09:30:00.5000000")");

  EXPECT_EQ(Relay(ScheduleCadence::Weekly), "2");
  // A number without a named value is kept and written back unchanged, while a name in quotes is
  // refused.
  EXPECT_EQ(static_cast<int>(FromRelay<ScheduleCadence>("7")), 7);
  EXPECT_EQ(Relay(FromRelay<AgentRunStatus>("9")), "9");
  EXPECT_THROW(FromRelay<ScheduleCadence>(R"("Weekly")"), JsonException);
  EXPECT_EQ(Relay(base::DayOfWeek::Sunday), "0");
  EXPECT_EQ(Relay(base::DayOfWeek::Saturday), "6");
}

TEST(ChatValueForms, NumbersAndTexts) {
  EXPECT_EQ(Relay(1.5f), "1.5");
  ChatSettingsData settings;
  // JSON has no form for NaN, so writing fails in both layouts, with an argument error and not a
  // JSON one.
  settings.FontScale = NAN;
  EXPECT_THROW(Relay(settings), base::ArgumentException);
  EXPECT_THROW(Local(settings), base::ArgumentException);

  EXPECT_EQ(FromRelay<std::int32_t>("3"), 3);
  // 3.0 and 3e0 equal three but are not written as whole numbers. 2147483648 is one past the
  // 32-bit range and passes as 64 bits below.
  for (const char* refused : {"3.0", "3e0", R"("3")", "2147483648", "null"})
    EXPECT_THROW(FromRelay<std::int32_t>(refused), JsonException) << refused;
  EXPECT_EQ(FromRelay<std::int64_t>("2147483648"), 2147483648);

  const NullableText text = "a&b<c\xC3\xA9\n'+`>\"";
  EXPECT_EQ(Relay(text), R"("a\u0026b\u003Cc\u00E9\n\u0027\u002B\u0060\u003E\u0022")");
  EXPECT_EQ(FromRelay<NullableText>(R"("a&b<c)"
                                    "\xC3\xA9"
                                    R"(\n'+`>\"")"),
            text);
}

TEST(ChatValueForms, MemberNamesRepeatsAndLists) {
  // The last of two equal names wins, and "Id" is a different, unknown name.
  const auto runner = FromRelay<RunnerData>(R"({"Id":"upper","id":"first","id":"later"})");
  EXPECT_EQ(runner.Id, "later");
  EXPECT_EQ(FromRelay<RunnerData>(R"({"Id":"upper"})").Id, std::nullopt);
  EXPECT_EQ(FromFile<RunnerData>(R"({"id":"first","id":"later"})")->Id, "later");

  EXPECT_EQ(Relay(EmptyTextList()), "[]");
  // A list is a pointer: without one the text is null, with an empty one it is [].
  EXPECT_EQ(Relay(TextList()), "null");
  EXPECT_EQ(FromRelay<TextList>("null"), nullptr);
  const TextList withNull = FromRelay<TextList>(R"(["a",null,"b"])");
  ASSERT_TRUE(withNull);
  EXPECT_EQ(*withNull, (std::vector<NullableText>{"a", std::nullopt, "b"}));
  EXPECT_EQ(Relay(withNull), R"(["a",null,"b"])");
  ASSERT_TRUE(FromRelay<TextList>("[]"));
  EXPECT_TRUE(FromRelay<TextList>("[]")->empty());
}

TEST(ChatValueForms, DocumentsOutsideStrictJsonFailWithThePlace) {
  for (const char* refused : {"", "{} // note", "{\"id\":\"a\",}", "[1,]", "/* x */ {}"}) {
    EXPECT_THROW(FromRelay<RunnerData>(refused), JsonException) << refused;
    EXPECT_THROW(FromFile<RunnerData>(refused), JsonException) << refused;
  }
  // The 65 brackets each way balance, so the refusal is not about a missing bracket.
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  EXPECT_THROW(FromRelay<TextList>(deep), JsonException);
  try {
    FromRelay<ChatSessionData>(R"({"messages":[{"role":"User","text":1}]})");
    FAIL() << "a number is no text";
  } catch (const JsonException& error) {
    // The message must lead to the spot: the index counts from 0 and is followed by the member's
    // name.
    EXPECT_NE(std::string(error.what()).find("$.messages[0].text"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace modules::chat
