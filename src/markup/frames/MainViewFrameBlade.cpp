// The blade side of the main view frame: identity, empty state, actions and their rule note, notice,
// links, body and figure. Sections are in MainViewFrameSections.cpp.
#include <algorithm>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/BladeSummary.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/controls/Badge.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"

namespace markup {

using tirsane::GridLength;
using tirsane::GridUnitType;

namespace {

// Span across the whole grid; a grid that declares no columns still gives 1.
std::int32_t ColumnSpan(const tirsane::Grid& grid) {
  return std::max<std::int32_t>(1, static_cast<std::int32_t>(grid.Columns().size()));
}

// Inserts a row track at `index`; children at or below it move down one row.
void InsertRow(tirsane::Grid& grid, std::int32_t index, GridLength track) {
  // The position is clamped into the track list, so index 5 in a grid of three rows appends the
  // track at the end.
  auto& rows = grid.Rows();
  rows.insert(rows.begin() + std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(rows.size())),
              track);
  // Existing children make room here, so the caller must add its new element only after this call,
  // or that element would be moved as well.
  for (const auto& child : grid.Children())
    if (child->GridRow() >= index) child->SetGridRow(child->GridRow() + 1);
}

// Removes the element and its row track; children below move up one row.
void RemoveRow(tirsane::Grid& grid, const tirsane::UiElement& element) {
  // Read first, because the row is still needed once the element has left the grid. The caller
  // must keep its own reference to the element during the call, as both callers do by resetting
  // their member afterwards.
  const std::int32_t removed = element.GridRow();
  grid.RemoveChild(&element);
  auto& rows = grid.Rows();
  if (removed >= 0 && removed < static_cast<std::int32_t>(rows.size())) rows.erase(rows.begin() + removed);
  for (const auto& child : grid.Children())
    if (child->GridRow() > removed) child->SetGridRow(child->GridRow() - 1);
}

// The enum member's own name is the text that the notice level input receives; a value without a
// name is sent as "Warning".
std::string_view SeverityName(tirsane::InfoBarSeverity level) {
  return base::EnumMemberName(level).value_or("Warning");
}

// The tuple carries the rule before the enabled flag and BladeAction the other way round, so the
// fields are bound by name. Ruled commands have no icon.
std::vector<BladeAction> FromRuled(const std::vector<MainViewFrame::RuledCommand>& commands) {
  std::vector<BladeAction> actions;
  for (const auto& [name, label, rule, enabled] : commands)
    actions.push_back({name, label, enabled, rule, tirsane::IconGlyph::None});
  return actions;
}

// These commands carry no rule, so a disabled one gets no tooltip and does not bring up the rule
// note.
std::vector<BladeAction> FromCommands(const std::vector<MainViewFrame::Command>& commands) {
  std::vector<BladeAction> actions;
  for (const auto& [name, label, enabled] : commands)
    actions.push_back({name, label, enabled, std::nullopt, tirsane::IconGlyph::None});
  return actions;
}

}  // namespace

void MainViewFrame::RuleNoteText::OnDraw(tirsane::gfx::Canvas& canvas) {
  // Set at each draw instead of once at creation: a theme change shows at the next draw, and a
  // colour set from outside does not last.
  SetColor(tirsane::Theme::Current()->Colors.TextDisabled);
  TextBlock::OnDraw(canvas);
}

void MainViewFrame::MutedText::OnDraw(tirsane::gfx::Canvas& canvas) {
  // Read from the current theme at draw time, as for the rule note.
  SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  TextBlock::OnDraw(canvas);
}

std::shared_ptr<tirsane::UiElement> MainViewFrame::BladeFigureHost::Figure() const {
  // SetFigure keeps at most one child, so the first child is the figure.
  return Children().empty() ? nullptr : Children().front();
}

void MainViewFrame::BladeFigureHost::SetFigure(std::shared_ptr<tirsane::UiElement> figure) {
  CheckDrawThread();
  // Setting the same figure again stops here, before it would be detached and attached once more.
  // Null goes on and leaves the host empty.
  if (figure && figure == Figure()) return;
  ClearChildren();
  if (figure) AddChild(std::move(figure));
}

