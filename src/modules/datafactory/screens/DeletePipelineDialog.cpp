#include "modules/datafactory/screens/DeletePipelineDialog.h"

#include "application/PendingWork.h"
#include "modules/datafactory/contracts/PipelineRules.h"
#include "modules/datafactory/screens/DialogParts.h"
#include "modules/datafactory/services/PipelineService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"

namespace modules::datafactory {

namespace {

std::string WhatGoes(const PipelineSummary& pipeline, std::int64_t runs) {
  if (runs <= 0) return pipeline.Id + " will be removed. It has never run.";
  return pipeline.Id + " and its " + (runs == 1 ? std::string("1 run") : std::to_string(runs) + " runs") +
         " will be removed.";
}

}  // namespace

// Two lines on what goes, then the refusal while the pipeline's trigger still runs.
class DeletePipelineDialog::Body : public tirsane::Panel, public tirsane::IDialogContent {
 public:
  Body(std::string first, const std::optional<std::string>& refusal) {
    first_ = DialogParts::Line(std::move(first));
    second_ = DialogParts::Line("Run history, the flow and its trigger are lost. This cannot be undone.");
    AddChild(first_);
    AddChild(second_);
    if (refusal) {
      bar_ = DialogParts::ErrorBar("Its trigger is still enabled", true);
      bar_->SetMessage(*refusal);
      AddChild(bar_);
    }
  }

  float PreferredHeight() const override {
    float height = 2 * DialogParts::LinePitch;
    if (bar_)
      height +=
          8 + bar_->MeasuredHeight(Bounds().Width() > 0 ? Bounds().Width() : DialogParts::UnlaidBodyWidth);
    return height;
  }

  void Layout() override {
    using tirsane::gfx::Rect;
    const auto& b = Bounds();
    Place(*first_, Rect::FromXYWH(b.Left, b.Top, b.Width(), DialogParts::LinePitch));
    Place(*second_,
          Rect::FromXYWH(b.Left, b.Top + DialogParts::LinePitch, b.Width(), DialogParts::LinePitch));
    if (bar_)
      Place(*bar_, Rect::FromXYWH(b.Left, b.Top + 2 * DialogParts::LinePitch + 8, b.Width(),
                                  bar_->MeasuredHeight(b.Width())));
    Panel::Layout();
  }

  std::shared_ptr<tirsane::TextBlock> first_;
  std::shared_ptr<tirsane::TextBlock> second_;
  std::shared_ptr<tirsane::InfoBar> bar_;
};

DeletePipelineDialog::DeletePipelineDialog(std::shared_ptr<PipelineService> pipelines,
                                           std::shared_ptr<application::PendingWork> pending,
                                           PipelineSummary pipeline, std::int64_t runs)
    : pipelines_(std::move(pipelines)), pending_(std::move(pending)), pipeline_(std::move(pipeline)) {
  if (auto refused = PipelineRules::DeleteRefusal(pipeline_)) refusal_ = refused->Reason;
  body_ = std::make_shared<Body>(WhatGoes(pipeline_, runs), refusal_);
  SetTitle("Delete pipeline");
  SetWidth(440);
  SetContent(body_);
  auto cancel = DialogParts::FooterButton("Cancel", tirsane::ButtonVariant::Secondary);
  cancel->Clicked.Subscribe([this] { Close(); });
  Buttons().push_back(cancel);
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
  return body_->first_;
}
const std::shared_ptr<tirsane::InfoBar>& DeletePipelineDialog::RefusalBar() const {
  return body_->bar_;
}

void DeletePipelineDialog::Confirm() {
  if (!submission_) return;
  submission_->Start(*pending_, shared_from_this(), [this] { return ConfirmAsync(); });
}

base::Task<> DeletePipelineDialog::ConfirmAsync(base::CancellationToken cancellation) {
  auto deleting = pipelines_->DeleteAsync(pipeline_, std::move(cancellation));
  co_await deleting;
  deleted_.Invoke(pipeline_);
  Close();
}

}  // namespace modules::datafactory
