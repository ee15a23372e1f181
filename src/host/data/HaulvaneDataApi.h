#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/composition/CompositionContext.h"
#include "host/launch/HaulvaneAppOptions.h"

namespace base {
class ServiceCollection;
}

namespace application {
class RelayClient;
}

namespace host {

class IAccessTokenSource;

// How a composition reaches its data: the connected install's relay, a local data API named in the
// profile, or nothing. Decided once per composition; the relay client it builds is registered, so
// every module gets the same one.
class HaulvaneDataApi {
 public:
  static constexpr std::string_view OfflineEnvironment = "offline";

  // The relay of the install or of the local data API, or null without a data source (always on an
  // isolated profile without --allow-remote).
  // InvalidOperationException with a sentence for a connection without environment or a local data
  // API that is misconfigured.
  static std::shared_ptr<application::RelayClient> RelayFor(base::ServiceCollection& services,
                                                            const CompositionContext& context);
  // RelayFor's relay, else the offline one (built once per composition). Never null.
  static std::shared_ptr<application::RelayClient> ClientRelay(base::ServiceCollection& services,
                                                               const CompositionContext& context);
  // "TIRSANE_ENVIRONMENT", or only when that is unset or empty the host setting "host.environment";
  // trimmed, or nothing when the value breaks the environment rule.
  static std::optional<std::string> Environment(const CompositionContext& context);
  // A relay client over `baseAddress` that sends the source's token with every call; registered.
  static std::shared_ptr<application::RelayClient> Register(base::ServiceCollection& services,
                                                            std::shared_ptr<IAccessTokenSource> tokens,
                                                            const std::string& baseAddress,
                                                            const std::string& environment);
  static std::string OfflineReason(const HaulvaneAppOptions& options);
  // Why a profile connected to an install has no data source: it has no environment.
  static std::string NoEnvironmentSentence(const std::string& host);
};

}  // namespace host
