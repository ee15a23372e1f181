/*
 * Builds the agents page from plain data: a windowed list of cards over rows_ and a panel of
 * project tick rows over ticks_. selectedAgentId_ ties the two together: when it changes, both are
 * rebuilt and laid out, and the project panel is mounted only while an agent is selected. What the
 * user does leaves as events, and the page does not change its rows or ticks in answer. New ticks
 * are stored by SetProjectTicks and turned into rows by RebuildTicks, so the calls go in that
 * order.
 */
#include "modules/chat/screens/ChatAgentsPage.h"

#include <algorithm>

#include "base/Text.h"
#include "modules/chat/screens/ChatAgentCards.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/icons/Icon.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

std::shared_ptr<tirsane::Label> AgentsLabel(std::string text, float size,
                                            std::optional<tirsane::gfx::Color> color) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetColor(color);
  return label;
}

std::shared_ptr<tirsane::TextBlock> AgentsNote(std::string text, float size, tirsane::gfx::Color color,
                                               bool centred = false) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(size);
  block->SetColor(color);
  block->SetLineSpacing(1.5f);
  if (centred) block->SetTextAlignment(tirsane::Alignment::Center);
  return block;
}

std::shared_ptr<tirsane::StackPanel> VerticalStack(float spacing) {
  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetOrientation(tirsane::Orientation::Vertical);
  stack->SetSpacing(spacing);
  stack->SetStretchCross(true);
  return stack;
}

// The height a wrapped text takes at that width.
float WrappedHeight(tirsane::TextBlock& block, float width) {
  // Wrapping depends on the width, so the block is placed and laid out before its lines are
  // counted; 1000 is only room to measure in. Three lines of 20 give 60. The block keeps these
  // trial bounds, so the caller has to place it again.
  tirsane::UiElement::Place(block, Rect::FromXYWH(0, 0, width, 1000));
  block.Layout();
  return block.LineHeight() * static_cast<float>(block.LineCount());
}

bool HasChild(const tirsane::UiElement& parent, const tirsane::UiElement* child) {
  const auto& children = parent.Children();
  return std::any_of(children.begin(), children.end(), [&](const auto& c) { return c.get() == child; });
}

}  // namespace

ChatAgentsPage::ChatAgentsPage() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  title_ = AgentsLabel("Agents", 18, std::nullopt);
  count_ = AgentsLabel("0", 12, colors.TextMuted);
  newAgent_ = std::make_shared<tirsane::Button>();
  newAgent_->SetText("New agent");
  newAgent_->SetVariant(tirsane::ButtonVariant::Primary);
  newAgent_->SetGlyph(tirsane::IconGlyph::Plus);
  newAgent_->Clicked.Subscribe([this] { NewAgentRequested.Invoke(); });
  cards_ = std::make_shared<tirsane::WindowedStack>();
  cards_->SetSpacing(8);
  cards_->SetStretchCross(true);
  // As tall as its cards: the scroll view reaches the last one.
  cards_->SetAutoSize(true);
  scroll_ = std::make_shared<tirsane::ScrollView>();
  scroll_->SetContent(cards_);
  scroll_->SetContentInsetRight(8);
  emptyText_ = AgentsNote(
      "No agents yet. An agent is instructions + access you reuse across chats — New agent creates one, and "
      "Identity alone is enough to save.",
      13, colors.TextMuted, true);
  emptyCaption_ = AgentsNote("Everything here will be yours — there is no catalog to browse.", 11.5f,
                             colors.TextDisabled, true);

  scopeHeading_ = AgentsLabel("PROJECTS", 11, colors.TextMuted);
  noProjects_ =
      AgentsNote("No projects yet. Until there is one, every agent is global.", 11, colors.TextDisabled);
  noProjects_->SetLineSpacing(1.4f);
  tickList_ = VerticalStack(0);
  auto tickSurface = std::make_shared<BorderedSurface>();
  tickSurface->AddChild(tickList_);
  tickSurface_ = tickSurface;
  manyNote_ = AgentsNote(
      "Many-to-many: one agent serves several projects, one project offers several agents. Ticking a box is "
      "a "
      "single write to the AGENT record, so the assignment travels with the agent when it syncs.",
      10.5f, colors.TextDisabled);
  problemNote_ = AgentsNote("", 11, colors.Text);
  auto globalSurface = std::make_shared<BorderedSurface>();
  auto lock = std::make_shared<tirsane::Icon>();
  lock->SetGlyph(tirsane::IconGlyph::Lock);
  lock->SetStrokeWidth(1.6f);
  lock->SetIsHitTestVisible(false);
  globalIcon_ = lock;
  globalText_ = AgentsNote(
      "No projects ticked means global — offered everywhere, including standalone chats. A global agent may "
      "hold "
      "read-only grants only: with no named project its write blast radius is every folder you ever open.",
      10.5f, colors.TextDisabled);
  globalSurface->AddChild(globalIcon_);
  globalSurface->AddChild(globalText_);
  globalSurface_ = globalSurface;

  for (const auto& child : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           title_, count_, newAgent_, scroll_, emptyText_, emptyCaption_})
    AddChild(child);
}

