/*
 * Exercises the services that modules use to show notices and ask for confirmation. They work in
 * two states: before Attach a notice is merely remembered and a confirmation answers false at
 * once; afterwards notices become toasts and confirmations become dialogs in the attached scene.
 * Attaching succeeds once, and the services hold the scene and status bar weakly, so the fixture's
 * pointers decide how long both live.
 */
#include "host/shell/HaulvaneHostServices.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/Exceptions.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/controls/Toast.h"
#include "tirsane/scene/UiScene.h"

namespace host {
namespace {

class HaulvaneHostServicesTest : public ::testing::Test {
 protected:
  // Gives the last dialog in the scene's list, or null when there is none or when that element
  // isn't a Dialog.
  std::shared_ptr<tirsane::Dialog> Box() const {
    if (scene_->Dialogs().empty()) return nullptr;
    return std::dynamic_pointer_cast<tirsane::Dialog>(scene_->Dialogs().back().Element);
  }

  // Starts unattached; each test attaches it at the point where it needs to.
  HaulvaneHostServices services_;
  std::shared_ptr<tirsane::StatusBar> status_ = std::make_shared<tirsane::StatusBar>();
  std::shared_ptr<tirsane::UiScene> scene_ = std::make_shared<tirsane::UiScene>();
};

TEST_F(HaulvaneHostServicesTest, AttachesOnceAndKeepsTheFirstScene) {
  EXPECT_THROW(services_.Attach(nullptr, scene_), base::ArgumentNullException);
  EXPECT_THROW(services_.Attach(status_, nullptr), base::ArgumentNullException);
  // Succeeds after the two refused calls, so a null argument must not leave the services marked as
  // attached.
  services_.Attach(status_, scene_);

  auto other = std::make_shared<tirsane::UiScene>();
  // Caught by hand rather than with EXPECT_THROW because the message text is checked as well.
  try {
    services_.Attach(std::make_shared<tirsane::StatusBar>(), other);
    ADD_FAILURE() << "attached twice";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(),
              "the host chrome is already attached; a second host would silently take over every module's "
              "notices.");
  }
  // The refused second call must leave the first pair in place.
  EXPECT_EQ(services_.Scene(), scene_);
  EXPECT_EQ(services_.Status(), status_);
}

TEST_F(HaulvaneHostServicesTest, NoticesBeforeAttachingAreRememberedButNotShown) {
  services_.Notify("Saved.", 1);
  EXPECT_EQ(services_.LastNotice(), "Saved.");
  EXPECT_EQ(tirsane::Toast::Current(*scene_), nullptr);

  services_.Attach(status_, scene_);
  services_.Notify("Invoice 12 could not be posted.", 3);
  auto toast = tirsane::Toast::Current(*scene_);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->Message(), "Invoice 12 could not be posted.");
  // A notice sent with 3 starts with four seconds; no frame has been rendered, so none have run
  // down.
  EXPECT_FLOAT_EQ(toast->RemainingSeconds(), 4);
}

// Modules keep the services and the scene keeps the modules: the services only look at the scene and its
// bar, and once the application lets them go, notices are dropped, confirmations answer no, and a second
// attachment is still refused.
TEST_F(HaulvaneHostServicesTest, KeepsNeitherTheSceneNorTheBarAlive) {
  services_.Attach(status_, scene_);
  // Weak observers: if the services held a strong reference, these would not expire once the
  // fixture lets go of its own.
  std::weak_ptr<tirsane::UiScene> scene = scene_;
  std::weak_ptr<tirsane::StatusBar> status = status_;
  scene_.reset();
  status_.reset();
  EXPECT_TRUE(scene.expired());
  EXPECT_TRUE(status.expired());
  EXPECT_EQ(services_.Scene(), nullptr);
  EXPECT_EQ(services_.Status(), nullptr);

  services_.Notify("Saved.", 1);
  EXPECT_EQ(services_.LastNotice(), "Saved.");
  auto answer = services_.ConfirmAsync("Delete", "Delete it?", "Delete");
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_FALSE(answer.Result());
  // Being attached is a lasting state, separate from whether the scene still exists, which is why
  // the next Attach is refused though Scene() is null.
  EXPECT_TRUE(services_.IsAttached());
  EXPECT_THROW(services_.Attach(std::make_shared<tirsane::StatusBar>(), std::make_shared<tirsane::UiScene>()),
               base::InvalidOperationException);
}

TEST_F(HaulvaneHostServicesTest, ConfirmationsAnswerTrueOnlyForTheConfirmButton) {
  auto unattached = services_.ConfirmAsync("Delete", "Delete it?", "Delete");
  ASSERT_TRUE(unattached.IsCompleted());
  EXPECT_FALSE(unattached.Result());

  services_.Attach(status_, scene_);
  struct Case {
    const char* name;
    int button;  // −1 closes the box unanswered
    bool expected;
  };
  // Each pass opens its own box and must leave the scene without dialogs, or Box() could hand the
  // next pass an old one.
  for (const Case& c : {Case{"confirm", 0, true}, Case{"cancel", 1, false}, Case{"closed", -1, false}}) {
    auto answer = services_.ConfirmAsync("Delete ledger", "Delete the sample ledger?", "Delete");
    auto box = Box();
    ASSERT_NE(box, nullptr) << c.name;
    ASSERT_EQ(box->Buttons().size(), 2u) << c.name;
    EXPECT_EQ(box->Buttons()[0]->Text(), "Delete") << c.name;
    EXPECT_EQ(box->Buttons()[1]->Text(), "Cancel") << c.name;
    // The answer stays pending until the box is dealt with.
    EXPECT_FALSE(answer.IsCompleted()) << c.name;
    // Keeps −1 away from the cast below, which would turn it into a huge index.
    if (c.button >= 0)
      box->Buttons()[static_cast<std::size_t>(c.button)]->OnClick();
    else
      scene_->CloseDialog(box.get());
    EXPECT_EQ(answer.Result(), c.expected) << c.name;
    EXPECT_TRUE(scene_->Dialogs().empty()) << c.name;
  }
}

TEST_F(HaulvaneHostServicesTest, CancellingTheTokenAnswersFalse) {
  services_.Attach(status_, scene_);
  base::CancellationTokenSource source;
  auto answer = services_.ConfirmAsync("Send", "Send all?", "Send", source.Token());
  // Cancelling completes the answer but doesn't remove the dialog: the click further down still
  // finds it through Box().
  source.Cancel();
  EXPECT_FALSE(answer.Result());
  // The box answered later changes nothing.
  Box()->Buttons()[0]->OnClick();
  EXPECT_FALSE(answer.Result());
}

}  // namespace
}  // namespace host
