/*
 * Shows the modules' notices and questions in a scene it holds weakly. Notify and ConfirmAsync
 * lock the scene first and hold it until they return, so it cannot vanish halfway. With no scene,
 * Notify still records its message and ConfirmAsync returns a task already completed with false.
 */
#include "host/shell/HaulvaneHostServices.h"

#include "base/Exceptions.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/controls/Toast.h"
#include "tirsane/scene/UiScene.h"

namespace host {

void HaulvaneHostServices::Attach(std::shared_ptr<tirsane::StatusBar> status,
                                  std::shared_ptr<tirsane::UiScene> scene) {
  if (!status) throw base::ArgumentNullException("status");
  if (!scene) throw base::ArgumentNullException("scene");
  // The flag decides, not the weak pointers: a second attachment is refused even after the first
  // scene has gone.
  if (attached_)
    throw base::InvalidOperationException(
        "the host chrome is already attached; a second host would silently take over every module's "
        "notices.");
  status_ = status;
  scene_ = scene;
  attached_ = true;
}

void HaulvaneHostServices::Notify(const std::string& message, int kind) {
  lastNotice_ = message;
  const auto scene = scene_.lock();
  if (!scene) return;
  tirsane::InfoBarSeverity severity = kind == 1   ? tirsane::InfoBarSeverity::Success
                                      : kind == 2 ? tirsane::InfoBarSeverity::Warning
                                      : kind == 3 ? tirsane::InfoBarSeverity::Error
                                                  : tirsane::InfoBarSeverity::Info;
  tirsane::Toast::Show(*scene, message, std::nullopt, {}, 4, severity);
}

base::Task<bool> HaulvaneHostServices::ConfirmAsync(const std::string& title, const std::string& message,
                                                    const std::string& confirmCaption,
                                                    base::CancellationToken cancellation) {
  const auto scene = scene_.lock();
  if (!scene) return base::FromResult(false);
  // Continuations of a completion source run asynchronously, so no awaiting code runs inside the box.
  base::TaskCompletionSource<bool> answer;
  // Shared, so that the box's callback can dispose of the registration after this method has
  // returned.
  auto registration = std::make_shared<base::CancellationTokenRegistration>();
  // Cancellation and the box can both answer; TrySetResult lets the first one win and ignores the
  // other.
  if (cancellation.CanBeCanceled())
    *registration = cancellation.Register([answer]() mutable { answer.TrySetResult(false); });
  tirsane::MessageBox::Show(*scene, title, message,
                            [answer, registration](int chosen) mutable {
                              // The index follows the caption list below: 0 is the confirm button
                              // and 1 is "Cancel", so any index but 0 means no.
                              answer.TrySetResult(chosen == 0);
                              registration->Dispose();
                            },
                            {confirmCaption, "Cancel"});
  return answer.GetTask();
}

}  // namespace host
