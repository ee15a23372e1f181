#include "modules/datafactory/screens/BladeView.h"

#include "base/NumberFormat.h"
#include "markup/frames/MainViewFrame.h"

namespace modules::datafactory {

BladeView BladeView::Empty(std::string hint) {
  return BladeView{.Title = "Nothing selected", .Meta = std::move(hint)};
}

void BladeView::ShowIn(markup::MainViewFrame& frame) const {
  frame.ShowBlade(Title, Badge, Meta);
  frame.ShowSections(&Facts);
  frame.ShowNotice(NoticeTitle, NoticeText, tirsane::InfoBarSeverity::Warning);
  frame.ShowActions(&Actions, &Overflow);
}

std::string ListTexts::When(const std::optional<base::DateTimeOffset>& at) {
  return at ? at->ToString("dd MMM HH:mm") : None;
}

std::string ListTexts::Counted(std::size_t count, const std::string& singular) {
  if (count == 1) return "1 " + singular;
  return base::Format(static_cast<std::int64_t>(count), "N0") + " " + singular + "s";
}

}  // namespace modules::datafactory
