#pragma once

#include <span>
#include <vector>

#include "tirsane/gfx/Rect.h"
#include "tirsane/reveal/LineSegment.h"
#include "tirsane/reveal/RevealStroke.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane::reveal {

// A staged reveal of a form: a pen traces the window's outline, then the dividers one after another,
// then the blocks' outlines; then the chrome switches on and the content fades in while the lines
// stay, and the lines vanish when the fade ends. The element draws only the lines; whoever owns it
// draws the content through ContentOpacity and ChromeOpacity. Times are seconds.
class FormReveal : public UiElement {
 public:
  const std::vector<LineSegment>& Dividers() const { return dividers_; }
  const std::vector<gfx::Rect>& Blocks() const { return blocks_; }
  RevealStroke& Stroke() {
    CheckDrawThread();
    return stroke_;
  }
  const RevealStroke& Stroke() const { return stroke_; }
  float Speed() const { return speed_; }
  void SetSpeed(float value) { Assign(speed_, value); }
  float Elapsed() const { return elapsed_; }
  bool IsRunning() const { return isRunning_; }
  // All zero means no window.
  const gfx::Rect& Window() const { return window_; }

  // Starts from 0 with new geometry; empty windows, zero-length dividers and flat blocks are dropped.
  // Argument errors naming "dividers" or "blocks" for null.
  void Begin(const gfx::Rect& window, const std::vector<LineSegment>* dividers,
             const std::vector<gfx::Rect>* blocks);
  void Begin(const gfx::Rect& window, const std::vector<LineSegment>& dividers,
             const std::vector<gfx::Rect>& blocks) {
    CheckDrawThread();
    Begin(window, &dividers, &blocks);
  }
  // New geometry for a running reveal, keeping its time; false (and nothing changed) when the counts
  // differ from what it traces. Argument errors naming "dividers" or "blocks" for null.
  bool Reaim(const gfx::Rect& window, const std::vector<LineSegment>* dividers,
             const std::vector<gfx::Rect>* blocks);
  bool Reaim(const gfx::Rect& window, const std::vector<LineSegment>& dividers,
             const std::vector<gfx::Rect>& blocks) {
    CheckDrawThread();
    return Reaim(window, &dividers, &blocks);
  }

  float WindowDone() const;
  float DividersDone() const;
  float BlocksDone() const;
  float Duration() const;
  float WindowProgress() const;
  float DividerProgress(int index) const;
  float BlockProgress(int index) const;
  float ContentOpacity() const;
  float LineOpacity() const;
  float ChromeOpacity() const;

  void Update(float elapsedSeconds) override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  bool HasWindow() const;
  bool HasAnything() const;

  std::vector<LineSegment> dividers_;
  std::vector<gfx::Rect> blocks_;
  RevealStroke stroke_;
  float speed_ = 1;
  float elapsed_ = 0;
  bool isRunning_ = false;
  gfx::Rect window_;
};

}  // namespace tirsane::reveal
