#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/chat/screens/settings/ChatAccountRecords.h"
#include "tirsane/controls/Card.h"

namespace tirsane {
class Label;
}  // namespace tirsane

namespace modules::chat {

// One provider a new account can start from: its glyph, its name and a note ("selected" once picked).
class ProviderTile : public tirsane::Card {
 public:
  explicit ProviderTile(ChatProviderPreset preset);

  // A long name with hyphens breaks after each of them ("OpenAI-" over "compatible").
  static std::string TitleFor(const std::string& name);
  // The title's lines in a width, two at most: its own breaks, then words wrapped where they no longer
  // fit; the second line holds whatever is left.
  static std::vector<std::string> WrapTitle(const std::string& title, float width);

  const ChatProviderPreset& Preset() const { return preset_; }
  bool IsSelected() const { return isSelected_; }
  void SetIsSelected(bool value) { Assign(isSelected_, value); }
  // The title's two lines (the second empty for a title of one), each elided to the tile.
  const std::vector<std::shared_ptr<tirsane::Label>>& TitleLines() const { return titleLines_; }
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
  static constexpr float TitleLineHeight = 17;
  static constexpr float TitleRightInset = 8;
  std::vector<std::shared_ptr<tirsane::Label>> titleLines_;
  std::shared_ptr<tirsane::Label> note_;
};

}  // namespace modules::chat
