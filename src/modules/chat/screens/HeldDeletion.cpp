#include "modules/chat/screens/HeldDeletion.h"

#include <exception>
#include <utility>

#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat {

void HeldDeletion::Track(const State& state, base::Task<> deleting, Notes notes, std::string id,
                         std::string what, std::function<void(const State&)> refresh) {
  ((*state).*notes).erase(id);
  state->Work->Track(NotedAsync(state, std::move(deleting), notes, std::move(id), std::move(refresh)),
                     std::move(what));
}

base::Task<> HeldDeletion::NotedAsync(State state, base::Task<> deleting, Notes notes, std::string id,
                                      std::function<void(const State&)> refresh) {
  std::exception_ptr fault;
  try {
    co_await std::move(deleting);
  } catch (...) {
    fault = std::current_exception();
  }
  if (!fault) co_return;
  auto note = [state, notes, id, refresh, sentence = "Not deleted: " + base::ErrorSentence::Of(fault)] {
    ((*state).*notes)[id] = sentence;
    if (refresh) refresh(state);
  };
  if (state->Dispatcher)
    state->Dispatcher->Post(std::move(note));
  else
    note();
  std::rethrow_exception(fault);
}

}  // namespace modules::chat
