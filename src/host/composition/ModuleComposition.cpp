/*
 * Builds a manifest entry; each non-empty function gets its own allocation, so only copies of an
 * entry compare equal.
 */
#include "host/composition/ModuleComposition.h"

namespace host {

ModuleComposition ModuleComposition::Of(std::string key, RegisterFunction registerModule) {
  return {std::move(key),
          registerModule ? std::make_shared<const RegisterFunction>(std::move(registerModule)) : nullptr};
}

}  // namespace host
