#include "tirsane/icons/IconTypefaceLoader.h"

#include <utility>

namespace tirsane {

IconTypefaceLoader::IconTypefaceLoader(Opener open) : open_(std::move(open)) {}

std::shared_ptr<gfx::Typeface> IconTypefaceLoader::Typeface() {
  std::call_once(once_, [this] {
    try {
      auto data = open_ ? open_() : std::nullopt;
      if (data) typeface_ = gfx::Typeface::FromData(*data, 0);
    } catch (...) {
      // Icons fall back to their outlines and drawings; a broken font is not worth a report.
      typeface_ = nullptr;
    }
  });
  return typeface_;
}

}  // namespace tirsane
