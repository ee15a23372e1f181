#pragma once

namespace tirsane {
class IClipboard;
class UiElement;
}  // namespace tirsane

namespace tirsane::detail {

// The clipboard of the scene that last rendered the element; null without a scene or clipboard.
IClipboard* SceneClipboard(const UiElement& element);

}  // namespace tirsane::detail
