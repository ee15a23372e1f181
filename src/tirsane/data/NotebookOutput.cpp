#include "tirsane/data/NotebookOutput.h"

#include "base/RecordText.h"

namespace tirsane {

std::string NotebookOutput::ToString() const {
  return base::RecordText("NotebookOutput").Add("Text", Text).Add("IsError", IsError).Build();
}

}  // namespace tirsane
