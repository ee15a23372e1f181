#pragma once

#include <memory>
#include <string>

#include "tirsane/scene/Panel.h"

namespace tirsane {
class Icon;
class Label;
class TextBlock;
}  // namespace tirsane

namespace modules::chat {

// A note on a surface: an optional bold title over a wrapped body.
class InfoCard : public tirsane::Panel {
 public:
  InfoCard(std::string title, std::string body);
  // The height the card wants at that width, by an estimate of its lines.
  float MeasureHeight(float width) const;
  const std::shared_ptr<tirsane::TextBlock>& Body() const { return body_; }
  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::TextBlock> body_;
};

// The skills root with a summary of what was found there.
class SkillRootCard : public tirsane::Panel {
 public:
  SkillRootCard();
  const std::shared_ptr<tirsane::Label>& Title() const { return title_; }
  const std::string& Detail() const { return detail_; }
  void SetDetail(std::string value) { Assign(detail_, std::move(value)); }
  const std::shared_ptr<tirsane::Label>& DetailLabel() const { return detailLabel_; }
  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  std::shared_ptr<tirsane::Icon> icon_;
  std::shared_ptr<tirsane::Label> title_;
  std::string detail_;
  std::shared_ptr<tirsane::Label> detailLabel_;
};

}  // namespace modules::chat
