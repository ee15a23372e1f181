#include "tirsane/scene/DialogBackdrop.h"

#include "tirsane/gfx/Canvas.h"

namespace tirsane {

namespace {

// Ends the fingerprint however `under` leaves: a frame that throws must not leave the canvas without
// its pixels for the next one.
class Fingerprinting {
 public:
  Fingerprinting(gfx::Canvas& canvas, bool draw) : canvas_(canvas) { canvas_.BeginFingerprint(draw); }
  ~Fingerprinting() {
    if (!ended_) canvas_.EndFingerprint();
  }
  Fingerprinting(const Fingerprinting&) = delete;
  Fingerprinting& operator=(const Fingerprinting&) = delete;
  std::optional<std::uint64_t> End() {
    ended_ = true;
    return canvas_.EndFingerprint();
  }

 private:
  gfx::Canvas& canvas_;
  bool ended_ = false;
};

std::optional<std::uint64_t> FingerprintOf(gfx::Canvas& canvas, bool draw,
                                           const std::function<void()>& under) {
  Fingerprinting taking(canvas, draw);
  under();
  return taking.End();
}

}  // namespace

void DialogBackdrop::Draw(gfx::Canvas& canvas, const std::function<void()>& under) {
  if (canvas.Recorder()) {
    under();
    return;
  }
  if (held_) {
    const std::optional<std::uint64_t> print = FingerprintOf(canvas, false, under);
    if (print == held_ && canvas.CopyPixelsFrom(pixels_)) {
      settled_ = print == last_;
      last_ = print;
      return;
    }
    held_.reset();
  }
  const std::optional<std::uint64_t> print = FingerprintOf(canvas, true, under);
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
