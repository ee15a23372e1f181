#pragma once

#include <string_view>

#include "markup/frames/HostValue.h"

namespace markup {

// Maps a placeholder, braces included ("{view.title}"), to the host's value; none when unknown.
class IHostValues {
 public:
  virtual ~IHostValues() = default;
  virtual HostValue Resolve(std::string_view placeholder) const = 0;
};

}  // namespace markup
