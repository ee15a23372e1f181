#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/documents/AnimationTrack.h"
#include "markup/documents/MarkupNode.h"

namespace markup {

// One layer of an animation: an optional markup element, nested layers drawn inside its transform,
// and its animated channels. No list and an empty list mean the same.
struct AnimationLayer {
  // For authoring; playback does not use it.
  std::string Name;
  // Hides the layer and its nested layers.
  bool Hidden = false;
  // For authoring; playback does not use it.
  bool Locked = false;
  std::optional<MarkupNode> Element;
  std::optional<std::vector<AnimationLayer>> Layers;
  std::optional<std::vector<AnimationTrack>> Tracks;

  // The first track whose channel equals `channel` ignoring case, or null.
  const AnimationTrack* Track(std::string_view channel) const;
};

}  // namespace markup
