#include "modules/datafactory/screens/StubPage.h"

#include <algorithm>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/theme/Theme.h"

namespace modules::datafactory {

namespace {

std::shared_ptr<tirsane::TextBlock> StubText(std::string text, float size) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(size);
  return block;
}

}  // namespace

StubPage::StubPage(std::string title, std::string body, std::optional<std::string> extra)
    : title_(StubText(title, 17)),
      line_(StubText(title + " is not built yet.", 12.5f)),
      body_(StubText(extra ? body + "  " + *extra : body, 12.5f)) {
  title_->SetColor(tirsane::Theme::Current()->Colors.Text);
  AddChild(title_);
  AddChild(line_);
  AddChild(body_);
}

void StubPage::Layout() {
  const auto& b = Bounds();
  const float left = b.Left + 24;
  const float width = std::max(0.0f, b.Width() - 48);
  Place(*title_, tirsane::gfx::Rect::FromXYWH(left, b.Top + 24, width, 24));
  Place(*line_, tirsane::gfx::Rect::FromXYWH(left, b.Top + 60, width, 20));
  Place(*body_, tirsane::gfx::Rect::FromXYWH(left, b.Top + 86, width, bodyHeight_));
  Panel::Layout();
}

SettingsStubPage::SettingsStubPage()
    : StubPage(
          "Settings",
          "Nothing here is saved or read. Container, concurrency and timeout are per-pipeline and live in "
          "the Pipelines detail pane.") {
  SetBodyHeight(40);
}

}  // namespace modules::datafactory
