#pragma once

#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A placeholder block where content is still loading, crossed by a moving highlight. Takes no input;
// a plain block while the theme asks for reduced motion.
class Skeleton : public UiElement {
 public:
  Skeleton() { SetIsHitTestVisible(false); }

  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float value) { Assign(cornerRadius_, value); }
  // Seconds for the highlight to cross the block once.
  float ShimmerSeconds() const { return shimmerSeconds_; }
  void SetShimmerSeconds(float value) { Assign(shimmerSeconds_, value); }
  // Where the highlight is, in [0, 1).
  float Phase() const { return phase_; }

  void Update(float elapsedSeconds) override;
  void OnDraw(gfx::Canvas& canvas) override;
  // The highlight band's centre for the current bounds and phase; it enters 80 px left of the block
  // and leaves 80 px right of it.
  float BandCentre() const;

 private:
  float cornerRadius_ = 6;
  float shimmerSeconds_ = 1.75f;
  float phase_ = 0;
};

}  // namespace tirsane
