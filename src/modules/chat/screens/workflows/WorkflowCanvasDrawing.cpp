#include <algorithm>
#include <cmath>

#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowNodeMetrics.h"
#include "modules/chat/workflows/WorkflowOrderBound.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/PathEffect.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Paint;
using tirsane::gfx::Point;
using tirsane::gfx::Rect;

namespace {

constexpr float kCardRadius = 6;
constexpr float kPortRadius = 3.5f;
constexpr float kAcceptingPortRadius = 5.6f;
constexpr float kArrowLength = 7;
constexpr float kArrowHalfWidth = 0.42f;
// Left inset of card text, and what the text leaves free on both sides together.
constexpr float kTextInset = 9;
constexpr float kTextMargins = 18;
constexpr float kTitleSize = 11.5f;

bool IsFinite(Point p) {
  return std::isfinite(p.X) && std::isfinite(p.Y);
}

bool IsFinite(const Rect& r) {
  return std::isfinite(r.Left) && std::isfinite(r.Top) && std::isfinite(r.Right) && std::isfinite(r.Bottom);
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.Right >= b.Left && a.Left <= b.Right && a.Bottom >= b.Top && a.Top <= b.Bottom;
}

}  // namespace

tirsane::gfx::Color WorkflowCanvas::RunBorder(WorkflowRunState state, const tirsane::ColorTokens& colors) {
  switch (state) {
    case WorkflowRunState::Waiting:
      return colors.StatusNew;
    case WorkflowRunState::Running:
      return colors.Accent;
    case WorkflowRunState::Failed:
      return colors.StatusFail;
    default:
      return colors.Border;
  }
}

std::string WorkflowCanvas::Ellipsize(std::string_view text, const tirsane::gfx::Font& font, float width) {
  if (text.empty()) return std::string();
  return tirsane::TextElide::Fit(text, font, width).value_or("\u2026");
}

void WorkflowCanvas::DrawContent(tirsane::gfx::Canvas& canvas) {
  CheckDrawThread();
  ++frameCount_;
  // Only what crosses the view is drawn, and only what lies near it is looked at: the grid gives both
  // in graph order, connections first so that cards cover them.
  const Point topLeft = ToContent(ViewportOrigin());
  const tirsane::gfx::Size size = ViewportSize();
  const Rect visible = Rect::FromXYWH(topLeft.X, topLeft.Y, size.Width / Zoom(), size.Height / Zoom());
  // A connection's stroke and arrowhead, and its condition drawn above the curve, reach a few pixels
  // beyond its box.
  const float slack = 14 / Zoom();
  EnsureGrid();
  std::vector<std::uint32_t> edges = cells_.Edges.Near(visible.Inflate(slack, slack));
  std::vector<std::uint32_t> steps = cells_.Steps.Near(visible);
  if (!GriddedAsDrawn(edges, steps)) {
    Regrid();
    edges = cells_.Edges.Near(visible.Inflate(slack, slack));
    steps = cells_.Steps.Near(visible);
  }
  for (const std::uint32_t i : edges) DrawEdge(canvas, *graph_.Edges[i], visible);
  std::vector<const WorkflowGraphNode*> drawn;
  drawn.reserve(steps.size());
  for (const std::uint32_t i : steps) {
    const WorkflowGraphNode& step = *graph_.Nodes[i];
    const Rect card = WorkflowNodeMetrics::RectOf(step);
    // Ports stick out of the card by their radius.
    if (!IsFinite(card) || !Overlaps(card.Inflate(kAcceptingPortRadius, kAcceptingPortRadius), visible))
      continue;
    DrawNode(canvas, step);
    drawn.push_back(&step);
  }
  if (connectStart_) DrawConnectInFlight(canvas, drawn);
}

