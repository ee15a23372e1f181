#include "tirsane/editor/TextArea.h"

#include <algorithm>

#include "base/Utf16.h"
#include "tirsane/controls/detail/SceneClipboard.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/text/TextRowLayout.h"

namespace tirsane {
namespace {

using base::IsHighSurrogate;
using base::IsLowSurrogate;

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}
// Typed and pasted text keeps no control characters and no DEL.
bool IsAccepted(char16_t c) {
  return c >= 0x20 && c != 0x7F;
}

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

std::u16string CleanPasted(std::u16string_view text) {
  std::u16string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      c = u'\n';
    }
    if (c == u'\n' || IsAccepted(c)) kept.push_back(c);
  }
  return kept;
}

}  // namespace

TextArea::TextArea() {
  SetIsFocusable(true);
  SetCursor(CursorType::IBeam);
}

void TextArea::SetText(std::string value) {
  if (value == text_) return;
  text16_ = base::Utf8ToUtf16(value);
  // Bytes that are not UTF-8 were read as U+FFFD; keep both forms saying the same.
  text_ = base::Utf16ToUtf8(text16_);
  caret_ = anchor_ = std::min(caret_, Length());
  undo_.clear();
  redo_.clear();
  lastKind_ = SnapshotKind::None;
  lineStarts_ = TextRowLayout::LineStarts(text16_);
  ++revision_;
  followCaret_ = true;
  TextChanged.Invoke(text_);
}

void TextArea::SetCaretIndex(std::int32_t value) {
  SetCaret(value, false);
}

void TextArea::SetHighlighter(HighlighterFunction value) {
  highlighter_ = std::move(value);
  spansRevision_ = ~std::uint64_t{0};
}

std::string TextArea::SelectedText() const {
  const int from = SelectionStartIndex();
  return base::Utf16ToUtf8(std::u16string_view(text16_).substr(
      static_cast<std::size_t>(from), static_cast<std::size_t>(SelectionEndIndex() - from)));
}

bool TextArea::HasMultilineSelection() const {
  return caret_ != anchor_ && LineOf(caret_) != LineOf(anchor_);
}

int TextArea::LineOf(int index) const {
  return TextRowLayout::LineOf(lineStarts_, index);
}

int TextArea::LineEnd(int line) const {
  return TextRowLayout::LineEnd(lineStarts_, line, Length());
}

void TextArea::ReplaceText(std::u16string text, int caret, int anchor) {
  text16_ = std::move(text);
  text_ = base::Utf16ToUtf8(text16_);
  caret_ = std::clamp(caret, 0, Length());
  anchor_ = std::clamp(anchor, 0, Length());
  blink_ = 0;
  lineStarts_ = TextRowLayout::LineStarts(text16_);
  ++revision_;
  followCaret_ = true;
  TextChanged.Invoke(text_);
}

void TextArea::TakeSnapshot(SnapshotKind kind) {
  if (kind == SnapshotKind::Structural || kind != lastKind_ || undo_.empty()) {
    undo_.push_back({text_, caret_, anchor_});
    redo_.clear();
  }
  lastKind_ = kind;
}

void TextArea::SetCaret(int index, bool extend) {
  caret_ = std::clamp(index, 0, Length());
  // An index from outside may point between the halves of a pair; the caret never stands there.
  if (caret_ > 0 && caret_ < Length() && IsLowSurrogate(text16_[static_cast<std::size_t>(caret_)]) &&
      IsHighSurrogate(text16_[static_cast<std::size_t>(caret_ - 1)])) {
    --caret_;
  }
  if (!extend) anchor_ = caret_;
  blink_ = 0;
  followCaret_ = true;
}

void TextArea::MoveHorizontally(bool right, const KeyEvent& e) {
  if (e.IsShortcut()) {
    const int line = LineOf(caret_);
    SetCaret(right ? LineEnd(line) : lineStarts_[static_cast<std::size_t>(line)], e.Shift());
    return;
  }
  if (caret_ != anchor_ && !e.Shift()) {
    SetCaret(right ? SelectionEndIndex() : SelectionStartIndex(), false);
    return;
  }
  int index = caret_ + (right ? 1 : -1);
  if (index > 0 && index < Length() && IsLowSurrogate(text16_[static_cast<std::size_t>(index)])) {
    index += right ? 1 : -1;
  }
  SetCaret(index, e.Shift());
}

