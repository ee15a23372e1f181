/*
 * Checks the path of a log call: arguments become text, are bound by position to the placeholders
 * of a message template, and travel in a record to the providers added to a factory. Two test
 * providers end that path, one keeping records for inspection and one throwing on each write.
 * Along the way, disabled levels must cost no rendering, a failing provider must not keep records
 * from another, and an existing logger must follow later changes of level and providers. The
 * standard error provider is checked through its formatting function.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "base/logging/ILogger.h"
#include "base/logging/ILoggerProvider.h"
#include "base/logging/LogRecord.h"
#include "base/logging/LoggerFactory.h"
#include "base/logging/MessageTemplate.h"
#include "base/logging/StandardErrorLoggerProvider.h"

namespace base {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Keeps the records in memory for the test to inspect. Write can run on several threads at once,
// so both methods take the mutex, and Records hands out a copy that later writes cannot change.
class CapturingProvider : public ILoggerProvider {
 public:
  void Write(const LogRecord& record) override {
    std::lock_guard lock(mutex_);
    records_.push_back(record);
  }
  std::vector<LogRecord> Records() {
    std::lock_guard lock(mutex_);
    return records_;
  }

 private:
  std::mutex mutex_;
  std::vector<LogRecord> records_;
};

class ThrowingProvider : public ILoggerProvider {
 public:
  void Write(const LogRecord&) override { throw std::runtime_error("sink is down"); }
};

TEST(MessageTemplate, RendersAndBindsByPosition) {
  using Properties = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    std::string text;
    std::vector<std::string> values;
    std::string message;
    Properties properties;  // without the trailing {OriginalFormat}
  };
  // Names play no part in binding: two {A} placeholders take "1" and "2" in turn. A placeholder
  // without a value stays as text and yields no property, and a surplus value is dropped. A
  // positive width pads on the left, a negative one on the right, and longer text is not cut. The
  // property keeps the unpadded value. A format such as N0 changes nothing, because the values are
  // already text: "1234" gets no comma.
  const Case cases[] = {
      {"{Module} did not load", {"maps"}, "maps did not load", {{"Module", "maps"}}},
      {"{{literal}} {A}", {"x"}, "{literal} x", {{"A", "x"}}},
      {"}} and {{", {}, "} and {", {}},
      {"[{A,5}]", {"ab"}, "[   ab]", {{"A", "ab"}}},
      {"[{A,-5}]", {"ab"}, "[ab   ]", {{"A", "ab"}}},
      {"[{A, 2 }]", {"long"}, "[long]", {{"A", "long"}}},
      // Widths count UTF-16 code units, not bytes.
      {"[{A,3}]", {"\xC3\xA9"}, "[  \xC3\xA9]", {{"A", "\xC3\xA9"}}},
      {"[{A,3}]", {"\xF0\x9F\x98\x80"}, "[ \xF0\x9F\x98\x80]", {{"A", "\xF0\x9F\x98\x80"}}},
      {"{Total:N0} items", {"1234"}, "1234 items", {{"Total", "1234"}}},
      {"{Width,6:F1}|", {"2.5"}, "   2.5|", {{"Width", "2.5"}}},
      {"{A} and {B}", {"x"}, "x and {B}", {{"A", "x"}}},
      {"{A}", {"x", "y"}, "x", {{"A", "x"}}},
      {"{A} {A}", {"1", "2"}, "1 2", {{"A", "1"}, {"A", "2"}}},
      // Malformed placeholders stay as text and take no argument.
      {"unclosed {A", {"x"}, "unclosed {A", {}},
      {"a}b {A}", {"x"}, "a}b x", {{"A", "x"}}},
      {"{} {A}", {"x"}, "{} x", {{"A", "x"}}},
      {"{a{B}", {"x"}, "{ax", {{"B", "x"}}},
      {"{A,wide} {B}", {"x"}, "{A,wide} x", {{"B", "x"}}},
      {"{A,+3} {A,100000}", {}, "{A,+3} {A,100000}", {}},
      {"", {"x"}, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    MessageTemplate parsed(c.text);
    EXPECT_EQ(parsed.Render(c.values), c.message);
    auto expected = c.properties;
    // The template text itself comes last as a property, even when no placeholder was bound.
    expected.emplace_back("{OriginalFormat}", c.text);
    EXPECT_EQ(parsed.Properties(c.values), expected);
  }
}

// The values differ from the positions, so logging Dark as "3" shows that the underlying number is
// used.
enum class Shade { Light = 1, Dark = 3 };

struct Version {
  std::string ToString() const { return "1.2"; }
};

TEST(LogValue, RendersArgumentsPlainly) {
  // A null that still has a character pointer type; it must give the same text as a bare nullptr
  // and must not be read as a string.
  const char* noText = nullptr;
  // Floating-point values use the shortest digits that read back as the same number in their own
  // type, so 0.1f gives "0.1" and not the digits of its widened double. An int8_t is shown as a
  // number although it is a character type underneath, while a plain char is shown as a character.
  const std::pair<std::string, std::string> cases[] = {
      {ToLogText(true), "True"},
      {ToLogText(false), "False"},
      {ToLogText(42), "42"},
      {ToLogText(std::int8_t{-1}), "-1"},
      {ToLogText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {ToLogText(std::numeric_limits<long long>::min()), "-9223372036854775808"},
      {ToLogText(0.1), "0.1"},
      {ToLogText(1.0 / 3), "0.3333333333333333"},
      {ToLogText(-2.0), "-2"},
      {ToLogText(1e21), "1e+21"},
      {ToLogText(0.1f), "0.1"},
      {ToLogText(std::nan("")), "NaN"},
      {ToLogText(-std::numeric_limits<double>::infinity()), "-Infinity"},
      {ToLogText('c'), "c"},
      {ToLogText("literal"), "literal"},
      {ToLogText(std::string("owned")), "owned"},
      {ToLogText(std::string_view("view")), "view"},
      {ToLogText(noText), "(null)"},
      {ToLogText(nullptr), "(null)"},
      {ToLogText(std::optional<int>()), "(null)"},
      {ToLogText(std::optional<int>(5)), "5"},
      {ToLogText(Shade::Dark), "3"},
      {ToLogText(Version()), "1.2"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Logger, ProvidersReceiveTheStructuredRecord) {
  LoggerFactory factory(LogLevel::Trace);
  auto capture = std::make_shared<CapturingProvider>();
  factory.AddProvider(capture);
  auto logger = factory.CreateLogger("Host.Modules");
  auto failure = std::make_exception_ptr(IOException("Disk full."));

  // The two clock readings bracket the calls, so the timestamp can be checked without knowing its
  // exact value.
  auto before = std::chrono::system_clock::now();
  logger->LogError(failure, "{Module} failed after {Attempts} tries", "maps", 3);
  // The nullptr fills the exception parameter and is not a template argument, so true is the value
  // that binds to {Ok}.
  logger->Log(LogLevel::Warning, 42, "Slow {Ok}", nullptr, true);
  logger->LogInformation("No placeholders");
  auto after = std::chrono::system_clock::now();

  auto records = capture->Records();
  // Stops the test on a wrong count, because the lines below index into the vector.
  ASSERT_EQ(records.size(), 3u);
  const auto& error = records[0];
  EXPECT_GE(error.Timestamp, before);
  EXPECT_LE(error.Timestamp, after);
  EXPECT_EQ(error.Category, "Host.Modules");
  EXPECT_EQ(error.Level, LogLevel::Error);
  EXPECT_EQ(error.EventId, 0);
  EXPECT_EQ(error.Template, "{Module} failed after {Attempts} tries");
  EXPECT_EQ(error.Message, "maps failed after 3 tries");
  EXPECT_THAT(error.Properties,
              ElementsAre(Pair("Module", "maps"), Pair("Attempts", "3"),
                          Pair("{OriginalFormat}", "{Module} failed after {Attempts} tries")));
  // Exception pointers are equal when they refer to the same exception object, so the logger has
  // to pass the pointer on as it is.
  EXPECT_EQ(error.Exception, failure);

  EXPECT_EQ(records[1].EventId, 42);
  EXPECT_EQ(records[1].Level, LogLevel::Warning);
  EXPECT_EQ(records[1].Message, "Slow True");
  EXPECT_EQ(records[1].Exception, nullptr);
  EXPECT_EQ(records[2].Message, "No placeholders");
}

// Counts through a pointer, so the count stays right even if the logger copies the argument before
// rendering it.
struct CountsRendering {
  int* renders;
  std::string ToString() const {
    ++*renders;
    return "rendered";
  }
};

TEST(Logger, MinimumLevelFiltersBeforeRendering) {
  LoggerFactory factory(LogLevel::Warning);
  auto capture = std::make_shared<CapturingProvider>();
  factory.AddProvider(capture);
  auto logger = factory.CreateLogger("Filter");

  // None is not a level that can be logged at, and neither are values outside the enum such as 9
  // and -1. With the minimum at Warning, just Warning, Error and Critical are enabled.
  const LogLevel levels[] = {LogLevel::Trace,   LogLevel::Debug,          LogLevel::Information,
                             LogLevel::Warning, LogLevel::Error,          LogLevel::Critical,
                             LogLevel::None,    static_cast<LogLevel>(9), static_cast<LogLevel>(-1)};
  std::vector<bool> enabled;
  for (auto level : levels) enabled.push_back(logger->IsEnabled(level));
  EXPECT_THAT(enabled, ElementsAre(false, false, false, true, true, true, false, false, false));

  int renders = 0;
  // Turning the argument into text would raise the counter, so a count of zero shows that the
  // level is tested before any rendering.
  logger->LogInformation("{Value}", CountsRendering{&renders});
  logger->Log(LogLevel::None, "{Value}", nullptr, CountsRendering{&renders});
  EXPECT_EQ(renders, 0);
  EXPECT_TRUE(capture->Records().empty());

  // An existing logger follows a later change of the level.
  factory.SetMinimumLevel(LogLevel::Trace);
  logger->LogTrace("{Value}", CountsRendering{&renders});
  EXPECT_EQ(renders, 1);
  ASSERT_EQ(capture->Records().size(), 1u);
  EXPECT_EQ(capture->Records()[0].Message, "rendered");
}

TEST(Logger, AThrowingSinkDoesNotStopTheOthers) {
  LoggerFactory factory;
  auto logger = factory.CreateLogger("Sinks");
  // Logging without providers is allowed and the record is not kept for later: the capturing
  // provider ends up with two records, not three.
  logger->LogWarning("Before any provider");

  auto capture = std::make_shared<CapturingProvider>();
  // The failing provider goes in first, so with delivery in the order of adding, its exception
  // would cut off the capturing one. Two calls follow to show that the logger still works after a
  // failure.
  factory.AddProvider(std::make_shared<ThrowingProvider>());
  factory.AddProvider(capture);
  EXPECT_NO_THROW(logger->LogWarning("{Count} left", 2));
  EXPECT_NO_THROW(logger->LogCritical("{Count} left", 1));

  auto records = capture->Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Message, "2 left");
  EXPECT_EQ(records[1].Message, "1 left");
}

TEST(Logger, ProvidersMayBeAddedWhileOthersLog) {
  LoggerFactory factory;
  auto capture = std::make_shared<CapturingProvider>();
  factory.AddProvider(capture);
  auto logger = factory.CreateLogger("Threads");

  constexpr int kThreads = 4;
  constexpr int kPerThread = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it. The other captures are
    // references, which stay valid because the threads are joined before the test ends.
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) logger->LogInformation("{Thread} {Index}", t, i);
    });
  }
  // Changes the provider list while the threads may be logging. How many records these late
  // providers receive depends on timing, so they are not checked.
  for (int i = 0; i < 20; ++i) factory.AddProvider(std::make_shared<CapturingProvider>());
  for (auto& thread : threads) thread.join();
  // This provider was there before the first thread started, so it must have all 4 × 200 = 800
  // records, none lost or doubled.
  EXPECT_EQ(capture->Records().size(), static_cast<std::size_t>(kThreads * kPerThread));
}

TEST(StandardErrorLoggerProvider, FormatsOneLinePerRecordAndTheException) {
  struct Case {
    LogLevel level;
    int eventId;
    std::exception_ptr exception;
    std::string expected;
  };
  // A line holds a four-letter level tag, the category, the event id in brackets and the message.
  // The id is printed even when it is 0 or negative. An exception adds its own text on a second
  // line, which also ends with a line break.
  const Case cases[] = {
      {LogLevel::Trace, 0, nullptr, "trce: App.Shell[0] Loaded maps\n"},
      {LogLevel::Debug, 0, nullptr, "dbug: App.Shell[0] Loaded maps\n"},
      {LogLevel::Information, 7, nullptr, "info: App.Shell[7] Loaded maps\n"},
      {LogLevel::Warning, 0, nullptr, "warn: App.Shell[0] Loaded maps\n"},
      {LogLevel::Error, 0, std::make_exception_ptr(IOException("Disk full.")),
       "fail: App.Shell[0] Loaded maps\nDisk full.\n"},
      {LogLevel::Critical, -1, nullptr, "crit: App.Shell[-1] Loaded maps\n"},
  };
  for (const auto& c : cases) {
    LogRecord record;
    record.Category = "App.Shell";
    record.Level = c.level;
    record.EventId = c.eventId;
    record.Message = "Loaded maps";
    record.Exception = c.exception;
    EXPECT_EQ(StandardErrorLoggerProvider::Format(record), c.expected);
  }
}

}  // namespace
}  // namespace base
