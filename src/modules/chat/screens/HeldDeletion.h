#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Task.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class FrameDispatcher;
}

namespace modules::chat {

// An agent's or a project's deletion that fails (another program keeps the deletion markers' lock past
// its patience) leaves the item in place: the page that asked says why beside it, and the deletion ends
// with its fault under its name, so that a close waiting for it names what it could not finish.
class HeldDeletion {
 public:
  using Notes = std::map<std::string, std::string>;
  // What a deletion is handed: the work that tracks it, the frame its note lands on (none: the note is
  // made at once), and the page's sentences by id, shown beside the items not deleted (kept alive by
  // their owner through the pointer).
  struct Ground {
    std::shared_ptr<application::PendingWork> Work;
    std::shared_ptr<tirsane::FrameDispatcher> Dispatcher;
    std::shared_ptr<Notes> Said;
  };

  // Tracks `deleting` as `what`; on a fault, notes "Not deleted: " and why under `id` and runs `refresh`
  // on the frame thread. A new deletion of the same item clears its old note.
  static void Track(Ground ground, base::Task<> deleting, std::string id, std::string what,
                    std::function<void()> refresh);

 private:
  static base::Task<> NotedAsync(Ground ground, base::Task<> deleting, std::string id,
                                 std::function<void()> refresh);
};

}  // namespace modules::chat
