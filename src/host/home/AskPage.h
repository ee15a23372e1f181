#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tirsane/layout/StackPanel.h"

namespace tirsane {
class Button;
class TextBlock;
class TextBox;
}  // namespace tirsane

namespace host {

// The Home module's "Get started" page: invites the user to describe the form they need.
class AskPage : public tirsane::StackPanel {
 public:
  using AskHandler = std::function<std::optional<std::string>(const std::string& question)>;

  AskPage();

  const std::shared_ptr<tirsane::TextBox>& Question() const { return question_; }
  const std::shared_ptr<tirsane::Button>& AskButton() const { return button_; }
  // Answers a question; none attached means the page only collects it.
  const AskHandler& Asked() const { return asked_; }
  void SetAsked(AskHandler handler) { Assign(asked_, std::move(handler)); }

  // The trimmed question, or the handler's answer to it; none for a blank question. Either way the page
  // says under the button what became of it.
  std::optional<std::string> Ask();
  // Under the button once asked: the handler's answer, or where a question goes when none is attached.
  const std::shared_ptr<tirsane::TextBlock>& Outcome() const { return outcome_; }
  static constexpr const char* CollectedOnly =
      "Nothing was sent: Home keeps the question here and asks no model. To have the form written, ask in "
      "Chat; a .form.json file put in this profile's forms folder appears here as a screen.";

 private:
  std::shared_ptr<tirsane::TextBox> question_;
  std::shared_ptr<tirsane::Button> button_;
  std::shared_ptr<tirsane::TextBlock> outcome_;
  AskHandler asked_;
};

}  // namespace host
