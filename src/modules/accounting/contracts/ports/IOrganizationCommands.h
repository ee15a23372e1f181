#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/parties/Organization.h"

namespace modules::accounting {

// Saving and archiving organizations.
class IOrganizationCommands {
 public:
  virtual ~IOrganizationCommands() = default;
  virtual base::Task<std::optional<Organization>> SaveAsync(std::optional<Organization> organization,
                                                            base::CancellationToken cancellation = {}) = 0;
  // The install's refusal sentence, or none when the organization was archived.
  virtual base::Task<base::wire::NullableText> ArchiveAsync(base::wire::NullableText organizationId,
                                                            base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
