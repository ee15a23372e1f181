#pragma once

#include <functional>
#include <memory>

namespace tirsane {
class UiElement;
}

namespace host {

// How the settings page is arranged: a search box over the categories beside one category's editors.
// The layer that owns page layouts builds it; the host only places its root.
class ISettingsLayout {
 public:
  using Factory = std::function<std::shared_ptr<ISettingsLayout>(
      std::shared_ptr<tirsane::UiElement> categories, std::shared_ptr<tirsane::UiElement> search)>;
  virtual ~ISettingsLayout() = default;
  virtual std::shared_ptr<tirsane::UiElement> Root() const = 0;
  // Replaces the editors shown before.
  virtual void ShowCategory(std::shared_ptr<tirsane::UiElement> editors) = 0;
};

}  // namespace host
