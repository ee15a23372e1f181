/*
 * Asks for a name and a description and sends them to the pipeline service. The Create button and
 * Enter in the name box both go through Submit, which hands SubmitAsync to the dialog's submission
 * object together with the pending work. A refused name comes back as an error in the result and
 * opens the bar in Body, while a created pipeline is announced through the created event before
 * the dialog closes. The bar's state changes both the preferred height and the placement, so
 * ShowError and ClearError each end in a layout.
 */
#include "modules/datafactory/screens/NewPipelineDialog.h"

#include <algorithm>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/datafactory/screens/DialogParts.h"
#include "modules/datafactory/services/PipelineService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"

namespace modules::datafactory {

namespace {

// The foot of the description box, 88 + 30. The error bar starts 14 lower, at 132, and
// PreferredHeight adds the same 14, so these numbers must change together.
constexpr float NewPipelineBodyHeight = 118;
constexpr const char* NameRefusedTitle = "That name will not do";
constexpr const char* CreateFailedTitle = "The pipeline was not created";
}  // namespace

// Name and description, then the error bar while a name is refused.
class NewPipelineDialog::Body : public tirsane::Panel, public tirsane::IDialogContent {
 public:
  Body() {
    // The list's type is spelled out because the children are of different classes and a plain
    // braced list could not deduce a common one.
    for (const std::shared_ptr<tirsane::UiElement>& child :
         std::initializer_list<std::shared_ptr<tirsane::UiElement>>{nameLabel_, name_, descriptionLabel_,
                                                                    description_, error_})
      AddChild(child);
  }

  float PreferredHeight() const override {
    if (!error_->IsOpen()) return NewPipelineBodyHeight;
    const float width = Bounds().Width() > 0 ? Bounds().Width() : DialogParts::UnlaidBodyWidth;
    return NewPipelineBodyHeight + 14 + error_->MeasuredHeight(width);
  }

  void Layout() override {
    using tirsane::gfx::Rect;
    const auto& b = Bounds();
    Place(*nameLabel_, Rect::FromXYWH(b.Left, b.Top, b.Width(), 16));
    Place(*name_, Rect::FromXYWH(b.Left, b.Top + 22, b.Width(), 30));
    Place(*descriptionLabel_, Rect::FromXYWH(b.Left, b.Top + 66, b.Width(), 16));
    Place(*description_, Rect::FromXYWH(b.Left, b.Top + 88, b.Width(), 30));
    // A closed bar gets an empty rectangle, so that it keeps no area from when it was last open.
    if (error_->IsOpen())
      Place(*error_, Rect::FromXYWH(b.Left, b.Top + 132, b.Width(), error_->MeasuredHeight(b.Width())));
    else
      Place(*error_, Rect());
    Panel::Layout();
  }

  std::shared_ptr<tirsane::TextBlock> nameLabel_ = DialogParts::Line("Name");
  std::shared_ptr<tirsane::TextBox> name_ = DialogParts::Box("my-new-pipeline");
  std::shared_ptr<tirsane::TextBlock> descriptionLabel_ = DialogParts::Line("Description");
  std::shared_ptr<tirsane::TextBox> description_ = DialogParts::Box("Optional");
  std::shared_ptr<tirsane::InfoBar> error_ = DialogParts::ErrorBar(NameRefusedTitle, false);
};

// The submission object is built from the create button, so create_ has to stay declared before
// submission_ in the class.
NewPipelineDialog::NewPipelineDialog(std::shared_ptr<PipelineService> pipelines,
                                     std::shared_ptr<application::PendingWork> pending)
    : pipelines_(std::move(pipelines)),
      pending_(std::move(pending)),
      body_(std::make_shared<Body>()),
      create_(DialogParts::FooterButton("Create pipeline", tirsane::ButtonVariant::Primary)),
      submission_(create_) {
  SetTitle("New pipeline");
  SetWidth(440);
  SetContent(body_);
  auto cancel = DialogParts::FooterButton("Cancel", tirsane::ButtonVariant::Secondary);
  cancel->Clicked.Subscribe([this] { Close(); });
  create_->Clicked.Subscribe([this] { Submit(); });
  Buttons() = {cancel, create_};
  subscriptions_.push_back(body_->name_->Submitted.SubscribeScoped([this](const std::string&) { Submit(); }));
  subscriptions_.push_back(body_->name_->TextChanged.SubscribeScoped([this](const std::string&) {
    // With the bar closed and its message empty there is nothing to clear, and returning here
    // spares a layout on every keystroke.
    if (!body_->error_->IsOpen() && body_->error_->Message().empty()) return;
    ClearError();
  }));
  // Comes after the content and the buttons are set, as the button list is filled through a plain
  // reference.
  SyncChildren();
}

NewPipelineDialog::~NewPipelineDialog() = default;

const std::shared_ptr<tirsane::TextBox>& NewPipelineDialog::NameBox() const {
  return body_->name_;
}
const std::shared_ptr<tirsane::TextBox>& NewPipelineDialog::DescriptionBox() const {
  return body_->description_;
}
const std::shared_ptr<tirsane::InfoBar>& NewPipelineDialog::Error() const {
  return body_->error_;
}

// The dialog must already be owned by a shared pointer, or shared_from_this throws. The result of
// SubmitAsync is dropped in the conversion to a plain task, so whoever needs the pipeline listens
// to the created event.
void NewPipelineDialog::Submit() {
  CheckDrawThread();
  submission_.Start(*pending_, shared_from_this(), [this] {
    CheckDrawThread();
    return base::Task<>(SubmitAsync());
  });
}

base::Task<std::optional<PipelineCreateResult>> NewPipelineDialog::SubmitAsync(
    base::CancellationToken cancellation) {
  CheckDrawThread();
  // A create the install could not take is said here as a refusal is, under a title of its own.
  auto creating = DialogParts::SayingFailure(
      pipelines_->CreateAsync(body_->name_->Text(), body_->description_->Text(), std::move(cancellation)),
      [this](std::string sentence) {
        CheckDrawThread();
        ShowError(CreateFailedTitle, std::move(sentence));
      });
  std::optional<PipelineCreateResult> result = co_await std::move(creating);
  // A refusal returns before ClearError and Close, so the typed text stays in place to be
  // corrected.
  if (result && result->Error) {
    ShowError(NameRefusedTitle, *result->Error);
    co_return result;
  }
  ClearError();
  // Raised before Close, so listeners hear of the new pipeline while the dialog is still open.
  if (result && result->Created) created_.Invoke(*result->Created);
  Close();
  co_return result;
}

void NewPipelineDialog::ShowError(std::string title, std::string message) {
  // Set on every call, because the one bar serves both a refused name and a failed create.
  body_->error_->SetTitle(std::move(title));
  body_->error_->SetMessage(std::move(message));
  body_->error_->SetIsOpen(true);
  Layout();
}

void NewPipelineDialog::ClearError() {
  CheckDrawThread();
  body_->error_->SetIsOpen(false);
  // Emptied as well as closed: the text handler looks at both, and a message left behind would
  // make it clear and lay out again at the next key. The title stays until ShowError replaces it.
  body_->error_->SetMessage("");
  Layout();
}

}  // namespace modules::datafactory