void TextArea::MoveVertically(int direction, bool extend) {
  const std::vector<TextRow>& rows = EnsureRows(EditorFont());
  const int from = TextRowLayout::RowOf(rows, caret_);
  const int to = std::clamp(from + direction, 0, static_cast<int>(rows.size()) - 1);
  if (to == from) {
    SetCaret(direction < 0 ? 0 : Length(), extend);
    return;
  }
  const TextRow& source = rows[static_cast<std::size_t>(from)];
  const TextRow& target = rows[static_cast<std::size_t>(to)];
  // Keeping the column as a count of code units may land inside a pair; SetCaret steps out of it.
  SetCaret(target.Start + std::min(target.Length(), caret_ - source.Start), extend);
}

void TextArea::Insert(std::u16string_view value) {
  if (value.empty()) return;
  const int at = SelectionStartIndex();
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(SelectionEndIndex() - at));
  text.insert(static_cast<std::size_t>(at), value);
  const int caret = at + static_cast<int>(value.size());
  ReplaceText(std::move(text), caret, caret);
}

void TextArea::DeleteSelection() {
  if (caret_ == anchor_) return;
  const int from = SelectionStartIndex();
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(SelectionEndIndex() - from));
  ReplaceText(std::move(text), from, from);
}

void TextArea::Backspace() {
  if (caret_ != anchor_) return DeleteSelection();
  if (caret_ == 0) return;
  const int count = caret_ >= 2 && IsLowSurrogate(text16_[static_cast<std::size_t>(caret_ - 1)]) ? 2 : 1;
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(caret_ - count), static_cast<std::size_t>(count));
  ReplaceText(std::move(text), caret_ - count, caret_ - count);
}

void TextArea::DeleteForward() {
  if (caret_ != anchor_) return DeleteSelection();
  if (caret_ >= Length()) return;
  const int count =
      caret_ + 1 < Length() && IsHighSurrogate(text16_[static_cast<std::size_t>(caret_)]) ? 2 : 1;
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(caret_), static_cast<std::size_t>(count));
  ReplaceText(std::move(text), caret_, caret_);
}

void TextArea::Copy() {
  if (caret_ == anchor_) return;
  if (IClipboard* clipboard = detail::SceneClipboard(*this)) clipboard->SetText(SelectedText());
}

void TextArea::Paste() {
  IClipboard* clipboard = detail::SceneClipboard(*this);
  if (!clipboard) return;
  std::optional<std::string> pasted = clipboard->GetText();
  if (!pasted) return;
  TakeSnapshot(SnapshotKind::Structural);
  Insert(CleanPasted(base::Utf8ToUtf16(*pasted)));
}

void TextArea::Cut() {
  // Without a clipboard the selection would be lost for good, so a cut there changes nothing.
  if (caret_ == anchor_ || !detail::SceneClipboard(*this)) return;
  TakeSnapshot(SnapshotKind::Deletion);
  Copy();
  DeleteSelection();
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
      SetCaret(e.IsShortcut() ? 0 : lineStarts_[static_cast<std::size_t>(LineOf(caret_))], e.Shift());
      return true;
    case Key::End:
      SetCaret(e.IsShortcut() ? Length() : LineEnd(LineOf(caret_)), e.Shift());
      return true;
    case Key::Backspace:
      TakeSnapshot(SnapshotKind::Deletion);
      Backspace();
      return true;
    case Key::Delete:
      TakeSnapshot(SnapshotKind::Deletion);
      DeleteForward();
      return true;
    case Key::Enter:
      TakeSnapshot(SnapshotKind::Structural);
      if (autoIndent_) {
        SmartNewline();
      } else {
        Insert(u"\n");
      }
      return true;
    case Key::A:
      if (!e.IsShortcut()) return false;
      anchor_ = 0;
      caret_ = Length();
      blink_ = 0;
      followCaret_ = true;
      return true;
    case Key::C:
      if (!e.IsShortcut()) return false;
      Copy();
      return true;
    case Key::V:
      if (!e.IsShortcut()) return false;
      Paste();
      return true;
    case Key::X:
      if (!e.IsShortcut()) return false;
      Cut();
      return true;
    default:
      return false;
  }
}

