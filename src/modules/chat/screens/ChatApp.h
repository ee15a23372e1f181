#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Exceptions.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class FrameDispatcher;
class UiScene;
}  // namespace tirsane

namespace modules::chat {

class ChatAppShell;

// The composed chat module.
struct ChatApp {
  std::shared_ptr<tirsane::UiScene> Scene;
  std::shared_ptr<ChatAppShell> Shell;
  std::shared_ptr<application::PendingWork> Work;
  // The chat folder.
  std::string DataDir;
  std::shared_ptr<tirsane::FrameDispatcher> Dispatcher;
  std::string Title;
  // Refreshes the pages a module load refreshes; set once by the build.
  std::function<void()> Reload;
  // Lets go of what the composition holds, once the module is gone; set once by the build.
  std::function<void()> Release;
  // Ends the replies streaming and the runs going, keeping what they made, so the window can close once
  // their saves are written; set once by the build.
  std::function<void()> FinishForClose;
};

// The build's refusals.
class ChatAppBuildException : public base::Exception {
 public:
  using base::Exception::Exception;
  QX_EXCEPTION_NAMES(ChatAppBuildException, "Tirsane.Chat.ChatAppBuildException")
};

}  // namespace modules::chat
