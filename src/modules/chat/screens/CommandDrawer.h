#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class StackPanel;
}

namespace modules::chat {

// The drawer of slash commands (or model names) above the composer; open while it has rows.
class CommandDrawer : public tirsane::Panel {
 public:
  using Item = std::pair<std::string, std::function<void()>>;

  CommandDrawer();

  bool IsOpen() const { return open_; }
  void Open(std::vector<Item> items);
  void Close() { Assign(open_, false); }
  float PreferredHeight() const { return preferredHeight_; }
  std::vector<std::string> Labels() const;
  // Runs the row's action, as its click does.
  void Activate(std::size_t index);
  // Gives a row the keyboard focus (the last for an index past the end); false with no row or no scene.
  bool FocusRow(std::size_t index);
  // Escape on a row: the drawer is to close and the keys go back to the composer.
  base::Event<> Dismissed;

  // Up and Down move between the rows; Escape dismisses the drawer.
  bool OnDescendantKeyDown(const tirsane::KeyEvent& e) override;

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  bool open_ = false;
  float preferredHeight_ = 0;
  std::vector<Item> items_;
  std::shared_ptr<tirsane::StackPanel> rows_;

  // The index of the row that holds the focus, or none.
  std::optional<std::size_t> FocusedRow() const;
};

}  // namespace modules::chat
