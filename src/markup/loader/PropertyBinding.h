#pragma once

#include <optional>

#include "markup/loader/ChannelKind.h"
#include "markup/loader/MarkupProperty.h"

namespace markup {

// A property channel bound to a live element's property.
struct PropertyBinding {
  MarkupProperty Property;
  ChannelKind Kind = ChannelKind::Single;
  // The property's value when it was bound: what a track without keys yields.
  float Authored = 0;
};

}  // namespace markup
