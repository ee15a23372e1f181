#pragma once

#include <map>
#include <string>

namespace markup {

// Where a form goes in a page pattern: the pattern, per region the values of its inputs (region and
// input names compare exactly), and the region that receives the form.
struct FormLayout {
  std::string Pattern;
  std::map<std::string, std::map<std::string, std::string>> RegionInputs;
  std::string Slot;
};

}  // namespace markup
