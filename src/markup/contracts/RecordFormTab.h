#pragma once

#include <optional>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormCollection.h"
#include "markup/contracts/RecordFormParties.h"
#include "markup/contracts/RecordFormSection.h"

namespace markup {

// One tab of a record form; its kind says how its body is drawn: sections, a collection or parties.
struct RecordFormTab {
  std::string Label;  // as written
  std::string Kind = "fields";
  std::vector<RecordFormSection> Sections;
  std::optional<std::string> EmptyState;
  std::optional<std::string> SaveWrites;
  std::optional<RecordFormParties> Parties;
  std::optional<RecordFormCollection> Collection;

  bool operator==(const RecordFormTab&) const = default;
  std::string ToString() const;
};

}  // namespace markup
