/*
 * Turns keys and typed characters into edits of model_ and keeps the undo snapshots, line starts
 * and cached rows in step with it. The key and typing handlers take their snapshot before they
 * call the model, because it must hold the text and selection from before the edit. The model
 * reports an edit through OnEdited, which patches the line starts and rows, moves revision_ on and
 * raises TextChanged. SetText does that work itself and rebuilds the line starts from scratch.
 */
#include "tirsane/editor/TextArea.h"

#include <algorithm>

#include "base/Utf16.h"
#include "tirsane/controls/detail/TextEditShortcuts.h"
#include "tirsane/text/TextRowLayout.h"

namespace tirsane {
namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}
// A quote is its own closer; 0 means the character opens nothing.
char16_t CloserOf(char16_t opener) {
  switch (opener) {
    case u'(':
      return u')';
    case u'{':
      return u'}';
    case u'[':
      return u']';
    case u'"':
      return u'"';
    case u'\'':
      return u'\'';
    default:
      return 0;
  }
}

}  // namespace

TextArea::TextArea() {
  SetIsFocusable(true);
  SetCursor(CursorType::IBeam);
}

void TextArea::SetText(std::string value) {
  CheckDrawThread();
  if (!model_.SetText(std::move(value))) return;
  undo_.clear();
  redo_.clear();
  lastKind_ = SnapshotKind::None;
  lineStarts_ = TextRowLayout::LineStarts(model_.Text16());
  // The cached rows and spans still carry the old revision, which marks them as out of date.
  ++revision_;
  followCaret_ = true;
  TextChanged.Invoke(model_.Text());
}

void TextArea::SetCaretIndex(std::int32_t value) {
  CheckDrawThread();
  SetCaret(value, false);
}

void TextArea::SetHighlighter(HighlighterFunction value) {
  CheckDrawThread();
  highlighter_ = std::move(value);
  // A new highlighter leaves revision_ as it is, so the spans are marked as built for no revision
  // to have them made again.
  spansRevision_ = ~std::uint64_t{0};
}

std::string TextArea::SelectedText() const {
  return model_.SelectedText();
}

bool TextArea::HasMultilineSelection() const {
  return model_.HasSelection() && LineOf(model_.Caret()) != LineOf(model_.Anchor());
}

int TextArea::LineOf(int index) const {
  return TextRowLayout::LineOf(lineStarts_, index);
}

int TextArea::LineEnd(int line) const {
  return TextRowLayout::LineEnd(lineStarts_, line, Length());
}

void TextArea::OnEdited() {
  blink_ = 0;
  // The lines and rows the edit touched are made again, the rest only move: a keystroke in a text of
  // megabytes costs what it changed. Rows made for another width or font are left to be made whole.
  const TextEditModel::Change& change = model_.LastChange();
  const gfx::Font font = EditorFont();
  // Must be worked out before revision_ moves on: it asks whether the rows matched the text as it
  // was before this edit.
  const bool rowsCurrent = rows_.Revision == revision_ && RowsMatch(font);
  TextRowLayout::Patch(model_.Text16(), change.At, change.Removed, change.Inserted, lineStarts_,
                       rowsCurrent ? &rows_.Rows : nullptr, wordWrap_ ? &font : nullptr, rows_.Width);
  ++revision_;
  // Patched rows take the new revision; otherwise they would count as stale and the patch would be
  // wasted.
  if (rowsCurrent) rows_.Revision = revision_;
  followCaret_ = true;
  TextChanged.Invoke(model_.Text());
}

// Consecutive edits of one kind share the snapshot taken before the first of them, while a
// structural edit gets its own each time. Typing "abc" and then pressing Backspace twice leaves
// two snapshots: one from before the "a", one from before the first deletion.
void TextArea::TakeSnapshot(SnapshotKind kind) {
  if (kind == SnapshotKind::Structural || kind != lastKind_ || undo_.empty()) {
    undo_.push_back({model_.Text(), model_.Caret(), model_.Anchor()});
    redo_.clear();
  }
  lastKind_ = kind;
}

