/*
 * Fills the header and the empty blade of a list page through the frame's show methods, from a
 * view contract or from plain texts. Frame and contract arrive as raw pointers and are checked
 * before anything is drawn, so a null one throws and leaves the frame untouched.
 */
#include "markup/frames/ListHeader.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/controls/TextBlock.h"

namespace markup {

namespace {

MainViewFrame& FrameOf(MainViewFrame* frame) {
  if (frame == nullptr) throw base::ArgumentNullException("frame");
  return *frame;
}

const MainViewContract& ContractOf(const MainViewContract* contract) {
  if (contract == nullptr) throw base::ArgumentNullException("contract");
  return *contract;
}

}  // namespace

void ListHeader::Draw(MainViewFrame* frame, const MainViewContract* contract,
                      const std::vector<std::string>& extraLabels) {
  auto& target = FrameOf(frame);
  const auto& view = ContractOf(contract);
  target.ShowHeader(view.Plural(), "");
  target.ShowSubhead(view.Subhead());
  std::vector<MainViewHeaderAction> actions;
  // An action with another variant and the label "Export" passes only if extraLabels holds exactly
  // "Export"; letter case counts in both comparisons.
  for (const auto& action : view.HeaderActions())
    if (action.Variant == "Primary" ||
        std::find(extraLabels.begin(), extraLabels.end(), action.Label) != extraLabels.end())
      actions.push_back(action);
  // A contract that can create but is read-only gives false here. The vector is local, so the
  // pointer to it is good only during the call.
  target.ShowHeaderActions(&actions, view.CanCreate() && !view.ReadOnly(), view.NewLabel());
}

void ListHeader::Draw(MainViewFrame* frame, std::string_view title, std::string_view subhead,
                      std::string_view primaryLabel, std::string_view primaryGlyph) {
  auto& target = FrameOf(frame);
  target.ShowHeader(title, "");
  target.ShowSubhead(std::string(subhead));
  std::vector<MainViewHeaderAction> actions;
  // With an empty label the frame still gets a list, an empty one, rather than a null pointer.
  if (!primaryLabel.empty())
    actions.push_back(
        {.Label = std::string(primaryLabel), .Glyph = std::string(primaryGlyph), .Variant = "Primary"});
  target.ShowHeaderActions(&actions, true);
}

void BladeEmpty::Show(MainViewFrame* frame, const MainViewContract* contract, std::string_view countLine) {
  auto& target = FrameOf(frame);
  const auto& view = ContractOf(contract);
  target.ShowEmpty(view.EmptyTitle(), std::string(countLine), view.EmptyBody());
}

void BladeEmpty::Show(MainViewFrame* frame, std::string_view title, std::string_view singular,
                      std::string_view countLine) {
  FrameOf(frame).ShowEmpty(std::string(title), std::string(countLine),
                           MainViewContract::DefaultEmptyBody(std::string(singular)));
}

void BladeEmpty::Recount(MainViewFrame* frame, std::string_view countLine) {
  const auto& empty = FrameOf(frame).EmptyStateIfMade();
  // A missing or hidden empty state is left alone, since the next Show brings its own count line.
  if (!empty || !empty->IsVisible()) return;
  empty->Count()->SetText(std::string(countLine));
}

}  // namespace markup
