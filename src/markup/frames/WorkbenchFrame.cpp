/*
 * Builds a workbench page from the "canvas-workbench" pattern, fills its slots and passes the
 * header's command events on to the page. Build does everything in one run: it creates the frame
 * with placeholder host values, fills the slots, folds the unfilled ones, then subscribes to the
 * command bar. Afterwards ShowHeader writes the header's texts through the same frame.
 */
#include "markup/frames/WorkbenchFrame.h"

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/patterns/PatternLibrary.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/layout/PageHost.h"

namespace markup {

// Commands start empty and the header's texts resolve to nothing until the page shows them.
class WorkbenchFrame::WorkbenchHost final : public IHostValues {
 public:
  HostValue Resolve(std::string_view placeholder) const override {
    // A commands placeholder gets a command list with no items rather than a default value, so
    // that it already has the shape a command bar input expects.
    if (placeholder.starts_with("{entity.commands.")) return std::vector<HostCommand>{};
    return {};
  }
};

std::shared_ptr<WorkbenchFrame> WorkbenchFrame::Build(std::shared_ptr<tirsane::UiElement> surface,
                                                      std::shared_ptr<tirsane::UiElement> nav,
                                                      std::shared_ptr<tirsane::UiElement> aside,
                                                      std::shared_ptr<tirsane::UiElement> foot,
                                                      std::shared_ptr<ControlRegistry> registry) {
  if (!surface) throw base::ArgumentNullException("surface");
  std::shared_ptr<WorkbenchFrame> workbench(new WorkbenchFrame());
  auto pattern = std::make_shared<const PatternDocument>(PatternLibrary::LoadPattern("canvas-workbench"));
  workbench->frame_ = PatternFrameV2::Build(pattern, std::move(registry), std::make_shared<WorkbenchHost>());
  const auto& slots = workbench->frame_->Slots();
  auto fill = [&slots](const char* name, std::shared_ptr<tirsane::UiElement> content) {
    // Optional content that is null leaves its slot unfilled, for CollapseUnfilled to fold.
    if (!content) return;
    if (auto slot = slots.find(name); slot != slots.end()) slot->second->SetContent(std::move(content));
  };
  fill("surface", std::move(surface));
  fill("nav", std::move(nav));
  fill("aside", std::move(aside));
  fill("foot", std::move(foot));
  // Must follow all the fills, or slots about to receive content would count as unfilled.
  workbench->frame_->CollapseUnfilled();

  const auto& components = workbench->frame_->Components();
  if (auto header = components.find("header"); header != components.end() && header->second->Content()) {
    auto bar = header->second->Component().Find<tirsane::CommandBar>("commandBar");
    // A raw pointer, because a shared one would keep the workbench alive through its own
    // subscription. The subscription is a member declared after the frame and the event, so it is
    // released before either of them.
    WorkbenchFrame* self = workbench.get();
    workbench->commandSubscription_ = bar->ItemInvoked.SubscribeScoped(
        [self](const std::string& key) { self->CommandInvoked.Invoke(key); });
  }
  return workbench;
}

void WorkbenchFrame::ShowHeader(std::string_view title, std::string_view counts) {
  const auto& components = frame_->Components();
  auto header = components.find("header");
  // A pattern without a header makes this a no-op.
  if (header == components.end()) return;
  header->second->TrySetInputFromText("title", title);
  header->second->TrySetInputFromText("counts", counts);
}

}  // namespace markup
