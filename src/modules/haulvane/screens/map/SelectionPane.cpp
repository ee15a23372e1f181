/*
 * Switches a panel between a hint and the details of a selected feature, and places its five child
 * controls by hand. Show picks the state, Merge folds in further facts, and SetAction arms the
 * button. Title, kind and facts are stored in the controls themselves, so the getters read them
 * back from there; the reference and the action are the pane's own state.
 */
#include "modules/haulvane/screens/map/SelectionPane.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/FactsGrid.h"

namespace modules::haulvane {

SelectionPane::SelectionPane()
    : title_(std::make_shared<tirsane::TextBlock>()),
      kind_(std::make_shared<tirsane::TextBlock>()),
      hint_(std::make_shared<tirsane::TextBlock>()),
      facts_(std::make_shared<tirsane::FactsGrid>()),
      button_(std::make_shared<tirsane::Button>()) {
  title_->SetFontSize(14);
  title_->SetBold(true);
  kind_->SetFontSize(11.5f);
  hint_->SetFontSize(12);
  hint_->SetText(HintText);
  facts_->SetLabelWidth(96);
  button_->SetVariant(tirsane::ButtonVariant::Primary);
  button_->SetFontSize(12);
  button_->SetIsVisible(false);
  button_->Clicked.Subscribe([this] {
    // Through a copy: an action that shows the selection again sets the next action while it runs.
    if (const std::function<void()> action = action_) action();
  });
  AddChild(title_);
  AddChild(kind_);
  AddChild(hint_);
  AddChild(facts_);
  AddChild(button_);
  const Facts none;
  // Starts in the hint state; this has to come after the controls are created, as Show writes to
  // them.
  Show(std::nullopt, "", "", &none);
}

const SelectionPane::Facts& SelectionPane::ShownFacts() const {
  return facts_->Facts();
}

const std::string& SelectionPane::Title() const {
  return title_->Text();
}

const std::string& SelectionPane::KindWord() const {
  return kind_->Text();
}

void SelectionPane::Show(std::optional<tirsane::maps::MapFeatureRef> reference, std::string title,
                         std::string kindWord, const Facts* facts) {
  CheckDrawThread();
  // Refused before anything is assigned, so the previous selection stays whole.
  if (!facts) throw base::ArgumentNullException("facts");
  current_ = std::move(reference);
  title_->SetText(std::move(title));
  kind_->SetText(std::move(kindWord));
  facts_->Show(*facts);
  const bool shown = current_.has_value();
  title_->SetIsVisible(shown);
  kind_->SetIsVisible(shown);
  facts_->SetIsVisible(shown);
  hint_->SetIsVisible(!shown);
  // With a reference the old action is left in place, so a caller that shows another feature has
  // to set or clear the action itself.
  if (!shown) SetAction(std::nullopt, nullptr, false);
}

void SelectionPane::Merge(const Facts* facts) {
  CheckDrawThread();
  if (!facts) throw base::ArgumentNullException("facts");
  // Built in a separate list because the loop reads the grid's current one. Shown A=1, B=2 merged
  // with B=3, C=4 gives A=1, B=3, C=4; a replaced fact moves to its place among the new ones.
  Facts merged;
  for (const auto& shown : facts_->Facts()) {
    const bool repeated = std::any_of(facts->begin(), facts->end(),
                                      [&](const Fact& fresh) { return fresh.first == shown.first; });
    if (!repeated) merged.push_back(shown);
  }
  merged.insert(merged.end(), facts->begin(), facts->end());
  facts_->Show(std::move(merged));
}

void SelectionPane::SetAction(std::optional<std::string> label, std::function<void()> action,
                              bool secondary) {
  CheckDrawThread();
  action_ = std::move(action);
  const std::string text = label.value_or("");
  button_->SetText(text);
  button_->SetVariant(secondary ? tirsane::ButtonVariant::Secondary : tirsane::ButtonVariant::Primary);
  // An absent label counts as an empty one, and either hides the button.
  button_->SetIsVisible(!text.empty() && action_ != nullptr);
}

void SelectionPane::Layout() {
  const tirsane::gfx::Rect& b = Bounds();
  const float left = b.Left + 12;
  const float width = std::max(b.Right - b.Left - 24, 0.0f);
  auto place = [&](tirsane::UiElement& child, float top, float height, float w) {
    Place(child, AlignInSlot(child, tirsane::gfx::Rect::FromXYWH(left, top, w, height)));
  };
  // Hint and title share the same top, which works because Show makes just one of them visible.
  place(*hint_, b.Top + 12, 48, width);
  place(*title_, b.Top + 12, 22, width);
  place(*kind_, b.Top + 34, 16, width);
  const float factsTop = b.Top + 58;
  // The 44 kept free is an 8 gap, the 28 high button and 8 below it. In a pane 300 high from 0,
  // the facts get at most 198 and the button runs from 264 to 292.
  const float factsHeight = std::min(facts_->PreferredHeight(), std::max(b.Bottom - factsTop - 44, 0.0f));
  place(*facts_, factsTop, factsHeight, width);
  place(*button_, factsTop + factsHeight + 8, 28, 150);
  tirsane::UiElement::Layout();
}

}  // namespace modules::haulvane
