#pragma once

#include <memory>

#include "modules/chat/contracts/ChatDensity.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class MarkdownView;
class TextBlock;
}  // namespace tirsane

namespace modules::chat {

// A still sample of a conversation beside the appearance settings: one user bubble, one Markdown
// reply and one tool line, styled as the transcript, so a density or font-scale change shows at once.
class ChatPreview : public tirsane::Panel {
 public:
  ChatPreview();

  const ChatDensity& Density() const { return density_; }
  void SetDensity(const ChatDensity& value);
  float FontScale() const { return fontScale_; }
  void SetFontScale(float value);
  // The height the settings page gives the preview: to the tool line's bottom, plus 14.
  float ContentHeightForTest() const;

  const std::shared_ptr<tirsane::Panel>& Bubble() const { return bubble_; }
  const std::shared_ptr<tirsane::TextBlock>& Question() const { return question_; }
  const std::shared_ptr<tirsane::MarkdownView>& Reply() const { return reply_; }
  const std::shared_ptr<tirsane::TextBlock>& ToolLine() const { return toolLine_; }

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  ChatDensity density_;
  float fontScale_ = 1;
  std::shared_ptr<tirsane::Panel> bubble_;
  std::shared_ptr<tirsane::TextBlock> question_;
  std::shared_ptr<tirsane::MarkdownView> reply_;
  std::shared_ptr<tirsane::TextBlock> toolLine_;
};

}  // namespace modules::chat
