/*
 * Connects a surface's press and release events to the dictation service and brings the result
 * back to that surface. A press goes through Begin, which starts the recording and shows
 * Listening; a release starts FinishAsync, which shows Transcribing, awaits the result and posts
 * Apply to the frame dispatcher. Both Attach overloads share one template, so a pane and the home
 * page behave alike.
 */
#include "modules/chat/screens/DictationWiring.h"

#include <exception>
#include <utility>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/Dictation.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/services/DictationService.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat {
namespace {

using DictationStep = IDictationSurface::DictationState;

// The surface's own pointer: it lives as long as the element that raised the release, which holds the
// subscription.
template <class Surface>
void AttachDictationTo(Surface& surface, std::shared_ptr<DictationService> service,
                       DictationWiring::SendImmediately sendNow,
                       std::shared_ptr<application::PendingWork> work,
                       std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
  IDictationSurface* target = &surface;
  surface.DictationPressed.Subscribe([target, service] { DictationWiring::Begin(*target, *service); });
  surface.DictationReleased.Subscribe([target, service, sendNow, work, dispatcher] {
    // The release handler cannot await, so the task is handed to the pending work, which also
    // receives its failure.
    work->Track(DictationWiring::FinishAsync(*target, service, sendNow, dispatcher));
  });
}

}  // namespace

void DictationWiring::Attach(ChatPanel& pane, std::shared_ptr<DictationService> service,
                             SendImmediately sendNow, std::shared_ptr<application::PendingWork> work,
                             std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
  AttachDictationTo(pane, std::move(service), std::move(sendNow), std::move(work), std::move(dispatcher));
}

void DictationWiring::Attach(ChatHomePage& page, std::shared_ptr<DictationService> service,
                             SendImmediately sendNow, std::shared_ptr<application::PendingWork> work,
                             std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
  AttachDictationTo(page, std::move(service), std::move(sendNow), std::move(work), std::move(dispatcher));
}

void DictationWiring::Begin(IDictationSurface& surface, DictationService& service) {
  try {
    // Listening is shown only once this call has returned. An InvalidOperationException becomes
    // the notice; other exceptions pass to the caller.
    service.Begin();
  } catch (const base::InvalidOperationException& e) {
    surface.ShowDictationNotice(e.what());
    return;
  }
  surface.SetDictation(DictationStep::Listening);
}

void DictationWiring::Apply(IDictationSurface& surface, const DictationResult& result, bool sendNow) {
  switch (result.Outcome) {
    case DictationOutcome::Text:
      surface.AcceptDictation(result.Text, sendNow);
      break;
    case DictationOutcome::NothingHeard:
      surface.ShowDictationNotice(NothingHeardNotice);
      break;
    case DictationOutcome::TooShort:
      // No notice is shown, but the state still has to leave Transcribing, which FinishAsync set
      // before waiting.
      surface.SetDictation(DictationStep::Idle);
      break;
  }
}

base::Task<> DictationWiring::FinishAsync(IDictationSurface& surface,
                                          std::shared_ptr<DictationService> service, SendImmediately sendNow,
                                          std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
  // A release after a recording that failed to start ends here, so the notice shown by Begin stays
  // in place.
  if (!service->IsRecording()) co_return;
  // Set before the first suspension, so it takes effect during the release event itself; later
  // changes go through the dispatcher because the coroutine may resume on another thread.
  surface.SetDictation(DictationStep::Transcribing);
  IDictationSurface* target = &surface;
  std::exception_ptr failure;
  try {
    auto ending = service->EndAsync({});
    DictationResult result = co_await std::move(ending);
    // The send-immediately answer is read on the render thread, when the text lands.
    dispatcher->Post([target, result, sendNow] { Apply(*target, result, sendNow && sendNow()); });
  } catch (...) {
    // The exception is kept so that the notice can be posted first and the same exception rethrown
    // afterwards.
    failure = std::current_exception();
  }
  if (!failure) co_return;
  // The notice text is built here, before posting, so the posted call carries a finished string
  // and not the exception.
  dispatcher->Post([target, notice = FailedNoticePrefix + base::ExceptionMessage(failure)] {
    target->ShowDictationNotice(notice);
  });
  std::rethrow_exception(failure);
}

}  // namespace modules::chat
