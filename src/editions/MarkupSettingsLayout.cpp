/*
 * Runs the host's settings page on a markup frame: the constructor builds the frame from the
 * category and search elements, and the other calls are passed on to it.
 */
#include "editions/MarkupSettingsLayout.h"

#include "markup/frames/SettingsFrame.h"
#include "tirsane/layout/Grid.h"

namespace editions {

MarkupSettingsLayout::MarkupSettingsLayout(std::shared_ptr<tirsane::UiElement> categories,
                                           std::shared_ptr<tirsane::UiElement> search)
    : frame_(markup::SettingsFrame::Build(std::move(categories), std::move(search))) {}

host::ISettingsLayout::Factory MarkupSettingsLayout::Factory() {
  // Captures nothing, so it can be called repeatedly, and each call makes a separate layout with
  // its own frame.
  return [](std::shared_ptr<tirsane::UiElement> categories, std::shared_ptr<tirsane::UiElement> search) {
    return std::make_shared<MarkupSettingsLayout>(std::move(categories), std::move(search));
  };
}

std::shared_ptr<tirsane::UiElement> MarkupSettingsLayout::Root() const {
  return frame_->Frame()->Root();
}

void MarkupSettingsLayout::ShowCategory(std::shared_ptr<tirsane::UiElement> editors) {
  frame_->ShowCategory(std::move(editors));
}

}  // namespace editions
