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
class StackPanel;
}  // namespace tirsane

namespace modules::chat {

// The drawer of staged prompts: one row per prompt, restored by its link or discarded by its "×".
class StagedDrawer : public tirsane::Panel {
 public:
  class StagedRow;

  StagedDrawer();

  bool IsOpen() const { return open_; }
  void Open(const std::vector<std::string>& prompts);
  void Close() { Assign(open_, false); }
  float PreferredHeight() const { return preferredHeight_; }
  // The prompt as a row shows it: one line, at most 52 characters and "…".
  static std::string LabelFor(const std::string& prompt);
  const std::shared_ptr<tirsane::StackPanel>& Rows() const { return rows_; }

  base::Event<int> Restore;
  base::Event<int> Remove;

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  bool open_ = false;
  float preferredHeight_ = 0;
  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::StackPanel> rows_;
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
