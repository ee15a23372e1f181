/*
 * Declares a stateless abstract port for writing quotes. Each write is started by a call that
 * returns a task, and how it is carried out is left to the implementing class.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/quotes/QuoteSave.h"
#include "modules/haulvane/contracts/quotes/QuoteSaved.h"

namespace modules::haulvane {

// Saving and deleting quotes.
class IQuoteCommands {
 public:
  virtual ~IQuoteCommands() = default;
  // The answer is optional, so test for a QuoteSaved before reading it.
  virtual base::Task<std::optional<QuoteSaved>> SaveAsync(std::optional<QuoteSave> save,
                                                          base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText reference,
                                                           base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
