#pragma once

#include <cstdint>

namespace tirsane {

struct InteractionTokens {
  // How much of the text colour is mixed into a surface for hover and press.
  float HoverMix = 0.08f;
  float PressMix = 0.12f;
  // 1 selects the stronger quintic entrance of overlays; anything else the cubic one.
  std::int32_t EntranceCurve = 0;
  // When set, controls that can draw their hover fill as their resting fill mixed with HoverMix of the
  // text colour instead of the hover token.
  bool MixOverlays = false;

  bool operator==(const InteractionTokens&) const = default;
};

}  // namespace tirsane
