/*
 * Drives settings definitions through registration, grouping, search and editor lookup, using fake
 * contributors whose definitions and answers are fixed in advance. Building a catalogue makes each
 * contributor register its definitions in one schema, and the catalogue then answers queries over
 * the result. Expected lists are compared in order, so the tests pin sorting as well as content.
 * Definitions and editors are shared pointers, and several checks compare the pointer itself to
 * show that the very same object comes back. The last test uses the real host contributor over a
 * profile in a temporary folder.
 */
#include "host/settings/SettingsCatalog.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/Exceptions.h"
#include "host/TestFolder.h"
#include "host/settings/HostSettingsContributor.h"
#include "host/settings/ProfileHostSettings.h"
#include "tirsane/controls/Separator.h"

namespace host {
namespace {

using DefinitionPtr = std::shared_ptr<const SettingDefinition>;

// The defaults form a definition the schema accepts: a Bool that falls back to false. Tests about
// grouping can therefore pass just an id and a category, while tests about refusal pass
// std::nullopt to take the default away.
DefinitionPtr Define(std::string id, std::string category = {}, SettingKind kind = SettingKind::Bool,
                     std::optional<SettingValue> defaultValue = false, std::string label = {},
                     std::string description = {}) {
  auto d = std::make_shared<SettingDefinition>();
  d->Id = std::move(id);
  d->Category = std::move(category);
  d->Kind = kind;
  d->Default = std::move(defaultValue);
  d->Label = std::move(label);
  d->Description = std::move(description);
  return d;
}

// Contributes a fixed list of definitions under a module key; may offer an editor for one id.
class FakeContributor : public ISettingsContributor {
 public:
  FakeContributor(std::string module, std::vector<DefinitionPtr> definitions, std::string editorFor = {})
      : module_(std::move(module)), definitions_(std::move(definitions)), editorFor_(std::move(editorFor)) {}

  // Counts each read so a test can tell how often the key is asked for while a catalogue is built.
  std::string Module() const override {
    ++moduleReads;
    return module_;
  }
  // Hands over the stored pointers themselves, so a later lookup can be compared by identity. An
  // exception from Register passes straight through, leaving the rest of the list unregistered.
  void Contribute(SettingsSchema& schema) override {
    for (const auto& d : definitions_) schema.Register(d);
  }
  // The id is recorded before the decision, so asked also holds the questions this contributor
  // declined.
  std::shared_ptr<tirsane::UiElement> Editor(const SettingDefinition& definition) override {
    asked.push_back(definition.Id);
    if (definition.Id != editorFor_) return nullptr;
    return editor;
  }

  // Mutable because Module is const and still has to count.
  mutable int moduleReads = 0;
  std::vector<std::string> asked;
  // Tests compare only the pointer, so any concrete element would serve; each contributor has its
  // own, which shows who answered.
  std::shared_ptr<tirsane::UiElement> editor = std::make_shared<tirsane::Separator>();

