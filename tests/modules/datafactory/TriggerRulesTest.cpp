/*
 * Checks the rules that read a trigger's free-text recurrence: parsing a blob container and
 * prefix, refusing a trigger that can't be saved, and finding the one dataset a change feed
 * watches. These are calls on plain values, with no store or service behind them. Parsing and
 * watching return a value together with a refusal, and the tables expect one of the two to be set
 * and the other empty. Refusal texts are compared in full, so a change of wording in the rules has
 * to be made here as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "modules/datafactory/contracts/BlobLocation.h"
#include "modules/datafactory/contracts/TriggerRules.h"
#include "modules/datafactory/contracts/TriggerSchedule.h"

namespace modules::datafactory {
namespace {

// Two tests expect this sentence, which shows that the trigger rules pass on the parser's own
// refusal unchanged.
const std::string kBlobPattern =
    "A blob-created trigger's recurrence reads \"Blob created in <container>[/<prefix>]\".";
const std::string kFilePattern =
    "A file-arrived trigger's recurrence reads \"File arrived in <linked-service>/<folder>\".";

TEST(BlobLocation, ParsesTheContainerAndPrefix) {
  struct Case {
    std::optional<std::string> recurrence;
    std::optional<std::string> text;  // the location's text form, when one is read
    std::optional<std::string> prefix;
    std::optional<std::string> refusal;
  };
  // The leading words match in any case and outer blanks are dropped, but a double space inside
  // them is refused. "logs/" has an empty prefix, so it reads as plain "logs", while "logs/2024/"
  // keeps its last slash. A prefix may contain blanks and further slashes, because the container
  // ends at the first slash. "/raw" therefore gives an empty container name, which is quoted as
  // such.
  const Case cases[] = {
      {"Blob created in logs", "logs", std::nullopt, std::nullopt},
      {"  blob CREATED IN logs/2024/  ", "logs/2024/", "2024/", std::nullopt},
      {"Blob created in logs/", "logs", std::nullopt, std::nullopt},
      {"Blob created in logs/a b/c", "logs/a b/c", "a b/c", std::nullopt},
      {"Blob created in", std::nullopt, std::nullopt, kBlobPattern},
      {"Blob  created in logs", std::nullopt, std::nullopt, kBlobPattern},
      {"   ", std::nullopt, std::nullopt, kBlobPattern},
      {std::nullopt, std::nullopt, std::nullopt, kBlobPattern},
      {"Blob created in /raw", std::nullopt, std::nullopt,
       "\"\" is not a container name: 3\u201363 lowercase letters, digits and single hyphens."},
      {"Blob created in Logs/x", std::nullopt, std::nullopt,
       "\"Logs\" is not a container name: 3\u201363 lowercase letters, digits and single hyphens."},
  };
  for (const Case& c : cases) {
    const auto parsed = BlobLocation::Parse(c.recurrence);
    const std::string label = c.recurrence.value_or("(null)");
    EXPECT_EQ(parsed.Refusal, c.refusal) << label;
    // A value is present exactly when there is no refusal.
    EXPECT_EQ(parsed.Value.has_value(), !c.refusal) << label;
    // Refused cases end here, since the checks below read the parsed value.
    if (!parsed.Value) continue;
    EXPECT_EQ(parsed.Value->ToString(), c.text) << label;
    // Each case that parses uses the same container, so the name needs no column in the table.
    EXPECT_EQ(parsed.Value->ContainerName, "logs") << label;
    EXPECT_EQ(parsed.Value->Prefix, c.prefix) << label;
  }
}

TEST(BlobLocation, ContainerNames) {
  // The lengths sit just outside the range of 3 to 63: "ab" has two characters and the run of a's
  // has 64. The others break one rule each: a capital, a hyphen at the start, at the end or
  // doubled, an underscore, and no text at all.
  for (const std::string& bad :
       {std::string("ab"), std::string("Logs"), std::string("-logs"), std::string("logs-"),
        std::string("my--logs"), std::string(64, 'a'), std::string("lo_gs"), std::string("")})
    EXPECT_FALSE(BlobLocation::IsContainerName(bad)) << bad;
  // Both ends of the length range are accepted, and a name may consist of digits alone.
  for (const std::string& good : {std::string("a-b"), std::string("123"), std::string(63, 'a')})
    EXPECT_TRUE(BlobLocation::IsContainerName(good)) << good;
}

TEST(TriggerRules, RefusesWithTheFirstCheckThatFails) {
  struct Case {
    std::string id;
    TriggerKind kind;
    std::string recurrence;
    std::optional<std::string> refusal;
  };
  const std::string recurrenceRequired = "A recurrence is required for anything but a manual trigger.";
  // A blank name is reported ahead of a missing recurrence. For a schedule or a change feed any
  // text that isn't blank passes: "names nothing known" is accepted here, because whether a
  // dataset matches is decided when the trigger is asked what it watches. Blob and file triggers
  // must also match their pattern. "File arrived in /x" has the right words but nothing before the
  // slash, so it gets a refusal of its own.
  const Case cases[] = {
      {"by-hand", TriggerKind::Manual, " ", std::nullopt},
      {"nightly", TriggerKind::Schedule, "", recurrenceRequired},
      {"windows", TriggerKind::Tumbling, "\t", recurrenceRequired},
      {" ", TriggerKind::Schedule, "", "A name is required."},
      {"nightly", TriggerKind::Schedule, "anything at all", std::nullopt},
      {"feed", TriggerKind::ChangeFeed, "names nothing known", std::nullopt},
      {"blobs", TriggerKind::BlobCreated, "Blob created in logs", std::nullopt},
      {"blobs", TriggerKind::BlobCreated, "Blob arrived in logs", kBlobPattern},
      {"files", TriggerKind::FileArrived, "File arrived in partner/in", std::nullopt},
      {"files", TriggerKind::FileArrived, "File arrived", kFilePattern},
      {"files", TriggerKind::FileArrived, "File arrived in /x",
       "\"/x\" names no linked service before its folder."},
  };
  for (const Case& c : cases) {
    const TriggerSummary trigger{.Id = c.id, .Kind = c.kind, .Recurrence = c.recurrence};
    EXPECT_EQ(TriggerRules::Refuse(trigger), c.refusal) << c.id << " '" << c.recurrence << "'";
  }
}

TEST(TriggerSchedule, WatchesTheOneDatasetTheRecurrenceNames) {
  struct Case {
    std::optional<std::string> recurrence;
    std::vector<std::string> ids;
    std::optional<std::string> watched;
    std::optional<std::string> refusal;
  };
  // "Sales" and "sales" count as one dataset, not two, and "Sales" is returned. Two matches are
  // named in sorted order: "orders and customers" is reported as customers and orders, which is
  // neither the order of the text nor of the catalogue. An empty id in the catalogue matches
  // nothing, and a refusal quotes the recurrence with its outer blanks.
  const Case cases[] = {
      // The trailing dot goes, case is ignored, and orders.daily would need a word of its own.
      {"Each write to Orders.", {"orders", "orders.daily"}, "orders", std::nullopt},
      {"sales", {"Sales", "sales"}, "Sales", std::nullopt},
      {"each write to orders.daily", {"orders", "orders.daily"}, "orders.daily", std::nullopt},
      {"orders and customers",
       {"orders", "customers"},
       std::nullopt,
       "\"orders and customers\" names customers and orders; name exactly one dataset."},
      {" nothing here ",
       {"orders", ""},
       std::nullopt,
       "\" nothing here \" names no dataset in this factory, so this trigger watches nothing."},
      {"  ", {"orders"}, std::nullopt, "The recurrence names no dataset."},
      {std::nullopt, {"orders"}, std::nullopt, "The recurrence names no dataset."},
  };
  for (const Case& c : cases) {
    const auto watch = TriggerSchedule::Watch(c.recurrence, base::wire::MakeList(c.ids));
    EXPECT_EQ(watch.Value, c.watched) << c.recurrence.value_or("(null)");
    EXPECT_EQ(watch.Refusal, c.refusal) << c.recurrence.value_or("(null)");
  }
  try {
    // A missing catalogue is an error by the caller and throws, unlike a recurrence that matches
    // nothing, which comes back as a refusal.
    TriggerSchedule::Watch("orders", nullptr);
    FAIL() << "a null catalogue is refused";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "datasetIds");
  }
}

}  // namespace
}  // namespace modules::datafactory
