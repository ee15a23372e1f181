#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>

#include <cairo.h>

namespace tirsane::gfx::detail {

// Blurred masks of filled shapes that come back frame after frame at the same size (card and popup
// shadows): blurring one costs a millisecond or more, so a mask is built once and reused wherever the
// same shape lands at the same sub-pixel offset. Keyed by everything the mask's pixels depend on.
class ShadowMaskCache {
 public:
  // The shape in mask coordinates, sigma and mask size, as float bit patterns.
  using Key = std::array<std::uint32_t, 14>;

  static ShadowMaskCache& Shared();

  // The cached mask for `key`, else the one `make` builds (then kept). A new reference: the caller
  // destroys it. Null when `make` gives null.
  cairo_surface_t* Get(const Key& key, const std::function<cairo_surface_t*()>& make);

 private:
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Key EntryKey;
    cairo_surface_t* Mask;
    std::size_t Bytes;
  };

  std::mutex mutex_;
  std::list<Entry> lru_;
  std::unordered_map<Key, std::list<Entry>::iterator, Hash> index_;
  std::size_t bytes_ = 0;
};

}  // namespace tirsane::gfx::detail
