#pragma once

#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace tirsane {
class StatusBar;
class UiScene;
}  // namespace tirsane

namespace host {

// What modules ask of the window they live in: short notices as toasts, and confirmations as message
// boxes. Attached once, when the scene exists; before that, and once the application has let the scene
// go, notices are dropped and confirmations are answered no. Modules keep this service, and the scene's
// elements keep the modules, so it only looks at the scene and its bar: owning them would keep the whole
// composition alive after the application is gone.
class HaulvaneHostServices {
 public:
  // Refuses a null status bar or scene, and a second attachment (the first one stays).
  void Attach(std::shared_ptr<tirsane::StatusBar> status, std::shared_ptr<tirsane::UiScene> scene);
  bool IsAttached() const { return attached_; }
  // Null before the attachment and once the application has let them go.
  std::shared_ptr<tirsane::StatusBar> Status() const { return status_.lock(); }
  std::shared_ptr<tirsane::UiScene> Scene() const { return scene_.lock(); }
  // The message of the last Notify, shown or not.
  const std::string& LastNotice() const { return lastNotice_; }

  // Kind 1 success, 2 warning, 3 error, anything else information. UI thread.
  void Notify(const std::string& message, int kind);
  // True only when the user chose the confirm button; closing the box unanswered or cancelling the
  // token answers false. Continuations run outside the box's callback. UI thread.
  base::Task<bool> ConfirmAsync(const std::string& title, const std::string& message,
                                const std::string& confirmCaption, base::CancellationToken cancellation = {});

 private:
  std::weak_ptr<tirsane::StatusBar> status_;
  std::weak_ptr<tirsane::UiScene> scene_;
  bool attached_ = false;
  std::string lastNotice_;
};

}  // namespace host
