#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "markup/documents/AnimationLayer.h"
#include "markup/loader/PropertyBinding.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/UiElement.h"

namespace markup {

// One layer of a playing animation with its inflated element. The element is not a child of the view:
// it takes no input and no updates; the view lays it out and draws it.
struct LayerInstance {
  // Points into the view's document, which outlives the instance.
  const AnimationLayer* Layer = nullptr;
  // None when the layer has no element or its markup did not inflate.
  std::shared_ptr<tirsane::UiElement> Element;
  std::vector<LayerInstance> Children;
  // The layer's property channels that bound to the element, in track order.
  std::vector<std::pair<const AnimationTrack*, PropertyBinding>> Bindings;
  // Where markup placed the element, in stage units.
  tirsane::gfx::Rect BaseBounds;
};

}  // namespace markup
