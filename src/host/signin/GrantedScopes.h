#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The scopes of an OAuth "scope" value (space separated).
std::vector<std::string> ScopeList(std::string_view text);

// Whether a token or grant for `granted` serves a request for `requested`. Scopes compare ignoring
// case; "<resource>/.default" asks for whatever the resource granted, and the authority answers it
// with the resource's own scopes, so any scope of that resource serves it.
bool ScopesCover(std::span<const std::string> granted, std::span<const std::string> requested);

}  // namespace host
