/*
 * Builds address lines in two steps: city, state and postcode are first joined into one line, then
 * the lines with nothing to show are dropped.
 */
#include "modules/haulvane/screens/blocks/AddressLines.h"

#include <initializer_list>
#include <string_view>

#include "base/Text.h"

namespace modules::haulvane {

namespace {

std::string JoinedNonEmpty(std::string_view separator, std::initializer_list<std::string> parts) {
  std::vector<std::string> kept;
  for (const std::string& part : parts)
    if (!part.empty()) kept.push_back(part);
  return base::Join(separator, kept);
}

}  // namespace

std::vector<std::string> AddressLines::Of(const OrganizationAddress& address) {
  const std::string cityState =
      JoinedNonEmpty(", ", {base::wire::TextOf(address.City), base::wire::TextOf(address.State)});
  // Joining in two stages leaves no stray comma: city "Salem" without a state, with postcode
  // "97301", gives "Salem 97301". With all three empty the result is empty too, and the blank test
  // below drops it.
  const std::string town = JoinedNonEmpty(" ", {cityState, base::wire::TextOf(address.PostalCode)});
  std::vector<std::string> lines;
  for (const std::string& line : {base::wire::TextOf(address.Line1), base::wire::TextOf(address.Line2), town,
                                  base::wire::TextOf(address.Country)})
    if (!base::IsBlank(line)) lines.push_back(line);
  return lines;
}

}  // namespace modules::haulvane
