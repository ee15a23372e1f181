#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Task.h"

namespace modules::chat {

struct ChatCompositionState;

// An agent's or a project's deletion that fails (another program keeps the deletion markers' lock past
// its patience) leaves the item in place: the page that asked says why beside it, and the deletion ends
// with its fault under its name, so that a close waiting for it names what it could not finish.
class HeldDeletion {
 public:
  using State = std::shared_ptr<ChatCompositionState>;
  // Where the composition keeps, by id, the sentences its page shows beside the items not deleted.
  using Notes = std::map<std::string, std::string> ChatCompositionState::*;

  // Tracks `deleting` as `what`; on a fault, notes "Not deleted: " and why under `id` and runs `refresh`
  // on the frame thread. A new deletion of the same item clears its old note.
  static void Track(const State& state, base::Task<> deleting, Notes notes, std::string id, std::string what,
                    std::function<void(const State&)> refresh);

 private:
  static base::Task<> NotedAsync(State state, base::Task<> deleting, Notes notes, std::string id,
                                 std::function<void(const State&)> refresh);
};

}  // namespace modules::chat
