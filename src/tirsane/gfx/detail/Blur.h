#pragma once

#include <cstdint>

namespace tirsane::gfx::detail {

// Blurs 8-bit coverage in place with three box passes each way, which approximates a Gaussian of sigma.
// The radius of each of those boxes for sigma (at least 1).
int BoxBlurRadius(double sigma);

void GaussianBlurA8(uint8_t* data, int width, int height, int stride, double sigma);

}  // namespace tirsane::gfx::detail
