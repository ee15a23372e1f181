/*
 * Builds content paths from the executable's directory, so the working directory does not matter.
 */
#include "modules/haulvane/screens/HaulvaneContent.h"

#include "base/Files.h"

namespace modules::haulvane {

std::filesystem::path HaulvaneContent::PathOf(std::string_view file) {
  return base::Files::ExecutableDirectory() / "haulvane" / std::filesystem::path(file);
}

}  // namespace modules::haulvane
