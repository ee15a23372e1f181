/*
 * Hands a running deletion to the pending work and, when it faults, leaves a sentence for the page
 * before passing the fault on.
 */
#include "modules/chat/screens/HeldDeletion.h"

#include <exception>
#include <utility>

#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat {

void HeldDeletion::Track(Ground ground, base::Task<> deleting, std::string id, std::string what,
                         std::function<void()> refresh) {
  ground.Said->erase(id);
  // Copied first, because ground is moved into the coroutine within the same call.
  std::shared_ptr<application::PendingWork> work = ground.Work;
  work->Track(NotedAsync(std::move(ground), std::move(deleting), std::move(id), std::move(refresh)),
              std::move(what));
}

base::Task<> HeldDeletion::NotedAsync(Ground ground, base::Task<> deleting, std::string id,
                                      std::function<void()> refresh) {
  std::exception_ptr fault;
  try {
    co_await std::move(deleting);
  } catch (...) {
    fault = std::current_exception();
  }
  if (!fault) co_return;
  // The note holds its own share of the map and copies of id and refresh, since it may run after
  // this coroutine has ended.
  auto note = [said = ground.Said, id, refresh, sentence = "Not deleted: " + base::ErrorSentence::Of(fault)] {
    (*said)[id] = sentence;
    if (refresh) refresh();
  };
  if (ground.Dispatcher)
    ground.Dispatcher->Post(std::move(note));
  else
    note();
  std::rethrow_exception(fault);
}

}  // namespace modules::chat
