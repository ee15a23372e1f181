#pragma once

#include <memory>
#include <string>

#include "tirsane/scene/Panel.h"

namespace markup {
class MainViewFrame;
}

namespace modules::administration {

class StubPage;

// A list destination whose list does not exist yet: the main view's header over a stub that says why.
class AdministrationListPage : public tirsane::Panel {
 public:
  AdministrationListPage(const std::string& title, const std::string& explanation);

  const std::string& Title() const { return title_; }
  const std::shared_ptr<StubPage>& Stub() const { return stub_; }
  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  void Layout() override;

 private:
  std::string title_;
  std::shared_ptr<StubPage> stub_;
  std::shared_ptr<markup::MainViewFrame> frame_;
};

}  // namespace modules::administration
