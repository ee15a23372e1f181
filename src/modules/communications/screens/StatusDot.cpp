/*
 * Draws a status cell as a dot and a text, and supplies the template that makes such cells for a
 * grid. A message state becomes a tone through ToneFor, and the tone becomes a theme colour only
 * at drawing time through ColorFor, so a dot stores no colour of its own.
 */
#include "modules/communications/screens/StatusDot.h"

#include "tirsane/data/ItemTemplate.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace modules::communications {

int StatusDot::ToneFor(MessageState state) {
  switch (state) {
    case MessageState::Delivered:
      return 0;
    case MessageState::Queued:
      return 1;
    case MessageState::Bounced:
      return 2;
    case MessageState::Failed:
      break;
  }
  return 3;
}

tirsane::gfx::Color StatusDot::ColorFor(int tone, const tirsane::ThemeData& theme) {
  switch (tone) {
    case 0:
      return theme.Colors.StatusPassText;
    case 1:
      return theme.Colors.StatusWarnText;
    case 2:
      return theme.Colors.StatusMismatch;
    default:
      return theme.Colors.StatusFail;
  }
}

std::shared_ptr<const tirsane::ItemTemplate> StatusDot::Cell(
    std::function<std::pair<std::string, int>(const tirsane::Item& item)> textAndTone) {
  // The template keeps the callback and runs it for each element it builds, so whatever the
  // callback captures must live as long as the template.
  return tirsane::ItemTemplate::FromFactory(
      [textAndTone = std::move(textAndTone)](const tirsane::Item& item,
                                             int) -> std::shared_ptr<tirsane::UiElement> {
        auto [text, tone] = textAndTone(item);
        auto dot = std::make_shared<StatusDot>();
        dot->SetText(std::move(text));
        dot->SetTone(tone);
        dot->SetIsHitTestVisible(false);
        return dot;
      });
}

void StatusDot::OnDraw(tirsane::gfx::Canvas& canvas) {
  const tirsane::gfx::Rect& bounds = Bounds();
  // Written as negated comparisons so that a NaN size is skipped as well as zero and negative
  // ones.
  if (!(bounds.Width() > 0) || !(bounds.Height() > 0)) return;
  const auto theme = tirsane::Theme::Current();
  const float middle = bounds.MidY();
  // The dot covers the first 8 units from the left edge and the text starts at 16, leaving a gap
  // of 8. The baseline sits 0.35 of the font size below the middle, 4.375 at size 12.5, which
  // centres the letters by eye on the dot.
  canvas.DrawCircle(bounds.Left + 4, middle, 4, tirsane::gfx::FillPaint(ColorFor(tone_, *theme)));
  canvas.DrawText(text_, bounds.Left + 16, middle + 0.35f * fontSize_, theme->Typography.Font(fontSize_),
                  tirsane::gfx::FillPaint(theme->Colors.Text));
}

}  // namespace modules::communications
