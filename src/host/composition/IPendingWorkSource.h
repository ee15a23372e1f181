#pragma once

#include <memory>

namespace application {
class PendingWork;
}

namespace host {

// A hosted module that tracks the work its pages start (loads, refreshes) and hands the tracker out, so
// the screen walk can wait until a page has its data before drawing it.
class IPendingWorkSource {
 public:
  virtual ~IPendingWorkSource() = default;
  // Null when the module tracks nothing at the moment.
  virtual std::shared_ptr<application::PendingWork> Pending() const = 0;
  // The walk has drawn one caption of the module's rail; a module that opened something in place of a
  // page (an editor from an action row) puts it away here, since a later selection alone would not.
  virtual void AfterScreenDrawn() {}
  // Work the tracker does not hold that the shown page still waits for (a map's feature fetches).
  virtual bool StillDrawing() const { return false; }
  // The window is closing: what would keep the tracker from settling ends now, keeping what it made so
  // far (a reply streaming stops as Stop stops it, and is saved); the close then waits, bounded, for the
  // tracker. Frame thread.
  virtual void FinishForClose() {}
};

}  // namespace host
