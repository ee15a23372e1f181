#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "markup/frames/PatternFrameV2.h"

namespace markup {

// The frame of workbench pages: a working surface with optional navigation, inspector and foot, under
// a header with a title, a counts line and the commands. The side slots the page leaves empty fold.
class WorkbenchFrame {
 public:
  static std::shared_ptr<WorkbenchFrame> Build(std::shared_ptr<tirsane::UiElement> surface,
                                               std::shared_ptr<tirsane::UiElement> nav = nullptr,
                                               std::shared_ptr<tirsane::UiElement> aside = nullptr,
                                               std::shared_ptr<tirsane::UiElement> foot = nullptr,
                                               std::shared_ptr<ControlRegistry> registry = nullptr);

  const std::shared_ptr<PatternFrameV2>& Frame() const { return frame_; }
  // Sets the header's title and then its counts; refusals are ignored.
  void ShowHeader(std::string_view title, std::string_view counts);
  // The invoked header command's key.
  base::Event<std::string> CommandInvoked;

 private:
  class WorkbenchHost;
  WorkbenchFrame() = default;

  std::shared_ptr<PatternFrameV2> frame_;
  base::EventSubscription commandSubscription_;
};

}  // namespace markup
