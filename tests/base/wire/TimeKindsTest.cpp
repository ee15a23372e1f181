#include "base/wire/TimeKinds.h"

#include <gtest/gtest.h>

#include <memory>

#include "../ScopedTimeZone.h"
#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/Utf16.h"
#include "base/wire/Context.h"
#include "base/wire/Record.h"

namespace time_fixture {

enum class Gravity : std::int32_t { Warning = 0, Error = 1, Critical = 2 };

struct Stamp {
  QX_WIRE_RECORD(Stamp);
  QX_MEMBER(base::DateTimeOffset, At);
  QX_MEMBER(std::optional<std::string>, By) = "nobody";
};

using Context = base::wire::Map<std::optional<std::string>>;

// Each member's C++ initialiser differs from what a missing member reads as.
struct Moments {
  QX_WIRE_RECORD(Moments);
  QX_MEMBER(base::DateTimeOffset, At) = base::DateTimeOffset(2024, 5, 1, 8, 30, 0, base::TimeSpan());
  QX_MEMBER(std::optional<base::DateTimeOffset>, Ended);
  QX_MEMBER(base::DateOnly, Day) = base::DateOnly(2026, 12, 15);
  QX_MEMBER(base::TimeSpan, Retry) = base::TimeSpan::FromMinutes(5);
  QX_MEMBER(std::optional<base::TimeSpan>, Latency);
  QX_MEMBER(base::TimeOnly, From) = base::TimeOnly(22, 0);
  QX_MEMBER(float, Temperature) = 0.7f;
  QX_MEMBER(std::optional<float>, TopP);
  QX_MEMBER(base::DayOfWeek, Weekday) = base::DayOfWeek::Friday;
  QX_MEMBER(Gravity, Severity) = Gravity::Error;
  QX_MEMBER(std::int32_t, Take, WhenMissing(100)) = 3;
  QX_MEMBER(std::optional<std::string>, StartedBy, WhenMissing("Manual"));
  QX_MEMBER(Context, Tags, WhenMissing(base::wire::MakeMap<std::optional<std::string>>({})));
  QX_MEMBER(Stamp, Last);
  QX_MEMBER(bool, Enabled) = true;
};

// Checks itself once read, as its constructor would.
struct Hint {
  QX_WIRE_RECORD(Hint);
  QX_MEMBER(std::optional<std::string>, LastFour);
  QX_MEMBER(std::optional<std::string>, Kind);

  void AfterWireRead() {
    if (LastFour && base::Utf16Length(*LastFour) != 4)
      throw base::ArgumentException("A secret hint is exactly four characters, or none.", "lastFour");
    if (!Kind) Kind = "openai-compatible";
  }
};

// A member left out while null, beside one written as null.
struct Note {
  QX_WIRE_RECORD(Note);
  QX_MEMBER(std::optional<std::string>, Text);
  QX_MEMBER(base::wire::List<std::string>, Images, OmitWhenNull());
};

}  // namespace time_fixture

template <>
struct base::EnumText<time_fixture::Gravity> {
  static constexpr std::string_view TypeName = "Level";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<time_fixture::Gravity> Names[] = {{time_fixture::Gravity::Warning, "Warning"},
                                                              {time_fixture::Gravity::Error, "Error"},
                                                              {time_fixture::Gravity::Critical, "Critical"}};
};

