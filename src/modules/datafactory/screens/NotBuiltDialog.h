#pragma once

#include <memory>
#include <string>

#include "tirsane/controls/Dialog.h"

namespace tirsane {
class TextBlock;
}

namespace modules::datafactory {

// The module's notice of one sentence: a part of the design that is not wired, or a command the
// install refused. A title, the sentence and "Close".
class NotBuiltDialog : public tirsane::Dialog {
 public:
  NotBuiltDialog(std::string title, std::string body);

  const std::shared_ptr<tirsane::TextBlock>& Body() const;
};

}  // namespace modules::datafactory
