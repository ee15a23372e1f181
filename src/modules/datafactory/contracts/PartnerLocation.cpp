/*
 * Splits the text after the fixed words at its first slash into service and folder, and reports
 * unusable input as a refusal carrying a sentence for the reader.
 */
#include "modules/datafactory/contracts/PartnerLocation.h"

#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/datafactory/contracts/LocationPrefix.h"

namespace modules::datafactory {

namespace {

bool HoldsWhiteSpace(const std::string& text) {
  // The loop has no step of its own: DecodeUtf8 moves the offset past each character.
  for (std::size_t offset = 0; offset < text.size();)
    if (base::IsWhiteSpace(base::DecodeUtf8(text, offset))) return true;
  return false;
}

}  // namespace

Refusable<PartnerLocation> PartnerLocation::Parse(const std::optional<std::string>& recurrence) {
  const std::optional<std::string> rest = LocationPrefix::Rest(recurrence, "File arrived in ");
  if (!rest)
    return Refusable<PartnerLocation>::Refuse(
        "A file-arrived trigger's recurrence reads \"File arrived in <linked-service>/<folder>\".");
  PartnerLocation location;
  const std::size_t slash = rest->find('/');
  location.LinkedService = rest->substr(0, slash);
  // "partner/in/daily" gives "partner" and "in/daily"; both "partner" and "partner/" give the
  // folder ".". White space is refused only in the service, not in the folder.
  location.Folder = slash != std::string::npos && slash + 1 < rest->size() ? rest->substr(slash + 1) : ".";
  if (location.LinkedService.empty() || HoldsWhiteSpace(location.LinkedService))
    return Refusable<PartnerLocation>::Refuse("\"" + *rest + "\" names no linked service before its folder.");
  return Refusable<PartnerLocation>::Accept(std::move(location));
}

}  // namespace modules::datafactory
