#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "tirsane/gfx/Typeface.h"

namespace tirsane {

// Loads a typeface from resource bytes at most once: a failed attempt (no resource, bytes that are not
// a font) is remembered and never retried, so later reads return null without opening anything.
class IconTypefaceLoader {
 public:
  // Returns the resource bytes, or nothing when there is no such resource.
  using Opener = std::function<std::optional<std::span<const uint8_t>>()>;

  explicit IconTypefaceLoader(Opener open);

  // The typeface, or null when it could not be made. Safe to call from any thread.
  std::shared_ptr<gfx::Typeface> Typeface();

 private:
  Opener open_;
  std::once_flag once_;
  std::shared_ptr<gfx::Typeface> typeface_;
};

}  // namespace tirsane
