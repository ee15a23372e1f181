#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Task.h"

namespace tirsane {
class FrameDispatcher;
class UiElement;
}  // namespace tirsane

namespace modules::haulvane {

class IPartyEditor;

// Opens a party editor in place of the list it was asked from, hands its work to the module's tracker,
// returns to the list when it closes and has the saved record refocused. It keeps nothing between
// openings and never closes an open editor when another opens.
class PartyEditorHost {
 public:
  using ShowAction = std::function<void(const std::shared_ptr<tirsane::UiElement>&)>;
  using TrackAction = std::function<void(base::Task<>)>;
  using OpenFunction = std::function<base::Task<std::shared_ptr<IPartyEditor>>()>;
  using NoteAction = std::function<void(const std::string&)>;
  using RefocusFunction = std::function<base::Task<>(const std::string&)>;

  // A missing show or track throws ArgumentNullException naming it; the dispatcher may be null.
  PartyEditorHost(ShowAction show, TrackAction track, std::shared_ptr<tirsane::FrameDispatcher> dispatcher);

  // Awaits open; an unavailable editor or an unknown record becomes `note`'s sentence on the list, any
  // other failure faults the task. Otherwise, back on the frame thread, the editor is shown and started;
  // its Closed shows `back` and, after a Saved, tracks `refocus` of the last saved id. Completes once the
  // editor or the note is shown, not when the editor closes. A missing open throws ArgumentNullException.
  base::Task<> OpenAsync(OpenFunction open, std::shared_ptr<tirsane::UiElement> back, NoteAction note,
                         RefocusFunction refocus);

 private:
  struct Openings;

  static base::Task<> OpenCoreAsync(std::shared_ptr<Openings> openings, OpenFunction open,
                                    std::shared_ptr<tirsane::UiElement> back, NoteAction note,
                                    RefocusFunction refocus);

  // The actions, the dispatcher and the editors open now, shared with the openings under way so that
  // an opening that outlives the host finds what it needs.
  std::shared_ptr<Openings> openings_;
};

}  // namespace modules::haulvane
