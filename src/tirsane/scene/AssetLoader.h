#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tirsane/gfx/Image.h"

namespace tirsane {

// Turns an asset path ("Assets/logo.png") into an image, or null when there is none.
using AssetLoader = std::function<std::shared_ptr<const gfx::Image>(const std::string& path)>;

}  // namespace tirsane
