#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Task.h"
#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class InfoBar;
class TextBlock;
class TextBox;
}  // namespace tirsane

namespace modules::datafactory {

// The pieces the module's dialogs are made of, made one way.
struct DialogParts {
  static std::shared_ptr<tirsane::Button> FooterButton(std::string text, tirsane::ButtonVariant variant);
  // Text of size 12.5: field labels and the lines of a confirmation.
  static std::shared_ptr<tirsane::TextBlock> Line(std::string text);
  static std::shared_ptr<tirsane::TextBox> Box(std::string placeholder);
  // An Error bar that wraps its message and has no close zone; `open` says whether it shows at first.
  static std::shared_ptr<tirsane::InfoBar> ErrorBar(std::string title, bool open);
  // What a failed call tells the user: a relay fault's own sentence, else the error's message.
  static std::string FailureSentence(const std::exception_ptr& error);
  // Awaits `call`; when it fails (a cancel aside) `say` is handed its sentence for the dialog to show,
  // and the fault still ends the task, so the pending work keeps it.
  template <class T>
  static base::Task<T> SayingFailure(base::Task<T> call, std::function<void(std::string)> say);
  // The width a dialog body is measured at before its first layout: a 440 dialog less its padding.
  static constexpr float UnlaidBodyWidth = 408;
  // One line of a confirmation under the other.
  static constexpr float LinePitch = 20;
};

template <class T>
base::Task<T> DialogParts::SayingFailure(base::Task<T> call, std::function<void(std::string)> say) {
  std::exception_ptr fault;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(call);
      co_return;
    } else {
      T value = co_await std::move(call);
      co_return value;
    }
  } catch (const base::OperationCanceledException&) {
    throw;
  } catch (...) {
    fault = std::current_exception();
  }
  say(FailureSentence(fault));
  std::rethrow_exception(fault);
}

// A confirmation's body: lines of text one under the other, then an error bar 8 below them while it is
// open (why the confirmation is refused, or why it failed); as high as what shows.
class ConfirmationLines : public tirsane::Panel, public tirsane::IDialogContent {
 public:
  explicit ConfirmationLines(std::vector<std::string> lines);

  std::vector<std::string> Texts() const;
  const std::shared_ptr<tirsane::TextBlock>& LineAt(std::size_t index) const { return lines_.at(index); }
  const std::shared_ptr<tirsane::InfoBar>& Bar() const { return bar_; }
  // Opens the bar with that title and message; the dialog lays out again to make room.
  void ShowBar(std::string title, std::string message);
  float PreferredHeight() const override;
  void Layout() override;

 private:
  std::vector<std::shared_ptr<tirsane::TextBlock>> lines_;
  std::shared_ptr<tirsane::InfoBar> bar_;
};

}  // namespace modules::datafactory
