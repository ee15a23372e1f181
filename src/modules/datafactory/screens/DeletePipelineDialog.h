#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/PipelineSummary.h"
#include "modules/datafactory/screens/DialogSubmission.h"
#include "tirsane/controls/Dialog.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class InfoBar;
class TextBlock;
}  // namespace tirsane

namespace modules::datafactory {

class ConfirmationLines;
class PipelineService;

// Confirms deleting one pipeline; one whose trigger still runs is refused in the dialog, which then
// offers no delete button. A delete the install could not take is said in the dialog, which stays open.
class DeletePipelineDialog : public tirsane::Dialog {
 public:
  // `runs` only changes the wording.
  DeletePipelineDialog(std::shared_ptr<PipelineService> pipelines,
                       std::shared_ptr<application::PendingWork> pending, PipelineSummary pipeline,
                       std::int64_t runs);
  ~DeletePipelineDialog() override;

  base::Task<> ConfirmAsync(base::CancellationToken cancellation = {});
  base::Event<PipelineSummary>& Deleted() { return deleted_; }

  const std::optional<std::string>& Refusal() const { return refusal_; }
  const std::shared_ptr<tirsane::TextBlock>& FirstLine() const;
  // Under the lines: why deleting is refused, or why a delete failed; hidden otherwise.
  const std::shared_ptr<tirsane::InfoBar>& Bar() const;
  // Null when deleting is refused.
  const std::shared_ptr<tirsane::Button>& DeleteButton() const { return delete_; }
  // What "Delete pipeline" does.
  void Confirm();

 private:
  std::shared_ptr<PipelineService> pipelines_;
  std::shared_ptr<application::PendingWork> pending_;
  PipelineSummary pipeline_;
  std::optional<std::string> refusal_;
  std::shared_ptr<ConfirmationLines> body_;
  std::shared_ptr<tirsane::Button> delete_;
  std::optional<DialogSubmission> submission_;
  base::Event<PipelineSummary> deleted_;
};

}  // namespace modules::datafactory
