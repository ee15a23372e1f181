// The collection tab's line dialog: a record form of the line's own contract inside a dialog.
#include <algorithm>

#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/RecordFormGrid.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/UiScene.h"

namespace markup {

using tirsane::GridLength;
using tirsane::GridUnitType;

// The dialog's content: the line's form scrolling over the message that says what Save waits for.
class CollectionTab::ChildBody : public tirsane::Grid, public tirsane::IDialogContent {
 public:
  ChildBody(CollectionTab& owner, std::shared_ptr<tirsane::UiElement> body,
            std::shared_ptr<tirsane::TextBlock> message)
      : owner_(owner), body_(std::move(body)) {
    SetPadding(0);
    SetColumns({GridLength::Star(1)});
    SetRows({GridLength::Star(1), GridLength{18, GridUnitType::Pixel}});
    SetRowSpacing(4);
    auto scroll = std::make_shared<tirsane::ScrollView>();
    scroll->SetContent(body_);
    Add(scroll, 0, 0);
    Add(std::move(message), 1, 0);
  }

  void Layout() override {
    owner_.GateDialog();
    Grid::Layout();
  }

  float PreferredHeight() const override {
    float h = std::max(body_->Bounds().Height(), body_->SizeRequest().Height);
    if (h <= 0) h = 320;
    const tirsane::UiScene* scene = Scene();
    const float window = scene != nullptr && scene->Root() ? scene->Root()->Bounds().Height() : 900;
    const float limit = std::max(120.0f, window - 138 - 32);
    return h < 120 ? 120 + 22 : std::min(h, limit) + 22;
  }

 private:
  CollectionTab& owner_;
  std::shared_ptr<tirsane::UiElement> body_;
};

void CollectionTab::OpenDialog(std::int32_t index) {
  if (!contract_->Dialog || !contract_->Dialog->Form || contract_->ReadOnly || index >= Count()) return;
  ForgetDialog();
  auto form = RecordForm::Build(contract_->Dialog->Form, index < 0);
  auto body = form->FirstTabBody();
  if (!body) body = std::make_shared<tirsane::Panel>();
  const auto& tabs = contract_->Dialog->Form->Tabs();
  const std::size_t sections = tabs.empty() ? 0 : tabs.front().Sections.size();
  const std::int32_t span = sections < 2 ? 1 : 2;
  const float spanWidth = RecordFormGrid::SpanWidth(span);
  form->Frame()->ApplyWidth(spanWidth + 32);
  // The tab's body moves into the dialog; the frame keeps an empty one.
  form->Frame()->ShowBody(std::make_shared<tirsane::Panel>());

  dialogRow_ = index;
  dialogForm_ = form;
  DialogOpening.Invoke(form, index);
  if (index >= 0) {
    const Line& line = lines_[static_cast<std::size_t>(index)];
    form->Frame()->LoadRecord([&] {
      for (const std::string& key : form->ControlKeys()) form->SetValue(key, ValueOf(line, key));
    });
  }
  form->RefreshSave();

  dialogMessage_ = std::make_shared<tirsane::TextBlock>();
  dialogMessage_->SetFontSize(11.5f);
  dialogMessage_->SetIsVisible(false);
  dialog_ = std::make_shared<tirsane::Dialog>();
  dialog_->SetTitle(Title(contract_->Dialog->Title, index));
  dialog_->SetWidth(std::max(420.0f, spanWidth + 64));
  dialog_->SetContent(std::make_shared<ChildBody>(*this, body, dialogMessage_));
  auto cancel = std::make_shared<tirsane::Button>();
  cancel->SetText("Cancel");
  cancel->SetVariant(tirsane::ButtonVariant::Secondary);
  cancel->Clicked.Subscribe([this] { CloseDialog(); });
  dialogSave_ = std::make_shared<tirsane::Button>();
  dialogSave_->SetText("Save");
  dialogSave_->SetVariant(tirsane::ButtonVariant::Primary);
  dialogSave_->Clicked.Subscribe([this] { CommitDialog(); });
  dialog_->Buttons() = {cancel, dialogSave_};
  GateDialog();

  if (tirsane::UiScene* scene = Scene()) {
    std::weak_ptr<tirsane::Dialog> shown = dialog_;
    scene->ShowDialog(dialog_, [this, shown] {
      CheckDrawThread();
      if (dialog_ && dialog_ == shown.lock()) {
        ForgetDialog();
        dialogRow_ = -1;
      }
    });
  }
}

std::string CollectionTab::Title(const std::string& title, std::int32_t index) const {
  std::string filled =
      MainViewContract::Fill(title, [this](std::string_view token) -> std::optional<std::string> {
        CheckDrawThread();
        return DialogToken ? DialogToken(std::string(token)) : std::nullopt;
      });
  if (index < 0 || addAction_ == nullptr || addAction_->Label.empty()) return filled;
  const RecordFormRowAction* edit = editAction_;
  if (edit == nullptr || edit->Label.empty()) return filled;
  if (filled.starts_with(addAction_->Label)) filled = edit->Label + filled.substr(addAction_->Label.size());
  return filled;
}

std::optional<std::string> CollectionTab::DialogRule() const {
  if (!dialogMessage_ || !dialogMessage_->IsVisible()) return std::nullopt;
  return dialogMessage_->Text();
}

void CollectionTab::GateDialog() {
  if (!dialogForm_) return;
  dialogForm_->RefreshSave();
  const auto missing = dialogForm_->RequiredMissing();
  if (dialogSave_) dialogSave_->SetIsEnabled(missing.empty());
  if (!dialogMessage_) return;
  dialogMessage_->SetIsVisible(!missing.empty());
  if (missing.empty()) return;
  const RecordFormContract& contract = dialogForm_->Contract();
  if (contract.SaveRule()) {
    dialogMessage_->SetText(*contract.SaveRule());
    return;
  }
  std::string label = missing.front();
  for (const RecordFormField* field : contract.Fields())
    if (field->Key && *field->Key == missing.front()) {
      label = field->Label;
      break;
    }
  // A key that names no field of the line's form (a party role) is quoted as it stands.
  dialogMessage_->SetText(label + " is required.");
}

void CollectionTab::CommitDialog() {
  if (!dialogForm_) return;
  GateDialog();
  if (!dialogForm_->RequiredMissing().empty()) return;
  const std::int32_t index = dialogRow_;
  Line line;
  if (index >= 0 && index < Count()) {
    line = lines_[static_cast<std::size_t>(index)];
  } else {
    for (const RecordFormCollectionColumn& column : contract_->Columns) line[column.Key] = std::nullopt;
  }
  for (const std::string& key : dialogForm_->ControlKeys()) line[key] = dialogForm_->ValueOf(key);
  if (index >= 0 && index < Count())
    lines_[static_cast<std::size_t>(index)] = line;
  else
    lines_.push_back(line);
  CloseDialog();
  Refresh();
  Changed.Invoke();
  DialogCommitted.Invoke(index, line);
}

void CollectionTab::CloseDialog() {
  auto dialog = dialog_;
  ForgetDialog();
  dialogRow_ = -1;
  if (!dialog) return;
  if (tirsane::UiScene* scene = Scene()) scene->CloseDialog(dialog.get());
}

void CollectionTab::ForgetDialog() {
  dialog_.reset();
  dialogForm_.reset();
  dialogMessage_.reset();
  dialogSave_.reset();
  dialogRow_ = -1;
}

}  // namespace markup
