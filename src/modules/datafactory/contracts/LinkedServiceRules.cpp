#include "modules/datafactory/contracts/LinkedServiceRules.h"

#include "base/Text.h"

namespace modules::datafactory {

namespace {

// "scheme://user:password@host": a ":" between the "//" and the first "@" after it, within the
// authority (before any "/", "?" or "#").
bool HasUserPassword(std::string_view endpoint) {
  const std::size_t slashes = endpoint.find("//");
  if (slashes == std::string_view::npos) return false;
  const std::string_view rest = endpoint.substr(slashes + 2);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  const std::size_t at = authority.find('@');
  return at != std::string_view::npos && authority.substr(0, at).find(':') != std::string_view::npos;
}

}  // namespace

bool LinkedServiceRules::LooksLikeASecret(std::string_view endpoint) {
  // "pwd=" is how ODBC and SQL connection strings spell a password.
  for (std::string_view fragment : {"key=", "password", "sig=", "AccountKey", "pwd="})
    if (base::Contains(endpoint, fragment, base::StringComparison::OrdinalIgnoreCase)) return true;
  return HasUserPassword(endpoint);
}

}  // namespace modules::datafactory
