#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class HyperlinkButton;
class Label;
class ScrollView;
class WindowedStack;
}  // namespace tirsane

namespace modules::chat {

// The drawer of staged prompts: a row per prompt, restored by its link or discarded by its "×". The rows
// are built only for the prompts near the view and scroll inside the drawer's panel, so a drawer of many
// prompts draws what it shows and nothing past its edge; a closed drawer holds no rows.
class StagedDrawer : public tirsane::Panel {
 public:
  class StagedRow;

  StagedDrawer();

  bool IsOpen() const { return open_; }
  // Opening an open drawer again (its prompts changed) keeps where it was scrolled.
  void Open(const std::vector<std::string>& prompts);
  void Close();
  float PreferredHeight() const { return preferredHeight_; }
  // The prompt as a row shows it: one line, at most 52 characters and "…".
  static std::string LabelFor(const std::string& prompt);
  const std::shared_ptr<tirsane::WindowedStack>& Rows() const { return rows_; }
  const std::shared_ptr<tirsane::ScrollView>& Scroller() const { return scroll_; }

  base::Event<int> Restore;
  base::Event<int> Remove;

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;
  // Escape inside the drawer closes it.
  bool OnDescendantKeyDown(const tirsane::KeyEvent& e) override;

 private:
  std::shared_ptr<tirsane::UiElement> BuildRow(std::size_t index);

  bool open_ = false;
  float preferredHeight_ = 0;
  std::vector<std::string> prompts_;
  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<tirsane::WindowedStack> rows_;
};

class StagedDrawer::StagedRow : public tirsane::Panel {
 public:
  explicit StagedRow(const std::string& label);
  const std::shared_ptr<tirsane::HyperlinkButton>& Link() const { return link_; }
  const std::shared_ptr<tirsane::Button>& DiscardButton() const { return discard_; }
  base::Event<> Restored;
  base::Event<> Removed;
  void Layout() override;

 private:
  std::shared_ptr<tirsane::HyperlinkButton> link_;
  std::shared_ptr<tirsane::Button> discard_;
};

}  // namespace modules::chat