void WorkflowCanvas::DrawEdge(tirsane::gfx::Canvas& canvas, const WorkflowGraphEdge& edge,
                              const Rect& visible) {
  const auto& points = Polyline(edge);
  if (points.size() < 2) return;
  const Point start = points.front();
  const Point end = points.back();
  if (!IsFinite(start) || !IsFinite(end)) return;
  // The curve stays within its control points' box, which reaches ControlOffset beyond either end; the
  // arrowhead within a few pixels of it.
  const float reach = WorkflowNodeMetrics::ControlOffset(start, end);
  const float slack = 10 / Zoom();
  const Rect box = Rect::FromLTRB(std::min(start.X, end.X) - reach - slack, std::min(start.Y, end.Y) - slack,
                                  std::max(start.X, end.X) + reach + slack, std::max(start.Y, end.Y) + slack);
  // A long connection crossing the view is stroked over the stretch that may show there: the drawing
  // library strokes a whole curve before it clips, and a view crossed by thousands held the frame.
  const auto stretch = Overlaps(box, visible)
                           ? WorkflowNodeMetrics::StretchIn(points, visible.Inflate(slack, slack))
                           : std::nullopt;
  if (stretch) {
    ++drawn_.Connections;
    const auto& colors = tirsane::Theme::Current()->Colors;
    const float z = Zoom();
    const bool selected = IsEdgeSelected(edge.Id);
    const tirsane::gfx::Color color = selected ? colors.Accent : colors.TextMuted;
    // Connections, cards and ports come back frame after frame as they were: marked not volatile, the
    // canvas reuses their coverage while they keep their place on screen.
    const auto [from, to] = *stretch;
    tirsane::gfx::Path curve = from <= 0 && to >= 1 ? WorkflowNodeMetrics::EdgePath(start, end)
                                                    : WorkflowNodeMetrics::EdgePath(start, end, from, to);
    curve.SetIsVolatile(false);
    canvas.DrawPath(curve, tirsane::gfx::StrokePaint(color, (selected ? 2.0f : 1.5f) / z));

    // The arrowhead, where its tip may show.
    const float l = kArrowLength / z;
    const Rect tip = Rect::FromLTRB(end.X - l, end.Y - l, end.X + l, end.Y + l).Inflate(slack, slack);
    if (Overlaps(tip, visible)) DrawArrowhead(canvas, points, l, color);
  }
  // A condition is never shortened, so its label may be in view while the curve is not.
  if (!edge.Condition.empty()) DrawConditionChip(canvas, points, edge.Condition, visible);
}

void WorkflowCanvas::DrawArrowhead(tirsane::gfx::Canvas& canvas, const std::vector<Point>& polyline,
                                   float length, tirsane::gfx::Color color) {
  const auto arrow = WorkflowNodeMetrics::ArrowheadAt(polyline);
  const float w = kArrowHalfWidth * length;
  const Point d = arrow.Direction;
  const Point base = arrow.Tip - d * length;
  tirsane::gfx::Path head;
  head.MoveTo(arrow.Tip.X, arrow.Tip.Y);
  head.LineTo(base.X - w * d.Y, base.Y + w * d.X);
  head.LineTo(base.X + w * d.Y, base.Y - w * d.X);
  head.Close();
  head.SetIsVolatile(false);
  canvas.DrawPath(head, tirsane::gfx::FillPaint(color));
}

void WorkflowCanvas::DrawConditionChip(tirsane::gfx::Canvas& canvas, const std::vector<Point>& polyline,
                                       const std::string& condition, const Rect& visible) {
  if (!LabelsVisible()) return;
  const auto& theme = *tirsane::Theme::Current();
  const float z = Zoom();
  const tirsane::gfx::Font font = theme.Typography.Font(ConditionTextSize);
  const Point middle = WorkflowNodeMetrics::PolylineMidpoint(polyline);
  if (!IsFinite(middle)) return;
  const float width = tirsane::GlyphFallback::Measure(condition, font);
  const float x = middle.X - width / 2;
  const float y = middle.Y - 4 / z;
  // Generous for ascent, descent and the halo at any typography scale.
  const float size = font.Size();
  if (!Overlaps(Rect::FromLTRB(x - size, y - 2 * size, x + width + size, y + size), visible)) return;
  // The halo cuts the line under the text so that the condition reads over it.
  canvas.DrawTextHalo(condition, x, y, font, 1.5f / z, tirsane::gfx::FillPaint(theme.Colors.AppBackground));
  tirsane::GlyphFallback::Draw(canvas, condition, x, y, tirsane::gfx::TextAlign::Left, font,
                               tirsane::gfx::FillPaint(theme.Colors.AccentText));
}

