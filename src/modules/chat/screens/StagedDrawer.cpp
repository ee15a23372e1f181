#include "modules/chat/screens/StagedDrawer.h"

#include <algorithm>

#include "base/Utf16.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/ColorTokens.h"

namespace modules::chat {

using tirsane::gfx::Rect;

StagedDrawer::StagedDrawer()
    : title_(std::make_shared<tirsane::Label>()), rows_(std::make_shared<tirsane::StackPanel>()) {
  SetCornerRadius(10);
  title_->SetText("Staged prompts");
  title_->SetFontSize(11);
  title_->SetBold(true);
  rows_->SetSpacing(4);
  rows_->SetPadding(8);
  rows_->SetStretchCross(true);
  AddChild(title_);
  AddChild(rows_);
}

std::string StagedDrawer::LabelFor(const std::string& prompt) {
  std::string line = prompt;
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::u16string units = base::Utf8ToUtf16(line);
  if (units.size() <= 52) return line;
  std::size_t cut = 52;
  // Never split a surrogate pair.
  if (base::IsLowSurrogate(units[cut])) --cut;
  return base::Utf16ToUtf8(units.substr(0, cut)) + "…";
}

void StagedDrawer::Open(const std::vector<std::string>& prompts) {
  CheckDrawThread();
  rows_->ClearChildren();
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    auto row = std::make_shared<StagedRow>(LabelFor(prompts[i]));
    const int index = static_cast<int>(i);
    row->Restored.Subscribe([this, index] { Restore.Invoke(index); });
    row->Removed.Subscribe([this, index] { Remove.Invoke(index); });
    rows_->AddChild(row);
  }
  preferredHeight_ = 28 * static_cast<float>(prompts.size()) + 44;
  open_ = true;
}

tirsane::gfx::Color StagedDrawer::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void StagedDrawer::Layout() {
  const auto& b = Bounds();
  Place(*title_, Rect::FromXYWH(b.Left + 10, b.Top + 8, b.Width() - 20, 14));
  Place(*rows_, Rect::FromLTRB(b.Left, b.Top + 26 - 8, b.Right, b.Bottom));
  tirsane::Panel::Layout();
}

StagedDrawer::StagedRow::StagedRow(const std::string& label)
    : link_(std::make_shared<tirsane::HyperlinkButton>()), discard_(std::make_shared<tirsane::Button>()) {
  SetBounds(Rect::FromXYWH(0, 0, 0, 26));
  link_->SetText(label);
  link_->SetFontSize(11.5f);
  discard_->SetText("×");
  discard_->SetVariant(tirsane::ButtonVariant::Subtle);
  discard_->SetFontSize(13);
  discard_->SetTooltip("Discard");
  link_->Clicked.Subscribe([this] { Restored.Invoke(); });
  discard_->Clicked.Subscribe([this] { Removed.Invoke(); });
  AddChild(link_);
  AddChild(discard_);
}

void StagedDrawer::StagedRow::Layout() {
  const auto& b = Bounds();
  Place(*link_, Rect::FromXYWH(b.Left + 4, b.Top + 4, std::max(0.0f, b.Width() - 40), 16));
  Place(*discard_, Rect::FromXYWH(b.Right - 30, b.Top + 2, 22, 22));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
