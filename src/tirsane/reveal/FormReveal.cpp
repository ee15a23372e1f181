/*
 * Plays a timed entrance in which a pen traces the window frame, then the dividers, then the
 * blocks, after which the content fades in. Begin stores the shapes and restarts the clock, and
 * Update advances it, requesting frames until the end. Progress and opacity are not stored but
 * computed from elapsed_ when asked for. Each stage is timed from the end of the one before, so a
 * change to one constant shifts everything after it.
 */
#include "tirsane/reveal/FormReveal.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "tirsane/animation/Easing.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/reveal/PenTrace.h"
#include "tirsane/reveal/RevealGates.h"

namespace tirsane::reveal {

namespace {

constexpr float kWindowTrace = 1.8f;
constexpr float kStageGap = 0.25f;
constexpr float kDividerStagger = 0.22f;
constexpr float kDividerTrace = 0.9f;
constexpr float kBlockStagger = 0.2f;
constexpr float kBlockTrace = 1.1f;
constexpr float kChromeDelay = 0.45f;
// ContentOpacity multiplies by 0.5, the reciprocal of this; change both together or the fade no
// longer ends with the timeline.
constexpr float kFade = 2.0f;

// Turns any window without area into the default rectangle, the value HasWindow takes to mean
// "none".
gfx::Rect WindowOf(const gfx::Rect& window) {
  return window.Width() > 0 && window.Height() > 0 ? window : gfx::Rect{};
}

}  // namespace

bool FormReveal::HasWindow() const {
  return window_ != gfx::Rect{};
}

bool FormReveal::HasAnything() const {
  return HasWindow() || !dividers_.empty() || !blocks_.empty();
}

void FormReveal::Begin(const gfx::Rect& window, const std::vector<LineSegment>* dividers,
                       const std::vector<gfx::Rect>* blocks) {
  CheckDrawThread();
  // Both null checks come before any field changes, so a throw leaves a running reveal as it was.
  if (dividers == nullptr) throw base::ArgumentNullException("dividers");
  if (blocks == nullptr) throw base::ArgumentNullException("blocks");
  window_ = WindowOf(window);
  dividers_.clear();
  for (const auto& d : *dividers)
    if (d.Start != d.End) dividers_.push_back(d);
  blocks_.clear();
  for (const auto& b : *blocks)
    if (b.Width() > 0 && b.Height() > 0) blocks_.push_back(b);
  elapsed_ = 0;
  isRunning_ = HasAnything();
}

// Swaps in new shapes without touching elapsed_, so the reveal goes on from the same moment.
// Counts must match the stored ones because start times follow from index and list size; on a
// mismatch nothing is changed.
bool FormReveal::Reaim(const gfx::Rect& window, const std::vector<LineSegment>* dividers,
                       const std::vector<gfx::Rect>* blocks) {
  CheckDrawThread();
  if (dividers == nullptr) throw base::ArgumentNullException("dividers");
  if (blocks == nullptr) throw base::ArgumentNullException("blocks");
  if (dividers->size() != dividers_.size() || blocks->size() != blocks_.size()) return false;
  window_ = WindowOf(window);
  dividers_ = *dividers;
  blocks_ = *blocks;
  return true;
}

float FormReveal::WindowDone() const {
  return HasWindow() ? kWindowTrace : 0.0f;
}

float FormReveal::DividersDone() const {
  // An empty stage ends where the previous one did, without adding its gap.
  if (dividers_.empty()) return WindowDone();
  return RevealGates::StaggeredEnd(WindowDone() + kStageGap, static_cast<std::int32_t>(dividers_.size()),
                                   kDividerStagger, kDividerTrace);
}

float FormReveal::BlocksDone() const {
  if (blocks_.empty()) return DividersDone();
  return RevealGates::StaggeredEnd(DividersDone() + kStageGap, static_cast<std::int32_t>(blocks_.size()),
                                   kBlockStagger, kBlockTrace);
}

float FormReveal::Duration() const {
  return HasAnything() ? BlocksDone() + kChromeDelay + kFade : 0.0f;
}

float FormReveal::WindowProgress() const {
  return HasWindow() ? Easing::Clamp01(elapsed_ / kWindowTrace) : 1.0f;
}

float FormReveal::DividerProgress(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= dividers_.size()) return 0;
  // With a window, the third divider (index 2) starts at 1.8 + 0.25 + 0.44 = 2.49 seconds and is
  // complete at 3.39.
  const float start = WindowDone() + kStageGap + kDividerStagger * static_cast<float>(index);
  return Easing::Clamp01((elapsed_ - start) / kDividerTrace);
}

float FormReveal::BlockProgress(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= blocks_.size()) return 0;
  const float start = DividersDone() + kStageGap + kBlockStagger * static_cast<float>(index);
  return Easing::Clamp01((elapsed_ - start) / kBlockTrace);
}

// A switch, not a fade: 0 until the delay after the last block has passed, then 1. With nothing to
// reveal it is 1 from the start.
float FormReveal::ChromeOpacity() const {
  return Duration() == 0 || elapsed_ >= BlocksDone() + kChromeDelay ? 1.0f : 0.0f;
}

float FormReveal::ContentOpacity() const {
  if (Duration() == 0) return 1;
  // Measured from the moment the chrome appears; one second later c is 0.5 and the eased opacity
  // 0.75.
  const float c = Easing::Clamp01((elapsed_ - (BlocksDone() + kChromeDelay)) * 0.5f);
  return 1 - (1 - c) * (1 - c);
}

// The traced lines stay at full strength while the content fades in and go out at once when the
// fade ends.
float FormReveal::LineOpacity() const {
  return Duration() == 0 || elapsed_ >= BlocksDone() + kChromeDelay + kFade ? 0.0f : 1.0f;
}

void FormReveal::Update(float elapsedSeconds) {
  UiElement::Update(elapsedSeconds);
  if (!isRunning_) return;
  elapsed_ += elapsedSeconds * speed_;
  const float duration = Duration();
  if (elapsed_ >= duration) {
    // Stops exactly on the sum LineOpacity compares with, so the lines are gone in the resting
    // state.
    elapsed_ = duration;
    isRunning_ = false;
  } else {
    FrameRequests::Next();
  }
}

void FormReveal::OnDraw(gfx::Canvas& canvas) {
  // Blocks alone run the timeline (the content still fades in) but trace nothing.
  if (!HasWindow() && dividers_.empty()) return;
  gfx::Paint paint;
  stroke_.Configure(&paint, LineOpacity());
  auto draw = [&](const std::vector<LineSegment>& segments) {
    for (const auto& s : segments) canvas.DrawLine(s.Start.X, s.Start.Y, s.End.X, s.End.Y, paint);
  };
  draw(PenTrace::TraceFrame(window_, WindowProgress(), stroke_.CornerRadius));
  for (std::size_t i = 0; i < dividers_.size(); ++i) {
    const float progress = DividerProgress(static_cast<int>(i));
    // Shapes whose turn has not come are skipped, so no trace is asked for at progress 0.
    if (progress > 0) draw(PenTrace::TraceLine(dividers_[i].Start, dividers_[i].End, progress));
  }
  for (std::size_t j = 0; j < blocks_.size(); ++j) {
    const float progress = BlockProgress(static_cast<int>(j));
    if (progress > 0) draw(PenTrace::TraceFrame(blocks_[j], progress, stroke_.CornerRadius));
  }
}

}  // namespace tirsane::reveal