void WorkflowCanvas::DrawNode(tirsane::gfx::Canvas& canvas, const WorkflowGraphNode& step) {
  ++drawn_.Steps;
  const auto& colors = tirsane::Theme::Current()->Colors;
  const float z = Zoom();
  const Rect card = WorkflowNodeMetrics::RectOf(step);
  tirsane::gfx::Path outline;
  outline.AddRoundRect(card, kCardRadius, kCardRadius);
  outline.SetIsVolatile(false);
  canvas.DrawPath(outline, tirsane::gfx::FillPaint(colors.Surface));
  const bool selected = IsNodeSelected(step.Id);
  const Paint border = selected ? tirsane::gfx::StrokePaint(colors.Accent, 1.8f / z)
                                : tirsane::gfx::StrokePaint(RunBorder(step.RunState, colors), 1 / z);
  canvas.DrawPath(outline, border);
  DrawNodeText(canvas, step, card);
  DrawPorts(canvas, step, card);
}

std::optional<std::string> WorkflowCanvas::ShownDetail(const WorkflowGraphNode& step) const {
  return detailText_ ? detailText_(step) : step.Detail;
}

void WorkflowCanvas::DrawNodeText(tirsane::gfx::Canvas& canvas, const WorkflowGraphNode& step,
                                  const Rect& card) {
  if (!TitlesVisible()) return;
  const auto& theme = *tirsane::Theme::Current();
  const auto& colors = theme.Colors;
  const float x = card.Left + kTextInset;
  const float width = card.Right - card.Left - kTextMargins;
  const auto left = tirsane::gfx::TextAlign::Left;
  if (!LabelsVisible()) {
    // The title alone, centred in the card, keeping the size it has on screen at LabelsFromZoom.
    const tirsane::gfx::Font title = theme.Typography.Font(kTitleSize * LabelsFromZoom / Zoom());
    const float baseline = card.MidY() + title.Size() * 0.35f;
    tirsane::GlyphFallback::Draw(canvas, Ellipsize(step.Title, title, width), x, baseline, left, title,
                                 tirsane::gfx::FillPaint(colors.Text));
    return;
  }

  const tirsane::gfx::Font badge = theme.Typography.Font(9);
  tirsane::GlyphFallback::Draw(canvas, KindLabel(step.Kind), x, card.Top + 14, left, badge,
                               tirsane::gfx::FillPaint(step.IsStart ? colors.AccentText : colors.TextMuted));
  const tirsane::gfx::Font title = theme.Typography.Font(kTitleSize);
  tirsane::GlyphFallback::Draw(canvas, Ellipsize(step.Title, title, width), x, card.Top + 30, left, title,
                               tirsane::gfx::FillPaint(colors.Text));
  if (const auto shown = ShownDetail(step); shown && !shown->empty()) {
    const tirsane::gfx::Font detail = theme.Typography.FixedPitchFont(9.5f);
    tirsane::GlyphFallback::Draw(canvas, Ellipsize(*shown, detail, width), x, card.Top + 44, left, detail,
                                 tirsane::gfx::FillPaint(colors.TextMuted));
  }
}

void WorkflowCanvas::DrawPorts(tirsane::gfx::Canvas& canvas, const WorkflowGraphNode& step,
                               const Rect& card) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  const Paint fill = tirsane::gfx::FillPaint(colors.TextMuted);
  const Paint outline = tirsane::gfx::StrokePaint(colors.AppBackground, 1 / Zoom());
  auto side = [&](WorkflowPortSide which, std::int32_t stored) {
    const std::int32_t count = WorkflowOrderBound::Shown(stored);
    const std::int32_t spread = std::max<std::int32_t>(1, count);
    for (std::int32_t i = 0; i < count; ++i) {
      ++drawn_.PortDots;
      const Point centre = WorkflowNodeMetrics::PortCentre(card, which, i, spread);
      tirsane::gfx::Path dot;
      dot.AddOval(Rect::FromLTRB(centre.X - kPortRadius, centre.Y - kPortRadius, centre.X + kPortRadius,
                                 centre.Y + kPortRadius));
      dot.SetIsVolatile(false);
      canvas.DrawPath(dot, fill);
      canvas.DrawPath(dot, outline);
    }
  };
  // Nothing enters the start step, and nothing leaves an Output step.
  if (!step.IsStart) side(WorkflowPortSide::In, step.InPortCount);
  if (step.Kind != WorkflowStepKind::Output) side(WorkflowPortSide::Out, step.OutPortCount);
}

