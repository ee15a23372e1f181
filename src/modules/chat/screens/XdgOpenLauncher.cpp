/*
 * Starts the desktop's opener for a target and leaves a pool task to read how it ended. A failure
 * to start is thrown to the caller; a refusal by the opener arrives later as an event.
 */
#include "modules/chat/screens/XdgOpenLauncher.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "base/ChildProcess.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Task.h"

namespace modules::chat {

void XdgOpenLauncher::Open(const std::string& target) {
  std::shared_ptr<base::ChildProcess> opener;
  try {
    opener = std::make_shared<base::ChildProcess>(std::vector<std::string>{opener_, target});
  } catch (const std::system_error& e) {
    throw base::InvalidOperationException("The desktop's opener '" + opener_ + "' could not be started (" +
                                          base::ErrorSentence::Reason(e.code().value()) +
                                          "). Install xdg-utils, or open it yourself.");
  }
  // Worked out here so that the task captures copies and shared pointers only, never the launcher.
  std::string name = std::filesystem::path(opener_).filename().string();
  // Waiting holds a pool thread for at most answerWithin_.
  auto waiting =
      base::Run([refused = refused_, opener, target, name = std::move(name), within = answerWithin_] {
        std::optional<int> code = opener->WaitForExit(within);
        // No code means the opener was still running when the wait ended; like exit code 0, that
        // raises nothing.
        if (code && *code != 0) refused->Invoke(target, name, *code);
      });
}

}  // namespace modules::chat
