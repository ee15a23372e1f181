#include "tirsane/scene/DialogBackdrop.h"

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

void DialogBackdrop::Draw(gfx::Canvas& canvas, const std::function<void()>& under, const gfx::Rect& covered) {
  if (canvas.Recorder()) {
    under();
    return;
  }
  if (held_) {
    canvas.BeginFingerprint(false);
    under();
    const std::optional<std::uint64_t> print = canvas.EndFingerprint();
    if (print == held_ && canvas.CopyPixelsFrom(pixels_, covered)) {
      settled_ = print == last_;
      last_ = print;
      return;
    }
    held_.reset();
  }
  canvas.BeginFingerprint(true);
  under();
  const std::optional<std::uint64_t> print = canvas.EndFingerprint();
  // A picture that changes frame after frame (a spinner under the dialog) is not copied each time: only
  // once it stands still, or after a frame that did.
  const bool changed = last_ && print != last_;
  if (print && (!changed || settled_) && canvas.CopyPixelsTo(pixels_)) held_ = print;
  settled_ = !changed;
  last_ = print;
}

void DialogBackdrop::Forget() {
  held_.reset();
  last_.reset();
  settled_ = true;
}

}  // namespace tirsane
