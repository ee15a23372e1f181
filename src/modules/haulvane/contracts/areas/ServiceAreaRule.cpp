/*
 * Builds the id and the wording of a service-area rule from its kind and stored fields. A radius
 * rule's reason is its What text, so the two read the same.
 */
#include "modules/haulvane/contracts/areas/ServiceAreaRule.h"

#include "base/EnumText.h"
#include "base/Text.h"

namespace modules::haulvane {

using base::wire::TextOf;

std::string ServiceAreaRule::Id() const {
  return base::ToLowerInvariant(base::EnumToString(Kind)) + ":" + TextOf(Key);
}

std::string ServiceAreaRule::What() const {
  if (Kind != ServiceAreaRuleKind::Radius) return TextOf(Label);
  // Without miles the text starts with a space, as in " mi of USLAX".
  return (Miles ? std::to_string(*Miles) : std::string()) + " mi of " + TextOf(Anchor);
}

std::string ServiceAreaRule::Reason() const {
  switch (Kind) {
    case ServiceAreaRuleKind::Market:
      return TextOf(Label) + " CBSA";
    case ServiceAreaRuleKind::County:
      return TextOf(Label);
    case ServiceAreaRuleKind::Radius:
      return What();
    // City, Exclude and kind numbers outside the enumeration all end here.
    default:
      return "added individually";
  }
}

}  // namespace modules::haulvane
