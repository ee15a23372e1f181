#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/bookings/Booking.h"

namespace modules::haulvane {

// What the booking editor checks of its container lines, and the refusal to delete a booking.
class BookingRules {
 public:
  // Size and number of one line, as the editor holds them.
  using ContainerLine = std::pair<base::wire::NullableText, base::wire::NullableText>;

  // Four letters and seven digits; only the shape is checked, not the check digit.
  static constexpr const char* NumberPattern = "^[A-Z]{4}[0-9]{7}$";

  // A blank size on any line, before any number is looked at; else a number that, normalised, is
  // neither empty (still to advise) nor of the pattern. A null list is refused naming "lines".
  static std::optional<std::string> ContainersRefusal(const base::wire::List<ContainerLine>& lines);
  // Open orders first; then a booking raised from a quote (even an empty reference); then invoiced
  // charges. A null booking is refused naming "booking".
  static std::optional<std::string> DeleteRefusal(const Booking* booking, bool hasInvoicedCharges,
                                                  std::int32_t openOrders);
  // Every Unicode white-space character dropped, then upper-cased (invariant); none gives empty text.
  static std::string Normalise(const base::wire::NullableText& text);
};

}  // namespace modules::haulvane
