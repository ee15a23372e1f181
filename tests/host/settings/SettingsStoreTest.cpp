/*
 * Checks which layer of a settings store answers for a key and how the stored value is converted
 * on reading. A named language is consulted first, then Workspace, then User, and last the default
 * from the schema. The fixture gives the store a schema with one Int and one Action, and counts
 * change notifications from the start. Stored keys need not exist in that schema, which the
 * conversion table relies on.
 */
#include "host/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "host/settings/SettingsSchema.h"

namespace host {
namespace {

// The test framework builds a new fixture for each test, so stored values and the change count
// never carry over.
class SettingsStoreTest : public ::testing::Test {
 protected:
  SettingsStoreTest() {
    auto schema = std::make_shared<SettingsSchema>();
    auto count = std::make_shared<SettingDefinition>();
    count->Id = "monitor.count";
    count->Kind = SettingKind::Int;
    // The explicit type selects the 32-bit integer alternative of the setting value.
    count->Default = std::int32_t{7};
    schema->Register(count);
    auto go = std::make_shared<SettingDefinition>();
    go->Id = "monitor.go";
    go->Kind = SettingKind::Action;
    go->Label = "Go";
    schema->Register(go);
    store_ = std::make_unique<SettingsStore>(schema);
    subscription_ = store_->Changed().SubscribeScoped([this] { ++changes_; });
  }

