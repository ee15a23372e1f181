#pragma once

namespace tirsane::gfx {

enum class FilterMode { Nearest, Linear };
enum class MipmapMode { None, Nearest, Linear };

// How image pixels are sampled when drawn scaled.
struct SamplingOptions {
  FilterMode Filter = FilterMode::Nearest;
  // With mipmaps, a downscaled image averages the covered pixels instead of picking a few.
  MipmapMode Mipmap = MipmapMode::None;
  bool operator==(const SamplingOptions&) const = default;
};

}  // namespace tirsane::gfx
