#include "modules/datafactory/contracts/PipelineNameRule.h"

#include <algorithm>

#include "base/Regex.h"
#include "base/Text.h"

namespace modules::datafactory {

std::optional<std::string> PipelineNameRule::Refuse(const std::optional<std::string>& name,
                                                    std::span<const std::string> existing) {
  if (!name || base::IsBlank(*name)) return "A name is required.";
  // The wrapper's "$" is the very end of the text, so a trailing line break does not slip through.
  static const base::Regex pattern("^[a-z0-9]+(-[a-z0-9]+)*$");
  if (!pattern.IsFullMatch(*name))
    return "Use lowercase letters, digits and hyphens \u2014 like sales-ledger-daily.";
  if (std::find(existing.begin(), existing.end(), *name) != existing.end())
    return "A pipeline named " + *name + " already exists.";
  return std::nullopt;
}

}  // namespace modules::datafactory