void TextArea::SetCaret(int index, bool extend) {
  model_.SetCaret(index, extend);
  blink_ = 0;
  followCaret_ = true;
}

void TextArea::MoveHorizontally(bool right, const KeyEvent& e) {
  if (e.IsShortcut()) {
    const int line = LineOf(model_.Caret());
    SetCaret(right ? LineEnd(line) : lineStarts_[static_cast<std::size_t>(line)], e.Shift());
    return;
  }
  model_.MoveHorizontally(right, e.Shift());
  blink_ = 0;
  followCaret_ = true;
}

void TextArea::MoveVertically(int direction, bool extend) {
  const std::vector<TextRow>& rows = EnsureRows(EditorFont());
  const int from = TextRowLayout::RowOf(rows, model_.Caret());
  const int to = std::clamp(from + direction, 0, static_cast<int>(rows.size()) - 1);
  // The clamp left the caret on its row, so it is already on the first or last one: up goes to the
  // start of the text, down to its end.
  if (to == from) {
    SetCaret(direction < 0 ? 0 : Length(), extend);
    return;
  }
  const TextRow& source = rows[static_cast<std::size_t>(from)];
  const TextRow& target = rows[static_cast<std::size_t>(to)];
  // Keeping the column as a count of code units may land inside a pair; SetCaret steps out of it.
  SetCaret(target.Start + std::min(target.Length(), model_.Caret() - source.Start), extend);
}

bool TextArea::OnKeyDown(const KeyEvent& e) {
  if (keyFilter_ && keyFilter_(e)) return true;
  switch (e.Key) {
    case Key::Left:
    case Key::Right:
      MoveHorizontally(e.Key == Key::Right, e);
      return true;
    case Key::Up:
    case Key::Down:
      MoveVertically(e.Key == Key::Up ? -1 : 1, e.Shift());
      return true;
    case Key::Home:
      SetCaret(e.IsShortcut() ? 0 : lineStarts_[static_cast<std::size_t>(LineOf(model_.Caret()))], e.Shift());
      return true;
    case Key::End:
      SetCaret(e.IsShortcut() ? Length() : LineEnd(LineOf(model_.Caret())), e.Shift());
      return true;
    case Key::Backspace:
      TakeSnapshot(SnapshotKind::Deletion);
      model_.Backspace();
      return true;
    case Key::Delete:
      TakeSnapshot(SnapshotKind::Deletion);
      model_.DeleteForward();
      return true;
    case Key::Enter:
      TakeSnapshot(SnapshotKind::Structural);
      if (autoIndent_) {
        SmartNewline();
      } else {
        model_.Insert(u"\n");
      }
      return true;
    default:
      // The shortcuts act on model_ directly, so these callbacks supply what the editor's own
      // handlers do around an edit or caret move. A paste is an undo step of its own, while a cut
      // can join a run of deletions.
      return detail::TextEditShortcuts{.KeepLines = true,
                                       .BeforePaste =
                                           [this] {
                                             CheckDrawThread();
                                             TakeSnapshot(SnapshotKind::Structural);
                                           },
                                       .BeforeCut =
                                           [this] {
                                             CheckDrawThread();
                                             TakeSnapshot(SnapshotKind::Deletion);
                                           },
                                       .CaretMoved =
                                           [this] {
                                             CheckDrawThread();
                                             blink_ = 0;
                                             followCaret_ = true;
                                           }}
          .Handle(*this, model_, e);
  }
}

