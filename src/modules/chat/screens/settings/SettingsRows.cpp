/*
 * Builds the labels, wrapping texts, number boxes and switches that settings pages are put
 * together from. The builders set text, font and a starting size, and leave the final position to
 * the caller. Labels and wrapping texts are made as ThemedText, which looks up its colour again in
 * each Update.
 */
#include "modules/chat/screens/settings/SettingsRows.h"

#include <algorithm>
#include <utility>

#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::UiElement;
using tirsane::gfx::Rect;

using Role = tirsane::gfx::Color tirsane::ColorTokens::*;

// Text in one of the theme's colours that follows a live theme switch: the page's captions and hints are
// built once and take the theme's colour at the next frame, on the thread that draws them, so a switch
// made anywhere else never changes them from there.
template <class Text>
class ThemedText final : public Text {
 public:
  // Follow also runs here, so the text has its colour before the first Update.
  explicit ThemedText(Role role) : role_(role) { Follow(); }

  // Follow comes first, so the base class updates with the new colour already set.
  void Update(float elapsedSeconds) override {
    Follow();
    Text::Update(elapsedSeconds);
  }

 private:
  void Follow() {
    std::shared_ptr<tirsane::ThemeData> theme = tirsane::Theme::Current();
    // Comparing pointers is enough to notice a switch, because seen_ keeps the old theme alive and
    // its address cannot be reused. While the theme stays the same, SetColor is not called again.
    if (theme == seen_) return;
    seen_ = std::move(theme);
    // The role is a pointer to a member, so the same field is read from whichever theme is
    // current.
    Text::SetColor(seen_->Colors.*role_);
  }

  Role role_;
  std::shared_ptr<tirsane::ThemeData> seen_;
};

std::shared_ptr<tirsane::Label> SmallText(std::string text, float size) {
  auto label = std::make_shared<ThemedText<tirsane::Label>>(&tirsane::ColorTokens::TextMuted);
  label->SetText(std::move(text));
  label->SetFontSize(size);
  // Only the height matters here; the width of 0 is for the caller to replace.
  label->SetBounds(Rect::FromXYWH(0, 0, 0, 16));
  return label;
}

std::shared_ptr<tirsane::TextBlock> WrappingText(std::string text, float size, Role role) {
  auto block = std::make_shared<ThemedText<tirsane::TextBlock>>(role);
  block->SetText(std::move(text));
  block->SetFontSize(size);
  block->SetLineSpacing(1.5f);
  return block;
}

}  // namespace

std::shared_ptr<tirsane::Label> SettingsRows::FieldLabel(std::string text) {
  return SmallText(std::move(text), 11.5f);
}

std::shared_ptr<tirsane::Label> SettingsRows::SectionLabel(std::string text) {
  return SmallText(std::move(text), 11);
}

std::shared_ptr<tirsane::TextBlock> SettingsRows::Caption(std::string text) {
  return WrappingText(std::move(text), 10.5f, &tirsane::ColorTokens::TextDisabled);
}

std::shared_ptr<tirsane::TextBlock> SettingsRows::Hint(std::string text) {
  return WrappingText(std::move(text), 11.5f, &tirsane::ColorTokens::TextMuted);
}

std::shared_ptr<tirsane::TextBox> SettingsRows::LimitBox(std::string text) {
  auto box = std::make_shared<tirsane::TextBox>();
  box->SetText(std::move(text));
  box->SetFontSize(12);
  box->SetBounds(Rect::FromXYWH(0, 0, 180, 30));
  return box;
}

std::shared_ptr<tirsane::ToggleSwitch> SettingsRows::Switch(std::string text, bool on, float height) {
  auto toggle = std::make_shared<tirsane::ToggleSwitch>();
  toggle->SetText(std::move(text));
  toggle->SetFontSize(13);
  toggle->SetIsOn(on);
  toggle->SetBounds(Rect::FromXYWH(0, 0, 0, height));
  return toggle;
}

float SettingsRows::ArrangeCaption(tirsane::TextBlock& caption, float x, float y, float width) {
  UiElement::Place(caption, Rect::FromXYWH(x, y, width, 16));
  caption.Layout();
  const float height = std::max(16.0f, caption.Bounds().Height());
  UiElement::Place(caption, Rect::FromXYWH(x, y, width, height));
  return y + height;
}

}  // namespace modules::chat