void MainViewFrame::BladeFigureHost::Layout() {
  // Edge to edge: a map or chart reads better without the pane's padding around it.
  const tirsane::gfx::Rect& own = Bounds();
  // Left and right come from the pane, top and bottom from the host's own grid row. In a pane from
  // 0 to 340 with a padding of 16, the host is widened from 16..324 to 0..340. The pane is a plain
  // pointer, so it has to outlive the host.
  const tirsane::gfx::Rect& pane = pane_->Bounds();
  UiElement::Place(*this, tirsane::gfx::Rect::FromLTRB(pane.Left, own.Top, pane.Right, own.Bottom));
  if (auto figure = Figure()) {
    // Read again after placing, so the figure is aligned in the widened box and not in the padded
    // one.
    const tirsane::gfx::Rect slot = Bounds();
    UiElement::Place(*figure, UiElement::AlignInSlot(*figure, slot));
    figure->Layout();
  }
}

// Null when there is no blade or its root is not a grid. The parts that need a row or child of
// their own (rule note, figure, empty state) are skipped then, while operations that only set
// named inputs still work.
std::shared_ptr<tirsane::Grid> MainViewFrame::BladeGrid() const {
  ComponentInstance* blade = Blade();
  return blade == nullptr ? nullptr : std::dynamic_pointer_cast<tirsane::Grid>(blade->Content());
}

bool MainViewFrame::EmptyShown() const {
  // An empty state that was never made counts as not shown, and asking does not create it.
  return emptyState_ && emptyState_->IsVisible();
}

// Both the bar's buttons and the overflow menu end here. The name is stored before the event is
// raised, so a handler can already read it from LastAction.
void MainViewFrame::Invoke(const std::string& action) {
  lastAction_ = action;
  ActionInvoked.Invoke(action);
}

std::shared_ptr<BladeEmptyState> MainViewFrame::EmptyState() {
  if (emptyState_) return emptyState_;
  auto grid = BladeGrid();
  // A grid also proves that the blade exists, which is why Blade() is used below without a test.
  if (!grid) return nullptr;
  // Weak: the empty state lives inside the pattern frame's own tree.
  std::weak_ptr<PatternFrameV2> weak = frame_;
  // The notice bar stays above the empty state: what a page's verb did while nothing is selected (an
  // export, a refusal) is told there, so the empty state covers only the blade below an open notice.
  std::weak_ptr<tirsane::InfoBar> notice = Blade()->Component().Find<tirsane::InfoBar>("noticeBar");
  // The callback works out the area afresh each time it is asked, so it follows the splitter and
  // the notice. It gives no area once the frame is gone or while the blade is not placed.
  emptyState_ = std::make_shared<BladeEmptyState>([weak, notice]() -> std::optional<tirsane::gfx::Rect> {
    auto frame = weak.lock();
    if (!frame) return std::nullopt;
    const auto& placed = frame->Placed();
    auto blade = placed.find("blade");
    if (blade == placed.end() || !blade->second) return std::nullopt;
    tirsane::gfx::Rect region = blade->second->Bounds();
    if (auto bar = notice.lock(); bar && bar->IsVisible() && bar->IsOpen()) {
      // Capped at the blade's bottom, so a notice that reaches past it leaves an area of zero
      // height and not an inverted one. For a blade from 74 to 700 and a notice ending at 120, the
      // area starts at 120 plus Gap. If the result is not below the blade's top, the whole blade
      // is used.
      const float top = std::min(region.Bottom, bar->Bounds().Bottom + BladeEmptyState::Gap);
      if (top > region.Top)
        region = tirsane::gfx::Rect::FromLTRB(region.Left, top, region.Right, region.Bottom);
    }
    return region;
  });
  // Starts hidden, because EmptyState can be called just to get the object; ShowIdentity makes it
  // visible.
  emptyState_->SetIsVisible(false);
  emptyState_->SetIsHitTestVisible(false);
  emptyState_->SetGridRow(0);
  emptyState_->SetGridColumnSpan(ColumnSpan(*grid));
  grid->AddChild(emptyState_);
  return emptyState_;
}

