#pragma once

#include <vector>

#include "tirsane/editor/TextArea.h"

namespace tirsane {

// Reaches the editor's history and rows for tests without widening its public surface.
class TextAreaTestAccess {
 public:
  static int UndoCount(const TextArea& area) { return static_cast<int>(area.undo_.size()); }
  static const std::vector<EditSnapshot>& Undo(const TextArea& area) { return area.undo_; }
  // The rows as they are for the current width, brought up to date first.
  static std::vector<TextRow> Rows(const TextArea& area) { return area.EnsureRows(area.EditorFont()); }
  static float TextColumnWidth(const TextArea& area) { return area.TextColumnWidth(area.EditorFont()); }
  static float RowHeight(const TextArea& area) { return area.RowHeight(area.EditorFont()); }
  static gfx::Font Font(const TextArea& area) { return area.EditorFont(); }
  // The cached rows already stand for the current text: an edit patched them rather than leaving a
  // whole wrap to the next frame.
  static bool RowsCurrent(const TextArea& area) { return area.rows_.Revision == area.revision_; }
  static const std::vector<int>& LineStarts(const TextArea& area) { return area.lineStarts_; }
};

}  // namespace tirsane
