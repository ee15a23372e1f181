/*
 * Runs the connection probe against in-memory model servers and checks the one-line verdict it
 * hands back, then checks the diagnostics text and the results of a dictation. Each probe test
 * builds a FakeFactory in one mode and passes it through ClientModelProbe into the service. The
 * factory records the address and key it was asked for, and its clients report their destruction
 * to a counter the factory owns. The dictation tests pair a recorder double with a fixed
 * transcript, so the outcome depends on that text alone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "base/Exceptions.h"
#include "modules/chat/DictationDoubles.h"
#include "modules/chat/services/ClientModelProbe.h"
#include "modules/chat/services/ConnectionProbeService.h"
#include "modules/chat/services/DiagnosticsReport.h"
#include "modules/chat/services/DictationService.h"

namespace modules::chat {
namespace {

using namespace std::chrono_literals;

// A model server double: answers its models, never answers, or fails; remembers the address asked.
class FakeClient final : public IModelClient {
 public:
  enum class Mode { Answer, Hang, Fail };
  // Holds a reference to the factory's counter, so the factory has to outlive every client it
  // makes.
  FakeClient(Mode mode, std::atomic<int>& released) : mode_(mode), released_(released) {}
  ~FakeClient() override { ++released_; }
  base::AsyncGenerator<ChatDelta> StreamAsync(ChatRequest, base::CancellationToken) override { co_return; }
  base::Task<ModelNames> ListModelsAsync(base::CancellationToken cancellation) override {
    // The body is a coroutine, so this exception goes into its promise rather than straight out of
    // the call.
    if (mode_ == Mode::Fail) throw base::IOException("Connection refused");
    if (mode_ == Mode::Hang) {
      // A delay of -1 ms has no end of its own; cancelling the token is what finishes it. Without
      // passing the token on, the time limit and cancellation tests would hang.
      base::Task<> never = base::Task<>::Delay(-1ms, cancellation);
      co_await std::move(never);
    }
    co_return ModelNames{"a", "b", "c"};
  }

 private:
  Mode mode_;
  std::atomic<int>& released_;
};

class FakeFactory final : public IModelClientFactory {
 public:
  explicit FakeFactory(FakeClient::Mode mode) : mode_(mode) {}
  std::shared_ptr<IModelClient> Create(const ProviderAccount& account,
                                       const std::optional<std::string>& key) override {
    // Address and Key take the same mutex, so a test may read the recorded values even if a probe
    // creates its client on another thread.
    std::lock_guard lock(mutex_);
    address_ = TextOf(account.BaseUrl);
    key_ = key;
    return std::make_shared<FakeClient>(mode_, released_);
  }
  std::string Address() {
    std::lock_guard lock(mutex_);
    return address_;
  }
  std::optional<std::string> Key() {
    std::lock_guard lock(mutex_);
    return key_;
  }
  // Counts destroyed clients, which lets a test see that a probe has let go of its client by the
  // time its result is there.
  std::atomic<int> released_{0};

 private:
  FakeClient::Mode mode_;
  std::mutex mutex_;
  std::string address_;
  std::optional<std::string> key_;
};

ProviderAccount ProbeAccount(std::string url) {
  return ProviderAccount{std::string("a1"),
                         std::string("A"),
                         std::move(url),
                         ProviderCapabilities{},
                         true,
                         std::string("openai-compatible")};
}

// Reads 0 ns at the start and 42.7 ms after.
ConnectionProbeService::Stopwatch FixedStopwatch() {
  // The count sits behind a shared_ptr so that copies of the returned function share it. The first
  // reading is 0 ns and later ones are 42.7 ms, so one start and one stop measure 42.7 ms.
  auto calls = std::make_shared<int>(0);
  return [calls] { return (*calls)++ == 0 ? 0ns : std::chrono::nanoseconds(42'700'000); };
}

TEST(ConnectionProbeService, AnAnsweringServerIsReachableAtTheTrimmedAddress) {
  auto factory = std::make_shared<FakeFactory>(FakeClient::Mode::Answer);
  ConnectionProbeService service(std::make_shared<ClientModelProbe>(factory), nullptr, FixedStopwatch());
  const ConnectionProbeResult result =
      service.TestAsync(ProbeAccount("  http://127.0.0.1:1234/v1 \t"), "sk").Result();
  EXPECT_TRUE(result.Reachable);
  EXPECT_EQ(result.Models, (ModelNames{"a", "b", "c"}));
  // The measured 42.7 ms is cut to 42, not rounded to 43, and the model count comes from the three
  // names the fake lists.
  EXPECT_EQ(result.Line, "\u25CF reachable \u00B7 42 ms \u00B7 3 models \u00B7 capabilities probed below");
  EXPECT_EQ(factory->Address(), "http://127.0.0.1:1234/v1");
  EXPECT_EQ(factory->Key(), "sk");
  EXPECT_EQ(factory->released_, 1);
  // An empty typed key falls back to the key store, which keeps nothing.
  service.TestAsync(ProbeAccount("http://x"), "").Result();
  // The first probe left "sk" in the factory, so an absent key here also proves that a second
  // client was created.
  EXPECT_EQ(factory->Key(), std::nullopt);
}

TEST(ConnectionProbeService, FailuresAndTheLimitBecomeTheUnreachableLine) {
  auto failing = std::make_shared<FakeFactory>(FakeClient::Mode::Fail);
  ConnectionProbeService refused(std::make_shared<ClientModelProbe>(failing));
  const ConnectionProbeResult result = refused.TestAsync(ProbeAccount("http://x"), std::nullopt).Result();
  EXPECT_FALSE(result.Reachable);
  // The text after the dot is the message of the exception thrown by the fake, passed on
  // unchanged.
  EXPECT_EQ(result.Line, "\u00D7 unreachable \u00B7 Connection refused");
  EXPECT_EQ(failing->released_, 1);

  auto hanging = std::make_shared<FakeFactory>(FakeClient::Mode::Hang);
  // The fake does not answer by itself, so the 50 ms limit is what ends this probe. The empty
  // stopwatch leaves the timing to the service.
  ConnectionProbeService slow(std::make_shared<ClientModelProbe>(hanging), nullptr, {}, 50ms);
  const ConnectionProbeResult late = slow.TestAsync(ProbeAccount("http://x"), std::nullopt).Result();
  EXPECT_FALSE(late.Reachable);
  EXPECT_TRUE(late.Models.empty());
  // rfind with position 0 is a prefix test. The size check below adds that some reason follows the
  // prefix, without fixing its wording.
  EXPECT_EQ(late.Line.rfind("\u00D7 unreachable \u00B7 ", 0), 0u);
  EXPECT_GT(late.Line.size(), std::string("\u00D7 unreachable \u00B7 ").size());

  // Without a model client nothing is reachable, whatever the address.
  ConnectionProbeService none(std::make_shared<ClientModelProbe>());
  const ConnectionProbeResult nothing =
      none.TestAsync(ProbeAccount("http://wrong.invalid"), std::nullopt).Result();
  EXPECT_EQ(nothing, (ConnectionProbeResult{
                         false, {}, "\u00D7 unreachable \u00B7 This build has no model client configured."}));
}

TEST(ConnectionProbeService, TheCallersCancellationEndsTheTestAsCancelled) {
  auto hanging = std::make_shared<FakeFactory>(FakeClient::Mode::Hang);
  ConnectionProbeService service(std::make_shared<ClientModelProbe>(hanging));
  base::CancellationTokenSource cancel;
  // The task is kept in a variable so the token can be cancelled after the probe was started and
  // the task's final state can be read.
  base::Task<ConnectionProbeResult> test =
      service.TestAsync(ProbeAccount("http://x"), std::nullopt, cancel.Token());
  cancel.Cancel();
  // Cancellation by the caller comes out as an exception, whereas running into the time limit
  // gives an ordinary unreachable result.
  EXPECT_THROW(test.Result(), base::OperationCanceledException);
  EXPECT_TRUE(test.IsCanceled());
}

TEST(DiagnosticsReport, FiveLines) {
  // The three counts are sessions, agents and projects, in that order. A zero count is still
  // printed, and the last line has no newline after it.
  const std::string text =
      DiagnosticsReport::Compose("Version 1.2", "local only", 12, 3, 0, "/home/u/.tirsane",
                                 base::DateTime(2026, 3, 3, 9, 5, 7, base::DateTimeKind::Utc));
  EXPECT_EQ(text,
            "Tirsane Chat diagnostics \u2014 2026-03-03 09:05:07Z\nVersion 1.2\nStorage: local only\n"
            "Sessions: 12 \u00B7 Agents: 3 \u00B7 Projects: 0\nData folder: /home/u/.tirsane");
}

using test::FixedTranscriber;
using test::HeardRecorder;

TEST(DictationService, OutcomesOfADictation) {
  DictationService none;
  // Ending without a Begin is no error: it yields TooShort with empty text.
  EXPECT_EQ(none.EndAsync().Result(), (DictationResult{DictationOutcome::TooShort, ""}));
  // A try block is used so the message can be compared as well as the type; FAIL leaves the test
  // if Begin returns normally.
  try {
    none.Begin();
    FAIL() << "a build without a recorder started one";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "This build has no audio recorder configured.");
  }
  // A Begin that threw must not leave the service marked as recording.
  EXPECT_FALSE(none.IsRecording());

  // The transcript is whitespace throughout, so nothing remains after trimming and the outcome is
  // NothingHeard rather than an empty Text.
  DictationService blank(std::make_shared<HeardRecorder>(), std::make_shared<FixedTranscriber>(" \n\t "));
  blank.Begin();
  EXPECT_TRUE(blank.IsRecording());
  EXPECT_EQ(blank.EndAsync().Result().Outcome, DictationOutcome::NothingHeard);
  EXPECT_FALSE(blank.IsRecording());

  DictationService heard(std::make_shared<HeardRecorder>(),
                         std::make_shared<FixedTranscriber>("  hello there "));
  heard.Begin();
  EXPECT_EQ(heard.EndAsync().Result(), (DictationResult{DictationOutcome::Text, "hello there"}));
}

}  // namespace
}  // namespace modules::chat
