/*
 * Holds the one standard policy, built at the first call and handed out by const reference, so
 * callers change a copy.
 */
#include "modules/communications/contracts/SendPolicy.h"

namespace modules::communications {

const SendPolicy& SendPolicy::Default() {
  // Designated initialisers must follow the order in which the members are declared.
  static const SendPolicy policy{.MaxAttempts = 3,
                                 .RetryAfter = base::TimeSpan(0, 5, 0),
                                 .DeduplicateWithinWindow = true,
                                 .SignWithDkim = true,
                                 .Sandbox = false,
                                 .Quiet = std::nullopt};
  return policy;
}

}  // namespace modules::communications
