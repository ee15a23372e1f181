#pragma once

#include <memory>
#include <string>

#include "tirsane/scene/Panel.h"

namespace markup {
class WorkbenchFrame;
}

namespace modules::administration {

class StubPage;

// The landing page: what the overview will show, on a workbench, until its tiles exist.
class AdministrationOverviewPage : public tirsane::Panel {
 public:
  explicit AdministrationOverviewPage(const std::string& explanation);

  const std::shared_ptr<StubPage>& Stub() const { return stub_; }
  void Layout() override;

 private:
  std::shared_ptr<StubPage> stub_;
  std::shared_ptr<markup::WorkbenchFrame> frame_;
};

}  // namespace modules::administration
