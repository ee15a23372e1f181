#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "ChatWorkflowsWiringFixture.h"
#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

constexpr const char* HeldSentence =
    "'tombstones.json.lock' is held by another program: could not lock the chat deletion markers within 10 "
    "seconds (in '/profile/cache').";

// The local cache, whose workflow deletions wait until the test lets them go and then fail as they do
// when another program keeps the deletion markers' lock past its patience.
class HeldDeletions final : public LocalChatCache {
 public:
  using LocalChatCache::LocalChatCache;

  base::Task<> DeleteWorkflowAsync(std::string, Token) override {
    return base::Run([released = released_] {
      released.wait_for(std::chrono::seconds(10));
      throw base::IOException(HeldSentence);
    });
  }
  void Release() { release_.set_value(); }

 private:
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
};

// A deletion held up by the markers' lock is waited for by name, as the window's close waits for it;
// when it fails, the workflow stays listed and its row says why, and the failure is kept for the close
// to name.
TEST_F(ChatWorkflowsWiringTest, ADeletionTheMarkersLockHoldsUpSaysSoOnTheRowAndKeepsTheWorkflow) {
  auto store = std::make_shared<HeldDeletions>(folder_.Path() / "cache");
  host_.services.AddSingleton<IChatStore>(std::shared_ptr<IChatStore>(store));
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  Create(*state, "One", false);
  const std::string id = page.Library()->Rows().at(0).first.Id;
  state->Rail->SetSelectedIndex(state->RailIndex("Workflows"));
  wiring_test::Render(*state, *host_.app.Scene);
  const auto& dialogs = host_.app.Scene->Dialogs();
  page.RowActionRequested.Invoke(id, WorkflowRowAction::Delete);
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !dialogs.empty(); }));
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(dialogs.front().Element);
  ASSERT_NE(dialog, nullptr);
  const auto remove = std::find_if(dialog->Buttons().begin(), dialog->Buttons().end(),
                                   [](const auto& button) { return button->Text() == "Delete"; });
  ASSERT_NE(remove, dialog->Buttons().end());
  state->Work->KeepFailures();
  (*remove)->Clicked.Invoke();

  const std::vector<std::string> pending = state->Work->PendingWhat();
  EXPECT_NE(std::find(pending.begin(), pending.end(), "the deletion of the workflow \u201cOne\u201d"),
            pending.end());
  store->Release();
  const auto note = [&] {
    for (const auto& [row, view] : page.Library()->Rows())
      if (row.Id == id) return view->Note();
    return std::string("(no row)");
  };
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !note().empty(); }));
  EXPECT_EQ(note(), std::string("Not deleted: ") + HeldSentence);
  wiring_test::Settle(*state);
  EXPECT_EQ(note(), std::string("Not deleted: ") + HeldSentence) << "the row is still listed";
  const std::vector<application::PendingWork::Failure> failures = state->Work->Failures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].What, "the deletion of the workflow \u201cOne\u201d");
}

}  // namespace
}  // namespace modules::chat
