#pragma once

#include <memory>

#include "base/SynchronizationContext.h"

namespace tirsane {

class UiElement;

// The frame an element's request answers on: the dispatcher of the element's scene, else `otherwise` (the
// module's frame dispatcher, for an element not shown yet), else the context the request came in on; null
// when there is none of them. The scene's and the module's come first: a context current during the
// start-up hands late work to the pool once the start-up is over, where no element may be changed.
std::shared_ptr<base::SynchronizationContext> FrameOf(
    const UiElement& asker, std::shared_ptr<base::SynchronizationContext> otherwise = nullptr);

}  // namespace tirsane
