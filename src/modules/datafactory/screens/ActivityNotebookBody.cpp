/*
 * Holds a notebook tab with two looks, chosen in Layout by the header text: with text, just the
 * header is placed; without it, the four buttons and the notebook are. Parts that should not show
 * get an empty rectangle and stay children throughout. Whoever changes the header text therefore
 * has to run Layout again.
 */
#include "modules/datafactory/screens/ActivityNotebookBody.h"

#include <algorithm>

#include "modules/datafactory/screens/PageParts.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/Notebook.h"

namespace modules::datafactory {

ActivityNotebookBody::ActivityNotebookBody() {
  header_ = PageText(12.5f);
  using V = tirsane::ButtonVariant;
  using G = tirsane::IconGlyph;
  runAll_ = PageButton("Run all", V::Secondary, G::Play);
  interrupt_ = PageButton("Interrupt", V::Subtle, G::Pause);
  restart_ = PageButton("", V::Subtle, G::Replay);
  restart_->SetTooltip("Restart kernel");
  clear_ = PageButton("", V::Subtle, G::Minus);
  clear_->SetTooltip("Clear outputs");
  notebook_ = std::make_shared<tirsane::Notebook>();
  for (const std::shared_ptr<tirsane::UiElement>& child :
       std::initializer_list<std::shared_ptr<tirsane::UiElement>>{header_, runAll_, interrupt_, restart_,
                                                                  clear_, notebook_})
    AddChild(child);
}

ActivityNotebookBody::~ActivityNotebookBody() = default;

void ActivityNotebookBody::Layout() {
  using tirsane::gfx::Rect;
  const Rect& b = Bounds();
  const float inner = b.Width() - 20;
  const bool room = inner > 0 && b.Height() > 0;
  const bool headerOnly = room && !header_->Text().empty();
  Place(*header_, headerOnly ? Rect::FromXYWH(b.Left + 10, b.Top + 10, inner, 40) : Rect());
  float x = b.Left + 10;
  for (const auto& button : {runAll_, interrupt_, restart_, clear_}) {
    if (!room || headerOnly) {
      Place(*button, Rect());
      continue;
    }
    // An icon button is a 26 square. One with text takes its measured width plus 20, but at least
    // 70: a measured 40 gives 70, a measured 65 gives 85.
    const float width = button->Text().empty() ? 26 : std::max(70.0f, button->MeasuredWidth() + 20);
    Place(*button, Rect::FromXYWH(x, b.Top + 10, width, 26));
    x += width + 6;
  }
  const bool notebook = room && !headerOnly;
  // The top, 42, is the 10 margin, the 26 button and a 6 gap; the max keeps a short panel from
  // turning the rectangle upside down.
  Place(*notebook_,
        notebook ? Rect::FromLTRB(b.Left + 10, b.Top + 42, b.Right - 10, std::max(b.Top + 42, b.Bottom - 10))
                 : Rect());
  Panel::Layout();
}

}  // namespace modules::datafactory
