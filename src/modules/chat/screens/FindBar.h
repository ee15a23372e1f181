/*
 * Declares a search bar that reports what the user asks for through four events and leaves finding
 * and stepping through matches to its subscribers.
 */
#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Label;
class TextBox;
}  // namespace tirsane

namespace modules::chat {

// The pane's search box with a match count and previous, next and close buttons.
class FindBar : public tirsane::Panel {
 public:
  FindBar();

  bool IsOpen() const { return open_; }
  void Open();
  void Close();
  // Takes the text as it is to be shown; the bar neither counts nor formats matches.
  void SetCount(std::string text);

  const std::shared_ptr<tirsane::TextBox>& Box() const { return box_; }
  const std::shared_ptr<tirsane::Label>& Count() const { return count_; }
  const std::shared_ptr<tirsane::Button>& PreviousButton() const { return previous_; }
  const std::shared_ptr<tirsane::Button>& NextButton() const { return next_; }
  const std::shared_ptr<tirsane::Button>& CloseButton() const { return close_; }

  // Carries the box's full text after a change, not just the typed part.
  base::Event<std::string> QueryChanged;
  base::Event<> Next;
  base::Event<> Previous;
  // Raised after the open flag is cleared, so a handler already sees IsOpen return false.
  base::Event<> Closed;

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;

 private:
  bool open_ = false;
  std::shared_ptr<tirsane::TextBox> box_;
  std::shared_ptr<tirsane::Label> count_;
  std::shared_ptr<tirsane::Button> previous_;
  std::shared_ptr<tirsane::Button> next_;
  std::shared_ptr<tirsane::Button> close_;
};

}  // namespace modules::chat