namespace base::wire {
namespace {

using time_fixture::Gravity;
using time_fixture::Hint;
using time_fixture::Moments;
using time_fixture::Stamp;

const Context& Relay() {
  static Context& context = []() -> Context& {
    // Relaxed escaping keeps the "+" of strings readable here; WebSafe below has the default.
    static Context built("RelayJson", {.Naming = NamingPolicy::CamelCase, .Escaping = JsonEscaping::Relaxed});
    built.Declare<Moments, DateTimeOffset, std::optional<DateTimeOffset>, DateOnly, TimeSpan,
                  std::optional<TimeSpan>, TimeOnly, float, std::optional<float>, DayOfWeek, Gravity>();
    return built;
  }();
  return context;
}

const Context& Lenient() {
  static Context context("ChatJson", {.Naming = NamingPolicy::CamelCase, .LenientTimeOfDay = true});
  return context;
}

template <class T>
std::string Written(const T& value) {
  return Relay().Serialize(value);
}

template <class T>
T Read(std::string_view json, const Context& context = Relay()) {
  return context.Deserialize<T>(json);
}

TEST(WireTimeKinds, WritesInstantsDatesDurationsAndTimesInTheirForms) {
  const DateTimeOffset mayDay(2024, 5, 1, 8, 30, 0, TimeSpan());
  EXPECT_EQ(Written(DateTimeOffset(2026, 12, 15, 19, 28, 24, TimeSpan()) + TimeSpan::FromSeconds(0.5)),
            R"("2026-12-15T19:28:24.5+00:00")");
  EXPECT_EQ(Written(mayDay), R"("2024-05-01T08:30:00+00:00")");
  EXPECT_EQ(Written((mayDay + TimeSpan::FromSeconds(0.25)).ToOffset(TimeSpan::FromHours(2))),
            R"("2024-05-01T10:30:00.25+02:00")");
  EXPECT_EQ(Written(Read<DateTimeOffset>(R"("2024-05-01T08:30:00Z")")), R"("2024-05-01T08:30:00+00:00")");
  EXPECT_EQ(Written(DateOnly(2026, 12, 15)), R"("2026-12-15")");
  EXPECT_EQ(Written(-TimeSpan::FromMinutes(5)), R"("-00:05:00")");
  EXPECT_EQ(Written(TimeSpan::FromDays(30)), R"("30.00:00:00")");
  EXPECT_EQ(Written(TimeOnly(22, 0)), R"("22:00:00")");
  EXPECT_EQ(Written(TimeOnly(9, 30, 0, 500)), R"("09:30:00.5000000")");
  EXPECT_EQ(Written(std::optional<TimeSpan>()), "null");
  EXPECT_EQ(Written(DayOfWeek::Saturday), "6");
  EXPECT_EQ(Read<TimeSpan>(R"("7")"), TimeSpan::FromDays(7));
  EXPECT_EQ(Read<TimeSpan>(R"("02:30")"), TimeSpan(2, 30, 0));
  EXPECT_EQ(Read<std::optional<TimeSpan>>("null"), std::nullopt);
  EXPECT_EQ(Read<DateOnly>(R"("2026-12-15")"), DateOnly(2026, 12, 15));
  EXPECT_EQ(Read<DayOfWeek>("0"), DayOfWeek::Sunday);
}

TEST(WireTimeKinds, RefusesTextsOutsideTheFormsAndOtherJsonKinds) {
  struct Case {
    const char* json;
    void (*read)(std::string_view);
  };
  auto instant = [](std::string_view j) { Read<DateTimeOffset>(j); };
  auto date = [](std::string_view j) { Read<DateOnly>(j); };
  auto span = [](std::string_view j) { Read<TimeSpan>(j); };
  auto time = [](std::string_view j) { Read<TimeOnly>(j); };
  auto lenient = [](std::string_view j) { Read<TimeOnly>(j, Lenient()); };
  auto day = [](std::string_view j) { Read<DayOfWeek>(j); };
  const Case cases[] = {
      {R"("2024-05-01 08:30:00Z")", instant},
      {"null", instant},
      {"0", instant},
      {R"("2026-12-15T00:00:00")", date},
      {R"("2026-2-5")", date},
      {"null", date},
      {R"(" 01:00")", span},
      {R"("24:00:00")", span},
      {R"("00:60:00")", span},
      {R"("1.24:00:00")", span},
      {R"("+01:00")", span},
      {R"("01:00:00Z")", span},
      {R"("")", span},
      {"3600", span},
      {R"("9:30")", time},
      {R"("24:00")", time},
      {R"("24:00")", lenient},
      {R"("1.02:00:00")", time},
      {R"("1.02:00:00")", lenient},
      {R"("-2:00")", lenient},
      {"null", lenient},
      {R"("Sunday")", day},
      {"2147483648", day},
      {"1.5", day},
  };
  for (const auto& c : cases) EXPECT_THROW(c.read(c.json), JsonException) << c.json;
  EXPECT_EQ(Read<TimeOnly>(R"("9:30")", Lenient()), TimeOnly(9, 30));
  EXPECT_EQ(Read<TimeOnly>(R"("2:00")", Lenient()), TimeOnly(2, 0));
  EXPECT_EQ(Read<TimeOnly>(R"("02:00")", Lenient()), TimeOnly(2, 0));
}

TEST(WireTimeKinds, InstantsWithoutAnOffsetTakeTheMachineZone) {
  ScopedTimeZone berlin("Europe/Berlin");
  EXPECT_EQ(Written(Read<DateTimeOffset>(R"("2024-05-01T10:30:00")")), R"("2024-05-01T10:30:00+02:00")");
  EXPECT_EQ(Written(Read<DateTimeOffset>(R"("2024-12-01T10:30:00")")), R"("2024-12-01T10:30:00+01:00")");
  EXPECT_EQ(Written(Read<DateTimeOffset>(R"("2024-05-01")")), R"("2024-05-01T00:00:00+02:00")");
}

TEST(WireTimeKinds, TheOffsetSignIsPlainOnlyForDateTimesOnAWireThatSaysSo) {
  ScopedTimeZone berlin("Europe/Berlin");
  static Context webSafe("WebSafe", {.Naming = NamingPolicy::CamelCase});
  static Context plainSign("PlainSign", {.Naming = NamingPolicy::CamelCase, .PlainOffsetSign = true});
  const DateTimeOffset mayDay(2024, 5, 1, 8, 30, 0, TimeSpan());
  const DateTimeOffset east = mayDay.ToOffset(TimeSpan::FromHours(2));
  const DateTime local(2025, 3, 1, 8, 15, 30, DateTimeKind::Local);
  // A text keeps its context's escaping whatever it holds, a date-time's text included.
  const std::string lookalike = "2024-05-01T08:30:00+00:00";
  struct Case {
    std::string written;
    std::string expected;
  };
  const Case cases[] = {
      {webSafe.Serialize(mayDay), R"("2024-05-01T08:30:00\u002B00:00")"},
      {plainSign.Serialize(mayDay), R"("2024-05-01T08:30:00+00:00")"},
      {webSafe.Serialize(std::optional<DateTimeOffset>(east)), R"("2024-05-01T10:30:00\u002B02:00")"},
      {plainSign.Serialize(std::optional<DateTimeOffset>(east)), R"("2024-05-01T10:30:00+02:00")"},
      {webSafe.Serialize(mayDay.ToOffset(-TimeSpan(5, 30, 0))), R"("2024-05-01T03:00:00-05:30")"},
      {webSafe.Serialize(local), R"("2025-03-01T08:15:30\u002B01:00")"},
      {plainSign.Serialize(local), R"("2025-03-01T08:15:30+01:00")"},
      {webSafe.Serialize(lookalike), R"("2024-05-01T08:30:00\u002B00:00")"},
      {plainSign.Serialize(lookalike), R"("2024-05-01T08:30:00\u002B00:00")"},
      {plainSign.Serialize(time_fixture::Stamp{mayDay, "a+b<c"}),
       R"({"at":"2024-05-01T08:30:00+00:00","by":"a\u002Bb\u003Cc"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
  for (const Context* context : {&webSafe, &plainSign})
    for (const char* json : {R"("2024-05-01T10:30:00+02:00")", R"("2024-05-01T10:30:00\u002B02:00")"})
      EXPECT_TRUE(Read<DateTimeOffset>(json, *context).EqualsExact(east)) << json;
}

TEST(WireContext, LocalFileOptionsOmitMarkedNullsEndLinesWithCrLfAndTakeHourOffsets) {
  ScopedTimeZone berlin("Europe/Berlin");
  static Context files("Files", {.WriteIndented = true, .CrLfLineEnds = true, .OffsetHoursAlone = true});
  using time_fixture::Note;
  EXPECT_EQ(files.Serialize(Note{}), "{\r\n  \"text\": null\r\n}");
  EXPECT_EQ(files.Serialize(Note{"a", MakeList<std::string>({})}),
            "{\r\n  \"text\": \"a\",\r\n  \"images\": []\r\n}");
  EXPECT_EQ(Read<Note>(R"({"text":null,"images":null})", files), Note{});

  const DateTime local = Read<DateTime>(R"("2025-03-01T08:15:30+02")", files);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.ToUniversalTime(), DateTime(2025, 3, 1, 6, 15, 30, DateTimeKind::Utc));
  EXPECT_EQ(Read<DateTime>(R"("2025-03-01T08:15+02:00")", files).ToUniversalTime(),
            DateTime(2025, 3, 1, 6, 15, 0, DateTimeKind::Utc));
  // Other contexts keep the full offset form.
  EXPECT_THROW(Read<DateTime>(R"("2025-03-01T08:15:30+02")", Lenient()), JsonException);
  EXPECT_THROW(Read<DateTime>(R"("2025-03-01T08:15:30+2")", files), JsonException);
}

TEST(WireFloat, WritesTheShortestRoundTripAndRefusesNonFiniteValues) {
  struct Case {
    float value;
    const char* expected;
  };
  const Case cases[] = {{1.1f, "1.1"}, {1.55f, "1.55"}, {1.5f, "1.5"},    {0.00001f, "1E-05"},
                        {0.1f, "0.1"}, {-0.0f, "-0"},   {3e38f, "3E+38"}, {16777216.0f, "16777216"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Written(c.value), c.expected);
    EXPECT_EQ(Read<float>(c.expected), c.value) << c.expected;
  }
  for (float bad : {NAN, INFINITY, -INFINITY}) EXPECT_THROW(Written(bad), ArgumentException);
  Moments moments;
  moments.TopP = NAN;
  EXPECT_THROW(Written(moments), ArgumentException);

  EXPECT_EQ(Read<float>("1e39"), INFINITY);
  EXPECT_EQ(Read<float>("-1e400"), -INFINITY);
  EXPECT_EQ(Read<float>("1e-50"), 0.0f);
  EXPECT_EQ(Read<float>("1e-40"), 1e-40f);
  EXPECT_EQ(Read<float>("0.1000000014901161193847656250000001"), 0.1f);
  EXPECT_EQ(Read<std::optional<float>>("null"), std::nullopt);
  EXPECT_THROW(Read<float>(R"("1.5")"), JsonException);
  EXPECT_THROW(Read<float>("null"), JsonException);
}

TEST(WireEnum, OpenEnumerationsCarryUnnamedNumbersAndStillRefuseNames) {
  EXPECT_EQ(Written(Gravity::Critical), "2");
  const Gravity seven = Read<Gravity>("7");
  EXPECT_EQ(static_cast<int>(seven), 7);
  EXPECT_EQ(Written(seven), "7");
  Moments moments = Read<Moments>(R"({"severity":-3})");
  EXPECT_EQ(Written(moments.Severity), "-3");
  EXPECT_NE(moments.ToString().find("Severity = -3,"), std::string::npos);
  moments.Severity = Gravity::Critical;
  EXPECT_NE(moments.ToString().find("Severity = Critical,"), std::string::npos);
  for (const char* refused : {R"("Error")", R"("1")", "1.0", "2147483648", "null"})
    EXPECT_THROW(Read<Gravity>(refused), JsonException) << refused;
}

TEST(WireRecord, MissingMembersReadAsTheirZeroOrWireDefaultNotTheInitialiser) {
  const Moments missing = Read<Moments>("{}");
  EXPECT_EQ(
      Written(missing),
      R"({"at":"0001-01-01T00:00:00+00:00","ended":null,"day":"0001-01-01","retry":"00:00:00",)"
      R"("latency":null,"from":"00:00:00","temperature":0,"topP":null,"weekday":0,"severity":0,)"
      R"("take":100,"startedBy":"Manual","tags":{},"last":{"at":"0001-01-01T00:00:00+00:00","by":null},)"
      R"("enabled":false})");
  // The C++ initialisers stay what code gets from T{}.
  EXPECT_EQ(Moments{}.Take, 3);
  EXPECT_EQ(Moments{}.Retry, TimeSpan::FromMinutes(5));
  EXPECT_TRUE(Moments{}.Enabled);
  EXPECT_EQ(Moments{}.Last.By, "nobody");

  // Present members keep their values, null included.
  const Moments present = Read<Moments>(R"({"take":7,"startedBy":null,"tags":null,"retry":"00:01:30"})");
  EXPECT_EQ(present.Take, 7);
  EXPECT_EQ(present.StartedBy, std::nullopt);
  EXPECT_EQ(present.Tags, nullptr);
  EXPECT_EQ(present.Retry, TimeSpan::FromSeconds(90));
  EXPECT_EQ(present.Temperature, 0.0f);
  EXPECT_THROW(Read<Moments>(R"({"retry":null})"), JsonException);
}

TEST(WireRecord, TheAfterReadHookChecksAndNormalisesWithItsOwnException) {
  const Hint none = Read<Hint>(R"({"lastFour":null})");
  EXPECT_EQ(none.LastFour, std::nullopt);
  EXPECT_EQ(none.Kind, "openai-compatible");
  EXPECT_EQ(Read<Hint>(R"({"lastFour":"\uD83D\uDE00ab","kind":"x"})").Kind, "x");
  for (const char* json : {R"({"lastFour":"abc"})", R"({"lastFour":"abcde"})", R"({"lastFour":""})"}) {
    try {
      Read<Hint>(json);
      ADD_FAILURE() << json;
    } catch (const JsonException&) {
      ADD_FAILURE() << "wrapped: " << json;
    } catch (const ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "lastFour");
      EXPECT_EQ(e.Message(), "A secret hint is exactly four characters, or none. (Parameter 'lastFour')");
    }
  }
}

TEST(WireRecord, SamplesFillEveryNewKindAndSurviveTheRoundTrip) {
  using Value = std::unique_ptr<void, void (*)(void*)>;
  for (const auto& declared : Relay().Declared()) {
    const Kind& kind = *declared.Type;
    Value original(kind.Make(), kind.Free);
    int seed = 0;
    kind.Sample(original.get(), seed);
    const std::string text = Relay().Serialize(kind, original.get());
    Value back(kind.Make(), kind.Free);
    Relay().ReadInto(Relay().Parse(text), kind, back.get());
    EXPECT_TRUE(kind.Equivalent(original.get(), back.get())) << declared.Name << ": " << text;
    EXPECT_EQ(Relay().Serialize(kind, back.get()), text);
  }
  Moments sample;
  int seed = 0;
  ValueKind<Moments>::Sample(sample, seed);
  EXPECT_NE(Written(sample.At).find(".25+05:30"), std::string::npos);
  EXPECT_NE(Written(sample.Retry).find('.'), std::string::npos);
  EXPECT_NE(sample.Temperature, 0.0f);
}

}  // namespace
}  // namespace base::wire
