#pragma once

#include <string>
#include <string_view>

namespace markup {

class ComponentNames {
 public:
  // The markup name of a component from its id, file name or path: "record-header",
  // "record-header.component.json" and ".../record-header.component.json" all give "RecordHeader".
  static std::string For(std::string_view pathOrStem);
};

}  // namespace markup
