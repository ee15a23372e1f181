#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/PipelineCreateResult.h"
#include "modules/datafactory/screens/DialogSubmission.h"
#include "tirsane/controls/Dialog.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class InfoBar;
class TextBox;
}  // namespace tirsane

namespace modules::datafactory {

class PipelineService;

// Creates a pipeline from a name and an optional description; a refused name, or a create the install
// could not take, shows in the dialog, which stays open.
class NewPipelineDialog : public tirsane::Dialog {
 public:
  class Body;

  NewPipelineDialog(std::shared_ptr<PipelineService> pipelines,
                    std::shared_ptr<application::PendingWork> pending);
  ~NewPipelineDialog() override;

  base::Task<std::optional<PipelineCreateResult>> SubmitAsync(base::CancellationToken cancellation = {});
  // Hides the error bar and empties its message.
  void ClearError();
  // With the created pipeline.
  base::Event<PipelineSummary>& Created() { return created_; }

  const std::shared_ptr<tirsane::TextBox>& NameBox() const;
  const std::shared_ptr<tirsane::TextBox>& DescriptionBox() const;
  const std::shared_ptr<tirsane::InfoBar>& Error() const;
  const std::shared_ptr<tirsane::Button>& CreateButton() const { return create_; }
  // What "Create pipeline" and Enter in the name box do.
  void Submit();

 private:
  void ShowError(std::string title, std::string message);

  std::shared_ptr<PipelineService> pipelines_;
  std::shared_ptr<application::PendingWork> pending_;
  std::shared_ptr<Body> body_;
  std::shared_ptr<tirsane::Button> create_;
  DialogSubmission submission_;
  base::Event<PipelineSummary> created_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::datafactory