// Switches the blade between a record and the empty state. Parts with a condition of their own
// combine it with `shown`, so returning to a record does not reveal an empty link list or an empty
// body.
void MainViewFrame::ShowIdentity(bool shown) {
  ComponentInstance* blade = Blade();
  if (blade == nullptr) return;
  const FormInstance& form = blade->Component();
  form.Find<tirsane::Label>("identLabel")->SetIsVisible(shown);
  // Not the notice bar: its own open state says whether it shows, selected or not.
  form.Find<tirsane::InfoBar>("noticeBar")->SetIsVisible(true);
  form.Find<tirsane::CommandBar>("actionBar")->SetIsVisible(shown);
  // These three may not have been made yet, hence the null test in the loop.
  for (tirsane::UiElement* element :
       {static_cast<tirsane::UiElement*>(summary_.get()), static_cast<tirsane::UiElement*>(ruleNote_.get()),
        static_cast<tirsane::UiElement*>(figureHost_.get())})
    if (element != nullptr) element->SetIsVisible(shown);
  // The badge is only ever hidden here. ShowBlade has already decided whether it has text, and
  // showing it at this point would bring up an empty badge.
  if (!shown) form.Find<tirsane::Badge>("badge")->SetIsVisible(false);
  // Drawn sections and the plain key-value grid take turns: with a record shown, the grid appears
  // only while the stack is missing or empty.
  const bool stacked = sectionsStack_ && !sectionsStack_->Children().empty();
  if (sectionsStack_) sectionsStack_->SetIsVisible(shown && stacked);
  form.Find<tirsane::KeyValueGrid>("sectionsGrid")->SetIsVisible(shown && !stacked);
  auto links = form.Find<tirsane::ListView>("linksList");
  links->SetIsVisible(shown && !links->Items().empty());
  form.Find<tirsane::Label>("bodyTitle")->SetIsVisible(shown && bodyShown_);
  form.Find<tirsane::TextBlock>("bodyText")->SetIsVisible(shown && bodyShown_);
  // Showing a record never creates the empty state; the other branch makes it on first need.
  if (shown) {
    if (emptyState_) emptyState_->SetIsVisible(false);
  } else if (auto empty = EmptyState()) {
    empty->SetIsVisible(true);
  }
}

void MainViewFrame::ShowBlade(std::string_view title, const std::optional<std::string>& badge,
                              const std::optional<std::string>& meta) {
  ComponentInstance* blade = Blade();
  if (blade == nullptr) return;
  // An absent badge is treated like an empty one, so the previous record's badge is cleared and
  // hidden.
  const std::string badgeText = badge.value_or(std::string());
  blade->TrySetInputFromText("title", title);
  blade->TrySetInputFromText("badge", badgeText);
  blade->TrySetInputFromText("meta", meta.value_or(std::string()));
  // This is the text the user sees, because the label behind the "meta" input was hidden when the
  // frame was measured.
  if (summary_) summary_->SetText(meta.value_or(std::string()));
  blade->Component().Find<tirsane::Badge>("badge")->SetIsVisible(!badgeText.empty());
  // Comes last, so the new record's texts are in place before the empty state gives way.
  ShowIdentity(true);
}

void MainViewFrame::ShowEmpty(const std::optional<std::string>& title,
                              const std::optional<std::string>& countLine,
                              const std::optional<std::string>& body) {
  // Absent is refused but empty text is accepted, and the check comes before the blade is looked
  // up, so a missing text is reported even when there is no blade.
  if (!title) throw base::ArgumentNullException("title");
  if (!body) throw base::ArgumentNullException("body");
  auto empty = EmptyState();
  if (!empty) return;
  // The texts are set before the switch below, so the empty state does not appear with those of an
  // earlier call. An absent count line clears the old one.
  empty->Title()->SetText(*title);
  empty->Count()->SetText(countLine.value_or(std::string()));
  empty->Body()->SetText(*body);
  ShowIdentity(false);
}

std::shared_ptr<tirsane::CommandBar> MainViewFrame::BladeActions() const {
  ComponentInstance* blade = Blade();
  return blade == nullptr ? nullptr : blade->Component().Find<tirsane::CommandBar>("actionBar");
}

void MainViewFrame::ShowActions(const std::vector<Command>* actions) {
  if (actions == nullptr) throw base::ArgumentNullException("actions");
  const std::vector<BladeAction> converted = FromCommands(*actions);
  // The pointer's type selects the BladeAction overload, and the null overflow empties the menu
  // left by an earlier call.
  ShowActions(&converted, nullptr);
}

void MainViewFrame::ShowActions(const std::vector<RuledCommand>* actions,
                                const std::vector<Command>* overflow) {
  // Null is refused here, whereas the BladeAction overload takes it to mean no overflow.
  if (overflow == nullptr) throw base::ArgumentNullException("overflow");
  if (actions == nullptr) throw base::ArgumentNullException("actions");
  const std::vector<BladeAction> converted = FromRuled(*actions);
  const std::vector<BladeAction> more = FromCommands(*overflow);
  ShowActions(&converted, &more);
}

