#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Files.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/signin/IInstallSession.h"
#include "host/startup/HaulvaneStartup.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/settings/ChatAccountsSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/PasswordBox.h"
#include "tirsane/controls/TextBox.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using test_support::AdminEdition;

// Holds a lock file as another program would: flock belongs to the open file, so a descriptor of the
// test's own contends with the program's as a second process does.
class HeldLock {
 public:
  explicit HeldLock(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~HeldLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool Held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

std::shared_ptr<HaulvaneStartup> Open(const HaulvaneAppOptions& options) {
  HaulvaneStartup::Substitutes substitutes;
  substitutes.Builder = [options](std::shared_ptr<tirsane::UiScene>, std::shared_ptr<IInstallSession>) {
    return AdminEdition::Compose(AdminEdition::With({}), options, nullptr);
  };
  auto startup =
      HaulvaneStartup::BeginAsync(AdminEdition::With({}), options, false, std::move(substitutes)).Result();
  if (startup->App()) {
    startup->App()->Resize(1280, 820);
    AdminEdition::WaitIdle(*startup->App());
  }
  return startup;
}

std::shared_ptr<modules::chat::ChatSettingsPage> ChatSettings(HaulvaneApp& app) {
  auto shell = std::dynamic_pointer_cast<HaulvaneHostShell>(app.Shell());
  if (!shell || !shell->Show("chat")) return nullptr;
  for (const auto& module : shell->Modules())
    if (module->Key() == "chat")
      if (auto chat = std::dynamic_pointer_cast<modules::chat::ChatAppShell>(module->Shell()))
        return chat->SettingsPage();
  return nullptr;
}

// An account is created while another program holds the key file's lock, and the window closes at once:
// the close waits for the key's write, and when the lock's patience runs out within the close's bound
// the account is named on the way out with the lock's sentence (the process exits with 3). Nothing of
// the account is kept.
TEST(CloseUnderHeldLocks, AnAccountWhoseKeyFileIsHeldIsNamedOnTheWayOut) {
  host_tests::TestFolder folder;
  const std::filesystem::path profile = folder.Path() / "profile";
  const HaulvaneAppOptions options = AdminEdition::Options(profile);
  std::shared_ptr<HaulvaneStartup> startup = Open(options);
  ASSERT_TRUE(startup->App());
  HaulvaneApp& app = *startup->App();
  auto settings = ChatSettings(app);
  ASSERT_TRUE(settings);
  const std::filesystem::path keys = profile / "keys";
  HeldLock held(keys / "api-keys.json.lock");
  ASSERT_TRUE(held.Held());

  settings->AddAccountRequested.Invoke();
  modules::chat::ChatAccountsSettings& accounts = settings->AccountsCategory();
  accounts.AccountNameBox()->SetText("Held");
  accounts.BaseUrlBox()->SetText("http://127.0.0.1:9/v1");
  accounts.ApiKeyBox()->SetText("sk-held");
  settings->SaveRequested.Invoke();
  base::Task<> closing = startup->CloseAsync();
  ASSERT_TRUE(AdminEdition::SettleUntil(app, [&] { return closing.IsCompleted(); }))
      << "the close waits, bounded";
  EXPECT_EQ(startup->Unsaved(),
            (std::vector<std::string>{
                "The window closed without saving the account \u201cHeld\u201d and its key: "
                "'api-keys.json.lock' is held by another program: could not lock the key file api-keys.json "
                "within 3 seconds (in '" +
                keys.string() + "')."}));
  startup->SayWhatWasLost(false);
  EXPECT_TRUE(startup->LostWork()) << "the process exits with 3";
  const std::filesystem::path saved = profile / "cache" / "settings.json";
  if (std::filesystem::exists(saved)) {
    EXPECT_EQ(base::Files::ReadAllText(saved).find("Held"), std::string::npos) << "nothing of it is kept";
  }
  app.Dispose();
}

}  // namespace
}  // namespace host