bool TextArea::PairBracket(char16_t c) {
  const bool closer = c == u'"' || c == u'\'' || c == u')' || c == u']' || c == u'}';
  if (closer && caret_ == anchor_ && caret_ < Length() && text16_[static_cast<std::size_t>(caret_)] == c) {
    caret_ = anchor_ = caret_ + 1;
    blink_ = 0;
    followCaret_ = true;
    return true;
  }
  const char16_t pair = CloserOf(c);
  if (pair == 0 || c == u')' || c == u']' || c == u'}') return false;
  TakeSnapshot(SnapshotKind::Structural);
  const int from = SelectionStartIndex();
  const int to = SelectionEndIndex();
  std::u16string text = text16_;
  text.insert(static_cast<std::size_t>(to), 1, pair);
  text.insert(static_cast<std::size_t>(from), 1, c);
  if (from == to) {
    ReplaceText(std::move(text), from + 1, from + 1);
  } else {
    // The selected text stays selected inside the pair.
    ReplaceText(std::move(text), to + 1, from + 1);
  }
  return true;
}

void TextArea::SmartNewline() {
  DeleteSelection();
  const int lineStart = lineStarts_[static_cast<std::size_t>(LineOf(caret_))];
  int indentEnd = lineStart;
  while (indentEnd < Length() && IsBlank(text16_[static_cast<std::size_t>(indentEnd)])) ++indentEnd;
  const std::u16string indent =
      text16_.substr(static_cast<std::size_t>(lineStart), static_cast<std::size_t>(indentEnd - lineStart));
  char16_t before = 0;
  for (int i = caret_ - 1; i >= 0; --i) {
    if (!IsBlank(text16_[static_cast<std::size_t>(i)])) {
      before = text16_[static_cast<std::size_t>(i)];
      break;
    }
  }
  const char16_t after = caret_ < Length() ? text16_[static_cast<std::size_t>(caret_)] : 0;
  const std::u16string deeper = indent + base::Utf8ToUtf16(indentUnit_);
  if (before == u'{' && after == u'}') {
    const int at = caret_;
    Insert(u"\n" + deeper + u"\n" + indent);
    SetCaret(at + 1 + static_cast<int>(deeper.size()), false);
  } else if (before == u'{') {
    Insert(u"\n" + deeper);
  } else {
    Insert(u"\n" + indent);
  }
}

void TextArea::InsertTyped(std::u16string_view units) {
  TakeSnapshot(SnapshotKind::Typing);
  Insert(units);
  for (char16_t unit : units) CharTyped.Invoke(unit);
}

void TextArea::OnTextInput(char16_t character) {
  const char16_t high = std::exchange(pendingHigh_, 0);
  if (!IsAccepted(character)) return;
  if (charFilter_ && charFilter_(character)) return;
  if (IsHighSurrogate(character)) {
    pendingHigh_ = character;
    return;
  }
  if (IsLowSurrogate(character)) {
    // A low half without its high half is not text.
    if (high == 0) return;
    const char16_t pair[] = {high, character};
    InsertTyped(std::u16string_view(pair, 2));
    return;
  }
  if (autoCloseBrackets_ && PairBracket(character)) {
    CharTyped.Invoke(character);
    return;
  }
  InsertTyped(std::u16string_view(&character, 1));
}

void TextArea::OnFocusGained() {
  blink_ = 0;
}

void TextArea::OnFocusLost() {
  pendingHigh_ = 0;
  anchor_ = caret_;
}

void TextArea::Update(float elapsedSeconds) {
  blink_ += elapsedSeconds;
  UiElement::Update(elapsedSeconds);
}

void TextArea::Layout() {
  if (autoSize_ && !IsStowed()) {
    const gfx::Rect& b = Bounds();
    const float height = 3 * RowHeight(EditorFont()) + 20;
    SelfSize(*this, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + height));
  }
  UiElement::Layout();
}

}  // namespace tirsane
