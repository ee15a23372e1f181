/*
 * Pins down the value behaviour of the administration records: default values, equality and the
 * exact text of ToString. The first two tests build PlatformAnswer through its named makers and
 * compare the results. The last one fills a SessionState by hand and reads its text before and
 * after an edition is set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "modules/administration/contracts/AdministrationEdition.h"
#include "modules/administration/contracts/PlatformAnswer.h"
#include "modules/administration/contracts/SessionState.h"
#include "modules/administration/contracts/SignedInAccount.h"

namespace modules::administration {
namespace {

TEST(PlatformAnswer, AnUnansweredEditionCarriesTheDefaultEdition) {
  const auto unanswered = PlatformAnswer<AdministrationEdition>::Unreachable("No answer.");
  const auto customer = PlatformAnswer<AdministrationEdition>::Answered(AdministrationEdition::Customer);
  // An unanswered edition still holds Customer, the same value a real answer can hold, so Value
  // means something only after IsAnswered() has been checked.
  EXPECT_EQ(unanswered.Value, AdministrationEdition::Customer);
  EXPECT_FALSE(unanswered.IsAnswered());
  EXPECT_TRUE(customer.IsAnswered());
  EXPECT_NE(unanswered, customer);
  // For an account the value is optional, so an answer that failed holds nothing instead of a
  // default account.
  EXPECT_EQ(PlatformAnswer<SignedInAccount>::Failed("x").Value, std::nullopt);
}

TEST(PlatformAnswer, EqualityTakesTheDetailAndTheTextNamesNoTypeArgument) {
  EXPECT_NE(PlatformAnswer<Done>::Failed("a"), PlatformAnswer<Done>::Failed("b"));
  EXPECT_EQ(PlatformAnswer<Done>::Failed("a"), PlatformAnswer<Done>::Failed("a"));
  // The same detail under another reach is a different answer.
  EXPECT_NE(PlatformAnswer<Done>::Failed("a"), PlatformAnswer<Done>::Refused("a"));

  EXPECT_EQ(Done{}, Done{});
  EXPECT_EQ(std::hash<Done>{}(Done{}), 0u);
  EXPECT_EQ(Done{}.ToString(), "Done { }");
  EXPECT_EQ(PlatformAnswer<Done>::Answered(Done{}).ToString(),
            "PlatformAnswer { Reach = Answered, Value = Done { }, Detail = , IsAnswered = True }");
  // The value is written even for a refusal; the False at the end is what marks it as no answer.
  EXPECT_EQ(PlatformAnswer<Done>::Refused("Refused this account (403).").ToString(),
            "PlatformAnswer { Reach = Refused, Value = Done { }, Detail = Refused this account (403)., "
            "IsAnswered = False }");
  EXPECT_EQ(PlatformAnswer<SignedInAccount>::Answered(SignedInAccount{"ann", "t"}).ToString(),
            "PlatformAnswer { Reach = Answered, Value = SignedInAccount { UserName = ann, TenantId = t, "
            "Organisation =  }, Detail = , IsAnswered = True }");
}

TEST(SessionState, WritesNothingForAnAbsentEdition) {
  SessionState state;
  state.Mode = SessionMode::NoEdition;
  state.Reach = PlatformReach::Unreachable;
  state.AttemptedAt = base::DateTimeOffset(2025, 3, 1, 9, 30, 0, base::TimeSpan::FromHours(1));
  const std::string text = state.ToString();
  EXPECT_NE(text.find("Edition = , Address = "), std::string::npos) << text;
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // thereby the order of the fields.
  EXPECT_EQ(text.rfind("SessionState { Mode = NoEdition, Reach = Unreachable, Edition = , Address = ", 0), 0u)
      << text;
  state.Edition = AdministrationEdition::Factory;
  EXPECT_NE(state.ToString().find("Edition = Factory, Address = "), std::string::npos);
}

}  // namespace
}  // namespace modules::administration
