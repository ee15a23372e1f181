#include "modules/chat/screens/CommandDrawer.h"

#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/ColorTokens.h"

namespace modules::chat {

CommandDrawer::CommandDrawer() : rows_(std::make_shared<tirsane::StackPanel>()) {
  SetCornerRadius(10);
  rows_->SetSpacing(2);
  rows_->SetPadding(8);
  AddChild(rows_);
}

void CommandDrawer::Open(std::vector<Item> items) {
  CheckDrawThread();
  items_ = std::move(items);
  rows_->ClearChildren();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    auto link = std::make_shared<tirsane::HyperlinkButton>();
    link->SetText(items_[i].first);
    link->SetFontSize(12);
    link->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 22));
    link->SetHorizontalAlignment(tirsane::Alignment::Start);
    link->Clicked.Subscribe([this, i] { Activate(i); });
    rows_->AddChild(link);
  }
  preferredHeight_ = 24 * static_cast<float>(items_.size()) + 16;
  open_ = !items_.empty();
}

std::vector<std::string> CommandDrawer::Labels() const {
  std::vector<std::string> labels;
  for (const auto& item : items_) labels.push_back(item.first);
  return labels;
}

void CommandDrawer::Activate(std::size_t index) {
  CheckDrawThread();
  if (index >= items_.size()) return;
  // The action may replace the rows: run a copy.
  auto action = items_[index].second;
  if (action) action();
}

tirsane::gfx::Color CommandDrawer::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void CommandDrawer::Layout() {
  CheckDrawThread();
  const auto& b = Bounds();
  Place(*rows_, tirsane::gfx::Rect::FromLTRB(b.Left, b.Top + 6 - 8, b.Right, b.Bottom - 6 + 8));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
