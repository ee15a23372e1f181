#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/Decimal.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"

namespace markup {
struct MainViewAction;
}

namespace modules::haulvane {

// How the commercial lists write their values: money and counts in the invariant culture, dates and
// stamps in the patterns every list shares, and the em dash for what is not there.
class CommercialText {
 public:
  static constexpr const char* Dash = "\u2014";
  static constexpr const char* Dot = " \u00B7 ";

  // "N2", invariant: 1234.5 reads 1,234.50.
  static std::string Money(const base::Decimal& value);
  // "N0", invariant.
  static std::string Count(std::int64_t value);
  // The text, or the dash when it is absent, empty or blank.
  static std::string OrDash(const base::wire::NullableText& text);
  // "d MMM yyyy", or the dash.
  static std::string Date(const std::optional<base::DateOnly>& date);
  // "d MMM yyyy HH:mm" in the offset the instant was stored with, or the dash.
  static std::string Stamp(const std::optional<base::DateTimeOffset>& instant);
  // The organisation's trading name, else its name; without either, "not in Accounting" when the
  // record names an organisation id and the dash when it names none.
  static std::string Org(const std::optional<OrganizationSummary>& organization,
                         const base::wire::NullableText& id);
  // The lane's name, else its code, when the row carries the lane; else the record's own code; `adHoc`
  // when the record has no lane code at all.
  static std::string LaneName(const base::wire::NullableText& laneCode, const std::optional<Lane>& lane,
                              std::string_view adHoc);
  // Ordinal, ignoring case; an absent text counts as empty.
  static bool Has(const base::wire::NullableText& text, std::string_view query);
  // The rule of the action's first refusal whose condition holds the word (ordinal, with case).
  static std::optional<std::string> RuleFor(const markup::MainViewAction& action, std::string_view word);
  // Every occurrence of `token` replaced (ordinal).
  static std::string ReplaceAll(std::string text, std::string_view token, std::string_view value);
};

}  // namespace modules::haulvane
