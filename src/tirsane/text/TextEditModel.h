#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tirsane {

// What every text control edits: the text in UTF-16 code units with its UTF-8 form kept beside it, a
// caret and an anchor, the edits keys and typing make, the text a clipboard takes and gives, and a typed
// high surrogate waiting for its low half. No caret position or edit ever falls between the halves of a
// surrogate pair. Every edit that replaces the text calls `edited` afterwards; the control raises its
// own change from there.
class TextEditModel {
 public:
  explicit TextEditModel(std::function<void()> edited = {}) : edited_(std::move(edited)) {}

  const std::string& Text() const { return text_; }
  const std::u16string& Text16() const { return text16_; }
  int Length() const { return static_cast<int>(text16_.size()); }
  int Caret() const { return caret_; }
  int Anchor() const { return anchor_; }
  bool HasSelection() const { return caret_ != anchor_; }
  int SelectionStart() const { return std::min(caret_, anchor_); }
  int SelectionEnd() const { return std::max(caret_, anchor_); }
  std::string SelectedText() const;

  // Puts a new text in place without calling `edited`; false when it equals the old one. The caret is
  // clamped to the new text and the selection collapses onto it.
  bool SetText(std::string value);
  // `index` within the text, stepped back when it falls inside a pair.
  int Clamp(int index) const;
  // The caret to `index` (clamped); the anchor follows unless the selection is `extend`ed.
  void SetCaret(int index, bool extend);
  void SelectAll();
  // One character left or right (a pair is one), extending the selection or not; a selection that is
  // not extended collapses onto its end in that direction instead.
  void MoveHorizontally(bool right, bool extend);

  // Where the last edit changed the text, in code units: [At, At + Removed) of the text before became
  // [At, At + Inserted) of the text after. A replacement of the whole text names it whole.
  struct Change {
    int At = 0;
    int Removed = 0;
    int Inserted = 0;
  };
  const Change& LastChange() const { return change_; }

  // Replaces the text and places caret and anchor (clamped), then calls `edited`.
  void Replace(std::u16string text, int caret, int anchor);
  // Replaces the selection (or inserts at the caret); nothing for an empty value.
  void Insert(std::u16string_view value);
  // Each does nothing where there is nothing to delete.
  void DeleteSelection();
  void Backspace();
  void DeleteForward();
  // Inserts clipboard text, cleaned as `CleanPasted` says.
  void Paste(std::string_view pasted, bool keepLines);

  // The code units a typed `unit` completes: nothing for a refused unit (a control character, or one
  // `refuse` consumes) or a lone low half, nothing yet for a high half (it waits for its low half), the
  // pair once that comes. Any other unit drops a waiting high half.
  std::u16string TakeTyped(char16_t unit, const std::function<bool(char16_t)>& refuse = {});
  // Focus left: a waiting high half is dropped and the selection collapses onto the caret.
  void Leave();

  // Typed and pasted text keeps no control characters and no DEL.
  static bool IsAccepted(char16_t c) { return c >= 0x20 && c != 0x7F; }
  // Pasted text without what typing could not give; with `keepLines`, line breaks of any form become
  // "\n", otherwise they go too.
  static std::u16string CleanPasted(std::u16string text, bool keepLines);

 private:
  // Replaces [at, at + removed) with `inserted` in both forms in place, so that an edit costs what it
  // changes rather than a copy of a text of megabytes; then places caret and anchor and calls `edited`.
  void Insert(std::u16string_view value, std::optional<std::string_view> value8);
  // `inserted8`, when given, is the inserted text's UTF-8 form.
  void Splice(int at, int removed, std::u16string_view inserted, int caret, int anchor,
              std::optional<std::string_view> inserted8 = std::nullopt);
  std::size_t Utf8Offset(int index) const;

  std::function<void()> edited_;
  Change change_;
  std::string text_;
  std::u16string text16_;
  int caret_ = 0;
  int anchor_ = 0;
  char16_t pendingHigh_ = 0;
};

}  // namespace tirsane
