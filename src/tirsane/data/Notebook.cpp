#include "tirsane/data/Notebook.h"

#include <algorithm>
#include <string_view>

#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

constexpr float kLinePitch = 19.4f;
constexpr float kBaselineInLine = 12;
constexpr float kCellMargin = 20;
constexpr float kGutterWidth = 46;
constexpr float kMarkRight = kGutterWidth - 10;
constexpr float kOutputGap = 6;
constexpr float kStripHeight = 30;
constexpr float kCodeFontSize = 12.5f;

int LineCount(std::string_view source) {
  return 1 + static_cast<int>(std::count(source.begin(), source.end(), '\n'));
}

bool ShowsOutputs(const NotebookCell& cell) {
  return cell.Kind() == NotebookCellKind::Code && !cell.Outputs().empty();
}

// Rectangles hold their left and top edges, not their right and bottom ones.
bool Holds(const gfx::Rect& r, gfx::Point p) {
  return r.Contains(p.X, p.Y);
}

}  // namespace

Notebook::Notebook(std::shared_ptr<NotebookQueue> queue)
    : queue_(queue ? std::move(queue) : std::make_shared<NotebookQueue>()),
      editor_(std::make_shared<TextBox>()) {
  AddChild(editor_);
  queueChanged_ = queue_->Changed.SubscribeScoped([this] { Layout(); });
  editorSubmitted_ =
      editor_->Submitted.SubscribeScoped([this](const std::string& text) { CommitEdit(text); });
}

Notebook::~Notebook() = default;

float Notebook::CellHeight(const NotebookCell& cell) {
  float height = static_cast<float>(LineCount(cell.Source())) * kLinePitch + kCellMargin;
  if (ShowsOutputs(cell)) height += static_cast<float>(cell.Outputs().size()) * kLinePitch + kOutputGap;
  return height;
}

float Notebook::ContentHeight() const {
  float height = ShowsQueueStrip() ? kStripHeight : 0;
  for (const auto& cell : cells_) height += CellHeight(*cell);
  return height;
}

std::string Notebook::QueueStripText() const {
  const std::size_t pending = queue_->PendingCells().size();
  if (queue_->Held()) {
    return "Held \u2014 " + std::to_string(pending) + " cell" + (pending == 1 ? "" : "s") + " still queued";
  }
  return "Running \u2014 " + std::to_string(pending) + " queued";
}

void Notebook::Select(std::shared_ptr<NotebookCell> cell) {
  CheckDrawThread();
  if (cell == selected_) return;
  selected_ = std::move(cell);
  SelectionChanged.Invoke(selected_);
  Layout();
}

void Notebook::SetEditing(std::shared_ptr<NotebookCell> cell) {
  CheckDrawThread();
  editing_ = std::move(cell);
  if (editing_) editor_->SetText(editing_->Source());
  Layout();
}

void Notebook::CommitEdit(const std::string& text) {
  if (!editing_) return;
  // The callback may set another cell editing; clear only the one it was given.
  auto cell = editing_;
  if (editCommitted_) editCommitted_(cell, text);
  if (editing_ == cell) editing_.reset();
  Layout();
}

void Notebook::Layout() {
  cellRects_.clear();
  gutterRects_.clear();
  queueStripBounds_ = {};
  const gfx::Rect& b = Bounds();
  if (b.Width() <= 0 || b.Height() <= 0) {
    Place(*editor_, {});
    UiElement::Layout();
    return;
  }
  float y = b.Top;
  if (queue_->HasQueue()) {
    queueStripBounds_ = gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + kStripHeight);
    y += kStripHeight;
  }
  y -= scroll_;
  for (const auto& cell : cells_) {
    const float height = CellHeight(*cell);
    cellRects_.push_back({cell, gfx::Rect::FromLTRB(b.Left, y, b.Right, y + height)});
    gutterRects_.push_back({cell, gfx::Rect::FromLTRB(b.Left, y, b.Left + kGutterWidth, y + height)});
    y += height;
  }
  gfx::Rect slot;
  if (editing_) {
    auto it = std::find_if(cellRects_.begin(), cellRects_.end(),
                           [&](const CellRect& r) { return r.Cell == editing_; });
    if (it != cellRects_.end()) {
      const gfx::Rect& r = it->Rect;
      slot =
          gfx::Rect::FromXYWH(r.Left + kGutterWidth, r.Top + 10, std::max(0.0f, r.Width() - 58), kLinePitch);
    }
  }
  Place(*editor_, slot.Width() > 0 || slot.Height() > 0 ? AlignInSlot(*editor_, slot) : slot);
  UiElement::Layout();
}

