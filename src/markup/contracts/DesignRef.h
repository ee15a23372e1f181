#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace markup {

// The revision of the design package whose contracts this build carries, as the build stamped it.
class DesignRef {
 public:
  // The stamped value as written, possibly empty.
  static std::string_view Stamped();
  // A stamped value is a revision only when it is exactly 40 characters long.
  static std::optional<std::string> Kept(std::string_view stamped);
  // "this build carries from Tirsane.Design <revision>", or "this build has no design.ref".
  static std::string CopiedFromText(const std::optional<std::string>& revision);
  // The two above for this build, computed once.
  static const std::optional<std::string>& Revision();
  static const std::string& CopiedFrom();
};

}  // namespace markup
