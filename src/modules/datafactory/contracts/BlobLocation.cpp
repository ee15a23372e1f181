/*
 * Turns a trigger's recurrence sentence into a container name and optional prefix, or a refusal
 * with a sentence for the user. Parse strips the fixed opening words, splits the rest, then has
 * IsContainerName judge the first half.
 */
#include "modules/datafactory/contracts/BlobLocation.h"

#include "modules/datafactory/contracts/LocationPrefix.h"

namespace modules::datafactory {

Refusable<BlobLocation> BlobLocation::Parse(const std::optional<std::string>& recurrence) {
  const std::optional<std::string> rest = LocationPrefix::Rest(recurrence, "Blob created in ");
  if (!rest)
    return Refusable<BlobLocation>::Refuse(
        "A blob-created trigger's recurrence reads \"Blob created in <container>[/<prefix>]\".");
  BlobLocation location;
  // Only the first slash splits: "logs/2024/01" gives container "logs" and prefix "2024/01".
  // Without a slash, substr up to npos takes the whole text.
  const std::size_t slash = rest->find('/');
  location.ContainerName = rest->substr(0, slash);
  if (slash != std::string::npos && slash + 1 < rest->size()) location.Prefix = rest->substr(slash + 1);
  if (!IsContainerName(location.ContainerName))
    return Refusable<BlobLocation>::Refuse(
        "\"" + location.ContainerName +
        "\" is not a container name: 3\u201363 lowercase letters, digits and single hyphens.");
  return Refusable<BlobLocation>::Accept(std::move(location));
}

bool BlobLocation::IsContainerName(std::string_view name) {
  if (name.size() < 3 || name.size() > 63) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  // The length test above has already ruled out an empty name, for which front() and back() would
  // be undefined.
  return name.front() != '-' && name.back() != '-' && name.find("--") == std::string_view::npos;
}

}  // namespace modules::datafactory
