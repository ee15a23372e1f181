/*
 * Converts an endpoint kind into the toolkit's EndpointKind and writes the record out as text.
 */
#include "markup/contracts/RecordFormEndpointKind.h"

#include "base/RecordText.h"
#include "markup/contracts/ContractRecordText.h"
#include "markup/contracts/RecordFormIdField.h"

namespace markup {

tirsane::EndpointKind RecordFormEndpointKind::ToKind(std::vector<tirsane::LookupBox::Row> candidates,
                                                     const std::optional<std::string>& label) const {
  // An absent label or composed label goes over as an empty string, so the toolkit sees no
  // difference between absent and empty. The rows arrive by value and are moved on.
  return tirsane::EndpointKind(Kind, label.value_or(std::string()), std::move(candidates),
                               ComposedLabel.value_or(std::string()), RecordFormIdField::For(Holds));
}

std::string RecordFormEndpointKind::ToString() const {
  return base::RecordText("RecordFormEndpointKind")
      .Add("Kind", Kind)
      .Add("Source", OptionalText(Source))
      .Add("ComposedLabel", OptionalText(ComposedLabel))
      .Add("Holds", OptionalText(Holds))
      .Build();
}

}  // namespace markup
