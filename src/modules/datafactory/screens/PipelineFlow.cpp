/*
 * Turns a pipeline graph into rectangles, draws them and maps clicks back to activity ids.
 * CurrentPlan computes and caches positions relative to the top centre; Layout shifts them into
 * scene coordinates, and OnDraw and OnClick read the shifted copies. SetGraph and SetZoom leave
 * those copies alone, so a change shows in them after the next Layout. A rename runs from
 * BeginRename, through the box that Layout places, to Submit, which raises the event.
 */
#include "modules/datafactory/screens/PipelineFlow.h"

#include <algorithm>

#include "modules/datafactory/contracts/FlowLayout.h"
#include "modules/datafactory/services/ListItems.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Matrix.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/scene/PointerEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::datafactory {

namespace {

using tirsane::gfx::Rect;

constexpr float ChipHalfWidth = 110;
constexpr float ChipTop = 16;
constexpr float ChipHeight = 28;
constexpr float RowGap = 46;
constexpr float FlowCardGap = 20;
constexpr float InsertSize = 20;
constexpr float BottomRoom = 16;

// Right and bottom edges are outside, so a point on an edge shared by two rectangles belongs to
// one of them, and an empty rectangle contains no point.
bool FlowContains(const Rect& r, tirsane::gfx::Point p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

bool FlowMeets(const Rect& r, const Rect& visible) {
  return r.Right >= visible.Left && r.Left <= visible.Right && r.Bottom >= visible.Top &&
         r.Top <= visible.Bottom;
}

}  // namespace

PipelineFlow::PipelineFlow() {
  renameBox_ = std::make_shared<tirsane::TextBox>();
  AddChild(renameBox_);
  Place(*renameBox_, Rect());
  // The handler captures this; its subscription is the last member declared, so it is destroyed
  // before the members Submit uses.
  submitted_ = renameBox_->Submitted.SubscribeScoped([this](const std::string&) { Submit(); });
}

PipelineFlow::~PipelineFlow() = default;

void PipelineFlow::SetGraph(std::optional<PipelineGraph> graph) {
  CheckDrawThread();
  graph_ = std::move(graph);
  // Marks the cached plan stale without comparing graphs, so even an equal graph leads to a
  // rebuild.
  ++graphVersion_;
}

void PipelineFlow::SetZoom(float zoom) {
  CheckDrawThread();
  zoom_ = std::clamp(zoom, MinZoom, MaxZoom);
}

void PipelineFlow::Select(std::optional<std::string> id) {
  CheckDrawThread();
  if (id == selectedId_) return;
  selectedId_ = std::move(id);
  selectionChanged_.Invoke(selectedId_);
  Layout();
}

void PipelineFlow::BeginRename(const std::string& id) {
  CheckDrawThread();
  if (!graph_) return;
  const ActivityNode* node = graph_->Node(id);
  if (!node) return;
  renamingId_ = id;
  renameBox_->SetText(node->Title);
  if (tirsane::UiScene* scene = Scene()) scene->SetFocus(renameBox_.get());
  Layout();
}

void PipelineFlow::ZoomIn() {
  CheckDrawThread();
  SetZoom(zoom_ + ZoomStep);
  Layout();
}

void PipelineFlow::ZoomOut() {
  CheckDrawThread();
  SetZoom(zoom_ - ZoomStep);
  Layout();
}

const PipelineFlow::Plan& PipelineFlow::CurrentPlan() {
  // planVersion_ starts absent, so the first call builds although graphVersion_ is still 0.
  // Without a graph, the empty plan is cached too.
  if (planVersion_ == graphVersion_ && planZoom_ == zoom_) return plan_;
  plan_ = Plan();
  planVersion_ = graphVersion_;
  planZoom_ = zoom_;
  if (!graph_) return plan_;
  const float s = zoom_ / 100;
  // At zoom 100 the chip spans 16 to 44 and the first row starts at 62; at 200 it spans 16 to 72
  // and the row starts at 108, as ChipTop does not scale.
  float y = ChipTop + ChipHeight * s + 18 * s;
  float lastBottom = ChipTop + ChipHeight * s;
  for (const FlowSegment& segment : FlowLayout::Compute(*graph_)) {
    const std::vector<FlowLane>& lanes = ItemsOf(segment.Lanes);
    std::vector<std::string> ids;
    for (const FlowLane& lane : lanes)
      for (const std::string& id : ItemsOf(lane.NodeIds)) ids.push_back(id);
    const float w = (lanes.size() == 1 ? 340 : 260) * s;
    const float n = static_cast<float>(ids.size());
    // Centres the row on x = 0: two lanes of one activity each give 2 * 260 + 20 = 540 at zoom
    // 100, so the cards start at -270 and 10. The max keeps a row without ids from counting a
    // negative gap.
    const float total = n * w + std::max(0.0f, n - 1) * FlowCardGap * s;
    float x = -total / 2;
    float tallest = 0;
    for (const std::string& id : ids) {
      const ActivityNode* node = graph_->Node(id);
      // The extra height holds the dataset line, which a draft does not show; an id without a node
      // gets the lower height too.
      const float h = (node && !node->IsDraft() ? 74 : 56) * s;
      const Rect card = Rect::FromXYWH(x, y, w, h);
      plan_.Cards.push_back({id, card});
      const float half = InsertSize * s / 2;
      plan_.Inserts.push_back(
          {id, Rect::FromLTRB(card.MidX() - half, y - 23 * s, card.MidX() + half, y - 3 * s)});
      tallest = std::max(tallest, h);
      lastBottom = std::max(lastBottom, card.Bottom);
      x += w + FlowCardGap * s;
    }
    // The tallest card sets the step: at zoom 100 a row at 62 with a 74 high card puts the next at
    // 62 + 74 + 46 = 182.
    y += tallest + RowGap * s;
  }
  plan_.Extent = lastBottom + BottomRoom;
  return plan_;
}

float PipelineFlow::ExtentHeight() {
  CheckDrawThread();
  return graph_ ? CurrentPlan().Extent : 0;
}

void PipelineFlow::Layout() {
  cards_.clear();
  inserts_.clear();
  chip_ = Rect();
  const Rect& b = Bounds();
  if (!graph_ || b.Width() <= 0 || b.Height() <= 0) {
    Place(*renameBox_, Rect());
    UiElement::Layout();
    return;
  }
  const float s = zoom_ / 100;
  const float cx = b.MidX();
  chip_ = Rect::FromLTRB(cx - ChipHalfWidth * s, b.Top + ChipTop, cx + ChipHalfWidth * s,
                         b.Top + ChipTop + ChipHeight * s);
  const Plan& plan = CurrentPlan();
  cards_.reserve(plan.Cards.size());
  inserts_.reserve(plan.Inserts.size());
  for (const Area& card : plan.Cards) cards_.push_back({card.Id, card.Rect.Offset(cx, b.Top)});
  for (const Area& insert : plan.Inserts) inserts_.push_back({insert.Id, insert.Rect.Offset(cx, b.Top)});

  // Stays empty when no rename is open or its id has no card, which collapses the box instead of
  // leaving it at its former place.
  Rect box;
  if (renamingId_) {
    const auto card =
        std::find_if(cards_.begin(), cards_.end(), [&](const Area& a) { return a.Id == *renamingId_; });
    if (card != cards_.end()) {
      const Rect& r = card->Rect;
      box = Rect::FromXYWH(r.Left + 12 * s, r.Top + 12 * s, std::max(0.0f, r.Width() - 24 * s), 24 * s);
    }
  }
  Place(*renameBox_, box);
  UiElement::Layout();
}

void PipelineFlow::OnDraw(tirsane::gfx::Canvas& canvas) {
  if (!graph_) return;
  namespace gfx = tirsane::gfx;
  const auto theme = tirsane::Theme::Current();
  const auto& colors = theme->Colors;
  const gfx::Paint border = gfx::StrokePaint(colors.Border, 1);
  const gfx::Paint fill = gfx::FillPaint(colors.Surface);
  const gfx::Paint accent = gfx::StrokePaint(colors.Accent, 1.5f);
  const gfx::Paint text = gfx::FillPaint(colors.Text);
  const gfx::Paint muted = gfx::FillPaint(colors.TextMuted);
  const float s = zoom_ / 100;
  const gfx::Font titleFont = theme->Typography.Font(12.5f * s);
  const gfx::Font secondaryFont = theme->Typography.Font(11 * s);

  // Only what meets the visible area is drawn: a long chain is mostly outside the scroll viewport.
  Rect visible = Bounds();
  // The clip is in device pixels and the rectangles in scene coordinates, hence the inverse; a
  // matrix without one falls back to the whole bounds.
  if (const std::optional<gfx::Matrix> inverse = canvas.TotalMatrix().Invert())
    visible = inverse->MapRect(canvas.DeviceClipBounds());

  if (FlowMeets(chip_, visible)) {
    const float radius = std::min(999.0f, chip_.Height() / 2);
    canvas.DrawRoundRect(chip_, radius, radius, fill);
    canvas.DrawRoundRect(chip_, radius, radius, border);
    if (graph_->TriggerLabel)
      canvas.DrawText(*graph_->TriggerLabel, chip_.MidX(), chip_.MidY() + 4 * s, gfx::TextAlign::Center,
                      titleFont, text);
  }

  // CurrentPlan adds a card and its insert button together, so equal indexes belong to the same
  // activity.
  for (std::size_t i = 0; i < inserts_.size() && i < cards_.size(); ++i) {
    const Rect& button = inserts_[i].Rect;
    const Rect& card = cards_[i].Rect;
    const float mx = button.MidX();
    const float my = button.MidY();
    if (!FlowMeets(Rect::FromLTRB(button.Left, button.Top - 13 * s, button.Right, card.Top), visible))
      continue;
    canvas.DrawLine(mx, button.Top - 13 * s, mx, card.Top, border);
    canvas.DrawCircle(mx, my, button.Width() / 2, fill);
    canvas.DrawCircle(mx, my, button.Width() / 2, border);
    canvas.DrawLine(mx - 5 * s, my, mx + 5 * s, my, border);
    canvas.DrawLine(mx, my - 5 * s, mx, my + 5 * s, border);
  }

  for (const Area& area : cards_) {
    const Rect& card = area.Rect;
    if (!FlowMeets(card, visible)) continue;
    const bool selected = selectedId_ && *selectedId_ == area.Id;
    canvas.DrawRoundRect(card, 8 * s, 8 * s, fill);
    canvas.DrawRoundRect(card, 8 * s, 8 * s, selected ? accent : border);
    const ActivityNode* node = graph_->Node(area.Id);
    // The rename box lies over the title, so the card's text is left out meanwhile; a card whose
    // id the graph no longer has shows just its frame. Leaving before Save keeps Save and Restore
    // paired.
    if (!node || (renamingId_ && *renamingId_ == area.Id)) continue;
    // Long titles stop at the card's edge rather than running into the next card.
    canvas.Save();
    canvas.ClipRect(card);
    const float x = card.Left + 12 * s;
    canvas.DrawText(node->Title, x, card.Top + 22 * s, titleFont, text);
    const std::string secondary = node->IsDraft()
                                      ? std::string("draft \u2014 not yet reviewed")
                                      : node->ClassName + " \u00B7 " + std::to_string(node->Lines) + " lines";
    canvas.DrawText(secondary, x, card.Top + 40 * s, secondaryFont, muted);
    if (!node->IsDraft() && node->OutputDataset)
      canvas.DrawText("\u2192 " + *node->OutputDataset, x, card.Top + 56 * s, secondaryFont, muted);
    canvas.Restore();
  }
}

void PipelineFlow::OnPointerDown(const tirsane::PointerEvent& e) {
  lastPress_ = e.Position;
}

void PipelineFlow::OnClick() {
  if (FlowContains(chip_, lastPress_)) {
    triggerRequested_.Invoke();
    return;
  }
  for (const Area& insert : inserts_) {
    if (!FlowContains(insert.Rect, lastPress_)) continue;
    insertRequested_.Invoke(insert.Id);
    return;
  }
  for (const Area& card : cards_) {
    if (!FlowContains(card.Rect, lastPress_)) continue;
    // Select can lay out again, which clears cards_ under this loop, so the id goes in as a copy
    // and the method returns at once.
    Select(card.Id);
    return;
  }
  Select(std::nullopt);
}

void PipelineFlow::Submit() {
  if (!renamingId_) return;
  // The copy stays valid if a handler changes renamingId_ during the event. Clearing comes
  // afterwards, so handlers still see the rename as open.
  const std::string id = *renamingId_;
  renameCommitted_.Invoke(id, renameBox_->Text());
  renamingId_.reset();
  Layout();
}

}  // namespace modules::datafactory
