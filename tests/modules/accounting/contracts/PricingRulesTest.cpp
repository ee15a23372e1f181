/*
 * Checks how a charge code yields its family and edit note, and how a tariff picks the version in
 * force on a date and explains it. Tariff::On walks the versions in list order, and Provenance
 * words the version found for that date, or says that none is in force. VersionOf and TariffOf
 * build the inputs, where a missing end date means open-ended and a missing organization name
 * means the standard tariff.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "modules/accounting/contracts/pricing/ChargeCodeRules.h"
#include "modules/accounting/contracts/pricing/Tariff.h"
#include "modules/accounting/contracts/pricing/TariffVersion.h"

namespace modules::accounting {
namespace {

TariffVersion VersionOf(base::DateOnly from, std::optional<base::DateOnly> to,
                        std::string_view rate = "12.5") {
  return TariffVersion{
      .EffectiveFrom = from, .EffectiveTo = to, .Rate = base::Decimal::Parse(rate), .Unit = "hour"};
}

// A null name leaves the id null too, but an empty name still gets an id, so it stands for an
// owner whose name is blank.
Tariff TariffOf(base::wire::NullableText organizationName,
                std::vector<std::optional<TariffVersion>> versions) {
  return Tariff{.Id = "T1",
                .Code = "FRT-20",
                .Name = "Freight",
                .OrganizationId = organizationName ? base::wire::NullableText("ORG-1") : std::nullopt,
                .OrganizationName = std::move(organizationName),
                .Versions = base::wire::MakeList(std::move(versions))};
}

TEST(PricingRules, TheFamilyIsWhatStandsBeforeTheFirstHyphenInCapitals) {
  // A code without a hyphen has no family at all: "FRT" gives an empty text, not "FRT". Spaces
  // around the family are dropped, only the first hyphen counts, and letters beyond ASCII are
  // capitalised too.
  const struct {
    const char* code;
    const char* family;
  } cases[] = {
      {"frt-20", "FRT"}, {" frt - 20", "FRT"}, {"-20", ""}, {"FRT", ""},
      {"a-b-c", "A"},    {"  -20", ""},        {"", ""},    {"\xC3\xA9t\xC3\xA9-1", "\xC3\x89T\xC3\x89"}};
  for (const auto& [code, family] : cases) EXPECT_EQ(ChargeCodeRules::FamilyOf(code), family) << code;
}

TEST(PricingRules, TheEditNoteCountsTariffsWithoutASingular) {
  // Only a count of exactly zero gets the first text; one and even -1 use the counting text.
  const struct {
    std::int32_t count;
    const char* note;
  } cases[] = {
      {0, "No tariff uses this code yet."},
      {1, "1 tariffs use this code. Editing it does not restate lines already rated."},
      {12, "12 tariffs use this code. Editing it does not restate lines already rated."},
      {-1, "-1 tariffs use this code. Editing it does not restate lines already rated."},
  };
  for (const auto& [count, note] : cases)
    EXPECT_EQ(ChargeCodeRules::EditNote(ChargeCode{.TariffCount = count}), note);
}

TEST(PricingRules, TheVersionInForceIsTheFirstInListOrderCoveringTheDate) {
  const base::DateOnly jan1(2025, 1, 1), jan31(2025, 1, 31), feb1(2025, 2, 1), feb15(2025, 2, 15);
  // The null version between the two is skipped, not treated as an end. Both ends of a version
  // count: 31 January still gets the first version, and 1 February gets the third element.
  const Tariff split =
      TariffOf("Acme", {VersionOf(jan1, jan31, "10"), std::nullopt, VersionOf(feb1, std::nullopt, "11")});
  EXPECT_EQ(split.On(feb1), (*split.Versions)[2]);
  EXPECT_EQ(split.On(jan31), (*split.Versions)[0]);
  EXPECT_EQ(split.On(base::DateOnly(2024, 12, 31)), std::nullopt);
  // Both versions cover 15 February, and the earlier element wins even though the later one
  // started more recently. Reordering the list would change the rate.
  const Tariff overlapping =
      TariffOf("Acme", {VersionOf(jan1, std::nullopt, "10"), VersionOf(feb1, std::nullopt, "11")});
  EXPECT_EQ(overlapping.On(feb15), (*overlapping.Versions)[0]);
  // A default tariff answers just like one with an empty version list.
  for (const Tariff& none : {TariffOf("Acme", {}), Tariff{}}) {
    EXPECT_EQ(none.On(feb1), std::nullopt);
    EXPECT_EQ(none.Provenance(feb1), "No tariff is in force on this date.");
  }
}

TEST(PricingRules, ProvenanceNamesTheRateTheOwnerAndTheDates) {
  const base::DateOnly from(2025, 3, 1), to(2025, 6, 30), day(2025, 4, 10);
  EXPECT_EQ(TariffOf("Acme", {VersionOf(from, to)}).Provenance(day),
            "12.50 per hour from Acme's tariff, effective 1 Mar 2025 until 30 Jun 2025.");
  // An open-ended version drops the "until" part, and the rate gets a thousands separator and two
  // decimals: 1234.5 reads 1,234.50.
  EXPECT_EQ(TariffOf(std::nullopt, {VersionOf(from, std::nullopt, "1234.5")}).Provenance(day),
            "1,234.50 per hour from the standard tariff, effective 1 Mar 2025.");
  // Only a missing name is the standard tariff.
  EXPECT_EQ(TariffOf("", {VersionOf(from, to)}).Provenance(to),
            "12.50 per hour from 's tariff, effective 1 Mar 2025 until 30 Jun 2025.");
}

TEST(PricingRules, VersionsCompareRatesByValue) {
  const base::DateOnly from(2025, 3, 1);
  EXPECT_EQ(VersionOf(from, std::nullopt, "12.5"), VersionOf(from, std::nullopt, "12.50"));
  // The second version starts and ends on the same day, so it differs from the open-ended one by
  // its end date alone.
  EXPECT_NE(VersionOf(from, std::nullopt), VersionOf(from, from));
  // The text form keeps the rate's scale and leaves a missing end date blank.
  EXPECT_EQ(VersionOf(from, std::nullopt, "12.50").ToString(),
            "TariffVersion { EffectiveFrom = 03/01/2025, EffectiveTo = , Rate = 12.50, Unit = hour }");
  EXPECT_TRUE(TariffOf(std::nullopt, {}).ToString().starts_with("Tariff { Id = T1, Code = FRT-20"));
}

}  // namespace
}  // namespace modules::accounting
