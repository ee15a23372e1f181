/*
 * Builds a settings screen from the "settings" pattern and puts the caller's elements into its
 * named slots. Build places the categories and the optional search box, and ShowCategory fills the
 * editors slot later, as often as the page likes. Both go through Fill, which looks the slot up by
 * name in the built frame.
 */
#include "markup/frames/SettingsFrame.h"

#include "base/Exceptions.h"
#include "markup/patterns/PatternLibrary.h"
#include "tirsane/layout/PageHost.h"

namespace markup {

std::shared_ptr<SettingsFrame> SettingsFrame::Build(std::shared_ptr<tirsane::UiElement> categories,
                                                    std::shared_ptr<tirsane::UiElement> search,
                                                    std::shared_ptr<ControlRegistry> registry) {
  if (!categories) throw base::ArgumentNullException("categories");
  // The constructor is private, so make_shared cannot be used here.
  std::shared_ptr<SettingsFrame> settings(new SettingsFrame());
  auto pattern = std::make_shared<const PatternDocument>(PatternLibrary::LoadPattern("settings"));
  // Must be set before the first Fill, which reads the frame's slots.
  settings->frame_ = PatternFrameV2::Build(pattern, std::move(registry));
  settings->Fill("categories", std::move(categories));
  if (search) settings->Fill("search", std::move(search));
  return settings;
}

void SettingsFrame::ShowCategory(std::shared_ptr<tirsane::UiElement> editors) {
  if (!editors) throw base::ArgumentNullException("editors");
  Fill("editors", std::move(editors));
}

void SettingsFrame::Fill(const char* slot, std::shared_ptr<tirsane::UiElement> content) {
  // A slot the built pattern lacks is skipped.
  if (auto host = frame_->Slots().find(slot); host != frame_->Slots().end())
    host->second->SetContent(std::move(content));
}

}  // namespace markup
