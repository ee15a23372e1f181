/*
 * Declares the port for changing a quote's status apart from saving its contents.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/quotes/QuoteSaved.h"
#include "modules/haulvane/contracts/quotes/QuoteStatus.h"

namespace modules::haulvane {

// Moving a quote to another status.
class IQuoteTransitions {
 public:
  virtual ~IQuoteTransitions() = default;
  // Takes the wanted status, not the current one, and answers the same optional QuoteSaved as
  // IQuoteCommands::SaveAsync.
  virtual base::Task<std::optional<QuoteSaved>> TransitionAsync(
      base::wire::NullableText reference, QuoteStatus target, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
