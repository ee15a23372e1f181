/*
 * Builds a fixed sample conversation and lays it out by hand, from the question in its bubble down
 * to the tool line. The density and font-scale setters push their values into the elements, while
 * the gap between messages is read from density_ during Layout. Blocks are measured at their final
 * width before their height is settled, because the top of the reply and of the tool line depends
 * on the bottom of the block above.
 */
#include "modules/chat/screens/ChatPreview.h"

#include "modules/chat/screens/ChatTextWidth.h"

#include <algorithm>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/markdown/MarkdownView.h"
#include "tirsane/theme/ColorTokens.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

ChatPreview::ChatPreview()
    : density_(ChatDensity::Preset("Comfortable").value_or(ChatDensity{1.55f, 10, 6, 18})),
      bubble_(std::make_shared<tirsane::Panel>()),
      question_(std::make_shared<tirsane::TextBlock>()),
      reply_(std::make_shared<tirsane::MarkdownView>()),
      toolLine_(std::make_shared<tirsane::TextBlock>()) {
  bubble_->SetCornerRadius(10);
  question_->SetText("How do I add a grid row?");
  question_->SetFontSize(13);
  reply_->SetFontSize(13);
  reply_->SetMarkdown(
      "Two ways, depending on where you are:\n\n1. On the canvas — click below the last row strip.\n2. In "
      "the "
      "inspector — Add row on the track card.\n\nBoth call [InsertRow](tirsane://insert-row), which also "
      "repairs:\n\n- child GridRow references\n- row spans crossing the insert point");
  toolLine_->SetText("· read_file — src/Tirsane/Grid.cs");
  toolLine_->SetFontSize(11);
  bubble_->AddChild(question_);
  AddChild(bubble_);
  AddChild(reply_);
  AddChild(toolLine_);
  // density_ is already set; this call is what hands its line, paragraph and list spacing to the
  // reply.
  SetDensity(density_);
}

void ChatPreview::SetDensity(const ChatDensity& value) {
  CheckDrawThread();
  density_ = value;
  reply_->SetLineHeight(value.LineHeight);
  reply_->SetParagraphSpacing(value.ParagraphSpacing);
  reply_->SetListItemSpacing(value.ListItemSpacing);
}

void ChatPreview::SetFontScale(float value) {
  CheckDrawThread();
  fontScale_ = value;
  // Sizes start from the base 13 and 11, not from the current size, so scales do not compound: 1.5
  // gives 19.5, and a later 1 gives 13 again.
  question_->SetFontSize(13 * value);
  reply_->SetFontSize(13 * value);
  reply_->Rebuild();
  toolLine_->SetFontSize(11 * value);
}

float ChatPreview::ContentHeightForTest() const {
  // Reads placed bounds, so the result means something only after a Layout.
  return toolLine_->Bounds().Bottom - Bounds().Top + 14;
}

tirsane::gfx::Color ChatPreview::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return Background().value_or(colors.AppBackground);
}

void ChatPreview::Layout() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  bubble_->SetBackground(colors.Accent.WithAlpha(36));
  question_->SetColor(colors.Text);
  toolLine_->SetColor(colors.TextMuted);

  const Rect b = Bounds();
  const float s = density_.MessageSpacing;
  const float available = std::max(0.0f, b.Width() - 32);
  const float single = ChatTextWidth(question_->Text(), question_->FontSize());
  // 28 is the padding of 14 on both sides: a preview 400 wide leaves 368, and a question 150 wide
  // gets a bubble of 178.
  const float bubbleWidth = std::min(available, single + 28);
  const float questionWidth = std::max(0.0f, bubbleWidth - 28);
  // Placed without a height first, to be measured at its width. The measure is then raised to at
  // least 1.4 times the font size: 18.2 at size 13, for a bubble 38.2 tall.
  Place(*question_, Rect::FromXYWH(b.Left + 30, b.Top + 26, questionWidth, 0));
  question_->Layout();
  const float h = std::max(question_->SizeRequest().Height, 1.4f * question_->FontSize());
  Place(*bubble_, Rect::FromXYWH(b.Left + 16, b.Top + 16, bubbleWidth, h + 20));
  Place(*question_, Rect::FromXYWH(b.Left + 16 + 14, b.Top + 16 + 10, questionWidth, h));

  const float replyTop = bubble_->Bounds().Bottom + s;
  Place(*reply_, Rect::FromXYWH(b.Left + 16, replyTop, available, 20));
  reply_->Layout();
  const float replyHeight = std::max(20.0f, reply_->SizeRequest().Height);
  Place(*reply_, Rect::FromXYWH(b.Left + 16, replyTop, available, replyHeight));

  const float toolTop = reply_->Bounds().Bottom + s;
  Place(*toolLine_, Rect::FromXYWH(b.Left + 16, toolTop, available, 14));
  toolLine_->Layout();
  Place(*toolLine_,
        Rect::FromXYWH(b.Left + 16, toolTop, available, std::max(14.0f, toolLine_->SizeRequest().Height)));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
