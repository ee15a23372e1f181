#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/TextBox.h"

namespace tirsane {

// A text box that proposes the items containing what was typed in a popup under itself; arrows and
// Enter or the pointer pick one, which then becomes the text.
class AutoCompleteBox : public TextBox {
 public:
  AutoCompleteBox();
  ~AutoCompleteBox() override;

  // The suggestion source; the owner fills it in place.
  std::vector<std::string>& Items() {
    CheckDrawThread();
    return items_;
  }
  const std::vector<std::string>& Items() const { return items_; }
  std::int32_t MaxSuggestions() const { return maxSuggestions_; }
  void SetMaxSuggestions(std::int32_t value) { Assign(maxSuggestions_, value); }

  // Raised with the accepted suggestion.
  base::Event<std::string> SuggestionAccepted;

  const std::vector<std::string>& Suggestions() const { return suggestions_; }
  // The suggestion the arrows or the pointer point at, -1 for none.
  std::int32_t HighlightedIndex() const { return highlight_; }
  bool IsPopupOpen() const { return popup_ != nullptr; }

  bool OnKeyDown(const KeyEvent& e) override;
  void OnFocusLost() override;

 private:
  class SuggestionPopup;

  void Filter();
  void OpenPopup();
  void ClosePopup();
  void Accept(std::string suggestion);

  std::vector<std::string> items_;
  std::int32_t maxSuggestions_ = 8;
  std::vector<std::string> suggestions_;
  std::int32_t highlight_ = -1;
  std::shared_ptr<UiElement> popup_;
  bool accepting_ = false;
};

}  // namespace tirsane
