/*
 * Builds a dialog from a message and captions and sees that the caller hears one answer. The
 * button handlers and the dialog's close callback share a single State, whose flag lets the first
 * of them through.
 */
#include "tirsane/controls/MessageBox.h"

#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/UiScene.h"

namespace tirsane {

std::shared_ptr<Dialog> MessageBox::Show(UiScene& scene, const std::string& title, const std::string& message,
                                         std::function<void(int)> onResult,
                                         std::vector<std::string> buttons) {
  if (buttons.empty()) buttons.emplace_back("OK");
  auto dialog = std::make_shared<Dialog>();
  dialog->SetTitle(title);
  dialog->SetWidth(400);

  auto text = std::make_shared<TextBlock>();
  text->SetText(message);
  text->SetFontSize(13);
  text->SetIsHitTestVisible(false);
  dialog->SetContent(text);

  // One answer per box: a click reports its index, any other close reports −1, and whichever comes
  // first wins.
  struct State {
    bool answered = false;
    std::function<void(int)> onResult;
    void Report(int index) {
      if (answered) return;
      answered = true;
      if (onResult) onResult(index);
    }
  };
  auto state = std::make_shared<State>();
  state->onResult = std::move(onResult);

  // Weak, because the dialog owns the buttons and they own this handler; a shared pointer would
  // close the loop and keep the dialog alive.
  std::weak_ptr<Dialog> weakDialog = dialog;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto button = std::make_shared<Button>();
    button->SetText(buttons[i]);
    button->SetFontSize(13);
    button->SetContentAlignment(Alignment::Center);
    button->SetContentPadding(10);
    if (i + 1 < buttons.size()) button->SetVariant(ButtonVariant::Secondary);
    int index = static_cast<int>(i);
    UiScene* scenePtr = &scene;
    button->Clicked.Subscribe([state, weakDialog, scenePtr, index] {
      if (state->answered) return;
      // Set before CloseDialog, whose close callback would otherwise report −1 ahead of the
      // clicked index. The handler runs after the closing, so it can show another box without this
      // one still open. The scene is held as a plain pointer and must outlive the buttons.
      state->answered = true;
      if (auto shown = weakDialog.lock()) scenePtr->CloseDialog(shown.get());
      if (state->onResult) state->onResult(index);
    });
    dialog->Buttons().push_back(button);
  }
  scene.ShowDialog(dialog, [state] { state->Report(-1); });
  return dialog;
}

}  // namespace tirsane
