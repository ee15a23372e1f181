/*
 * Claims the width of all the names at construction, then lets each layout add or drop texts at
 * the end until just those that start in view remain.
 */
#include "modules/chat/screens/ProjectDocumentNames.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "tirsane/controls/TextBlock.h"

namespace modules::chat {

using tirsane::gfx::Rect;

ProjectDocumentNames::ProjectDocumentNames(base::wire::List<ProjectDocument> documents)
    : documents_(std::move(documents)) {
  const auto n = static_cast<float>(Count());
  // Gaps stand only between names: three take 3 * 140 + 2 * 10 = 440.
  SetBounds(Rect::FromXYWH(0, 0, n > 0 ? n * NameWidth + (n - 1) * Spacing : 0, Height));
}

void ProjectDocumentNames::Layout() {
  const Rect& b = Bounds();
  // The row clips what passes its right edge, and nothing scrolls it sideways: a name starting past
  // that edge is never seen.
  const float right = Parent() ? std::min(b.Right, Parent()->Bounds().Right) : b.Right;
  const float room = std::max(0.0f, right - b.Left);
  // Rounding up keeps a name that is cut by the edge: a room of 500 gives 500 / 150, so 4 texts,
  // the last starting at 450.
  const auto fit = static_cast<std::size_t>(std::ceil(room / (NameWidth + Spacing)));
  const std::size_t wanted = std::min(Count(), fit);
  while (Children().size() > wanted) RemoveChild(Children().back().get());
  while (Children().size() < wanted) {
    auto name = std::make_shared<tirsane::TextBlock>();
    // Texts come and go only at the end, so the child count is also the index of the next
    // document.
    name->SetText((*documents_)[Children().size()].Name.value_or(""));
    name->SetFontSize(10.5f);
    AddChild(std::move(name));
  }
  for (std::size_t i = 0; i < Children().size(); ++i)
    Place(*Children()[i],
          Rect::FromXYWH(b.Left + static_cast<float>(i) * (NameWidth + Spacing), b.Top, NameWidth, Height));
  Panel::Layout();
}

}  // namespace modules::chat
