/*
 * Renders a problem as record text, its fields in declaration order: Code, Where, Message.
 */
#include "markup/patterns/PatternProblem.h"

#include "base/RecordText.h"

namespace markup {

std::string PatternProblem::ToString() const {
  return base::RecordText("PatternProblem")
      .Add("Code", Code)
      .Add("Where", Where)
      .Add("Message", Message)
      .Build();
}

}  // namespace markup
