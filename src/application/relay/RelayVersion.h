#pragma once

#include <optional>
#include <string>

#include "application/relay/RelayRecords.h"

namespace application {

// Explains faults that come from the application and the install being built from different versions.
struct RelayVersion {
  // This build's version, before any "+" build metadata; "unknown" when the build carries none.
  static const std::string& App();
  // A "contract_mismatch" fault, or an "unknown_method" fault from an install of another version,
  // becomes a "contract_mismatch" naming both versions and the operation; any other fault is returned
  // unchanged, as is every fault when the install's version is unknown.
  static RelayFault Reconcile(const RelayFault& fault, const RelayCall& call,
                              const std::optional<std::string>& installVersion,
                              const std::string& appVersion);
};

}  // namespace application
