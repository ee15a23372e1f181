/*
 * Checks both directions between the host's settings store and the install's retention. LoadAsync
 * writes the install's answer to the store as whole days, and an edit in the store is sent back as
 * a time span. The binding listens to the store, so Edit alone starts a save. Saves run as tracked
 * work in pending_, which Sent waits for before it reads the recorded calls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "host/settings/SettingsSchema.h"
#include "host/settings/SettingsStore.h"
#include "modules/monitor/contracts/MonitorSettingsCommandsRelayClient.h"
#include "modules/monitor/screens/MonitorSettingsBinding.h"
#include "modules/monitor/screens/MonitorSettingsContributor.h"
#include "modules/monitor/services/SettingsThroughUseCases.h"
#include "modules/monitor/support/ScriptedMonitor.h"
#include "support/editions/AdminEdition.h"

namespace modules::monitor {
namespace {

using namespace monitor_screens_test;
constexpr const char* Key = MonitorSettingsContributor::RetentionKey;

// The binding over the retention port of a scripted install; the store's schema has the module's
// one setting.
class MonitorSettingsBindingTest : public ::testing::Test {
 protected:
  MonitorSettingsBindingTest() {
    auto schema = std::make_shared<host::SettingsSchema>();
    MonitorSettingsContributor().Contribute(*schema);
    store_ = std::make_shared<host::SettingsStore>(schema);
    retention_ = std::make_shared<SettingsThroughUseCases>(
        std::make_shared<MonitorSettingsCommandsRelayClient>(test_support::AdminEdition::RelayTo(install_)));
    binding_ = std::make_shared<MonitorSettingsBinding>(store_, retention_, pending_);
  }

  // The json goes in as it stands, so a string answer must bring its own quotes: null gives
  // {"value":null}, and a span is passed as "14.00:00:00" with the quotes included. Saves are
  // scripted to succeed.
  void AnswerRetention(const std::string& json) {
    install_.Script(
        {{"monitor", "IMonitorSettingsCommands", "GetRetentionAsync", {200, R"({"value":)" + json + "}"}},
         {"monitor", "IMonitorSettingsCommands", "SetRetentionAsync", {200, R"({"value":null})"}}});
  }
  // The retentions sent so far, as the wire writes them.
  std::vector<std::string> Sent() {
    // A save may still be on its way when Edit returns, so reading the calls before the work is
    // idle could miss it.
    pending_->WhenIdleAsync().Wait();
    std::vector<std::string> sent;
    for (const auto& call : CallsOf(install_, "SetRetentionAsync"))
      sent.emplace_back(call.Find("args")->Find("retention")->GetString());
    return sent;
  }
  void Edit(std::int32_t days) { store_->Set(Key, host::SettingValue(days), host::SettingScope::User); }

  test_support::ScriptedInstall install_;
  std::shared_ptr<host::SettingsStore> store_;
  std::shared_ptr<IFaultRetention> retention_;
  std::shared_ptr<application::PendingWork> pending_ = std::make_shared<application::PendingWork>();
  std::shared_ptr<MonitorSettingsBinding> binding_;
};

TEST_F(MonitorSettingsBindingTest, LoadRoundsTheInstallsRetentionToWholeDays) {
  struct Case {
    const char* answer;
    std::int32_t days;
  };
  // Half days go to the even neighbour: 7.5 becomes 8 and 6.5 becomes 6. No retention gives the
  // default of 30. The longest span has under three hours beyond its whole days, so it rounds
  // down, and the count still fits 32 bits.
  for (const Case& c : {Case{"null", 30}, Case{R"("7.12:00:00")", 8}, Case{R"("6.12:00:00")", 6},
                        Case{R"("14.00:00:00")", 14}, Case{R"("10675199.02:48:05.4775807")", 10675199}}) {
    AnswerRetention(c.answer);
    binding_->LoadAsync({}).Wait();
    EXPECT_EQ(store_->GetInt(Key), c.days) << c.answer;
    EXPECT_EQ(store_->SourceOf(Key), "User") << c.answer;
    EXPECT_TRUE(binding_->Loaded());
    EXPECT_EQ(binding_->LastKnown(), c.days);
  }
  EXPECT_TRUE(Sent().empty()) << "a load never writes back";
}

TEST_F(MonitorSettingsBindingTest, EditsSendOnlyNewPositiveDayCounts) {
  AnswerRetention("null");
  Edit(12);
  EXPECT_TRUE(Sent().empty()) << "before the first load";
  binding_->LoadAsync({}).Wait();
  // 0 and -3 are not positive, and 30 is what the load has just brought, so none of the three is
  // sent.
  for (std::int32_t days : {0, -3, 30}) Edit(days);
  EXPECT_TRUE(Sent().empty());
  Edit(14);
  EXPECT_EQ(Sent(), std::vector<std::string>{"14.00:00:00"});
  // After the save 14 is the known value, so setting it again sends nothing and the count stays at
  // 1.
  Edit(14);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(MonitorSettingsBindingTest, AFailedSaveIsNotSentAgainUntilTheValueChanges) {
  AnswerRetention("null");
  binding_->LoadAsync({}).Wait();
  install_.Script(
      {{"monitor", "IMonitorSettingsCommands", "SetRetentionAsync", FaultReply("refused", "No.")}});
  Edit(9);
  // The failed save surfaces in this wait. The calls to Sent below wait again and are not stopped
  // by it.
  EXPECT_THROW(pending_->WhenIdleAsync().GetResult(), std::exception);
  Edit(9);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9.00:00:00"});
  EXPECT_EQ(store_->GetInt(Key), 9) << "the store keeps the user's value";
  Edit(10);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9.00:00:00", "10.00:00:00"}));
}

TEST_F(MonitorSettingsBindingTest, RefusesMissingParts) {
  // Each line leaves out one part and passes the fixture's other two, so the exception is due to
  // that part alone.
  EXPECT_THROW(MonitorSettingsBinding(nullptr, retention_, pending_), base::ArgumentNullException);
  EXPECT_THROW(MonitorSettingsBinding(store_, nullptr, pending_), base::ArgumentNullException);
  EXPECT_THROW(MonitorSettingsBinding(store_, retention_, nullptr), base::ArgumentNullException);
  // Destroyed bindings stop listening to the store.
  binding_.reset();
  AnswerRetention("null");
  Edit(3);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace modules::monitor