bool TextArea::PairBracket(char16_t c) {
  const bool closer = c == u'"' || c == u'\'' || c == u')' || c == u']' || c == u'}';
  const std::u16string& text16 = model_.Text16();
  const int caret = model_.Caret();
  // Typing a closer that already stands at the caret steps over it and leaves the text alone. This
  // comes before the opener test because a quote is both: the second quote typed into an empty
  // pair has to leave it, not open another.
  if (closer && !model_.HasSelection() && caret < Length() && text16[static_cast<std::size_t>(caret)] == c) {
    SetCaret(caret + 1, false);
    return true;
  }
  const char16_t pair = CloserOf(c);
  if (pair == 0 || c == u')' || c == u']' || c == u'}') return false;
  TakeSnapshot(SnapshotKind::Structural);
  const int from = SelectionStartIndex();
  const int to = SelectionEndIndex();
  std::u16string text = text16;
  // The closer goes in first, since inserting at from would shift to. With "ab" selected from 0 to
  // 2, "(" gives "ab)" and then "(ab)", with 1 to 3 selected.
  text.insert(static_cast<std::size_t>(to), 1, pair);
  text.insert(static_cast<std::size_t>(from), 1, c);
  if (from == to) {
    model_.Replace(std::move(text), from + 1, from + 1);
  } else {
    // The selected text stays selected inside the pair.
    model_.Replace(std::move(text), to + 1, from + 1);
  }
  return true;
}

void TextArea::SmartNewline() {
  // The selection goes first, so that the caret, line start and indentation below are read from
  // the text the new line goes into.
  model_.DeleteSelection();
  const std::u16string& text16 = model_.Text16();
  const int caret = model_.Caret();
  const int lineStart = lineStarts_[static_cast<std::size_t>(LineOf(caret))];
  int indentEnd = lineStart;
  while (indentEnd < Length() && IsBlank(text16[static_cast<std::size_t>(indentEnd)])) ++indentEnd;
  const std::u16string indent =
      text16.substr(static_cast<std::size_t>(lineStart), static_cast<std::size_t>(indentEnd - lineStart));
  char16_t before = 0;
  // Finds the last character before the caret that is not a space or tab. A line feed is not blank
  // here, so the search ends at the line's start and a "{" on an earlier line does not count.
  for (int i = caret - 1; i >= 0; --i) {
    if (!IsBlank(text16[static_cast<std::size_t>(i)])) {
      before = text16[static_cast<std::size_t>(i)];
      break;
    }
  }
  const char16_t after = caret < Length() ? text16[static_cast<std::size_t>(caret)] : 0;
  const std::u16string deeper = indent + base::Utf8ToUtf16(indentUnit_);
  // Between braces the closer moves to a line of its own and the caret stays on the deeper line.
  // For "{}" with the caret at 1 and a four-space unit, the caret lands at 1 + 1 + 4 = 6, the end
  // of the middle line.
  if (before == u'{' && after == u'}') {
    // Kept from before the insertion, which moves the model's caret.
    const int at = caret;
    model_.Insert(u"\n" + deeper + u"\n" + indent);
    SetCaret(at + 1 + static_cast<int>(deeper.size()), false);
  } else if (before == u'{') {
    model_.Insert(u"\n" + deeper);
  } else {
    model_.Insert(u"\n" + indent);
  }
}

void TextArea::InsertTyped(std::u16string_view units) {
  TakeSnapshot(SnapshotKind::Typing);
  model_.Insert(units);
  // Raised after the insertion, so listeners find the units already in the text.
  for (char16_t unit : units) CharTyped.Invoke(unit);
}

void TextArea::OnTextInput(char16_t character) {
  const std::u16string units = model_.TakeTyped(character, charFilter_);
  if (units.empty()) return;
  // Only a single unit is tried as a bracket. When PairBracket declines, it has changed nothing
  // and the unit is inserted as ordinary typing.
  if (units.size() == 1 && autoCloseBrackets_ && PairBracket(character)) {
    CharTyped.Invoke(character);
    return;
  }
  InsertTyped(units);
}

void TextArea::OnFocusGained() {
  blink_ = 0;
}

void TextArea::OnFocusLost() {
  model_.Leave();
}

void TextArea::Update(float elapsedSeconds) {
  blink_ += elapsedSeconds;
  UiElement::Update(elapsedSeconds);
}

void TextArea::Layout() {
  if (autoSize_ && !IsStowed()) {
    const gfx::Rect& b = Bounds();
    // The 20 is the same padding ViewportHeight takes off, so exactly three rows fit: rows of 18
    // give a height of 74.
    const float height = 3 * RowHeight(EditorFont()) + 20;
    SelfSize(*this, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + height));
  }
  UiElement::Layout();
}

}  // namespace tirsane
