#include "support/editions/AdminEdition.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "base/SynchronizationContext.h"
#include "base/Task.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace editions_tests {
namespace {

using test_support::AdminEdition;

class AdminEditionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder_.Path() / "profile"),
                                 nullptr);
    // The modules' loads over no install, and what they say of it.
    AdminEdition::WaitIdle(*app_);
  }
  void TearDown() override {
    if (app_) app_->Dispose();
  }

  host_tests::TestHome home_;
  host_tests::TestFolder folder_;
  std::shared_ptr<host::HaulvaneApp> app_;
};

// A wait asked for on a thread whose context nobody drains (a dispatcher of a fixture's own, as module
// fixtures install) still ends: it comes back to the application's frame, which the settle drains.
TEST_F(AdminEditionTest, AWaitAskedUnderAContextNobodyDrainsEndsOnTheApplicationsFrame) {
  auto foreign = std::make_shared<tirsane::FrameDispatcher>();
  base::SynchronizationContextScope scope(foreign);
  app_->Pending()->Track(base::Delay(std::chrono::milliseconds(50)), "a delay");

  const auto start = std::chrono::steady_clock::now();
  const AdminEdition::Settled settled = AdminEdition::WaitIdle(*app_, std::chrono::seconds(3));
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(settled.Idle);
  EXPECT_EQ(settled.Fault, nullptr) << (settled.Fault ? base::ErrorSentence::Of(settled.Fault) : "");
  EXPECT_LT(waited, std::chrono::seconds(2));
  EXPECT_EQ(app_->Pending()->PendingCount(), 0u);
  // Nothing of the wait was left on the context it was asked on.
  EXPECT_EQ(foreign->Drain({}), 0);
  EXPECT_EQ(base::SynchronizationContext::Current(), foreign);
}

// A wait that does not end says what it still waits for; one from a thread that does not own the frame
// is refused rather than let the frame's work change elements there.
TEST_F(AdminEditionTest, AWaitThatOutlastsItsLimitNamesTheWorkAndOffTheFrameThreadIsRefused) {
  base::TaskCompletionSource<> never;
  app_->Pending()->Track(never.GetTask(), "the held save");
  const AdminEdition::Settled settled = AdminEdition::WaitIdle(*app_, std::chrono::milliseconds(100));
  EXPECT_FALSE(settled.Idle);
  ASSERT_NE(settled.Fault, nullptr);
  EXPECT_EQ(base::ErrorSentence::Of(settled.Fault), "Still pending after 100 ms: the held save.");

  std::exception_ptr refused;
  std::thread other([&] {
    try {
      AdminEdition::Drain(*app_);
    } catch (...) {
      refused = std::current_exception();
    }
  });
  other.join();
  EXPECT_NE(refused, nullptr);
  never.SetResult();
  EXPECT_TRUE(AdminEdition::WaitIdle(*app_).Idle);
}

}  // namespace
}  // namespace editions_tests
