/*
 * Checks the catalogue's value types directly, with no stores or services behind them. The
 * registry tests build a DatasetFormatRegistry from its built-in formats, then from that list plus
 * one added format, and look at which lookups succeed and which additions are refused. The alert
 * test runs one fixed list through every filter. The last test pins text forms and equality, so a
 * change of wording, field order or letter case shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/datafactory/contracts/AlertFiltering.h"
#include "modules/datafactory/contracts/DataFactoryAppOptions.h"
#include "modules/datafactory/contracts/DatasetDetail.h"
#include "modules/datafactory/contracts/DatasetFormatRegistry.h"
#include "modules/datafactory/contracts/NotebookSummary.h"

namespace modules::datafactory {
namespace {

using base::DateTimeOffset;
using base::TimeSpan;

TEST(DatasetFormatRegistry, BuiltInNamesAndExtensions) {
  const DatasetFormatRegistry registry;
  // Five formats give five names, because a name lookup ignores case and an id and label differing
  // only in case count once. Extensions are counted apart from names, so a format may bring
  // several.
  EXPECT_EQ(registry.Formats().size(), 5u);
  EXPECT_EQ(registry.NameCount(), 5u);
  EXPECT_EQ(registry.ExtensionCount(), 7u);
  for (const char* name : {"json", "JSON", "xml", "Csv", "parquet", "PARQUET", "x12"})
    EXPECT_NE(registry.ByName(name), nullptr) << name;
  // The assertion stops the test on a null result, since the next line dereferences the same
  // lookup.
  ASSERT_NE(registry.ByExtension(".JSONL"), nullptr);
  EXPECT_EQ(registry.ByExtension(".JSONL")->Label, "JSON");
  EXPECT_EQ(registry.ByExtension(".edi")->Id, "x12");
  // An extension must carry its leading dot: "json" is a known name yet finds nothing here.
  EXPECT_EQ(registry.ByExtension("json"), nullptr);
  EXPECT_EQ(registry.ByName("yaml"), nullptr);
}

DatasetFormat Format(std::string id, std::string label, std::vector<std::string> extensions) {
  return {.Id = std::move(id),
          .Label = std::move(label),
          .Extensions = base::wire::MakeList(std::move(extensions))};
}

TEST(DatasetFormatRegistry, RefusesAClaimedNameOrExtension) {
  struct Case {
    DatasetFormat added;
    std::string message;
  };
  // The three clashes are a new label against a built-in name, a new id against a built-in name,
  // and an extension that differs from a built-in one only in case.
  const Case cases[] = {
      {Format("comma", "csv", {".cma"}), "\"csv\" names both CSV and csv."},
      {Format("json", "Json Lines", {".jl"}), "\"json\" names both JSON and Json Lines."},
      {Format("tsv", "TSV", {".CSV"}), ".CSV means both CSV and TSV."},
  };
  for (const Case& c : cases) {
    std::vector<DatasetFormat> formats = DatasetFormatRegistry::BuiltIn();
    // The added format goes last, so the message names the built-in owner first and the newcomer
    // second, as in "CSV and TSV".
    formats.push_back(c.added);
    try {
      const DatasetFormatRegistry registry(formats);
      ADD_FAILURE() << c.message;
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "formats");
      // Comparing just the leading part leaves room for whatever the exception appends after the
      // message.
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
    }
  }
  // A format whose id and label differ only in case claims one name.
  std::vector<DatasetFormat> formats = DatasetFormatRegistry::BuiltIn();
  formats.push_back(Format("avro", "AVRO", {".avro"}));
  const DatasetFormatRegistry registry(formats);
  // Five built-in names plus one for avro and AVRO together make six.
  EXPECT_EQ(registry.NameCount(), 6u);
  EXPECT_EQ(registry.ByName("Avro")->MediaType, "");
}

TEST(AlertFiltering, KeepsTheStoreOrder) {
  // B stands before A, and Info before Error, so sorting by id would break the Firing expectation
  // below.
  const Alert b{.Id = "B", .Severity = AlertSeverity::Info};
  const Alert a{.Id = "A", .Severity = AlertSeverity::Error};
  const Alert acked{.Id = "ack", .Acknowledged = true};
  // An alert that is both acknowledged and cleared passes neither Firing nor Acknowledged, and
  // shows up under All alone.
  const Alert ackedCleared{.Id = "ack-cleared", .Acknowledged = true, .Cleared = true};
  const Alert cleared{.Id = "cleared", .Cleared = true};
  const auto alerts = base::wire::MakeList<Alert>({b, a, acked, ackedCleared, cleared});
  auto ids = [&](AlertFilter filter) {
    std::vector<std::string> out;
    const auto kept = AlertFiltering::Apply(alerts, filter);
    for (const Alert& alert : *kept) out.push_back(alert.Id);
    return out;
  };
  using Ids = std::vector<std::string>;
  EXPECT_EQ(ids(AlertFilter::Firing), (Ids{"B", "A"}));
  EXPECT_EQ(ids(AlertFilter::Acknowledged), (Ids{"ack"}));
  EXPECT_EQ(ids(AlertFilter::All), (Ids{"B", "A", "ack", "ack-cleared", "cleared"}));
  // A filter value outside the enum keeps everything instead of throwing or returning an empty
  // list.
  EXPECT_EQ(ids(static_cast<AlertFilter>(7)), ids(AlertFilter::All));
  EXPECT_TRUE(AlertFiltering::Apply(base::wire::EmptyList<Alert>(), AlertFilter::Firing)->empty());
  EXPECT_THROW(AlertFiltering::Apply(nullptr, AlertFilter::All), base::ArgumentNullException);
}

TEST(CatalogueRecords, TextFormsAndEquality) {
  const Alert alert{.Id = "a1",
                    .Severity = AlertSeverity::Warning,
                    .Title = "Late",
                    .Raised = DateTimeOffset(2024, 3, 5, 14, 7, 0, TimeSpan(1, 0, 0))};
  EXPECT_EQ(alert.ToString(),
            "Alert { Id = a1, Severity = Warning, Title = Late, Why = , Target = , Raised = 03/05/2024 "
            "14:07:00 +01:00, "
            "Acknowledged = False, Cleared = False }");
  Alert utc = alert;
  utc.Raised = DateTimeOffset(2024, 3, 5, 13, 7, 0, TimeSpan());
  // Equality goes by the instant, not the written offset: 14:07 at +01:00 is 13:07 UTC.
  EXPECT_EQ(alert, utc);

  NotebookSummary notebook{.Id = "n1", .Title = "Sales"};
  EXPECT_EQ(notebook.LastRunLabel(), "Not run yet.");
  notebook.LastRun = DateTimeOffset(2024, 3, 5, 14, 7, 0, TimeSpan(1, 0, 0));
  EXPECT_EQ(notebook.LastRunLabel(), "05 Mar 14:07");
  // The computed label is printed as the last member of the text form.
  EXPECT_TRUE(notebook.ToString().ends_with(", LastRunLabel = 05 Mar 14:07 }"));

  SchemaField field{.Name = "address"};
  EXPECT_FALSE(field.HasChildren());
  // A null child list must read the same as an empty one.
  field.Children = nullptr;
  EXPECT_FALSE(field.HasChildren());
  field.Children = base::wire::MakeList<SchemaField>({SchemaField{.Name = "city", .Depth = 1}});
  EXPECT_TRUE(field.HasChildren());

  // The directory is compared with case, so Data and data are different options.
  EXPECT_NE(DataFactoryAppOptions{"/home/a/Data"}, DataFactoryAppOptions{"/home/a/data"});
  EXPECT_EQ(DataFactoryAppOptions{"/d"}, DataFactoryAppOptions{"/d"});
  EXPECT_EQ(DataFactoryAppOptions{"/d"}.ToString(), "DataFactoryAppOptions { DataDir = /d }");
}

}  // namespace
}  // namespace modules::datafactory
