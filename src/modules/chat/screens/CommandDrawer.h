#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
  void Close() {
    CheckDrawThread();
    open_ = false;
  }
  float PreferredHeight() const { return preferredHeight_; }
  std::vector<std::string> Labels() const;
  // Runs the row's action, as its click does.
  void Activate(std::size_t index);

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  bool open_ = false;
  float preferredHeight_ = 0;
  std::vector<Item> items_;
  std::shared_ptr<tirsane::StackPanel> rows_;
};

}  // namespace modules::chat
