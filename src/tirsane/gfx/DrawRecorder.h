#pragma once

#include <string>
#include <vector>

#include "tirsane/gfx/Rect.h"

namespace tirsane::gfx {

class Typeface;

// What a canvas drew while the recorder was set on it, in device pixels: every text run with its ink and
// the clip in force, the opaque fills that hide what lies under them, and the layers (a dialog, a popup)
// the frame was drawn in. The check that finds cut and overlapping text reads it (TextCheck).
class DrawRecorder {
 public:
  struct Run {
    std::string Text;
    const Typeface* Face = nullptr;
    Rect Ink;
    // The bounds of the clips that cut what they do not hold, and of the viewports over scrolled content
    // (a scroll view, a grid's body): what a viewport cuts is scrolled out of view, not cut.
    Rect Clip;
    Rect View;
    int Layer = 0;
    int Order = 0;
  };
  struct Cover {
    Rect Box;
    int Layer = 0;
    int Order = 0;
    // Drawn over what lies under it on purpose (a badge on an icon): it hides, but cuts nothing.
    bool Overlay = false;
  };
  struct Layer {
    std::string Name;
    Rect Bounds;
  };

  // Everything later goes to a layer of its own: text in it may lie over the layers before it.
  void BeginLayer(std::string name, const Rect& bounds);
  void AddRun(Run run);
  void AddCover(const Rect& box);
  void Clear();
  // While set, the fills recorded are overlays (Cover::Overlay). Only a badge sets it.
  void SetOverlaying(bool value) { overlaying_ = value; }

  const std::vector<Run>& Runs() const { return runs_; }
  const std::vector<Cover>& Covers() const { return covers_; }
  const std::vector<Layer>& Layers() const { return layers_; }
  int CurrentLayer() const { return static_cast<int>(layers_.size()); }

 private:
  std::vector<Run> runs_;
  std::vector<Cover> covers_;
  std::vector<Layer> layers_;
  int order_ = 0;
  bool overlaying_ = false;
};

}  // namespace tirsane::gfx
