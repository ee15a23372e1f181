#pragma once

#include <memory>

#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Notebook;
class TextBlock;
}  // namespace tirsane

namespace modules::datafactory {

// The builder inspector's notebook tab: a header line, the run buttons and the activity's notebook.
// While the header has text (a draft, or nothing selected) only the header shows.
class ActivityNotebookBody : public tirsane::Panel {
 public:
  ActivityNotebookBody();
  ~ActivityNotebookBody() override;

  const std::shared_ptr<tirsane::TextBlock>& Header() const { return header_; }
  const std::shared_ptr<tirsane::Button>& RunAll() const { return runAll_; }
  const std::shared_ptr<tirsane::Button>& Interrupt() const { return interrupt_; }
  const std::shared_ptr<tirsane::Button>& RestartKernel() const { return restart_; }
  const std::shared_ptr<tirsane::Button>& ClearOutputs() const { return clear_; }
  const std::shared_ptr<tirsane::Notebook>& Notes() const { return notebook_; }

  void Layout() override;

 private:
  std::shared_ptr<tirsane::TextBlock> header_;
  std::shared_ptr<tirsane::Button> runAll_;
  std::shared_ptr<tirsane::Button> interrupt_;
  std::shared_ptr<tirsane::Button> restart_;
  std::shared_ptr<tirsane::Button> clear_;
  std::shared_ptr<tirsane::Notebook> notebook_;
};

}  // namespace modules::datafactory
