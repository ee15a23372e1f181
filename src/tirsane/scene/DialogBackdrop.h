#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tirsane/gfx/Rect.h"

namespace tirsane {

namespace gfx {
class Canvas;
}  // namespace gfx

// The picture under the top modal dialog (the page, the dialogs below it and the scrim), kept while it
// stands still so that a frame lays it back and draws only the dialog. Nothing in the page tells when
// it changes, so every frame draws it again without pixels, which costs a small part of drawing it,
// and lays the copy back only when the fingerprints agree: a posted change, an animation, hover, a
// resize or the theme all change what the page asks the canvas to do, and so the fingerprint.
class DialogBackdrop {
 public:
  // Draws on the canvas what `under` draws, from the copy when that is the same picture. A frame that
  // is recorded (the text check reads what the page draws) always draws it.
  void Draw(gfx::Canvas& canvas, const std::function<void()>& under);
  // No dialog: the copy goes (its buffer is kept for the next dialog).
  void Forget();

 private:
  std::vector<std::uint32_t> pixels_;
  // The fingerprint of what pixels_ hold, and that of the last frame drawn.
  std::optional<std::uint64_t> held_;
  std::optional<std::uint64_t> last_;
  // The last frame showed what the one before it did.
  bool settled_ = true;
};

}  // namespace tirsane