gfx::Color Notebook::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void Notebook::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  const gfx::Font font = theme->Typography.FixedPitchFont(kCodeFontSize);
  gfx::Paint ink;
  ink.IsAntialias = true;

  if (ShowsQueueStrip()) {
    gfx::Paint strip;
    strip.Color = colors.Surface;
    canvas.DrawRect(queueStripBounds_, strip);
    ink.Color = colors.TextMuted;
    canvas.DrawText(QueueStripText(), queueStripBounds_.Left + 10, queueStripBounds_.MidY() + 4, font, ink);
  }

  canvas.Save();
  canvas.ClipViewport(Bounds());
  for (const CellRect& entry : cellRects_) {
    const NotebookCell& cell = *entry.Cell;
    const gfx::Rect& r = entry.Rect;
    if (entry.Cell == selected_) {
      gfx::Paint outline;
      outline.IsAntialias = true;
      outline.Style = gfx::PaintStyle::Stroke;
      outline.StrokeWidth = 2;
      outline.Color = colors.Accent;
      canvas.DrawRect(r, outline);
    }
    const float firstBaseline = r.Top + kCellMargin / 2 + kBaselineInLine;
    const std::string mark = cell.GutterMark();
    if (!mark.empty()) {
      ink.Color = colors.TextMuted;
      canvas.DrawText(mark, r.Left + kMarkRight, firstBaseline, gfx::TextAlign::Right, font, ink);
    }
    float baseline = firstBaseline;
    ink.Color = colors.Text;
    std::string_view rest = cell.Source();
    while (true) {
      const std::size_t end = rest.find('\n');
      // The in-place editor stands over the cell being edited.
      if (entry.Cell != editing_)
        canvas.DrawText(rest.substr(0, end), r.Left + kGutterWidth, baseline, font, ink);
      baseline += kLinePitch;
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    if (ShowsOutputs(cell)) {
      baseline += kOutputGap;
      for (const NotebookOutput& output : cell.Outputs()) {
        ink.Color = output.IsError ? colors.StatusFail : colors.TextMuted;
        canvas.DrawText(output.Text, r.Left + kGutterWidth, baseline, font, ink);
        baseline += kLinePitch;
      }
    }
    gfx::Paint rule;
    rule.Color = colors.Border;
    canvas.DrawRect(gfx::Rect::FromLTRB(r.Left, r.Bottom - 1, r.Right, r.Bottom), rule);
  }
  canvas.Restore();
}

void Notebook::OnPointerDown(const PointerEvent& e) {
  lastPress_ = e.Position;
}

void Notebook::OnClick() {
  for (const CellRect& gutter : gutterRects_) {
    if (!Holds(gutter.Rect, lastPress_)) continue;
    if (gutter.Cell->Kind() == NotebookCellKind::Code) RunCellRequested.Invoke(gutter.Cell);
    return;
  }
  for (const CellRect& entry : cellRects_) {
    if (Holds(entry.Rect, lastPress_)) return Select(entry.Cell);
  }
  Select(nullptr);
}

bool Notebook::OnScroll(float deltaY, float) {
  const float height = Bounds().Height();
  if (cellRects_.empty() || ContentHeight() <= height) return false;
  scroll_ = std::clamp(scroll_ - deltaY, 0.0f, ContentHeight() - height);
  Layout();
  return true;
}

}  // namespace tirsane
