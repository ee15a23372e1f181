/*
 * Answers each mount request with a new captioned placeholder, choosing the caption by whether the
 * name is published; the inputs and the raise callback are ignored.
 */
#include "markup/frames/NoMounts.h"

#include "markup/frames/MountPlaceholder.h"
#include "markup/patterns/PatternMounts.h"

namespace markup {

const std::shared_ptr<NoMounts>& NoMounts::Shared() {
  // Created on the first call, then shared by all later ones.
  static const auto shared = std::make_shared<NoMounts>();
  return shared;
}

std::shared_ptr<tirsane::UiElement> NoMounts::Mount(std::string_view name, const Inputs&, const Raise&) {
  auto placeholder = std::make_shared<MountPlaceholder>();
  const MountContract* published = PatternMounts::TryGet(name);
  placeholder->SetText(published != nullptr ? std::string(name) + " \u00B7 " + published->Description
                                            : std::string(name) + " \u2014 not a published mount");
  return placeholder;
}

}  // namespace markup
