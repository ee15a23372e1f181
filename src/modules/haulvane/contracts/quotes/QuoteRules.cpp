/*
 * Turns a quote's kind and its container lines into the first refusal that applies, or none when
 * the lines pass.
 */
#include "modules/haulvane/contracts/quotes/QuoteRules.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"

namespace modules::haulvane {

std::optional<std::string> QuoteRules::ContainersRefusal(QuoteKind kind,
                                                         const base::wire::List<ContainerLine>& lines) {
  base::ThrowIfNull(lines, "lines");
  // Tested before the lines themselves, so a price sheet with one blank line is refused for being
  // a price sheet.
  if (!lines->empty() && kind == QuoteKind::PriceSheet) return "A price sheet holds no containers.";
  const bool unsound = std::any_of(lines->begin(), lines->end(), [](const ContainerLine& line) {
    return base::IsBlank(base::wire::TextOf(std::get<0>(line))) || std::get<1>(line) <= 0;
  });
  if (unsound) return "Each container line needs a size and a quantity of one or more.";
  return std::nullopt;
}

}  // namespace modules::haulvane
