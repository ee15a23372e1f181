#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/data/NotebookCell.h"
#include "tirsane/data/NotebookQueue.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

class TextBox;

// A vertical list of notebook cells: each cell's run mark in a gutter, its source as fixed-width lines
// and a code cell's output lines under it, the selected cell outlined, and while cells run or wait a
// strip at the top that reports the queue. A click in a code cell's gutter asks the owner to run it; a
// click anywhere else in a cell selects it.
class Notebook : public Panel {
 public:
  struct CellRect {
    std::shared_ptr<NotebookCell> Cell;
    gfx::Rect Rect;
  };
  using EditCommittedFunction = std::function<void(const std::shared_ptr<NotebookCell>&, const std::string&)>;

  // Without a queue the notebook makes its own. The queue may outlive the notebook.
  explicit Notebook(std::shared_ptr<NotebookQueue> queue = nullptr);
  ~Notebook() override;

  // Display order; the owner adds and removes cells here directly.
  std::vector<std::shared_ptr<NotebookCell>>& Cells() {
    CheckDrawThread();
    return cells_;
  }
  const std::vector<std::shared_ptr<NotebookCell>>& Cells() const { return cells_; }
  const std::shared_ptr<NotebookQueue>& Queue() const { return queue_; }
  const std::shared_ptr<NotebookCell>& Selected() const { return selected_; }
  // Nothing when the cell is already selected; otherwise raises SelectionChanged and lays out.
  void Select(std::shared_ptr<NotebookCell> cell);
  // The cell edited in place, or none. No gesture starts editing; the owner sets it.
  const std::shared_ptr<NotebookCell>& Editing() const { return editing_; }
  void SetEditing(std::shared_ptr<NotebookCell> cell);
  const EditCommittedFunction& EditCommitted() const { return editCommitted_; }
  void SetEditCommitted(EditCommittedFunction value) { Assign(editCommitted_, std::move(value)); }

  // From the last layout, one per cell, in order.
  const std::vector<CellRect>& CellRects() const { return cellRects_; }
  // Empty when no strip is shown.
  const gfx::Rect& QueueStripBounds() const { return queueStripBounds_; }
  bool ShowsQueueStrip() const { return queueStripBounds_.Width() > 0 || queueStripBounds_.Height() > 0; }
  // Every cell's height, plus the strip's when shown.
  float ContentHeight() const;
  // "Running — n queued" or "Held — n cell(s) still queued".
  std::string QueueStripText() const;

  // Source lines (at least one) at a fixed pitch, plus a code cell's outputs below a small gap.
  static float CellHeight(const NotebookCell& cell);

  base::Event<std::shared_ptr<NotebookCell>> SelectionChanged;
  base::Event<std::shared_ptr<NotebookCell>> RunCellRequested;

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;
  using UiElement::OnScroll;
  bool OnScroll(float deltaY, float deltaX) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  void CommitEdit(const std::string& text);

  std::vector<std::shared_ptr<NotebookCell>> cells_;
  std::shared_ptr<NotebookQueue> queue_;
  std::shared_ptr<NotebookCell> selected_;
  std::shared_ptr<NotebookCell> editing_;
  EditCommittedFunction editCommitted_;
  std::vector<CellRect> cellRects_;
  std::vector<CellRect> gutterRects_;
  gfx::Rect queueStripBounds_;
  float scroll_ = 0;
  gfx::Point lastPress_;
  std::shared_ptr<TextBox> editor_;
  base::EventSubscription queueChanged_;
  base::EventSubscription editorSubmitted_;
};

}  // namespace tirsane