void MainViewFrame::ShowActions(const std::vector<RuledCommand>* actions,
                                const std::vector<RuledCommand>* overflow) {
  if (actions == nullptr) throw base::ArgumentNullException("actions");
  if (overflow == nullptr) throw base::ArgumentNullException("overflow");
  const std::vector<BladeAction> converted = FromRuled(*actions);
  // Unlike plain commands, these overflow entries can carry a rule, which becomes their menu
  // tooltip.
  const std::vector<BladeAction> more = FromRuled(*overflow);
  ShowActions(&converted, &more);
}

// Rebuilds everything on each call: the menu, the lookup tables, the bar's items and then the rule
// note. The tables are filled even without a bar, so ActionCommands reflects the last call either
// way.
void MainViewFrame::ShowActions(const std::vector<BladeAction>* actions,
                                const std::vector<BladeAction>* overflow) {
  if (actions == nullptr) throw base::ArgumentNullException("actions");
  auto bar = BladeActions();
  if (bar) {
    tirsane::MenuItemList menu;
    if (overflow != nullptr) {
      for (const BladeAction& action : *overflow) {
        auto item = std::make_shared<tirsane::MenuItem>(action.Label);
        item->IsEnabled = action.Enabled;
        if (action.Rule && !action.Rule->empty()) item->Tooltip = action.Rule;
        // Menu items are new on each call and are hooked one by one, while the bar's buttons share
        // the single subscription made in Wire. The name is copied because `action` refers to the
        // caller's list, which may be gone by the time of a click.
        item->Clicked.Subscribe([this, name = action.Name] { Invoke(name); });
        menu.push_back(std::move(item));
      }
    }
    bar->SecondaryItems() = std::move(menu);
  }

  actionCommands_.clear();
  rulesByAction_.clear();
  glyphsByAction_.clear();
  for (const BladeAction& action : *actions) {
    actionCommands_.push_back({action.Name, action.Label, std::nullopt, action.Enabled});
    // When two actions share a name, the last one decides the rule and icon of both. If the first
    // has the rule "Locked" and the second has none, the erase drops "Locked" and neither button
    // gets a tooltip.
    if (action.Rule && !action.Rule->empty())
      rulesByAction_[action.Name] = *action.Rule;
    else
      rulesByAction_.erase(action.Name);
    glyphsByAction_[action.Name] = action.Glyph;
  }
  if (bar) {
    std::vector<std::shared_ptr<tirsane::CommandBarItem>> items;
    // Walks the list and not the maps, so the buttons keep the caller's order.
    for (const HostCommand& command : actionCommands_) {
      auto glyph = glyphsByAction_.find(command.Name);
      auto item = std::make_shared<tirsane::CommandBarItem>(
          command.Name, command.Label,
          glyph == glyphsByAction_.end() ? tirsane::IconGlyph::None : glyph->second);
      item->IsEnabled = command.Enabled;
      if (auto rule = rulesByAction_.find(command.Name); rule != rulesByAction_.end())
        item->Tooltip = rule->second;
      items.push_back(std::move(item));
    }
    bar->PrimaryItems() = std::move(items);
  }

  // Stays absent when nothing qualifies, which makes ShowRuleNote remove an older line. For an
  // enabled Edit with a rule, a disabled Close without one and a disabled Delete with "Has trips",
  // the note reads "Has trips".
  std::optional<std::string> note;
  for (const BladeAction& action : *actions) {
    if (!action.Enabled && action.Rule && !action.Rule->empty()) {
      note = action.Rule;
      break;
    }
  }
  ShowRuleNote(note);
}

void MainViewFrame::ShowRuleNote(const std::optional<std::string>& text) {
  auto grid = BladeGrid();
  auto bar = BladeActions();
  if (!grid || !bar) return;
  if (!text || text->empty()) {
    // The note and its row go together, so no empty track is left under the bar.
    if (ruleNote_) {
      RemoveRow(*grid, *ruleNote_);
      ruleNote_.reset();
    }
    return;
  }
  if (!ruleNote_) {
    // Taken from the bar at this moment, because rows inserted earlier may have moved it. With the
    // bar in row 4 the note gets row 5, and what was in row 5 moves to row 6.
    const std::int32_t row = bar->GridRow() + 1;
    InsertRow(*grid, row, GridLength{0, GridUnitType::Auto});
    ruleNote_ = std::make_shared<RuleNoteText>();
    ruleNote_->SetFontSize(11);
    // A note made while the empty state is up starts hidden; ShowIdentity shows it with the next
    // record.
    ruleNote_->SetIsVisible(!EmptyShown());
    ruleNote_->SetGridRow(row);
    ruleNote_->SetGridColumn(0);
    ruleNote_->SetGridColumnSpan(ColumnSpan(*grid));
    grid->AddChild(ruleNote_);
  }
  ruleNote_->SetText(*text);
}

