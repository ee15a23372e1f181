/*
 * Edits a text held both in UTF-16 units and in UTF-8, with a caret and an anchor counted in
 * UTF-16 units. Inserting, deleting and pasting end in Splice, which changes only the touched
 * range, while Replace swaps the whole text. Both record the change, clamp caret and anchor
 * against the new text and call the callback last, so it sees the finished state. SetText does
 * neither the recording nor the call.
 */
#include "tirsane/text/TextEditModel.h"

#include <utility>

#include "base/Utf16.h"

namespace tirsane {

std::string TextEditModel::SelectedText() const {
  const int from = SelectionStart();
  return base::Utf16ToUtf8(std::u16string_view(text16_).substr(
      static_cast<std::size_t>(from), static_cast<std::size_t>(SelectionEnd() - from)));
}

bool TextEditModel::SetText(std::string value) {
  if (value == text_) return false;
  text16_ = base::Utf8ToUtf16(value);
  // Bytes that are not UTF-8 were read as U+FFFD; keep both forms saying the same.
  text_ = base::Utf16ToUtf8(text16_);
  // The anchor takes the caret's place, so no selection from the old text survives.
  caret_ = anchor_ = Clamp(caret_);
  return true;
}

int TextEditModel::Clamp(int index) const {
  index = std::clamp(index, 0, Length());
  // An index from outside may point between the halves of a pair; the caret never stands there.
  if (index > 0 && index < Length() &&
      base::SplitsPair(text16_[static_cast<std::size_t>(index - 1)],
                       text16_[static_cast<std::size_t>(index)]))
    --index;
  return index;
}

void TextEditModel::SetCaret(int index, bool extend) {
  caret_ = Clamp(index);
  if (!extend) anchor_ = caret_;
}

void TextEditModel::SelectAll() {
  anchor_ = 0;
  caret_ = Length();
}

void TextEditModel::MoveHorizontally(bool right, bool extend) {
  if (HasSelection() && !extend) {
    SetCaret(right ? SelectionEnd() : SelectionStart(), false);
    return;
  }
  int index = caret_ + (right ? 1 : -1);
  // Landing on a low half means the step went into a pair, so it goes one further. In "a" plus a
  // pair, moving right from 1 gives 2 and then 3; moving left from 3 gives 2 and then 1.
  if (index > 0 && index < Length() && base::IsLowSurrogate(text16_[static_cast<std::size_t>(index)]))
    index += right ? 1 : -1;
  // At the ends of the text the index may be -1 or Length() + 1; SetCaret clamps it.
  SetCaret(index, extend);
}

void TextEditModel::Replace(std::u16string text, int caret, int anchor) {
  // Taken before the move below, because Length() still has to give the old length.
  change_ = {0, Length(), static_cast<int>(text.size())};
  text16_ = std::move(text);
  text_ = base::Utf16ToUtf8(text16_);
  caret_ = Clamp(caret);
  anchor_ = Clamp(anchor);
  if (edited_) edited_();
}

std::size_t TextEditModel::Utf8Offset(int index) const {
  // Both forms are as long only when every unit is ASCII.
  if (text_.size() == text16_.size()) return static_cast<std::size_t>(index);
  return base::Utf16IndexToUtf8Offset(text_, index);
}

void TextEditModel::Splice(int at, int removed, std::u16string_view inserted, int caret, int anchor,
                           std::optional<std::string_view> inserted8) {
  // Both offsets are needed before either string changes, since Utf8Offset reads the two sizes and
  // the old text.
  const std::size_t from = Utf8Offset(at), to = Utf8Offset(at + removed);
  if (inserted8)
    text_.replace(from, to - from, *inserted8);
  else
    text_.replace(from, to - from, base::Utf16ToUtf8(inserted));
  text16_.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(removed), inserted);
  change_ = {at, removed, static_cast<int>(inserted.size())};
  caret_ = Clamp(caret);
  anchor_ = Clamp(anchor);
  if (edited_) edited_();
}

void TextEditModel::Insert(std::u16string_view value) {
  Insert(value, std::nullopt);
}

void TextEditModel::Insert(std::u16string_view value, std::optional<std::string_view> value8) {
  if (value.empty()) return;
  const int at = SelectionStart();
  const int caret = at + static_cast<int>(value.size());
  Splice(at, SelectionEnd() - at, value, caret, caret, value8);
}

void TextEditModel::DeleteSelection() {
  if (!HasSelection()) return;
  const int from = SelectionStart();
  Splice(from, SelectionEnd() - from, {}, from, from);
}

void TextEditModel::Backspace() {
  if (HasSelection()) return DeleteSelection();
  if (caret_ == 0) return;
  // A low half just before the caret is taken as the end of a pair, so two units go.
  const int count =
      caret_ >= 2 && base::IsLowSurrogate(text16_[static_cast<std::size_t>(caret_ - 1)]) ? 2 : 1;
  Splice(caret_ - count, count, {}, caret_ - count, caret_ - count);
}

void TextEditModel::DeleteForward() {
  if (HasSelection()) return DeleteSelection();
  if (caret_ >= Length()) return;
  const int count =
      caret_ + 1 < Length() && base::IsHighSurrogate(text16_[static_cast<std::size_t>(caret_)]) ? 2 : 1;
  Splice(caret_, count, {}, caret_, caret_);
}

void TextEditModel::Paste(std::string_view pasted, bool keepLines) {
  std::u16string units = base::Utf8ToUtf16(pasted);
  const std::size_t read = units.size();
  units = CleanPasted(std::move(units), keepLines);
  // Valid UTF-8 that lost nothing to the cleaning is its own UTF-8 form: no conversion back.
  const bool asPasted = units.size() == read && base::IsValidUtf8(pasted);
  Insert(units, asPasted ? std::optional(pasted) : std::nullopt);
}

std::u16string TextEditModel::TakeTyped(char16_t unit, const std::function<bool(char16_t)>& refuse) {
  // Taken out before any check, so that a refused or ordinary unit also drops the waiting half.
  const char16_t high = std::exchange(pendingHigh_, 0);
  if (!IsAccepted(unit)) return {};
  if (refuse && refuse(unit)) return {};
  if (base::IsHighSurrogate(unit)) {
    pendingHigh_ = unit;
    return {};
  }
  // A low half without its high half is not text.
  if (base::IsLowSurrogate(unit)) return high == 0 ? std::u16string() : std::u16string{high, unit};
  return std::u16string(1, unit);
}

void TextEditModel::Leave() {
  pendingHigh_ = 0;
  anchor_ = caret_;
}

std::u16string TextEditModel::CleanPasted(std::u16string text, bool keepLines) {
  // In place: a paste of megabytes is cleaned without a second copy of it.
  std::size_t kept = 0;
  // The write position never passes i, so no unit still to be read is overwritten. With keepLines,
  // "a\r\nb" skips the "\n" after the "\r" and writes a single "\n", giving "a\nb".
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (keepLines && c == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      c = u'\n';
    }
    if ((keepLines && c == u'\n') || IsAccepted(c)) text[kept++] = c;
  }
  text.resize(kept);
  return text;
}

}  // namespace tirsane
