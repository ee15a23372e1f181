#pragma once

#include <functional>
#include <memory>

#include "base/Task.h"
#include "modules/chat/screens/IDictationSurface.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class FrameDispatcher;
}

namespace modules::chat {

class ChatHomePage;
class ChatPanel;
class DictationService;
struct DictationResult;

// Hold-to-talk on a pane or the home page: pressing Dictate starts recording, letting go transcribes
// on this machine and the text lands in that surface's composer (sent at once when the user asked).
class DictationWiring {
 public:
  using SendImmediately = std::function<bool()>;

  static constexpr const char* NothingHeardNotice =
      "Nothing heard \u2014 hold Dictate and speak, then let go";
  static constexpr const char* FailedNoticePrefix = "Dictation failed: ";

  static void Attach(ChatPanel& pane, std::shared_ptr<DictationService> service, SendImmediately sendNow,
                     std::shared_ptr<application::PendingWork> work,
                     std::shared_ptr<tirsane::FrameDispatcher> dispatcher);
  static void Attach(ChatHomePage& page, std::shared_ptr<DictationService> service, SendImmediately sendNow,
                     std::shared_ptr<application::PendingWork> work,
                     std::shared_ptr<tirsane::FrameDispatcher> dispatcher);

  // A recorder that cannot start leaves the surface idle with the recorder's sentence as its notice.
  static void Begin(IDictationSurface& surface, DictationService& service);
  // Nothing without a recording; otherwise transcribes and posts the outcome to the render thread. A
  // failure is shown as a notice and then fails the task.
  // What a finished dictation does to the surface: the text into its composer, a notice when nothing
  // was heard, idle and silent when the recording was too short.
  static void Apply(IDictationSurface& surface, const DictationResult& result, bool sendNow);
  static base::Task<> FinishAsync(IDictationSurface& surface, std::shared_ptr<DictationService> service,
                                  SendImmediately sendNow,
                                  std::shared_ptr<tirsane::FrameDispatcher> dispatcher);
};

}  // namespace modules::chat
