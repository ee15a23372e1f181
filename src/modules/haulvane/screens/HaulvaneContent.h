#pragma once

#include <filesystem>
#include <string_view>

namespace modules::haulvane {

// The module's optional content beside the executable, in "haulvane/" (the shell override document).
// Carried design contracts live elsewhere and are read through HaulvaneContracts.
class HaulvaneContent {
 public:
  static std::filesystem::path PathOf(std::string_view file);
};

}  // namespace modules::haulvane
