// The window's close and the saves it waits for: each save that fails at the close is named on standard
// error with its reason, and the close says work was lost (the process then exits with 3).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "base/Files.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/Task.h"
#include "base/ThreadPool.h"
#include "host/TestFolder.h"
#include "host/composition/CompositionFakes.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/startup/HaulvaneStartup.h"
#include "tirsane/scene/UiScene.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// A module whose saves the test starts: before the close, or as the close ends what streams (a chat's
// reply is saved when its stream stops).
class SavingModule : public host_tests::FakeModule, public IPendingWorkSource {
 public:
  SavingModule() : FakeModule("chat") {}
  std::shared_ptr<application::PendingWork> Pending() const override { return pending; }
  void FinishForClose() override {
    if (onClose) onClose();
  }

  std::shared_ptr<application::PendingWork> pending = std::make_shared<application::PendingWork>();
  std::function<void()> onClose;
};

class HaulvaneStartupCloseTest : public ::testing::Test {
 protected:
  HaulvaneStartupCloseTest() {
    std::ofstream(folder_.Path() / "a-file").close();
    HaulvaneStartup::Substitutes substitutes;
    substitutes.Builder = [this](std::shared_ptr<tirsane::UiScene>, std::shared_ptr<IInstallSession>) {
      base::ServiceCollection services;
      services.AddSingleton<IHostSettingsStore>(ProfileHostSettings::For(Options()));
      auto shell = std::make_shared<HaulvaneHostShell>(std::vector<std::shared_ptr<IHostedModule>>{module_});
      auto scene = std::make_shared<tirsane::UiScene>();
      scene->SetRoot(shell);
      return std::make_shared<HaulvaneApp>(scene, nullptr, shell, shell, Options().DataDir, nullptr, nullptr,
                                           services.BuildServiceProvider());
    };
    HaulvaneAppManifest manifest;
    manifest.Title = "Close test";
    manifest.ProfileDirectory = "close-test";
    manifest.Edition = HaulvaneEdition::Admin;
    startup_ = HaulvaneStartup::BeginAsync(manifest, Options(), false, std::move(substitutes)).Result();
  }
  ~HaulvaneStartupCloseTest() override {
    if (startup_ && startup_->App()) startup_->App()->Dispose();
  }

  HaulvaneAppOptions Options() const { return {(folder_.Path() / "profile").string(), false, true}; }

  // A save that writes a file; `where` is a path under a plain file when the save is to fail (the disk
  // refuses it: "not a directory").
  base::Task<> Save(const fs::path& where) {
    return base::Run([where] { base::Files::WriteAllTextAtomic(where, "{}"); });
  }
  fs::path Refused(const std::string& name) const { return folder_.Path() / "a-file" / name; }
  fs::path Kept(const std::string& name) const { return folder_.Path() / name; }
  std::string Reason(const std::string& name) const {
    return "Could not write the file '" + Refused(name).string() + "': not a directory.";
  }

  // The close to its end, and what it said on standard error.
  std::string Close() {
    ::testing::internal::CaptureStderr();
    base::Task<> closing = window_.OnClosing();
    closing.Wait();
    return ::testing::internal::GetCapturedStderr();
  }

  host_tests::TestFolder folder_;
  std::shared_ptr<SavingModule> module_ = std::make_shared<SavingModule>();
  std::shared_ptr<HaulvaneStartup> startup_;
  TirsaneHostOptions window_ = HaulvaneStartup::HostOptions({}, [this] { return startup_; });
};

// Each kind of save the chat makes at the close, failing: named with its reason, one line each; those
// that were written are not named, nor a task that writes nothing.
TEST_F(HaulvaneStartupCloseTest, EachSaveThatFailsAtTheCloseIsNamedWithItsReason) {
  ASSERT_TRUE(startup_->App());
  struct Kind {
    std::string what;
    std::string file;
  };
  const std::vector<Kind> kinds = {
      {"the conversation \u201cPlans\u201d", "session.json"},
      {"the chat settings", "settings.json"},
      {"the chat settings and accounts", "accounts.json"},
      {"the workflow \u201cIntake\u201d", "workflow.json"},
      {"the unsaved steps of a workflow", "draft.json"},
  };
  module_->onClose = [&] {
    for (const Kind& kind : kinds) module_->pending->Track(Save(Refused(kind.file)), kind.what);
    module_->pending->Track(Save(Kept("kept.json")), "the conversation \u201cKept\u201d");
    module_->pending->Track(base::Run([] { throw base::IOException("Not a save."); }));
  };
  const std::string said = Close();
  std::string expected;
  for (const Kind& kind : kinds)
    expected +=
        "[quarnix-admin] The window closed without saving " + kind.what + ": " + Reason(kind.file) + "\n";
  // In the order the saves ended, which the test does not fix.
  for (const Kind& kind : kinds)
    EXPECT_NE(said.find("[quarnix-admin] The window closed without saving " + kind.what + ": " +
                        Reason(kind.file) + "\n"),
              std::string::npos)
        << said;
  EXPECT_EQ(said.size(), expected.size()) << said;
  EXPECT_TRUE(fs::exists(Kept("kept.json")));
  EXPECT_TRUE(startup_->LostWork()) << "the process exits with 3";
}

// A close whose saves were all written says nothing and loses nothing; a save that failed before the
// close was said where it failed (the pane), not again on the way out.
TEST_F(HaulvaneStartupCloseTest, ACloseThatSavedEverythingSaysNothing) {
  ASSERT_TRUE(startup_->App());
  base::Task<> before = Save(Refused("earlier.json"));
  module_->pending->Track(before, "the chat settings");
  before.Wait();
  while (module_->pending->PendingCount() > 0) std::this_thread::yield();
  module_->onClose = [&] {
    module_->pending->Track(Save(Kept("session.json")), "the conversation \u201cA\u201d");
  };
  EXPECT_EQ(Close(), "");
  EXPECT_FALSE(startup_->LostWork());
  EXPECT_TRUE(fs::exists(Kept("session.json")));
}

// Past the bound, what is still being written and what already failed are both said, once.
TEST_F(HaulvaneStartupCloseTest, PastTheBoundWhatFailedAndWhatIsStillWrittenAreSaid) {
  ASSERT_TRUE(startup_->App());
  base::TaskCompletionSource<void> held;
  module_->onClose = [&] {
    module_->pending->Track(Save(Refused("settings.json")), "the chat settings");
    module_->pending->Track(held.GetTask(), "the conversation \u201cLong\u201d");
  };
  base::Task<> closing = window_.OnClosing();
  while (module_->pending->Failures().empty()) std::this_thread::yield();
  ::testing::internal::CaptureStderr();
  window_.OnCloseOutlasted();
  held.TrySetResult();
  closing.Wait();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "[quarnix-admin] The window closed without saving the chat settings: " + Reason("settings.json") +
                "\n[quarnix-admin] The window closed before everything was written; these may not have been "
                "kept: the conversation \u201cLong\u201d.\n");
  EXPECT_TRUE(startup_->LostWork());
}

}  // namespace
}  // namespace host
