/*
 * Checks a booking's container lines before they are kept and says why a booking cannot be
 * deleted. Both refusals return the first sentence that applies, or nothing when there is no
 * objection. Container numbers are normalised before they are matched, so spacing and letter case
 * do not count against them.
 */
#include "modules/haulvane/contracts/bookings/BookingRules.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/containers/Container.h"

namespace modules::haulvane {

std::optional<std::string> BookingRules::ContainersRefusal(const base::wire::List<ContainerLine>& lines) {
  base::ThrowIfNull(lines, "lines");
  // Sizes are checked across the whole list first, so a blank size on the last line is reported
  // ahead of a bad number on the first.
  if (std::any_of(lines->begin(), lines->end(),
                  [](const ContainerLine& line) { return base::IsBlank(base::wire::TextOf(line.first)); }))
    return "Each container line needs a size.";
  // Built on the first call that gets this far and reused afterwards.
  static const base::Regex number(NumberPattern);
  for (const ContainerLine& line : *lines) {
    const std::string normalised = Normalise(line.second);
    // "abcd 123 4567" becomes "ABCD1234567" and passes; a number of white space alone becomes
    // empty and counts as still to advise.
    if (!normalised.empty() && !number.IsMatch(normalised))
      return "A container number is four letters and seven digits (ISO 6346).";
  }
  return std::nullopt;
}

std::optional<std::string> BookingRules::DeleteRefusal(const Booking* booking, bool hasInvoicedCharges,
                                                       std::int32_t openOrders) {
  base::ThrowIfNull(booking, "booking");
  if (openOrders > 0) return "Its orders are open. A booking with orders cannot be deleted.";
  if (booking->FromQuoteRef)
    return "Raised from " + *booking->FromQuoteRef + ". Delete would strand its quote.";
  if (hasInvoicedCharges)
    return "Its charges are invoiced. A booking with invoiced charges cannot be deleted.";
  return std::nullopt;
}

std::string BookingRules::Normalise(const base::wire::NullableText& text) {
  // The install keys container numbers this way; one normalisation serves both.
  return Container::Normalise(text);
}

}  // namespace modules::haulvane
