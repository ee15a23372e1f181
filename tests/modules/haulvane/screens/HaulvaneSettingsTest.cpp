/*
 * Checks how the fields of a settings form become setting definitions, and how the posting
 * ledger's name is then read from the settings store. The first tests build single fields by hand
 * and pass them to Define, or call the text helpers Slug and Quoted directly. The last one takes
 * the definitions from the carried contract through a schema and a store to SettingsPostingLedger,
 * so it depends on the shipped contract's content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "host/settings/SettingDefinition.h"
#include "host/settings/SettingsSchema.h"
#include "host/settings/SettingsStore.h"
#include "markup/contracts/RecordFormField.h"
#include "modules/haulvane/screens/settings/HaulvaneSettings.h"
#include "modules/haulvane/screens/settings/SettingsPostingLedger.h"

namespace haulvane_screens_test {
namespace {

using modules::haulvane::HaulvaneSettings;

// A plain text field with a label and nothing else. Each test sets just the members its rule looks
// at.
markup::RecordFormField SettingsField(std::string label) {
  markup::RecordFormField field;
  field.Label = std::move(label);
  field.Control = "TextBox";
  return field;
}

// Without a key the id is the module, the section's slug and the label's slug, joined by dots. A
// key replaces the whole id, section included, and leaves the category and label alone.
TEST(HaulvaneSettingsTest, IdsComeFromTheKeyOrTheSlugsOfSectionAndLabel) {
  auto field = SettingsField("Posting ledger");
  EXPECT_EQ(HaulvaneSettings::Define("Billing", field).Id, "haulvane.billing.postingLedger");
  field.Key = "haulvane.postingLedger";
  const auto keyed = HaulvaneSettings::Define("Billing", field);
  EXPECT_EQ(keyed.Id, "haulvane.postingLedger");
  EXPECT_EQ(keyed.Category, "Billing");
  EXPECT_EQ(keyed.Label, "Posting ledger");
  EXPECT_EQ(keyed.Description, "Posting ledger");
}

TEST(HaulvaneSettingsTest, KindsAndDefaultsByTheFirstRuleThatApplies) {
  auto readOnly = SettingsField("Home yard");
  readOnly.Control = "ReadOnly";
  // The default of a read-only field is the quoted part of this text, Operations, and the hint
  // below must not replace the label as its description.
  readOnly.Derive = "from 'Operations'";
  readOnly.Hint = "Ignored for a read-only field.";
  const auto shown = HaulvaneSettings::Define("Dispatch", readOnly);
  EXPECT_EQ(shown.Kind, host::SettingKind::String);
  EXPECT_TRUE(shown.ReadOnly);
  EXPECT_EQ(std::get<std::string>(*shown.Default), "Operations");
  EXPECT_EQ(shown.Description, "Home yard");

  auto choice = SettingsField("Invoice when");
  // A choice without a default of its own starts at its first option, here On delivery.
  choice.Options = markup::RecordFormOptions{.Literal = std::vector<std::string>{"On delivery", "Monthly"}};
  const auto enumerated = HaulvaneSettings::Define("Billing", choice);
  EXPECT_EQ(enumerated.Kind, host::SettingKind::Enum);
  EXPECT_EQ(std::get<std::string>(*enumerated.Default), "On delivery");
  EXPECT_EQ(enumerated.Options, (std::vector<std::string>{"On delivery", "Monthly"}));

  // An empty option list still counts as having options: there is no first one, so the default is
  // empty and the placeholder is not consulted. Once the options are removed, the placeholder
  // becomes the default.
  auto emptyOptions = SettingsField("Ledger");
  emptyOptions.Options = markup::RecordFormOptions{.Literal = std::vector<std::string>{}};
  emptyOptions.Placeholder = "ignored";
  EXPECT_EQ(std::get<std::string>(*HaulvaneSettings::Define("Billing", emptyOptions).Default), "");
  emptyOptions.Options.reset();
  EXPECT_EQ(std::get<std::string>(*HaulvaneSettings::Define("Billing", emptyOptions).Default), "ignored");

  // The default text is used before the placeholder even when it is not a number, so twelve with
  // 99 gives 0, not 99. Outer spaces and a plus sign are accepted, and a value too large for 32
  // bits gives 0. The smallest one is written as a subtraction because 2147483648 does not fit an
  // int before the minus is applied.
  const struct {
    std::optional<std::string> def;
    std::optional<std::string> placeholder;
    std::int32_t expected;
  } integers[] = {{" -12 ", "99", -12},
                  {"twelve", "99", 0},
                  {std::nullopt, " +7", 7},
                  {std::nullopt, std::nullopt, 0},
                  {"99999999999", std::nullopt, 0},
                  {"-2147483648", std::nullopt, -2147483647 - 1}};
  for (const auto& c : integers) {
    auto number = SettingsField("Trips per day");
    number.Format = "integer";
    number.Default = c.def;
    number.Placeholder = c.placeholder;
    const auto definition = HaulvaneSettings::Define("Dispatch", number);
    EXPECT_EQ(definition.Kind, host::SettingKind::Int);
    EXPECT_EQ(std::get<std::int32_t>(*definition.Default), c.expected) << c.def.value_or("(none)");
  }
}

TEST(HaulvaneSettingsTest, SlugsAndQuotes) {
  // Spaces, dashes, dots and brackets only separate words. The first word goes to lower case and
  // later ones get a capital, so free DAYS ends as FreeDays. Accented letters follow the same
  // rule, and text without letters or digits gives an empty slug.
  const struct {
    const char* text;
    const char* slug;
  } slugs[] = {{" Rate \u00b7 per--mile ", "ratePerMile"},
               {"Posting ledger", "postingLedger"},
               {"Per-diem \u00b7 free DAYS", "perDiemFreeDays"},
               {"E-mail (2nd)", "eMail2nd"},
               {"\u00c9tat g\u00e9n\u00e9ral", "\u00e9tatG\u00e9n\u00e9ral"},
               {"(!) --", ""}};
  for (const auto& c : slugs) EXPECT_EQ(HaulvaneSettings::Slug(c.text), c.slug) << c.text;
  // Only a complete pair of quotes counts. With none or a single one the whole text comes back, an
  // empty pair gives an empty text, and no value stays no value.
  EXPECT_EQ(HaulvaneSettings::Quoted("ledger 'Operations' by default"), "Operations");
  EXPECT_EQ(HaulvaneSettings::Quoted("no quotes"), "no quotes");
  EXPECT_EQ(HaulvaneSettings::Quoted("one ' quote"), "one ' quote");
  EXPECT_EQ(HaulvaneSettings::Quoted("''"), "");
  EXPECT_EQ(HaulvaneSettings::Quoted(std::nullopt), std::nullopt);
}

TEST(HaulvaneSettingsTest, TheCarriedContractGivesThePostingLedgerFirstAndTheSurfaceChangesIt) {
  const auto definitions = HaulvaneSettings::Definitions();
  ASSERT_FALSE(definitions.empty());
  EXPECT_EQ(definitions.front()->Id, "haulvane.postingLedger");
  // The ids are what users' stored values are kept under: a key written into the contract keeps them.
  std::vector<std::string> ids;
  for (const auto& definition : definitions) ids.push_back(definition->Id);
  // Compares the order as well as the names.
  EXPECT_EQ(ids,
            (std::vector<std::string>{"haulvane.postingLedger", "haulvane.billing.invoiceWhen",
                                      "haulvane.dispatch.tripsPerDriverADay", "haulvane.dispatch.homeYard"}));

  auto schema = std::make_shared<host::SettingsSchema>();
  HaulvaneSettings settings;
  EXPECT_EQ(settings.Module(), "haulvane");
  settings.Contribute(*schema);
  EXPECT_EQ(schema->Count(), definitions.size());
  auto store = std::make_shared<host::SettingsStore>(schema);
  modules::haulvane::SettingsPostingLedger ledger(store);
  // Taken from the contract instead of being written out, so another default there does not break
  // the checks below.
  const auto fallback = std::get<std::string>(*definitions.front()->Default);
  EXPECT_EQ(ledger.Name(), fallback);
  // The same ledger object must give the new name, so it has to look in the store on each call and
  // not keep the first answer.
  store->Set("haulvane.postingLedger", host::SettingValue(std::string("Haulage ledger")),
             host::SettingScope::User);
  EXPECT_EQ(ledger.Name(), "Haulage ledger");
  // Storing no value clears the user's choice, and the default shows again.
  store->Set("haulvane.postingLedger", std::nullopt, host::SettingScope::User);
  EXPECT_EQ(ledger.Name(), fallback);
  // A stored number is not a name. The ledger then answers with nothing instead of falling back to
  // the default, and a missing store gives the same answer.
  store->Set("haulvane.postingLedger", host::SettingValue(std::int32_t{4}), host::SettingScope::Workspace);
  EXPECT_EQ(ledger.Name(), std::nullopt);
  EXPECT_EQ(modules::haulvane::SettingsPostingLedger(nullptr).Name(), std::nullopt);
}

}  // namespace
}  // namespace haulvane_screens_test
