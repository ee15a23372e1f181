#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/bookings/BookingSaved.h"

namespace modules::haulvane {

// Turning a quote into a booking, from the quote editor and the quotes list; answers the saved booking.
class IQuoteConversion {
 public:
  virtual ~IQuoteConversion() = default;
  virtual base::Task<std::optional<BookingSaved>> ConvertAsync(base::wire::NullableText quoteRef,
                                                               base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
