/*
 * Turns the stamped value into a revision and into the sentence that contract errors end with.
 * Both are worked out at first use and kept in function statics, CopiedFrom asking Revision first.
 */
#include "markup/contracts/DesignRef.h"

#include "base/Utf16.h"

namespace markup {

std::optional<std::string> DesignRef::Kept(std::string_view stamped) {
  // An empty stamp counts as no revision; the characters themselves are not checked.
  if (base::Utf16Length(stamped) != 40) return std::nullopt;
  return std::string(stamped);
}

std::string DesignRef::CopiedFromText(const std::optional<std::string>& revision) {
  return revision ? "this build carries from Tirsane.Design " + *revision : "this build has no design.ref";
}

const std::optional<std::string>& DesignRef::Revision() {
  static const std::optional<std::string> revision = Kept(Stamped());
  return revision;
}

const std::string& DesignRef::CopiedFrom() {
  static const std::string text = CopiedFromText(Revision());
  return text;
}

}  // namespace markup