void ChatAgentsPage::SetRows(std::vector<ChatAgentRow> rows) {
  CheckDrawThread();
  rows_ = std::move(rows);
  count_->SetText(std::to_string(rows_.size()));
  const bool kept = selectedAgentId_ && std::any_of(rows_.begin(), rows_.end(), [&](const ChatAgentRow& r) {
                      return r.Id == *selectedAgentId_;
                    });
  // Settled before the rebuilds, which both read it. With A, B and C shown and B selected, new
  // rows A and C move the selection to A; no rows clear it, which also takes the scope panel down.
  if (!kept) selectedAgentId_ = rows_.empty() ? std::nullopt : std::optional(rows_.front().Id);
  RebuildCards();
  RebuildTicks();
  Layout();
}

void ChatAgentsPage::SetSelectedAgentId(std::optional<std::string> id) {
  CheckDrawThread();
  if (id == selectedAgentId_) return;
  // The id is not looked up in rows_: an unknown one marks no card and gives a heading with an
  // empty name, until the next SetRows picks the first row.
  selectedAgentId_ = std::move(id);
  RebuildCards();
  RebuildTicks();
  Layout();
}

bool ChatAgentsPage::ScopeFolded() const {
  return Bounds().Width() < 900;
}

void ChatAgentsPage::RebuildCards() {
  // The callbacks index rows_ when the stack calls them, which may be later, so a change of rows_
  // has to be followed by this call to give the stack the new count.
  cards_->SetItems(
      rows_.size(),
      [this](std::size_t i) {
        CheckDrawThread();
        return AgentCard::HeightOf(rows_[i]);
      },
      [this](std::size_t i,
             std::shared_ptr<tirsane::UiElement> previous) -> std::shared_ptr<tirsane::UiElement> {
        CheckDrawThread();
        const ChatAgentRow& row = rows_[i];
        const bool selected = selectedAgentId_ && *selectedAgentId_ == row.Id;
        // A card that still reads the same is kept, with the keyboard's focus on it, however the
        // selection moved.
        if (auto kept = std::dynamic_pointer_cast<AgentCard>(previous); kept && kept->Row() == row) {
          // Selection is not part of ChatAgentRow, so an equal row says nothing about it and a
          // kept card has to be told.
          kept->SetSelected(selected);
          return kept;
        }
        auto card = std::make_shared<AgentCard>(row, selected);
        card->SetBounds(Rect::FromXYWH(0, 0, 1, card->CardHeight()));
        // The id is copied into the handlers, as row is a reference into rows_, which the next
        // SetRows replaces.
        card->Clicked.Subscribe([this, id = row.Id] {
          // Selects first, so a listener of AgentSelected already finds the new id in
          // SelectedAgentId. A click on the selected card still raises the event.
          SetSelectedAgentId(id);
          AgentSelected.Invoke(id);
        });
        card->ActionRequested.Subscribe(
            [this, id = row.Id](ChatAgentAction action) { AgentActionRequested.Invoke(id, action); });
        return card;
      },
      [this](std::size_t i) {
        CheckDrawThread();
        return rows_[i].Id;
      });
}