  std::unique_ptr<SettingsStore> store_;
  int changes_ = 0;
  // Declared last and so destroyed first: the subscription ends while the store and the counter
  // its callback writes to still exist.
  base::EventSubscription subscription_;
};

// Follows one key down through the layers: 7 by default, 2 while Workspace holds a value, 1 once
// that is removed, and 7 again after User is cleared.
TEST_F(SettingsStoreTest, WorkspaceWinsOverUserOverDefault) {
  EXPECT_EQ(store_->Get("monitor.count"), SettingValue(std::int32_t{7}));
  EXPECT_EQ(store_->SourceOf("monitor.count"), "Default");

  store_->Set("monitor.count", std::int32_t{1}, SettingScope::User);
  store_->Set("monitor.count", std::int32_t{2}, SettingScope::Workspace);
  EXPECT_EQ(store_->GetInt("monitor.count"), 2);
  EXPECT_EQ(store_->SourceOf("monitor.count"), "Workspace");

  // Setting nullopt removes the value from the named scope only, which uncovers the User value
  // beneath.
  store_->Set("monitor.count", std::nullopt, SettingScope::Workspace);
  EXPECT_EQ(store_->GetInt("monitor.count"), 1);
  EXPECT_EQ(store_->SourceOf("monitor.count"), "User");

  store_->Set("monitor.count", std::nullopt, SettingScope::User);
  EXPECT_EQ(store_->GetInt("monitor.count"), 7);
  // Two writes and two removals make four; the reads in between add nothing.
  EXPECT_EQ(changes_, 4);
}

// Changed reports that Set was called, not that a value differs, so a listener must not take it as
// proof of a new value.
TEST_F(SettingsStoreTest, RemovingAnAbsentValueStillRaisesChanged) {
  store_->Set("monitor.count", std::nullopt, SettingScope::User);
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(store_->SourceOf("monitor.count"), "Default");
}

TEST_F(SettingsStoreTest, UnknownKeysAndActionsHaveNoValue) {
  EXPECT_EQ(store_->Get("nobody.knows"), std::nullopt);
  // "Default" means only that no layer holds the key; there may be no default at all, as here.
  EXPECT_EQ(store_->SourceOf("nobody.knows"), "Default");
  EXPECT_EQ(store_->GetString("nobody.knows"), "");
  EXPECT_EQ(store_->Get("monitor.go"), std::nullopt);
  // Keys are case-sensitive; nothing is checked against the schema.
  store_->Set("Monitor.Count", std::string("x"), SettingScope::User);
  // The text stored under the other spelling leaves this key at its default of 7.
  EXPECT_EQ(store_->GetInt("monitor.count"), 7);
  EXPECT_EQ(store_->GetString("Monitor.Count"), "x");
}

TEST_F(SettingsStoreTest, LanguageLayerAnswersOnlyWhenItsLanguageIsNamed) {
  store_->Set("monitor.count", std::int32_t{2}, SettingScope::Workspace);
  store_->SetLanguageValue("nl-NL", "monitor.count", std::int32_t{3});
  // Language tags match in any case, unlike setting keys.
  EXPECT_EQ(store_->GetInt("monitor.count", "NL-nl"), 3);
  EXPECT_EQ(store_->SourceOf("monitor.count", "nl-nl"), "Language");
  EXPECT_EQ(store_->GetInt("monitor.count"), 2);
  // A language without an entry for the key falls through to Workspace instead of giving nothing.
  EXPECT_EQ(store_->GetInt("monitor.count", "de-DE"), 2);
  EXPECT_EQ(store_->SourceOf("monitor.count", "de-DE"), "Workspace");
  EXPECT_EQ(store_->GetInt("monitor.other", "nl-NL"), 0);
}

// One value is read back through all four typed getters. The 64-bit 4294967301 is 2^32 + 5, so its
// low 32 bits read as 5. A double is cut toward zero and held within the int range, whereas text
// beyond that range reads as 0. Text such as "4.2" is no int either, though it reads as a double.
// As a bool, "TRUE" counts as true but "1" does not.
TEST_F(SettingsStoreTest, TypedReadsConvertWhatTheyCan) {
  struct Case {
    const char* name;
    SettingValue value;
    bool asBool;
    std::int32_t asInt;
    double asDouble;
    const char* asString;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"true", true, true, 0, 0, "True"},
      {"int", std::int32_t{-5}, false, -5, -5, "-5"},
      {"long keeps low bits", std::int64_t{0x1'0000'0005}, false, 5, 4294967301.0, "4294967301"},
      {"double truncates up", 3.99, false, 3, 3.99, "3.99"},
      {"double truncates down", -3.99, false, -3, -3.99, "-3.99"},
      {"double saturates high", 3e9, false, 2147483647, 3e9, "3000000000"},
      {"double saturates low", -3e9, false, -2147483647 - 1, -3e9, "-3000000000"},
      {"double just below 2^31", 2147483647.5, false, 2147483647, 2147483647.5, "2147483647.5"},
      {"nan", nan, false, 0, nan, "NaN"},
      {"text int with blanks", std::string(" 42 "), false, 42, 42, " 42 "},
      {"text decimal", std::string("4.2"), false, 0, 4.2, "4.2"},
      {"text TRUE", std::string("TRUE"), true, 0, 0, "TRUE"},
      {"text padded false", std::string(" false "), false, 0, 0, " false "},
      {"text one", std::string("1"), false, 1, 1, "1"},
      {"text signed", std::string("-17"), false, -17, -17, "-17"},
      {"text int overflow", std::string("2147483648"), false, 0, 2147483648.0, "2147483648"},
      {"text int minimum", std::string("-2147483648"), false, -2147483647 - 1, -2147483648.0, "-2147483648"},
      {"text thousands", std::string("1,234.5"), false, 0, 1234.5, "1,234.5"},
      {"text exponent", std::string(" -1.5e3 "), false, 0, -1500, " -1.5e3 "},
      {"text huge", std::string("1e400"), false, 0, std::numeric_limits<double>::infinity(), "1e400"},
      {"text tiny", std::string("1e-400"), false, 0, 0, "1e-400"},
      {"text word", std::string("abc"), false, 0, 0, "abc"},
      {"text empty", std::string(), false, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same key, which the schema does not know, so no default can stand
    // in for a failed conversion.
    store_->Set("x.value", c.value, SettingScope::User);
    EXPECT_EQ(store_->GetBool("x.value"), c.asBool);
    EXPECT_EQ(store_->GetInt("x.value"), c.asInt);
    // NaN compares unequal even to itself, so an equality check would fail on the correct result.
    if (std::isnan(c.asDouble))
      EXPECT_TRUE(std::isnan(store_->GetDouble("x.value")));
    else
      EXPECT_EQ(store_->GetDouble("x.value"), c.asDouble);
    EXPECT_EQ(store_->GetString("x.value"), c.asString);
  }
  EXPECT_FALSE(store_->GetBool("x.missing"));
  EXPECT_EQ(store_->GetDouble("x.missing"), 0);
}

// Uses plain TEST because the fixture would first build a store with a valid schema.
TEST(SettingsStoreConstructionTest, RefusesAMissingSchema) {
  EXPECT_THROW(SettingsStore(nullptr), base::ArgumentNullException);
}

}  // namespace
}  // namespace host
