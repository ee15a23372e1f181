/*
 * Drives a PartiesTab built from three roles, of which just the booker is required, and checks
 * what its cards show and report. The fixture plugs in fake sources for organizations, contacts
 * and card texts, and counts the Changed and Shown events. A choice flows one way: the
 * organization decides which contacts are offered, and both ids feed the card texts. The tests
 * make a choice and then read Values, the label texts or the counters.
 */
#include "markup/frames/PartiesTab.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "markup/frames/LabelTexts.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/controls/Label.h"

namespace markup {
namespace {

using Fields = tirsane::DictionaryRow::Fields;

tirsane::LookupBox::Row Row(Fields fields) {
  return std::make_shared<tirsane::DictionaryRow>(std::move(fields));
}

std::shared_ptr<const RecordFormParties> Parties() {
  auto parties = std::make_shared<RecordFormParties>();
  parties->Roles = {{"booker", "Booked by", true, std::nullopt, std::nullopt},
                    {"payer", "Paid by", false, std::nullopt, "The booker pays."},
                    {"notify", "Notify", false, std::nullopt, std::nullopt}};
  parties->Organization = RecordFormOptions{};
  parties->Organization->Holds = "organization_id";
  parties->Contact = RecordFormOptions{};
  parties->Contact->Holds = "contact_id";
  parties->CardFields = {{"Phone", std::nullopt, false}, {"VAT number", std::nullopt, true}};
  return parties;
}

class PartiesTabTest : public ::testing::Test {
 protected:
  PartiesTabTest() : tab(std::make_shared<PartiesTab>(Parties())) {
    tab->SetOrganizations([](const RecordFormPartyRole&) {
      return PartiesTab::Rows{Row({{"organization_id", "o1"}, {"name", "Acme"}}),
                              Row({{"organization_id", "o2"}, {"name", "Birch"}})};
    });
    tab->SetContacts([](const RecordFormPartyRole&, const std::string& organization) {
      // The contact id is built from the organization id, as in "o2-c1", so a test can tell for
      // which organization the list was fetched.
      return PartiesTab::Rows{Row({{"contact_id", organization + "-c1"}, {"name", "Ann"}})};
    });
    tab->SetCardField([](const RecordFormPartyRole&, const std::optional<std::string>& organization,
                         const std::optional<std::string>& contact,
                         const RecordFormCardField& field) -> std::optional<std::string> {
      // No organization means no text, and the card then shows an em dash in its place.
      if (!organization) return std::nullopt;
      return field.Label + ":" + *organization + "/" + contact.value_or("-");
    });
    tab->Changed.Subscribe([this] { ++changed; });
    tab->Shown.Subscribe([this] { ++shown; });
  }

  std::shared_ptr<PartiesTab> tab;
  int changed = 0;
  int shown = 0;
};

TEST_F(PartiesTabTest, CardsReadTheirRolesBeforeAnyChoice) {
  const auto texts = testing::LabelTexts(*tab);
  for (const char* expected : {"BOOKED BY", "required", "PAID BY", "optional \u2014 empty, The booker pays.",
                               "NOTIFY", "optional", "Organization", "Contact", "Phone", "VAT number"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  // Three cards with two empty fields each give six dashes. Whole texts are compared, so the dash
  // inside the payer's hint does not count.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "\u2014"), 6);
  EXPECT_FALSE(tab->Contact("booker")->IsEnabled());
  EXPECT_EQ(tab->Organization("nobody"), nullptr);
  EXPECT_EQ(tab->Contact("nobody"), nullptr);
  EXPECT_EQ(tab->Organization("booker")->IdField(), "organization_id");
  EXPECT_THROW(PartiesTab(nullptr), base::ArgumentNullException);
}

TEST_F(PartiesTabTest, ShowFillsPicksWithoutChanged) {
  // The payer has no entry here and must come out with neither id set.
  std::map<std::string, PartiesTab::Pick> picks{{"booker", {"o2", "o2-c1"}}};
  tab->Show(&picks);
  // Filling the picks from code raises Shown once and leaves Changed alone, so an owner can tell
  // loading from editing.
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(changed, 0);
  const auto values = tab->Values();
  EXPECT_EQ(values.at("booker"), (PartiesTab::Pick{"o2", "o2-c1"}));
  EXPECT_EQ(values.at("payer"), (PartiesTab::Pick{std::nullopt, std::nullopt}));
  EXPECT_TRUE(tab->Contact("booker")->IsEnabled());
  EXPECT_FALSE(tab->Contact("payer")->IsEnabled());
  const auto texts = testing::LabelTexts(*tab);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Phone:o2/o2-c1"), texts.end());
  EXPECT_TRUE(tab->RequiredMissing().empty());
  EXPECT_THROW(tab->Show(nullptr), base::ArgumentNullException);
}

TEST_F(PartiesTabTest, ChangingTheOrganizationClearsTheContact) {
  std::map<std::string, PartiesTab::Pick> picks{{"booker", {"o1", "o1-c1"}}};
  tab->Show(&picks);
  auto organization = tab->Organization("booker");
  // Row 1 is o2. The contact picked under o1 is dropped with it, yet the whole step counts as one
  // Changed.
  organization->SetSelectedIndex(1);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(tab->Values().at("booker"), (PartiesTab::Pick{"o2", std::nullopt}));
  // The contact list was fetched again for the new organization: its one row is now o2-c1.
  ASSERT_EQ(tab->Contact("booker")->Rows().size(), 1u);
  EXPECT_EQ(tab->Contact("booker")->IdOf(tab->Contact("booker")->Rows()[0]), "o2-c1");
  const auto texts = testing::LabelTexts(*tab);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Phone:o2/-"), texts.end());

  // A required role is missing as soon as its organization goes, whatever its contact was.
  tab->Contact("booker")->SetSelectedIndex(0);
  EXPECT_EQ(changed, 2);
  // Index -1 clears the choice, which also disables the contact box again.
  organization->SetSelectedIndex(-1);
  EXPECT_EQ(tab->RequiredMissing(), std::vector<std::string>{"booker"});
  EXPECT_FALSE(tab->Contact("booker")->IsEnabled());
}

}  // namespace
}  // namespace markup