void ChatAgentsPage::SetProjectTicks(std::shared_ptr<const std::vector<ChatAgentProjectTick>> ticks) {
  // Null becomes an empty list, so ticks_ can be dereferenced without a check.
  Assign(ticks_, ticks ? std::move(ticks) : std::make_shared<const std::vector<ChatAgentProjectTick>>());
}

// Makes the tick rows anew. It does not call Layout, because LayoutScope calls it when the page
// has grown, and the two would call each other.
void ChatAgentsPage::RebuildTicks() {
  CheckDrawThread();
  MountScopePanel(selectedAgentId_.has_value());
  tickList_->ClearChildren();
  if (ticks_->empty()) tickList_->AddChild(noProjects_);
  std::string name;
  if (selectedAgentId_)
    for (const ChatAgentRow& row : rows_)
      if (row.Id == *selectedAgentId_) {
        name = row.Name;
        break;
      }
  scopeHeading_->SetText(selectedAgentId_ ? "PROJECTS · " + base::ToUpperInvariant(name) : "PROJECTS");
  const std::size_t made = TickRowsMade();
  for (std::size_t i = 0; i < made; ++i) {
    const ChatAgentProjectTick& tick = (*ticks_)[i];
    auto row = std::make_shared<ProjectTickRow>(tick);
    row->SetBounds(Rect::FromXYWH(0, 0, 1, 30));
    // The project is fixed with the row but the agent is read at the click, and without a
    // selection nothing is raised.
    row->CheckedChanged.Subscribe([this, project = tick.Id](bool ticked) {
      if (selectedAgentId_) ProjectAssignmentChanged.Invoke(*selectedAgentId_, project, ticked);
    });
    tickList_->AddChild(row);
  }
}

std::size_t ChatAgentsPage::TickRowsMade() const {
  // The clamp comes before the cast because a negative float may not be converted to an unsigned
  // type; the 2 covers rows cut at the edges. A height of 3000 gives 102 and 600 gives 22, which
  // the minimum lifts to 64; fewer projects than that lower the result to their number.
  const auto fit = static_cast<std::size_t>(std::max(0.0f, Bounds().Height()) / 30) + 2;
  return std::min(ticks_->size(), std::max(MinTickRows, fit));
}

void ChatAgentsPage::ShowScopeProblem(std::optional<std::string> sentence) {
  CheckDrawThread();
  scopeProblem_ = std::move(sentence);
  problemNote_->SetText(scopeProblem_.value_or(""));
}

void ChatAgentsPage::MountScopePanel(bool mount) {
  for (const auto& element : {std::static_pointer_cast<tirsane::UiElement>(scopeHeading_), tickSurface_,
                              std::static_pointer_cast<tirsane::UiElement>(manyNote_),
                              std::static_pointer_cast<tirsane::UiElement>(problemNote_), globalSurface_}) {
    // Rebuilds call this with the panel already mounted, so an element that is in place is not
    // added twice.
    if (mount && !HasChild(*this, element.get()))
      AddChild(element);
    else if (!mount)
      RemoveChild(element.get());
  }
  scopeMounted_ = mount;
}

