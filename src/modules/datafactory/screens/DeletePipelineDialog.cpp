/*
 * Asks before deleting a pipeline, and settles in the constructor whether deleting is offered at
 * all. When PipelineRules refuses, the reason goes in the bar and both delete_ and submission_
 * stay empty. Otherwise the button leads through Confirm, which starts the submission, to
 * ConfirmAsync, which deletes, announces the pipeline through deleted_ and closes the dialog.
 */
#include "modules/datafactory/screens/DeletePipelineDialog.h"

#include "application/PendingWork.h"
#include "modules/datafactory/contracts/PipelineRules.h"
#include "modules/datafactory/screens/DialogParts.h"
#include "modules/datafactory/services/PipelineService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::datafactory {

namespace {

constexpr const char* TriggerEnabledTitle = "Its trigger is still enabled";
constexpr const char* DeleteFailedTitle = "The pipeline was not deleted";

// For a pipeline called daily, 0 runs gives "daily will be removed. It has never run.", 1 gives
// "daily and its 1 run will be removed." and 12 gives "daily and its 12 runs will be removed."
std::string WhatGoes(const PipelineSummary& pipeline, std::int64_t runs) {
  if (runs <= 0) return pipeline.Id + " will be removed. It has never run.";
  return pipeline.Id + " and its " + (runs == 1 ? std::string("1 run") : std::to_string(runs) + " runs") +
         " will be removed.";
}

}  // namespace

DeletePipelineDialog::DeletePipelineDialog(std::shared_ptr<PipelineService> pipelines,
                                           std::shared_ptr<application::PendingWork> pending,
                                           PipelineSummary pipeline, std::int64_t runs)
    : pipelines_(std::move(pipelines)), pending_(std::move(pending)), pipeline_(std::move(pipeline)) {
  // Uses the member, because the parameter has already been moved from.
  if (auto refused = PipelineRules::DeleteRefusal(pipeline_)) refusal_ = refused->Reason;
  body_ = std::make_shared<ConfirmationLines>(std::vector<std::string>{
      WhatGoes(pipeline_, runs), "Run history, the flow and its trigger are lost. This cannot be undone."});
  if (refusal_) body_->ShowBar(TriggerEnabledTitle, *refusal_);
  SetTitle("Delete pipeline");
  SetWidth(440);
  SetContent(body_);
  auto cancel = DialogParts::FooterButton("Cancel", tirsane::ButtonVariant::Secondary);
  cancel->Clicked.Subscribe([this] { Close(); });
  Buttons().push_back(cancel);
  // The button and its submission are made together, so Confirm can test submission_ alone.
  if (!refusal_) {
    delete_ = DialogParts::FooterButton("Delete pipeline", tirsane::ButtonVariant::Secondary);
    delete_->Clicked.Subscribe([this] { Confirm(); });
    Buttons().push_back(delete_);
    submission_.emplace(delete_);
  }
  SyncChildren();
}

DeletePipelineDialog::~DeletePipelineDialog() = default;

const std::shared_ptr<tirsane::TextBlock>& DeletePipelineDialog::FirstLine() const {
  return body_->LineAt(0);
}
const std::shared_ptr<tirsane::InfoBar>& DeletePipelineDialog::Bar() const {
  return body_->Bar();
}

void DeletePipelineDialog::Confirm() {
  CheckDrawThread();
  if (!submission_) return;
  // Passing shared_from_this means the dialog must be owned by a shared_ptr by the time the button
  // is pressed.
  submission_->Start(*pending_, shared_from_this(), [this] {
    CheckDrawThread();
    return ConfirmAsync();
  });
}

base::Task<> DeletePipelineDialog::ConfirmAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // A delete the install could not take is said in the bar; the pipeline stays listed.
  auto deleting = DialogParts::SayingFailure(pipelines_->DeleteAsync(pipeline_, std::move(cancellation)),
                                             [this](std::string sentence) {
                                               CheckDrawThread();
                                               body_->ShowBar(DeleteFailedTitle, std::move(sentence));
                                               // The bar's text has just changed, so the dialog is
                                               // laid out again around it.
                                               Layout();
                                             });
  co_await std::move(deleting);
  // Reached only if the await did not throw. Listeners hear of the deletion before the dialog
  // closes.
  deleted_.Invoke(pipeline_);
  Close();
}

}  // namespace modules::datafactory