 private:
  std::string module_;
  std::vector<DefinitionPtr> definitions_;
  std::string editorFor_;
};

std::vector<std::string> Names(const std::vector<SettingsCategory>& categories) {
  std::vector<std::string> names;
  for (const auto& c : categories) names.push_back(c.Name);
  return names;
}

std::vector<std::string> Ids(const SettingsCategory& category) {
  std::vector<std::string> ids;
  for (const auto& s : category.Settings) ids.push_back(s->Id);
  return ids;
}

// Each case needs an accept or a refuse outcome, and a refusal must carry the exact text. Bool and
// Enum need a default, an Action needs a label and no default, and List may go without a default.
TEST(SettingsSchemaTest, RegistrationRefusesDefinitionsThatCannotBeShownOrReset) {
  struct Case {
    const char* name;
    DefinitionPtr definition;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {"bool without default", Define("m.flag", {}, SettingKind::Bool, std::nullopt),
       "'m.flag' is a Bool with no Default. A value with nothing to fall back to cannot be reset. "
       "(Parameter 'definition')"},
      {"enum without default", Define("m.pick", {}, SettingKind::Enum, std::nullopt),
       "'m.pick' is a Enum with no Default. A value with nothing to fall back to cannot be reset. "
       "(Parameter 'definition')"},
      {"action with default", Define("m.go", {}, SettingKind::Action, true, "Go"),
       "'m.go' is an Action and carries a Default. An action is a verb; it has no value to fall back to. "
       "(Parameter 'definition')"},
      {"action without label", Define("m.go", {}, SettingKind::Action, std::nullopt),
       "'m.go' is an Action with no Label. Its button would be captioned with its id. (Parameter "
       "'definition')"},
      {"action with label", Define("m.go", {}, SettingKind::Action, std::nullopt, "Go"), ""},
      {"list without default", Define("m.list", {}, SettingKind::List, std::nullopt), ""},
      {"custom with default", Define("m.custom", {}, SettingKind::Custom, std::string("x")), ""},
      {"string with empty default", Define("m.text", {}, SettingKind::String, std::string()), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new schema per case keeps the repeated id m.go from meeting an earlier registration and
    // lets the count below start at zero.
    SettingsSchema schema;
    if (*c.message == '\0') {
      schema.Register(c.definition);
      // Pointer equality: the schema returns the object it was given, not an equal copy.
      EXPECT_EQ(schema.Find(c.definition->Id), c.definition);
      continue;
    }
    try {
      schema.Register(c.definition);
      // Without this line a definition that was wrongly accepted would skip the catch block and
      // its message checks unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.Message(), c.message);
      EXPECT_EQ(e.ParamName(), "definition");
    }
    // Reached for refused definitions only, since accepted ones continue above. A refusal must
    // leave nothing behind in the schema.
    EXPECT_EQ(schema.Count(), 0u);
  }
  SettingsSchema schema;
  EXPECT_THROW(schema.Register(nullptr), base::ArgumentNullException);
}

// Both contributors define monitor.keep, first as a Bool and then as an Int of 30. The setting
// must be listed once, as the second object.
TEST(SettingsCatalogTest, CategoriesGroupOrderAndShowTheLaterOfTwoDefinitions) {
  auto first = Define("monitor.keep", "Retention");
  auto replaced = Define("monitor.keep", "Retention", SettingKind::Int, 30);
  auto monitor = std::make_shared<FakeContributor>(
      "monitor", std::vector<DefinitionPtr>{first, Define("monitor.b", "Retention"), Define("monitor.z")});
  auto later = std::make_shared<FakeContributor>(
      "communications",
      std::vector<DefinitionPtr>{replaced, Define("communications.a", "Other"), Define("communications.c"),
                                 Define("communications.low", "lower case"),
                                 Define("communications.up", "Zebra")});
  auto catalog = SettingsCatalog::From({monitor, later});
  // Checked before any query, so it covers building alone: the key is read once, however many
  // definitions there are.
  EXPECT_EQ(monitor->moduleReads, 1);

  auto categories = catalog->Categories();
  // Upper-case initials sort before lower-case ones; "Other" sorts among the O's.
  EXPECT_EQ(Names(categories), (std::vector<std::string>{"Other", "Retention", "Zebra", "lower case"}));
  // Empty categories (sorted first by the raw category) join the explicit "Other" ones.
  EXPECT_EQ(Ids(categories[0]),
            (std::vector<std::string>{"communications.c", "monitor.z", "communications.a"}));
  // The contributors were passed as monitor, then communications, so this order does not follow
  // theirs.
  EXPECT_EQ(categories[0].Modules, (std::vector<std::string>{"communications", "monitor"}));
  // Sorted by id, not by registration: monitor.keep was registered first but follows monitor.b.
  // The assertion also guards the index used next.
  ASSERT_EQ(Ids(categories[1]), (std::vector<std::string>{"monitor.b", "monitor.keep"}));
  EXPECT_EQ(categories[1].Settings[1], replaced);
  // The setting belongs to the module whose key prefixes its id, not to the one that registered it.
  EXPECT_EQ(categories[1].Modules, (std::vector<std::string>{"monitor"}));
  // Asking again gives an equal result, so a query does not alter the catalogue.
  EXPECT_EQ(catalog->Categories(), categories);
}

// A module claims an id when its whole key stands before the dot, in any case. HOST.b belongs to
// host, while hostess.x has to bring in hostess even though "host" is also a plain prefix of it.
// The second contributor named host must not add a second entry.
TEST(SettingsCatalogTest, ModulesMatchWholeKeyPrefixesIgnoringCaseWithoutRepeats) {
  auto host = std::make_shared<FakeContributor>(
      "host", std::vector<DefinitionPtr>{Define("host.a", "C"), Define("HOST.b", "C"),
                                         Define("hostess.x", "C"), Define("nobody.y", "D")});
  auto hostess = std::make_shared<FakeContributor>("hostess", std::vector<DefinitionPtr>{});
  auto again = std::make_shared<FakeContributor>("host", std::vector<DefinitionPtr>{});
  auto categories = SettingsCatalog::From({host, hostess, again})->Categories();
  ASSERT_EQ(Names(categories), (std::vector<std::string>{"C", "D"}));
  // Ids sort by character code: 'H' comes before 'h', and '.' before 'e', which puts host.a ahead
  // of hostess.x.
  EXPECT_EQ(Ids(categories[0]), (std::vector<std::string>{"HOST.b", "host.a", "hostess.x"}));
  EXPECT_EQ(categories[0].Modules, (std::vector<std::string>{"host", "hostess"}));
  // An id that no module key matches is still listed; its category just names no module.
  EXPECT_TRUE(categories[1].Modules.empty());
}

TEST(SettingsCatalogTest, SearchMatchesIdsLabelsDescriptionsAndCategoryNames) {
  auto contributor = std::make_shared<FakeContributor>(
      "monitor",
      std::vector<DefinitionPtr>{
          Define("monitor.keep", "Retention", SettingKind::Int, 30, "Keep", "Days occurrences are kept."),
          Define("monitor.purge", "Retention", SettingKind::Bool, false, "Purge", "Drop old faults."),
          Define("monitor.cadence", "Sync", SettingKind::Int, 5, "Cadence", "Minutes between refreshes."),
          Define("monitor.mode", "Sync", SettingKind::String, std::string(), "Mode", "Polling or push.")});
  auto catalog = SettingsCatalog::From({contributor});

  // Blanks around the query and its case are ignored. The word occurs in no id, label or
  // description here, so the category name alone brings in both of its settings.
  auto retention = catalog->Search("  RETENTION ");
  ASSERT_EQ(Names(retention), (std::vector<std::string>{"Retention"}));
  EXPECT_EQ(Ids(retention[0]), (std::vector<std::string>{"monitor.keep", "monitor.purge"}));
  EXPECT_EQ(retention[0].Modules, (std::vector<std::string>{"monitor"}));

  // Only the description of monitor.cadence has this word. Its category comes back holding that
  // one setting, without monitor.mode.
  auto described = catalog->Search("refreshes");
  ASSERT_EQ(Names(described), (std::vector<std::string>{"Sync"}));
  EXPECT_EQ(Ids(described[0]), (std::vector<std::string>{"monitor.cadence"}));

  EXPECT_EQ(Ids(catalog->Search("mOdE")[0]), (std::vector<std::string>{"monitor.mode"}));
  EXPECT_EQ(catalog->Search(""), catalog->Categories());
  EXPECT_TRUE(catalog->Search("nothing like it").empty());
}

// The monitor contributor registered the setting but offers no editor, so the question moves on to
// other, whose answer ends the search before third is reached.
TEST(SettingsCatalogTest, EditorAsksEveryContributorInOrderAndTheFirstAnswerWins) {
  auto setting = Define("monitor.rules", "Rules", SettingKind::List, std::nullopt);
  auto monitor = std::make_shared<FakeContributor>("monitor", std::vector<DefinitionPtr>{setting});
  auto other = std::make_shared<FakeContributor>("other", std::vector<DefinitionPtr>{}, "monitor.rules");
  auto third = std::make_shared<FakeContributor>("third", std::vector<DefinitionPtr>{}, "monitor.rules");
  auto catalog = SettingsCatalog::From({monitor, other, third});

  EXPECT_EQ(catalog->Editor(setting), other->editor);
  // These two checks must precede the next Editor call, which no contributor answers and which
  // therefore adds to the asked lists.
  EXPECT_EQ(monitor->asked, std::vector<std::string>{"monitor.rules"});
  EXPECT_TRUE(third->asked.empty());
  // This definition was never registered, yet it may be asked about; when nobody answers, the
  // result is null rather than an error.
  EXPECT_EQ(catalog->Editor(Define("monitor.none")), nullptr);
  EXPECT_THROW(catalog->Editor(nullptr), base::ArgumentNullException);
}

// An Int without a default is refused by the schema, and the exception leaves From unchanged, so
// no partly filled catalogue is returned. Having no contributors is not an error and gives no
// categories.
TEST(SettingsCatalogTest, AContributorsRegistrationErrorLeavesTheCatalogue) {
  auto broken = std::make_shared<FakeContributor>(
      "monitor", std::vector<DefinitionPtr>{Define("monitor.bad", {}, SettingKind::Int, std::nullopt)});
  EXPECT_THROW(SettingsCatalog::From({broken}), base::ArgumentException);
  EXPECT_TRUE(SettingsCatalog::From({})->Categories().empty());
}

TEST(HostSettingsContributorTest, EnvironmentIsAnEditableTextUntilTheProfileHoldsOne) {
  host_tests::TestFolder folder;
  auto settings = ProfileHostSettings::For({folder / "profile", false, true});
  // The contributor shares this settings object with the test, so the value set further down is
  // visible to the next catalogue built from it.
  auto contributor = std::make_shared<HostSettingsContributor>(settings);
  EXPECT_EQ(contributor->Module(), "host");

  auto open = SettingsCatalog::From({contributor});
  auto environment = open->Schema()->Find("host.environment");
  ASSERT_NE(environment, nullptr);
  EXPECT_EQ(environment->Kind, SettingKind::String);
  EXPECT_EQ(environment->Category, "Quarnix");
  EXPECT_EQ(environment->Label, "Environment");
  EXPECT_EQ(environment->Default, SettingValue(std::string()));
  EXPECT_FALSE(environment->ReadOnly);
  EXPECT_EQ(open->Categories()[0].Modules, std::vector<std::string>{"host"});
  // Null means that the contributor supplies no editor of its own for this setting.
  EXPECT_EQ(open->Editor(environment), nullptr);

  settings->Set("host.environment", std::string("dev2"));
  // ReadOnly is worked out when a catalogue is built. Once a value is held, a new catalogue is
  // needed to see the change.
  EXPECT_TRUE(SettingsCatalog::From({contributor})->Schema()->Find("host.environment")->ReadOnly);
  // Fixed when the catalogue was built.
  EXPECT_FALSE(environment->ReadOnly);
}

}  // namespace
}  // namespace host
