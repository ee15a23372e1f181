#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tirsane/gfx/Rect.h"

namespace tirsane::gfx {

class Canvas;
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
    // The bounds of the element whose own drawing drew it (unbounded when none was recorded).
    Rect Owner = Unbounded();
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
  // A caption its element had no room for at all, in the place it would have shown, under the clips
  // in force.
  struct Dropped {
    std::string Text;
    Rect Box;
    Rect Clip;
    Rect View;
    int Layer = 0;
  };
  // A side pane its element folded away for want of room, with the control that brings it back as it
  // stands (an empty box when there is none).
  struct Fold {
    std::string Pane;
    Rect Control;
    Rect Clip;
    Rect View;
  };

  // While any recorder lives, text drawn on a canvas that records nowhere (a picture kept for later
  // frames, a band drawn on another thread) is counted: what the check cannot see is then known.
  DrawRecorder();
  ~DrawRecorder();
  DrawRecorder(const DrawRecorder&) = delete;
  DrawRecorder& operator=(const DrawRecorder&) = delete;
  static bool AnyLive();
  static void CountUnseen();
  // Every such run since the process started, on any thread.
  static std::int64_t UnseenCount();

  // Everything later goes to a layer of its own: text in it may lie over the layers before it.
  void BeginLayer(std::string name, const Rect& bounds);
  void AddRun(Run run);
  void AddCover(const Rect& box);
  // A caption its element shows without any of its text (elided to nothing, not even an ellipsis fits),
  // where it would have stood on `canvas`: recorded when the canvas records, so the check can name it.
  static void Drop(const Canvas& canvas, std::string_view caption, const Rect& box);
  // A pane folded away on `canvas`, `control` being where the control that shows it again is drawn.
  static void Folded(const Canvas& canvas, std::string_view pane, const Rect& control);
  void Clear();
  // While set, the fills recorded are overlays (Cover::Overlay). Only a badge sets it.
  void SetOverlaying(bool value) { overlaying_ = value; }

  // The element drawing from now on, in device pixels; returns the one before.
  Rect SetOwner(const Rect& owner) { return std::exchange(owner_, owner); }
  const Rect& Owner() const { return owner_; }
  static constexpr Rect Unbounded() { return {-1e9f, -1e9f, 1e9f, 1e9f}; }

  const std::vector<Run>& Runs() const { return runs_; }
  const std::vector<Cover>& Covers() const { return covers_; }
  const std::vector<Layer>& Layers() const { return layers_; }
  const std::vector<Dropped>& DroppedCaptions() const { return dropped_; }
  const std::vector<Fold>& Folds() const { return folds_; }
  int CurrentLayer() const { return static_cast<int>(layers_.size()); }

 private:
  Rect owner_ = Unbounded();
  std::vector<Run> runs_;
  std::vector<Cover> covers_;
  std::vector<Layer> layers_;
  std::vector<Dropped> dropped_;
  std::vector<Fold> folds_;
  int order_ = 0;
  bool overlaying_ = false;
};

}  // namespace tirsane::gfx
