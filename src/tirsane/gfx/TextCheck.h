#pragma once

#include <string>
#include <vector>

#include "tirsane/gfx/Rect.h"

namespace tirsane::gfx {

class DrawRecorder;
class Typeface;

// What a recorded frame shows wrong, one sentence a fault: a text run cut by a clip that is not a
// viewport over scrolled content (text that fits its box or was shortened with an ellipsis is not cut);
// a run whose ink passes the bounds of the element that drew it;
// two runs drawn over each other in one layer with no opaque fill drawn between them over the place
// (runs of the icon typeface count as icons, and two icons over each other are one compound glyph); a
// layer after the first (a dialog, a popup) that does not lie inside the window; a caption elided to
// nothing where it shows (recorded as dropped, or drawn as a lone ellipsis); a side pane folded away
// with no control in view to show it again.
class TextCheck {
 public:
  struct Result {
    std::vector<std::string> Findings;
    // The runs that show somewhere in the window, each of them checked.
    int Checked = 0;
  };

  // Ink may pass its clip by this much (a glyph's side bearing) and two runs may touch by it.
  static constexpr float CutTolerance = 1.0f;
  static constexpr float OverlapTolerance = 2.0f;
  // How far a run's ink may pass the bounds of the element that drew it.
  static constexpr float SpillTolerance = 2.0f;
  // How far round its ink an icon glyph counts as meeting text.
  static constexpr float IconReach = 1.0f;

  static Result Check(const DrawRecorder& recorder, const Rect& window, const Typeface* icons = nullptr);
  static std::vector<std::string> Findings(const DrawRecorder& recorder, const Rect& window,
                                           const Typeface* icons = nullptr) {
    return Check(recorder, window, icons).Findings;
  }
};

}  // namespace tirsane::gfx
