#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace markup {
class MainViewContract;
}

namespace modules::haulvane {

// The view contracts of the commercial lists, read from the module's carried contracts.
class CommercialViews {
 public:
  // Read and parsed on every call; the reader's exception for a missing or unreadable file.
  static std::shared_ptr<const markup::MainViewContract> Read(std::string_view file);
  static const std::array<std::string, 7>& Files();
};

}  // namespace modules::haulvane
