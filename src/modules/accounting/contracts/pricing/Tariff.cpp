/*
 * Finds the tariff version in force on a date and words where its rate comes from; the sentence is
 * built on the same lookup, so the two agree on the version.
 */
#include "modules/accounting/contracts/pricing/Tariff.h"

#include "base/NumberFormat.h"

namespace modules::accounting {

std::optional<TariffVersion> Tariff::On(const base::DateOnly& date) const {
  if (!Versions) return std::nullopt;
  // Both ends count: with versions 1 Jan to 31 Mar and 1 Apr onwards, 31 Mar picks the first and 1
  // Apr the second. Where versions overlap, the earlier in the list wins.
  for (const auto& version : *Versions)
    if (version && version->EffectiveFrom <= date && (!version->EffectiveTo || date <= *version->EffectiveTo))
      return version;
  return std::nullopt;
}

std::string Tariff::Provenance(const base::DateOnly& date) const {
  const std::optional<TariffVersion> version = On(date);
  if (!version) return "No tariff is in force on this date.";
  // Only a missing name is the standard tariff: an empty one still owns the tariff.
  const std::string owner = OrganizationName ? *OrganizationName + "'s tariff" : "the standard tariff";
  std::string sentence = base::Format(version->Rate, "N2") + " per " + base::wire::TextOf(version->Unit) +
                         " from " + owner + ", effective " + version->EffectiveFrom.ToString("d MMM yyyy");
  // An open-ended version gets no "until" part, and the full stop is added afterwards in either
  // case.
  if (version->EffectiveTo) sentence += " until " + version->EffectiveTo->ToString("d MMM yyyy");
  return sentence + ".";
}

}  // namespace modules::accounting
