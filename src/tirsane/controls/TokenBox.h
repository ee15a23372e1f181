#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class WrapPanel;

// Edits a short list of distinct tokens: each token a removable chip, with an inline entry after them.
// Enter, a comma or a semicolon commits the typed token; Backspace in an empty entry removes the last.
// Tokens differing only in case count as the same token.
class TokenBox : public UiElement {
 public:
  // The chrome-less text field after the chips.
  class InlineEntry : public TextBox {
   public:
    explicit InlineEntry(TokenBox* owner) : owner_(owner) {}
    bool DrawChrome() const override { return false; }
    bool OnKeyDown(const KeyEvent& e) override;
    void OnTextInput(char16_t character) override;

   private:
    friend class TokenBox;
    void Commit();
    TokenBox* owner_;
  };

  TokenBox();
  // The entry may outlive the box while the scene holds its focus: it lets go of the box.
  ~TokenBox() override;

  WrapPanel& Chips() const { return *chips_; }
  InlineEntry& Entry() const { return *entry_; }
  // In insertion order; change them through the operations below.
  const std::vector<std::string>& Tokens() const { return tokens_; }
  // Raised after every change of the list made by the operations below.
  base::Event<> TokensChanged;
  // Whether the inline entry is shown; takes effect at the next rebuild of the chips.
  bool AllowsEntry() const { return allowsEntry_; }
  void SetAllowsEntry(bool value) { Assign(allowsEntry_, value); }
  const std::string& Placeholder() const { return entry_->Placeholder(); }
  void SetPlaceholder(std::string value) {
    CheckDrawThread();
    entry_->SetPlaceholder(std::move(value));
  }

  // Trimmed; an empty token or one already present (ignoring case) is ignored.
  void AddToken(std::string_view text);
  // Replaces the list with the trimmed, non-empty, distinct tokens; always raises TokensChanged.
  void SetTokens(std::vector<std::string> tokens);
  // Removes every token equal to the text ignoring case.
  void RemoveToken(std::string_view text);
  void RemoveLast();
  // Rebuilds the chips, then the entry when it is allowed.
  void SyncChips();

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  bool Contains(std::string_view token) const;

  std::shared_ptr<WrapPanel> chips_;
  std::shared_ptr<InlineEntry> entry_;
  std::vector<std::string> tokens_;
  bool allowsEntry_ = true;
};

}  // namespace tirsane
