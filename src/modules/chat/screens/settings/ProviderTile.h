#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "modules/chat/screens/settings/ChatAccountRecords.h"
#include "tirsane/controls/Card.h"

namespace tirsane {
class Label;
class TextBlock;
}  // namespace tirsane

namespace modules::chat {

// One provider a new account can start from: its glyph, its name and a note ("selected" once picked).
class ProviderTile : public tirsane::Card {
 public:
  explicit ProviderTile(ChatProviderPreset preset);

  // A long name with hyphens breaks after each of them ("OpenAI-" over "compatible").
  static std::string TitleFor(const std::string& name);

  const ChatProviderPreset& Preset() const { return preset_; }
  bool IsSelected() const { return isSelected_; }
  void SetIsSelected(bool value) { isSelected_ = value; }
  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::Label>& Note() const { return note_; }

  tirsane::ChildLayoutStyle ChildLayout() const override { return tirsane::ChildLayoutStyle::Free; }
  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnPointerDown(const tirsane::PointerEvent& e) override;
  tirsane::gfx::Color ResolveBorderColor(const tirsane::ColorTokens& colors) const override;

  base::Event<> Picked;

 private:
  ChatProviderPreset preset_;
  bool isSelected_ = false;
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::Label> note_;
};

}  // namespace modules::chat
