/*
 * Pins down how service area rules, listings, previews and city views turn their fields into keys,
 * texts, counts and distances. Values are built in place with designated initialisers, so a field
 * that is left out keeps its default, and several expectations depend on exactly that. A rule's
 * wording and a city's reasons meet in one literal text, "added individually", which has to stay
 * the same on both sides. The tests share a separator constant and no changing state, so they can
 * run in any order.
 */
#include "modules/haulvane/contracts/areas/ServiceAreaRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/NullArgument.h"
#include "modules/haulvane/contracts/areas/CityListing.h"
#include "modules/haulvane/contracts/areas/CityView.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaPreview.h"

namespace modules::haulvane {
namespace {

using base::wire::MakeList;
using base::wire::NullableText;
using test::NullArgumentName;

// The bytes C2 B7 are the middle dot in UTF-8, with a space on either side. The listing footer and
// the preview text are both expected to use it.
const std::string kAreaDot = " \xC2\xB7 ";

TEST(ServiceAreaRules, RadiusRuleIsKeyedByAnchorAndMiles) {
  // Longitude is left out on purpose: the IsPlaced check further down needs an anchor with just
  // one coordinate.
  const ServiceAreaAnchor anchor{.Kind = "port", .Id = "A1", .Label = "Depot", .Latitude = 1.0};
  const ServiceAreaRule rule = ServiceAreaRules::RadiusRule(&anchor, 50);
  // The whole value is compared, so a field that RadiusRule fills by surprise fails as well.
  // AddedAt and AddedBy have to come back blank.
  EXPECT_EQ(rule, (ServiceAreaRule{.Kind = ServiceAreaRuleKind::Radius,
                                   .Key = "A1:50",
                                   .Label = "Depot",
                                   .Miles = 50,
                                   .Anchor = "A1",
                                   .AnchorKind = "port",
                                   .AddedAt = std::nullopt,
                                   .AddedBy = ""}));
  EXPECT_EQ(rule.Id(), "radius:A1:50");
  EXPECT_EQ(rule.What(), "50 mi of A1");  // the anchor's id, not its label
  EXPECT_EQ(rule.Reason(), "50 mi of A1");
  EXPECT_EQ(ServiceAreaRules::RadiusRule(&anchor, -3).Key, "A1:-3");  // nothing bounds the miles here
  const ServiceAreaAnchor unnamed{};
  // A missing id does not stop the rule: the key is the empty id, a colon and the miles, ":5".
  EXPECT_EQ(ServiceAreaRules::RadiusRule(&unnamed, 5).Key, ":5");
  EXPECT_EQ(NullArgumentName([] { ServiceAreaRules::RadiusRule(nullptr, 5); }), "anchor");
  EXPECT_FALSE(anchor.IsPlaced());
  // Zero is a real coordinate. IsPlaced has to ask whether both values are present, not whether
  // they are non-zero.
  EXPECT_TRUE((ServiceAreaAnchor{.Latitude = 0.0, .Longitude = 0.0}.IsPlaced()));
}

TEST(ServiceAreaRule, WhatAndReasonByKind) {
  struct Case {
    ServiceAreaRuleKind kind;
    const char* id;
    const char* what;
    const char* reason;
  };
  // Every row has key K, so the id shows just the prefix chosen by kind. A kind cast from 7 falls
  // back to its number, "7:K". Market is the one kind here whose reason adds " CBSA" to the label,
  // and Radius ignores the label and names the anchor.
  const Case cases[] = {
      {ServiceAreaRuleKind::Market, "market:K", "Los Angeles", "Los Angeles CBSA"},
      {ServiceAreaRuleKind::County, "county:K", "Los Angeles", "Los Angeles"},
      {ServiceAreaRuleKind::City, "city:K", "Los Angeles", "added individually"},
      {ServiceAreaRuleKind::Exclude, "exclude:K", "Los Angeles", "added individually"},
      {static_cast<ServiceAreaRuleKind>(7), "7:K", "Los Angeles", "added individually"},
      {ServiceAreaRuleKind::Radius, "radius:K", " mi of A1", " mi of A1"},  // no miles
  };
  for (const Case& c : cases) {
    // Miles is never set, which is why the Radius row expects nothing in front of " mi of A1".
    const ServiceAreaRule rule{.Kind = c.kind, .Key = "K", .Label = "Los Angeles", .Anchor = "A1"};
    EXPECT_EQ(rule.Id(), c.id) << c.id;
    EXPECT_EQ(rule.What(), c.what) << c.id;
    EXPECT_EQ(rule.Reason(), c.reason) << c.id;
  }
  // A null anchor reads as empty text, so the sentence ends after "of " instead of failing.
  EXPECT_EQ((ServiceAreaRule{.Kind = ServiceAreaRuleKind::Radius, .Miles = 5, .Anchor = std::nullopt}.What()),
            "5 mi of ");
  EXPECT_EQ((ServiceAreaRule{.Kind = ServiceAreaRuleKind::County, .Key = std::nullopt}.Id()), "county:");
}

TEST(ServiceAreaListing, FooterCountsCitiesAndRules) {
  // The footer depends on list lengths alone, so n default-constructed entries are enough.
  const auto members = [](int n) {
    return MakeList(
        std::vector<std::optional<ServiceAreaMember>>(static_cast<std::size_t>(n), ServiceAreaMember{}));
  };
  const auto rules = [](int n) {
    return MakeList(
        std::vector<std::optional<ServiceAreaRule>>(static_cast<std::size_t>(n), ServiceAreaRule{}));
  };
  // The two counts choose singular or plural independently: one city with two rules gives "1 city"
  // and "2 rules". Zero takes the plural.
  EXPECT_EQ((ServiceAreaListing{.Rules = rules(1), .Cities = members(1)}.Footer()),
            "1 city in your service area" + kAreaDot + "1 rule");
  EXPECT_EQ((ServiceAreaListing{.Rules = rules(2), .Cities = members(1)}.Footer()),
            "1 city in your service area" + kAreaDot + "2 rules");
  EXPECT_EQ(ServiceAreaListing::Empty("Nothing yet.").Footer(),
            "0 cities in your service area" + kAreaDot + "0 rules");
  EXPECT_EQ(ServiceAreaListing{}.Footer(), "0 cities in your service area" + kAreaDot + "0 rules");  // lists none

  const ServiceAreaListing empty = ServiceAreaListing::Empty("Not composed.");
  // ExcludedReasons stays null while the three lists below are present and empty, so a reader of
  // an empty listing has to test it before use.
  EXPECT_EQ(empty.ExcludedReasons, nullptr);
  // ASSERT stops the test here, because the next line dereferences the three lists.
  ASSERT_TRUE(empty.Rules && empty.Cities && empty.Excluded);
  EXPECT_TRUE(empty.Rules->empty() && empty.Cities->empty() && empty.Excluded->empty());
  EXPECT_EQ(empty.Note, "Not composed.");
  EXPECT_EQ(ServiceAreaListing::Empty("x"), ServiceAreaListing::Empty("x"));

  const CityListing cities = CityListing::Empty("Read failed.");
  EXPECT_EQ(cities.Edition, "");
  // Rows is an empty list, not null, so a failed read can be walked like any other listing.
  EXPECT_TRUE(cities.Rows && cities.Rows->empty());
  EXPECT_EQ(cities.Inside, 0);
  EXPECT_EQ(cities.Rules, 0);
  EXPECT_EQ(cities.Note, "Read failed.");
}

TEST(ServiceAreaPreview, SaysWhatARuleWouldChange) {
  // A zero StayExcluded drops its part of the text, whereas zero Adds is still spoken, as "Adds 0
  // cities" in the next case.
  EXPECT_EQ((ServiceAreaPreview{.Adds = 1, .AlreadyInside = 3, .StayExcluded = 0}.Text()),
            "Adds 1 city" + kAreaDot + "3 already inside");
  EXPECT_EQ((ServiceAreaPreview{.Adds = 0, .AlreadyInside = 1, .StayExcluded = 2}.Text()),
            "Adds 0 cities" + kAreaDot + "1 already inside" + kAreaDot + "2 stay excluded");
  // A refusal replaces the counts whenever it is present. Even an empty one does, so four adds
  // with "" show nothing.
  EXPECT_EQ((ServiceAreaPreview{.Adds = 4, .Refusal = "Pick an anchor."}.Text()), "Pick an anchor.");
  EXPECT_EQ((ServiceAreaPreview{.Adds = 4, .Refusal = ""}.Text()), "");
}

TEST(CityView, CountsHeldCodesAndOwnRule) {
  // A code counts as held when HeldBy is present, even if empty. Codes 1 and 2 count, code 3 and
  // the null entry do not, which gives 2.
  const auto codes = MakeList<std::optional<CityCode>>(
      {CityCode{.PostalCode = "1", .HeldBy = "Zone X"}, CityCode{.PostalCode = "2", .HeldBy = ""},
       CityCode{.PostalCode = "3", .HeldBy = std::nullopt}, std::nullopt});
  EXPECT_EQ((CityView{.Codes = codes}.HeldCodes()), 2);
  EXPECT_EQ(CityView{}.HeldCodes(), 0);

  const auto reasons = [](std::vector<NullableText> items) { return MakeList(std::move(items)); };
  EXPECT_TRUE((CityView{.Reasons = reasons({"added individually"})}.OnlyByItsOwnRule()));
  struct Case {
    const char* what;
    CityView view;
  };
  // Each row breaks one condition: not excluded, exactly one reason, and that reason matching to
  // the letter, case included. A null list or a null reason gives false rather than an error.
  const Case falses[] = {
      {"excluded", {.Reasons = reasons({"added individually"}), .Excluded = true}},
      {"two reasons", {.Reasons = reasons({"added individually", "50 mi of A1"})}},
      {"other case", {.Reasons = reasons({"ADDED INDIVIDUALLY"})}},
      {"no reasons", {.Reasons = reasons({})}},
      {"reasons none", {.Reasons = nullptr}},
      {"a null reason", {.Reasons = reasons({std::nullopt})}},
  };
  for (const Case& c : falses) EXPECT_FALSE(c.view.OnlyByItsOwnRule()) << c.what;
}

TEST(ServiceAreaRules, MilesBetweenIsTheGreatCircle) {
  const double pi = 3.141592653589793;
  EXPECT_EQ(ServiceAreaRules::MilesBetween(33.7, -118.2, 33.7, -118.2), 0);
  // Half a great circle is diameter times pi over 2, here about 12,436.8 miles. The doubles are
  // compared exactly, so reordering the arithmetic in MilesBetween can fail this by a last bit.
  EXPECT_EQ(ServiceAreaRules::MilesBetween(0, 0, 0, 180), 7917.5226 * pi / 2);
  // Antipodes reach the maximum and never pass it; a coordinate that is not a number gives no distance.
  EXPECT_EQ(ServiceAreaRules::MilesBetween(45, 0, -45, 180), 7917.5226 * pi / 2);
  EXPECT_EQ(ServiceAreaRules::MilesBetween(90, 0, -90, 0), 7917.5226 * pi / 2);
  // NaN never equals itself, so isnan is needed in place of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(ServiceAreaRules::MilesBetween(std::nan(""), 0, 0, 0)));
  // The port of Los Angeles to Oakland, about 357 miles.
  EXPECT_NEAR(ServiceAreaRules::MilesBetween(33.7405, -118.2720, 37.7955, -122.2790), 357.0, 25.0);
}

}  // namespace
}  // namespace modules::haulvane
