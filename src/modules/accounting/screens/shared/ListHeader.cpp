#include "modules/accounting/screens/shared/ListHeader.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/RecordFormGrid.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::accounting {

namespace {

markup::MainViewFrame& FrameOf(markup::MainViewFrame* frame) {
  if (frame == nullptr) throw base::ArgumentNullException("frame");
  return *frame;
}

const markup::MainViewContract& ContractOf(const markup::MainViewContract* contract) {
  if (contract == nullptr) throw base::ArgumentNullException("contract");
  return *contract;
}

}  // namespace

void ListHeader::Draw(markup::MainViewFrame* frame, const markup::MainViewContract* contract,
                      const std::vector<std::string>& extraLabels) {
  auto& target = FrameOf(frame);
  const auto& view = ContractOf(contract);
  target.ShowHeader(view.Plural(), "");
  target.ShowSubhead(view.Subhead());
  std::vector<markup::MainViewHeaderAction> actions;
  for (const auto& action : view.HeaderActions())
    if (action.Variant == "Primary" ||
        std::find(extraLabels.begin(), extraLabels.end(), action.Label) != extraLabels.end())
      actions.push_back(action);
  target.ShowHeaderActions(&actions, view.CanCreate() && !view.ReadOnly(), view.NewLabel());
}

void ListHeader::Draw(markup::MainViewFrame* frame, std::string_view title, std::string_view subhead,
                      std::string_view primaryLabel, std::string_view primaryGlyph) {
  auto& target = FrameOf(frame);
  target.ShowHeader(title, "");
  target.ShowSubhead(std::string(subhead));
  std::vector<markup::MainViewHeaderAction> actions;
  if (!primaryLabel.empty())
    actions.push_back(
        {.Label = std::string(primaryLabel), .Glyph = std::string(primaryGlyph), .Variant = "Primary"});
  target.ShowHeaderActions(&actions, true);
}

markup::MainViewFrame* BladeBar::Wrapped(markup::MainViewFrame* frame) {
  if (auto bar = FrameOf(frame).BladeActions()) bar->SetWrap(true);
  return frame;
}

void BladeEmpty::Show(markup::MainViewFrame* frame, const markup::MainViewContract* contract,
                      std::string_view countLine) {
  auto& target = FrameOf(frame);
  const auto& view = ContractOf(contract);
  target.ShowEmpty(view.EmptyTitle(), std::string(countLine), view.EmptyBody());
}

void BladeEmpty::Show(markup::MainViewFrame* frame, std::string_view title, std::string_view singular,
                      std::string_view countLine) {
  FrameOf(frame).ShowEmpty(std::string(title), std::string(countLine),
                           markup::MainViewContract::DefaultEmptyBody(std::string(singular)));
}

void BladeEmpty::Recount(markup::MainViewFrame* frame, std::string_view countLine) {
  const auto& empty = FrameOf(frame).EmptyStateIfMade();
  if (!empty || !empty->IsVisible()) return;
  empty->Count()->SetText(std::string(countLine));
}

float FormSectionGrid::PairSlotSpanningTwo() {
  return (markup::RecordFormGrid::SpanWidth(2) - 26 - 12) / 2;
}

}  // namespace modules::accounting
