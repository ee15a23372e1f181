/*
 * Builds walk commands for a page's captioned views and finds the element a press would reach. The
 * search runs depth first from the scene's interactive root, testing a parent before its children.
 */
#include "host/composition/WalkCommand.h"

#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace host {
namespace {

tirsane::UiElement* FirstUnder(tirsane::UiElement& element,
                               const std::function<bool(tirsane::UiElement&)>& matches) {
  // A hidden element ends its whole branch, so nothing beneath it is matched, even if itself
  // marked visible.
  if (!element.IsVisible()) return nullptr;
  if (matches(element)) return &element;
  for (const auto& child : element.Children())
    if (tirsane::UiElement* found = FirstUnder(*child, matches)) return found;
  return nullptr;
}

}  // namespace

std::string WalkCommand::Press::Name() const {
  if (const auto* text = std::get_if<std::string>(&At)) return *text;
  if (const auto* element = std::get_if<Element>(&At)) return element->Name;
  return {};
}

std::vector<WalkCommand> WalkCommand::Views(const std::string& module, const std::string& page,
                                            const std::vector<std::string>& captions) {
  std::vector<WalkCommand> views;
  // A caption "Open" gives one press at the text "Open" and a screen named "Open", with no dialog
  // expected.
  for (const std::string& caption : captions)
    views.push_back({module, page, caption, {{.At = caption}}, false});
  return views;
}

tirsane::UiElement* WalkCommand::FindShown(tirsane::UiScene& scene,
                                           const std::function<bool(tirsane::UiElement&)>& matches) {
  tirsane::UiElement* root = scene.InteractiveRoot();
  return root ? FirstUnder(*root, matches) : nullptr;
}

}  // namespace host
