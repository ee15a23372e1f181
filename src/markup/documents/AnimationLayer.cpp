/*
 * Finds a layer's track by linear scan; the returned pointer aims into Tracks, so changing that
 * list can invalidate it.
 */
#include "markup/documents/AnimationLayer.h"

#include "base/Text.h"

namespace markup {

const AnimationTrack* AnimationLayer::Track(std::string_view channel) const {
  if (!Tracks) return nullptr;
  for (const auto& track : *Tracks)
    if (base::EqualsOrdinalIgnoreCase(track.Channel, channel)) return &track;
  return nullptr;
}

}  // namespace markup