void MainViewFrame::ShowBladeFigure(std::shared_ptr<tirsane::UiElement> figure) {
  auto grid = BladeGrid();
  if (!grid) return;
  // Without a figure the host and its fixed-height row are both removed, so the rows below move
  // back up.
  if (!figure) {
    if (figureHost_) {
      RemoveRow(*grid, *figureHost_);
      figureHost_.reset();
    }
    return;
  }
  if (!figureHost_) {
    // The figure goes directly below the summary, or below the identity label when the blade has
    // no summary.
    const std::int32_t anchor =
        summary_ ? summary_->GridRow() : Blade()->Component().Find<tirsane::Label>("identLabel")->GridRow();
    InsertRow(*grid, anchor + 1, GridLength{FigureHeight, GridUnitType::Pixel});
    figureHost_ = std::make_shared<BladeFigureHost>(grid.get());
    figureHost_->SetGridRow(anchor + 1);
    figureHost_->SetGridColumn(0);
    figureHost_->SetGridColumnSpan(ColumnSpan(*grid));
    grid->AddChild(figureHost_);
  }
  figureHost_->SetFigure(std::move(figure));
  // Set on every call: a figure handed over while nothing is selected is kept, and it appears with
  // the next record.
  figureHost_->SetIsVisible(!EmptyShown());
}

void MainViewFrame::ShowNotice(const std::optional<std::string>& title,
                               const std::optional<std::string>& message,
                               std::optional<tirsane::InfoBarSeverity> level) {
  ComponentInstance* blade = Blade();
  if (blade == nullptr) return;
  const std::string text = message.value_or(std::string());
  blade->TrySetInputFromText("notice", text);
  blade->TrySetInputFromText("noticeTitle", title.value_or(std::string()));
  if (level) blade->TrySetInputFromText("noticeLevel", SeverityName(*level));
  // Only the message decides: a title alone does not open the bar, and an empty message closes it.
  // The selection plays no part, so a notice can show above the empty state too.
  blade->Component().Find<tirsane::InfoBar>("noticeBar")->SetIsOpen(!text.empty());
}

void MainViewFrame::ShowLinks(const std::vector<Link>* links) {
  if (links == nullptr) throw base::ArgumentNullException("links");
  ComponentInstance* blade = Blade();
  if (blade == nullptr) return;
  auto list = blade->Component().Find<tirsane::ListView>("linksList");
  // linkIds_ runs parallel to the list's items and is rebuilt together with them. For the links
  // ("Trip", "t1") and ("Car", "c7"), a click on index 1 raises "c7".
  linkIds_.clear();
  std::vector<tirsane::Item> labels;
  for (const auto& [label, id] : *links) {
    linkIds_.push_back(id);
    labels.emplace_back(label);
  }
  list->Items() = std::move(labels);
  list->Refresh();
  // Done once, because a second subscription would raise LinkInvoked twice for one click. The
  // handler reads linkIds_ at the time of the click, so later lists need no new hook.
  if (!linksHooked_) {
    list->SetAutoSize(true);
    list->SetActivateOnClick(true);
    subscriptions_.push_back(list->ItemInvoked.SubscribeScoped([this](int index) {
      // An index outside the current ids is ignored.
      if (index >= 0 && index < static_cast<int>(linkIds_.size())) LinkInvoked.Invoke(linkIds_[index]);
    }));
    linksHooked_ = true;
  }
  list->SetIsVisible(!links->empty() && !EmptyShown());
}

void MainViewFrame::ShowBody(const std::optional<std::string>& title,
                             const std::optional<std::string>& body) {
  ComponentInstance* blade = Blade();
  if (blade == nullptr) return;
  blade->TrySetInputFromText("bodyTitle", title.value_or(std::string()));
  blade->TrySetInputFromText("body", body.value_or(std::string()));
  // Remembered so that ShowIdentity can restore the body after an empty state. The title has no
  // say: with an empty body it is hidden as well.
  bodyShown_ = body && !body->empty();
  // While the empty state is up, the texts are stored but stay hidden.
  const bool visible = bodyShown_ && !EmptyShown();
  blade->Component().Find<tirsane::Label>("bodyTitle")->SetIsVisible(visible);
  blade->Component().Find<tirsane::TextBlock>("bodyText")->SetIsVisible(visible);
}

}  // namespace markup
