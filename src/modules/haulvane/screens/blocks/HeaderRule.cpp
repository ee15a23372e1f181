/*
 * Wraps a header in a one-column grid with a thin separator below it, and hands that separator
 * back through the reference parameter, replacing whatever pointer was there.
 */
#include "modules/haulvane/screens/blocks/HeaderRule.h"

#include "modules/haulvane/screens/blocks/Tracks.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/layout/Grid.h"

namespace modules::haulvane {

std::shared_ptr<tirsane::Grid> HeaderRule::Under(std::shared_ptr<tirsane::UiElement> header,
                                                 std::shared_ptr<tirsane::Separator>& rule) {
  auto grid = std::make_shared<tirsane::Grid>();
  grid->SetColumnSpacing(0);
  grid->SetRowSpacing(0);
  grid->SetColumns({Star()});
  // The second row is fixed at 1, matching the separator's thickness; the header takes the
  // remaining height.
  grid->SetRows({Star(), Px(1)});
  grid->Add(std::move(header), 0, 0);
  rule = std::make_shared<tirsane::Separator>();
  rule->SetThickness(1);
  rule->SetIsHitTestVisible(false);
  grid->Add(rule, 1, 0);
  return grid;
}

}  // namespace modules::haulvane
