/*
 * Checks by text comparison alone whether held scopes are enough for a request: each requested
 * scope needs at least one granted scope that serves it.
 */
#include "host/signin/GrantedScopes.h"

#include <algorithm>

#include "base/Text.h"

namespace host {

namespace {

constexpr std::string_view DefaultScope = "/.default";

bool ServedBy(const std::string& requested, const std::string& granted) {
  if (base::EqualsOrdinalIgnoreCase(requested, granted)) return true;
  // A bare "/.default" names no resource, so only an equal scope serves it.
  if (requested.size() <= DefaultScope.size() || !requested.ends_with(DefaultScope)) return false;
  // The resource with its closing slash: "api://install/" serves "api://install/.default".
  std::string_view resource(requested.data(), requested.size() - DefaultScope.size() + 1);
  return granted.size() > resource.size() &&
         base::EqualsOrdinalIgnoreCase(std::string_view(granted).substr(0, resource.size()), resource);
}

}  // namespace

std::vector<std::string> ScopeList(std::string_view text) {
  return base::Split(text, U' ', base::StringSplitOptions::RemoveEmptyEntries);
}

// An empty request is covered even by an empty grant; a non-empty one never is.
bool ScopesCover(std::span<const std::string> granted, std::span<const std::string> requested) {
  return std::ranges::all_of(requested, [&](const std::string& scope) {
    return std::ranges::any_of(granted, [&](const std::string& have) { return ServedBy(scope, have); });
  });
}

}  // namespace host