void ChatAgentsPage::Layout() {
  const Rect& b = Bounds();
  const float x = b.Left + 28;
  const float y = b.Top + 20;
  const float right = b.Right - 28;
  const float bottom = b.Bottom - 20;
  const float w = right - x;
  const float titleWidth = ChatTextWidth("Agents", 18);
  Place(*title_, Rect::FromXYWH(x, y, titleWidth, 26));
  Place(*count_, Rect::FromXYWH(x + titleWidth + 8, y + 4, ChatTextWidth(count_->Text(), 12) + 4, 18));
  Place(*newAgent_, Rect::FromLTRB(right - 126, y, right, y + 26));
  const bool folded = ScopeFolded();
  float c = b.Top + 60;

  if (!rows_.empty()) {
    Place(*emptyText_, Rect{});
    Place(*emptyCaption_, Rect{});
    // The wide page keeps 340 for the scope panel and 20 between: a width of 1000 leaves w at 944
    // and the list at 584.
    const float listWidth = folded ? w : w - 340 - 20;
    // Folded, the list takes 74 per row, up to the page's bottom. With Top 0, three rows and room
    // enough it runs from 60 to 282, and the scope panel starts 14 below, at 296.
    const float listBottom = folded ? std::min(bottom, c + 74 * static_cast<float>(rows_.size())) : bottom;
    Place(*scroll_, Rect::FromLTRB(x, c, x + listWidth, c + std::max(0.0f, listBottom - c)));
    if (folded) c = listBottom + 14;
  } else {
    Place(*scroll_, Rect{});
    const float m = std::min(440.0f, w);
    const float a = std::max(44.0f, WrappedHeight(*emptyText_, m));
    const float e = std::max(20.0f, WrappedHeight(*emptyCaption_, m));
    const float h = a + 8 + e;
    const float available = bottom - c;
    const float left = x + (w - m) / 2;
    // Both texts are centred as one block when they fit: 500 of room for texts of 44 and 20 puts
    // the first 214 down. Otherwise the caption gives way and the main text is placed alone.
    if (available >= h) {
      const float top = c + std::max(0.0f, (available - h) / 2);
      Place(*emptyText_, Rect::FromXYWH(left, top, m, a));
      Place(*emptyCaption_, Rect::FromXYWH(left, top + a + 8, m, e));
    } else {
      Place(*emptyText_, Rect::FromXYWH(left, c + std::max(0.0f, (available - a) / 2), m, a));
      Place(*emptyCaption_, Rect{});
    }
  }

  if (scopeMounted_)
    LayoutScope(folded ? x : right - 340, folded ? c : b.Top + 60, folded ? std::min(w, 340.0f) : 340);
  tirsane::Panel::Layout();
}

void ChatAgentsPage::LayoutScope(float px, float top, float p) {
  Place(*scopeHeading_, Rect::FromLTRB(px, top, px + p, top + 16));
  top += 24;
  // A page grown taller than the rows made has room for more of them.
  if (!ticks_->empty() && tickList_->Children().size() < TickRowsMade()) RebuildTicks();
  // Counts all projects, not just the rows made: four give 4 × 30 + 12 = 132, and none gives 42,
  // room for the line that says so.
  const float box = std::max(30.0f, 30.0f * static_cast<float>(ticks_->size())) + 12;
  Place(*tickSurface_, Rect::FromLTRB(px, top, px + p, top + box));
  Place(*tickList_, Rect::FromLTRB(px, top + 6, px + p, top + box - 6));
  if (ticks_->empty()) Place(*noProjects_, Rect::FromLTRB(px + 12, top + 8, px + p - 12, top + 24));
  top += box + 8;
  // The note explains the ticks; a failed read matters more while it stands.
  Place(*manyNote_, scopeProblem_ ? Rect{} : Rect::FromLTRB(px, top, px + p, top + 48));
  Place(*problemNote_, scopeProblem_ ? Rect::FromLTRB(px, top, px + p, top + 48) : Rect{});
  // 48 for whichever note shows plus a gap of 8, so the surface below does not move when a problem
  // appears or clears.
  top += 56;
  Place(*globalSurface_, Rect::FromLTRB(px, top, px + p, top + 88));
  Place(*globalIcon_, Rect::FromLTRB(px + 12, top + 12, px + 32, top + 32));
  // Leaves 38 on the left for the icon and 12 on the right; in a panel of 340 the text is 290
  // wide.
  Place(*globalText_, Rect::FromLTRB(px + 38, top + 10, px + 38 + std::max(0.0f, p - 50), top + 78));
}

}  // namespace modules::chat
