/*
 * Drives the application object through failures and disposal, with a fake host, forms watcher and
 * log provider recording the effects. A recorded load failure goes to the log and to the failure
 * list, and then to the footer tooltip: at once without a dispatcher, on the next drain with one.
 * A notice needs a connected environment as well. Disposal ends the watcher and releases the
 * services, after which failures are still listed but no longer logged.
 */
#include "host/composition/HaulvaneApp.h"

#include <gtest/gtest.h>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/logging/ILoggerProvider.h"
#include "base/logging/LogRecord.h"
#include "base/logging/LoggerFactory.h"
#include "host/composition/CompositionFakes.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace host {
namespace {

using host_tests::FakeForms;
using host_tests::FakeHost;

// Keeps log records in memory. Writes take the lock because one test records failures from four
// threads.
class CapturingProvider : public base::ILoggerProvider {
 public:
  void Write(const base::LogRecord& record) override {
    std::lock_guard lock(mutex);
    records.push_back(record);
  }
  std::mutex mutex;
  std::vector<base::LogRecord> records;
};

// Reports its own destruction through the flag, which must therefore outlive it.
struct Disposable {
  explicit Disposable(bool* released) : released_(released) {}
  ~Disposable() { *released_ = true; }
  bool* released_;
};

class HaulvaneAppTest : public ::testing::Test {
 protected:
  // Builds an application over the fixture's fakes. Leaving out the dispatcher makes tooltip
  // changes immediate.
  std::shared_ptr<HaulvaneApp> Make(std::shared_ptr<tirsane::FrameDispatcher> dispatcher = nullptr) {
    base::ServiceCollection services;
    auto loggers = std::make_shared<base::LoggerFactory>();
    loggers->AddProvider(logs_);
    services.AddSingleton<base::ILoggerFactory>(loggers);
    services.AddSingleton<Disposable>(
        [this](base::ServiceProvider&) { return std::make_shared<Disposable>(&released_); });
    auto provider = services.BuildServiceProvider();
    // Resolved once so that the provider really creates the object; otherwise there would be
    // nothing for disposal to release. The returned pointer is dropped here, leaving the provider
    // as owner.
    provider->GetRequiredService<Disposable>();
    return std::make_shared<HaulvaneApp>(nullptr, std::move(dispatcher), nullptr, host_, "/profile", nullptr,
                                         forms_, provider);
  }

  static std::exception_ptr Failure(const std::string& message) {
    return std::make_exception_ptr(base::InvalidOperationException(message));
  }

  std::shared_ptr<FakeHost> host_ = std::make_shared<FakeHost>();
  std::shared_ptr<FakeForms> forms_ = std::make_shared<FakeForms>();
  std::shared_ptr<CapturingProvider> logs_ = std::make_shared<CapturingProvider>();
  bool released_ = false;
};

TEST_F(HaulvaneAppTest, FooterTooltipListsOfflineReasonAndFailuresFirstLinesOnly) {
  auto app = Make();
  // Until the composition hands it one, an application's manifest is empty and of the user edition.
  EXPECT_EQ(app->Manifest(), HaulvaneAppManifest{});
  EXPECT_EQ(app->Manifest().Edition, HaulvaneEdition::User);
  app->RefreshFooterTooltip();
  // An empty text, not an unset one: the refresh did reach the host.
  EXPECT_EQ(host_->tooltip, "");

  app->SetOfflineReason("this is an isolated profile (--data-dir without --allow-remote)");
  app->RecordLoadFailure("chat", Failure("no model server\nsecond line\r\nthird"));
  app->RecordLoadFailure("monitor", Failure("unreachable"));
  // The offline reason comes first and gains a full stop, then the failures follow in recorded
  // order. Each is cut at its first line break, so "second line" and "third" are gone.
  EXPECT_EQ(host_->tooltip,
            "Offline: this is an isolated profile (--data-dir without --allow-remote).\r\n"
            "chat did not load: no model server\r\n"
            "monitor did not load: unreachable");
  auto failures = app->LoadFailures();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].first, "chat");
  EXPECT_EQ(failures[1].first, "monitor");
  // Not connected: the notice bar stays closed.
  EXPECT_EQ(host_->notice, std::nullopt);
}

TEST_F(HaulvaneAppTest, AFailureIsLoggedAndShownOnTheNextFrame) {
  auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  auto app = Make(dispatcher);
  // The environment and the install are both set before the failure, because the notice is worded
  // from them.
  app->SetConnectedEnvironment("dev2");
  app->SetInstall("acme.example");
  auto failure = std::make_exception_ptr(
      application::RelayException({"unreachable", "no answer", std::nullopt, std::nullopt}));
  app->RecordLoadFailure("datafactory", failure);

  ASSERT_EQ(logs_->records.size(), 1u);
  const auto& record = logs_->records[0];
  EXPECT_EQ(record.Category, "Quarnix.Load");
  EXPECT_EQ(record.Level, base::LogLevel::Error);
  EXPECT_EQ(record.Message, "datafactory did not load");
  // The very same exception pointer, not a new exception with the same text.
  EXPECT_EQ(record.Exception, failure);

  // The log is written straight away, but the host hears nothing until the dispatcher drains.
  EXPECT_EQ(host_->tooltip, std::nullopt);
  dispatcher->Drain({});
  // For a relay failure the code goes before its message.
  EXPECT_EQ(host_->tooltip, "datafactory did not load: unreachable: no answer");
  ASSERT_TRUE(host_->notice);
  EXPECT_EQ(host_->notice->Title, "Can't reach acme.example");
}

TEST_F(HaulvaneAppTest, DisposeRaisesClosingStopsTheWatcherAndReleasesServicesOnce) {
  auto app = Make();
  // The token is taken before disposal, as a holder would have it, and must see the cancellation.
  auto closing = app->Closing();
  app->Dispose();
  EXPECT_TRUE(closing.IsCancellationRequested());
  EXPECT_EQ(forms_->disposals, 1);
  EXPECT_TRUE(released_);
  EXPECT_THROW(app->Services()->GetService<base::ILoggerFactory>(), base::ObjectDisposedException);
  // A second disposal must do nothing, so the watcher's count stays at 1.
  app->Dispose();
  EXPECT_EQ(forms_->disposals, 1);

  // A late failure is still recorded, without the released logger.
  app->RecordLoadFailure("chat", Failure("late"));
  EXPECT_EQ(app->LoadFailures().size(), 1u);
  EXPECT_TRUE(logs_->records.empty());
}

TEST_F(HaulvaneAppTest, RecordingIsSafeFromManyThreads) {
  auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  auto app = Make(dispatcher);
  std::vector<std::thread> threads;
  // The index is captured by value because the loop goes on changing it while the threads run.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) app->RecordLoadFailure("m" + std::to_string(t), Failure("x"));
    });
  for (auto& thread : threads) thread.join();
  // Four threads record 50 failures each under only four keys, so repeats of a key must be kept,
  // not merged.
  EXPECT_EQ(app->LoadFailures().size(), 200u);
  // Drained after the joins, on this thread, so the fake host needs no lock.
  dispatcher->Drain({});
  // 200 lines joined by line breaks hold 199 of them, with none at the end.
  EXPECT_EQ(std::count(host_->tooltip->begin(), host_->tooltip->end(), '\n'), 199);
}

}  // namespace
}  // namespace host
