#pragma once

#include "markup/frames/IMountProvider.h"

namespace markup {

// The provider of frames that give none: a labelled placeholder for any name.
class NoMounts final : public IMountProvider {
 public:
  static const std::shared_ptr<NoMounts>& Shared();
  // The name and the published description, or the name and " — not a published mount".
  std::shared_ptr<tirsane::UiElement> Mount(std::string_view name, const Inputs& inputs,
                                            const Raise& raise) override;
};

}  // namespace markup
