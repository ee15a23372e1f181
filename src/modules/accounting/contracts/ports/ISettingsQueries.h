/*
 * Abstract port with two independent reads, one for the settings of the books and one for the
 * permission rows.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/BookSettings.h"
#include "modules/accounting/contracts/books/PermissionRow.h"

namespace modules::accounting {

// The book settings and the permission rows.
class ISettingsQueries {
 public:
  virtual ~ISettingsQueries() = default;
  // None is a possible answer here, whereas the permissions come as a list.
  virtual base::Task<std::optional<BookSettings>> SettingsAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<PermissionRow>> PermissionsAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
