#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modules/datafactory/contracts/Refusable.h"

namespace modules::datafactory {

// Where a blob-created trigger watches: a storage container and an optional path prefix inside it.
struct BlobLocation {
  std::string ContainerName;
  // None when the recurrence has nothing after the container's "/".
  std::optional<std::string> Prefix;

  bool operator==(const BlobLocation&) const = default;
  // "logs", or "logs/2024/" with a prefix.
  std::string ToString() const { return Prefix ? ContainerName + "/" + *Prefix : ContainerName; }

  // Reads "Blob created in <container>[/<prefix>]" (the words in any letter case).
  static Refusable<BlobLocation> Parse(const std::optional<std::string>& recurrence);
  // 3 to 63 lower-case ASCII letters, digits and single hyphens, starting and ending with a letter or
  // digit.
  static bool IsContainerName(std::string_view name);
};

}  // namespace modules::datafactory
