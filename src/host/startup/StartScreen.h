#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class StackPanel;
class TextBox;
}  // namespace tirsane

namespace host {

class InstallStart;

// The window's whole content while the start flow runs: a narrow column in the upper middle with a
// title, a sentence or two, the address box when an address can be typed, and one button per choice
// the flow's current step offers. Rebuilt from scratch on every change of step; the address box is
// kept across rebuilds so a typed address survives a failed connection.
class StartScreen : public tirsane::Panel {
 public:
  StartScreen(std::string title, std::shared_ptr<InstallStart> start);

  const std::string& Title() const { return title_; }
  const std::shared_ptr<InstallStart>& Start() const { return start_; }
  const std::shared_ptr<tirsane::TextBox>& AddressBox() const { return address_; }
  const std::shared_ptr<tirsane::StackPanel>& Column() const { return column_; }

  // Clears the column and adds the pieces of the flow's current step, then lays the screen out.
  void Show();
  void Layout() override;

 private:
  using Operation = std::function<base::Task<void>(InstallStart&)>;

  void AddTitle(std::string text);
  void AddText(std::string text, std::optional<tirsane::gfx::Color> color = std::nullopt);
  void AddButton(std::string label, tirsane::IconGlyph glyph, tirsane::ButtonVariant variant,
                 Operation operation);
  void AddFinderButton();

  std::string title_;
  std::shared_ptr<InstallStart> start_;
  std::shared_ptr<tirsane::TextBox> address_;
  std::shared_ptr<tirsane::StackPanel> column_;
  base::EventSubscription changed_;
  base::EventSubscription submitted_;
};

}  // namespace host
