#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tirsane/controls/EndpointKind.h"

namespace markup {

// One kind of record an endpoint picker offers ("terminal", "depot"), with where its candidates come
// from, how they are labelled and what the stored value holds.
struct RecordFormEndpointKind {
  std::string Kind;
  std::optional<std::string> Source;
  std::optional<std::string> ComposedLabel;
  std::optional<std::string> Holds;

  // The toolkit's kind: a blank label falls back to the key; the id field follows Holds.
  tirsane::EndpointKind ToKind(std::vector<tirsane::LookupBox::Row> candidates = {},
                               const std::optional<std::string>& label = std::nullopt) const;

  bool operator==(const RecordFormEndpointKind&) const = default;
  std::string ToString() const;
};

}  // namespace markup
