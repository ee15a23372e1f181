/*
 * Builds the delete question, shows it on the page's scene and ties its two buttons to closing and
 * to starting the delete. The confirm handler outlives Open and keeps a reference to the page's
 * event, so that event must live as long as the dialog can be pressed.
 */
#include "modules/haulvane/screens/commercial/DeleteConfirmation.h"

#include <utility>

#include "modules/haulvane/screens/commercial/Submission.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

std::shared_ptr<tirsane::Button> ConfirmationButton(const char* text, tirsane::ButtonVariant variant,
                                                    tirsane::IconGlyph glyph) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(text);
  button->SetVariant(variant);
  button->SetGlyph(glyph);
  return button;
}

}  // namespace

std::shared_ptr<tirsane::Dialog> DeleteConfirmation::Open(tirsane::UiElement& page,
                                                          const std::string& reference,
                                                          base::Event<base::Task<>>& working, Start start) {
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("Delete " + reference + "?");
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  tirsane::IconGlyphNames::TryParse("delete", glyph);
  dialog->SetTitleGlyph(glyph);
  dialog->SetWidth(420);

  auto cancel = ConfirmationButton("Cancel", tirsane::ButtonVariant::Secondary, tirsane::IconGlyph::None);
  // The handler holds a plain pointer because the dialog owns the button and the button owns the
  // handler; a shared pointer here would be a cycle that keeps the dialog alive.
  tirsane::Dialog* self = dialog.get();
  cancel->Clicked.Subscribe([self] { self->Close(); });
  auto confirm = ConfirmationButton("Delete", tirsane::ButtonVariant::Primary, glyph);
  std::weak_ptr<tirsane::Dialog> weak = dialog;
  confirm->Clicked.Subscribe(
      [weak, &working, start = std::move(start), submission = std::make_shared<Submission>()] {
        auto shown = weak.lock();
        if (!shown || !working.HasSubscribers()) return;
        // One Submission is made for each Open and shared by all presses, which is how a second
        // press is recognised. Only a task that Begin hands back is reported.
        if (auto task = submission->Begin([&] { return start(shown); })) working.Invoke(*task);
      });
  dialog->Buttons().push_back(cancel);
  dialog->Buttons().push_back(confirm);
  dialog->SyncChildren();
  if (auto* scene = page.Scene()) scene->ShowDialog(dialog);
  return dialog;
}

void DeleteConfirmation::Close(const std::shared_ptr<tirsane::Dialog>& dialog) {
  // Null is accepted, and a dialog that is in no scene is left as it is.
  if (!dialog) return;
  if (auto* scene = dialog->Scene()) scene->CloseDialog(dialog.get());
}

}  // namespace modules::haulvane
