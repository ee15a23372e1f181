/*
 * Checks and normalises the text of host settings without storing anything; blank text fails
 * either check.
 */
#include "host/settings/HostSettingKeys.h"

#include "base/Text.h"
#include "base/http/Uri.h"

namespace host {

std::optional<std::string> HostSettingKeys::PlatformAddress(std::string_view text) {
  if (base::IsBlank(text)) return std::nullopt;
  auto address = base::http::Uri::TryParse(base::Trim(text));
  if (!address || !address->IsHttpsOrLocalHttp()) return std::nullopt;
  std::string normalised = address->ToString();
  // An address ending in "/x" comes out ending in "/x/"; one that already ends in a slash stays as
  // it is.
  if (!normalised.ends_with('/')) normalised += '/';
  return normalised;
}

bool HostSettingKeys::IsValidEnvironment(std::string_view text) {
  if (base::IsBlank(text)) return false;
  for (char c : base::Trim(text))
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace host
