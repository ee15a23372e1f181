/*
 * Writes the host value records as text, naming their fields in declaration order through a shared
 * record text builder. Optional fields and the list of transitions go through helpers first,
 * because they are not plain strings or flags.
 */
#include "markup/frames/HostValue.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::string HostCommand::ToString() const {
  return base::RecordText("HostCommand")
      .Add("Name", Name)
      .Add("Label", Label)
      .Add("Glyph", OptionalText(Glyph))
      .Add("Enabled", Enabled)
      .Build();
}

std::string HostTransition::ToString() const {
  return base::RecordText("HostTransition").Add("To", To).Add("Label", Label).Build();
}

std::string HostStatus::ToString() const {
  return base::RecordText("HostStatus")
      .Add("Current", Current)
      .Add("Label", OptionalText(Label))
      .Add("Transitions", ListText(Transitions))
      .Build();
}

std::string HostCrumb::ToString() const {
  return base::RecordText("HostCrumb").Add("Label", Label).Add("Target", OptionalText(Target)).Build();
}

}  // namespace markup
