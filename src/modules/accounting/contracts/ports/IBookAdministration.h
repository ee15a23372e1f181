#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// Action permissions and creating the books; the install asks for the administrator role.
class IBookAdministration {
 public:
  virtual ~IBookAdministration() = default;
  virtual base::Task<> SetPermissionAsync(base::wire::NullableText action, bool granted,
                                          base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<> CreateBooksAsync(base::wire::NullableText templateId,
                                        base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
