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
  if (index > 0 && index < Length() && base::IsLowSurrogate(text16_[static_cast<std::size_t>(index)]))
    index += right ? 1 : -1;
  SetCaret(index, extend);
}

void TextEditModel::Replace(std::u16string text, int caret, int anchor) {
  text16_ = std::move(text);
  text_ = base::Utf16ToUtf8(text16_);
  caret_ = Clamp(caret);
  anchor_ = Clamp(anchor);
  if (edited_) edited_();
}

void TextEditModel::Insert(std::u16string_view value) {
  if (value.empty()) return;
  const int at = SelectionStart();
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(at), static_cast<std::size_t>(SelectionEnd() - at));
  text.insert(static_cast<std::size_t>(at), value);
  const int caret = at + static_cast<int>(value.size());
  Replace(std::move(text), caret, caret);
}

void TextEditModel::DeleteSelection() {
  if (!HasSelection()) return;
  const int from = SelectionStart();
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(SelectionEnd() - from));
  Replace(std::move(text), from, from);
}

void TextEditModel::Backspace() {
  if (HasSelection()) return DeleteSelection();
  if (caret_ == 0) return;
  const int count =
      caret_ >= 2 && base::IsLowSurrogate(text16_[static_cast<std::size_t>(caret_ - 1)]) ? 2 : 1;
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(caret_ - count), static_cast<std::size_t>(count));
  Replace(std::move(text), caret_ - count, caret_ - count);
}

void TextEditModel::DeleteForward() {
  if (HasSelection()) return DeleteSelection();
  if (caret_ >= Length()) return;
  const int count =
      caret_ + 1 < Length() && base::IsHighSurrogate(text16_[static_cast<std::size_t>(caret_)]) ? 2 : 1;
  std::u16string text = text16_;
  text.erase(static_cast<std::size_t>(caret_), static_cast<std::size_t>(count));
  Replace(std::move(text), caret_, caret_);
}

void TextEditModel::Paste(std::string_view pasted, bool keepLines) {
  Insert(CleanPasted(base::Utf8ToUtf16(pasted), keepLines));
}

std::u16string TextEditModel::TakeTyped(char16_t unit, const std::function<bool(char16_t)>& refuse) {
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

std::u16string TextEditModel::CleanPasted(std::u16string_view text, bool keepLines) {
  std::u16string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (keepLines && c == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      c = u'\n';
    }
    if ((keepLines && c == u'\n') || IsAccepted(c)) kept.push_back(c);
  }
  return kept;
}

}  // namespace tirsane