// Marks the input ports of the cards drawn that would take the connection: the answers were worked out
// when it began, and a frame asks only about what it shows.
void WorkflowCanvas::DrawConnectInFlight(tirsane::gfx::Canvas& canvas,
                                         const std::vector<const WorkflowGraphNode*>& drawn) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  const float z = Zoom();
  const Point start = PortCentre(*connectStart_);
  if (!IsFinite(start) || !IsFinite(looseEnd_)) return;
  Paint dashed = tirsane::gfx::StrokePaint(colors.Accent, 1.5f / z);
  dashed.PathEffect = tirsane::gfx::PathEffect::CreateDash({6 / z, 4 / z}, 0);
  canvas.DrawPath(WorkflowNodeMetrics::EdgePath(start, looseEnd_), dashed);

  if (!connectTargets_) connectTargets_ = graph_.TargetsFrom(*connectStart_);
  const Paint accepting = tirsane::gfx::FillPaint(colors.Accent);
  for (const WorkflowGraphNode* step : drawn) {
    const Rect card = WorkflowNodeMetrics::RectOf(*step);
    const std::int32_t inPorts = WorkflowOrderBound::Shown(step->InPortCount);
    for (std::int32_t i = 0; i < inPorts; ++i) {
      ++drawn_.Ports;
      if (!connectTargets_->Accepts({step->Id, WorkflowPortSide::In, i})) continue;
      const Point centre = WorkflowNodeMetrics::PortCentre(card, WorkflowPortSide::In, i, inPorts);
      tirsane::gfx::Path dot;
      dot.AddOval(Rect::FromLTRB(centre.X - kAcceptingPortRadius, centre.Y - kAcceptingPortRadius,
                                 centre.X + kAcceptingPortRadius, centre.Y + kAcceptingPortRadius));
      dot.SetIsVolatile(false);
      canvas.DrawPath(dot, accepting);
    }
  }
  // By keys the loose end rests on the step picked: its card is ringed as the one Enter joins.
  if (gesture_ == Gesture::KeyConnecting && keyTarget_ < keyTargets_.size())
    if (const WorkflowGraphNode* target = StepById(keyTargets_[keyTarget_].NodeId)) {
      tirsane::gfx::Path ring;
      ring.AddRoundRect(WorkflowNodeMetrics::RectOf(*target).Inflate(4 / z, 4 / z), kCardRadius, kCardRadius);
      canvas.DrawPath(ring, dashed);
    }
}

void WorkflowCanvas::Draw(tirsane::gfx::Canvas& canvas) {
  ZoomPanSurface::Draw(canvas);
  if (gesture_ == Gesture::KeyConnecting && IsVisible()) DrawKeyConnectHint(canvas);
}

// What the keys do while a connection is drawn by them, over the view's top edge.
void WorkflowCanvas::DrawKeyConnectHint(tirsane::gfx::Canvas& canvas) {
  if (!connectStart_ || keyTarget_ >= keyTargets_.size()) return;
  const auto& theme = *tirsane::Theme::Current();
  const WorkflowGraphNode* from = StepById(connectStart_->NodeId);
  const WorkflowGraphNode* to = StepById(keyTargets_[keyTarget_].NodeId);
  if (!from || !to) return;
  const std::string text = "Connect \u201c" + from->Title + "\u201d to \u201c" + to->Title +
                           "\u201d \u2014 arrows pick another step, Enter connects, Esc cancels";
  const tirsane::gfx::Font font = theme.Typography.Font(11.5f);
  const Rect view = Bounds();
  const float width =
      std::min(tirsane::GlyphFallback::Measure(text, font) + 20, std::max(0.0f, view.Width() - 16));
  if (width <= 20) return;
  const Rect chip = Rect::FromXYWH(view.Left + 8, view.Top + 8, width, 26);
  tirsane::gfx::Path back;
  back.AddRoundRect(chip, 6, 6);
  canvas.Save();
  canvas.ClipRect(view);
  canvas.DrawPath(back, tirsane::gfx::FillPaint(theme.Colors.Surface));
  canvas.DrawPath(back, tirsane::gfx::StrokePaint(theme.Colors.Accent, 1));
  tirsane::GlyphFallback::Draw(canvas, Ellipsize(text, font, width - 20), chip.Left + 10, chip.Top + 17,
                               tirsane::gfx::TextAlign::Left, font,
                               tirsane::gfx::FillPaint(theme.Colors.Text));
  canvas.Restore();
}

}  // namespace modules::chat
