/*
 * Checks how contract files carried beside a binary are named, found and read. Construction
 * validates the module and the manifest, a file name is then matched against the manifest, and
 * only after that is the disk read. The fixture gives each of its tests a folder that Write fills
 * and Contracts reads from, while Refusal tries construction alone. The remaining tests cover the
 * revision text used in messages and the default folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/DesignRef.h"

namespace markup {
namespace {

namespace fs = std::filesystem;

// A module folder of its own under the temporary directory, removed afterwards.
class CarriedContractsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time in separate processes
    // out of each other's folders.
    folder_ = fs::temp_directory_path() / ("qx-carried-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the test goes on. Writing the same name again replaces the old content.
    std::ofstream(folder_ / name) << text;
  }
  CarriedContracts Contracts(const std::vector<std::string>& manifest) const {
    // The folder is passed explicitly, so reads go to the temporary folder while messages still
    // speak of contracts/orders.
    return CarriedContracts("orders", manifest, folder_);
  }

  fs::path folder_;
};

// The message of the argument error a construction raises, or "" when it builds.
std::string Refusal(const std::string& module, const std::vector<std::string>& manifest,
                    std::string* param = nullptr) {
  try {
    // The folder does not exist, which shows that construction checks only its arguments. Another
    // kind of exception would pass through and fail the test.
    CarriedContracts(module, manifest, fs::path("/nonexistent"));
  } catch (const base::ArgumentException& e) {
    if (param) *param = e.ParamName();
    return e.Message();
  }
  return "";
}

TEST_F(CarriedContractsTest, ModuleFoldersAreLowercaseLettersDigitsAndHyphens) {
  struct Case {
    const char* module;
    const char* message;
  };
  // The cases below keep pointers into this string, so it has to outlive the loop.
  const std::string blank =
      "The value cannot be an empty string or composed entirely of whitespace. (Parameter 'module')";
  for (const Case& c : std::vector<Case>{
           {"accounting", ""},
           {"haulvane-2", ""},
           {"Accounting",
            "The module folder 'Accounting' must be lowercase letters, digits and hyphens. (Parameter "
            "'module')"},
           {"haul vane",
            "The module folder 'haul vane' must be lowercase letters, digits and hyphens. (Parameter "
            "'module')"},
           {"haul_vane",
            "The module folder 'haul_vane' must be lowercase letters, digits and hyphens. (Parameter "
            "'module')"},
           {"", blank.c_str()},
           {" ", blank.c_str()},
       }) {
    SCOPED_TRACE(c.module);
    std::string param;
    // The manifest is valid in every case, so a refusal can come only from the module name.
    EXPECT_EQ(Refusal(c.module, {"a.json"}, &param), c.message);
    // An empty message marks an accepted module, for which no parameter name was set.
    if (*c.message) {
      EXPECT_EQ(param, "module");
    }
  }
}

TEST_F(CarriedContractsTest, ManifestEntriesAreBareJsonFileNamesListedOnce) {
  struct Case {
    std::vector<std::string> manifest;
    std::string message;
  };
  const auto notJson = [](const std::string& entry) {
    return "The manifest entry '" + entry + "' is not a .json file name. (Parameter 'manifest')";
  };
  // The ending must be .json in lower case, and a slash of either kind is refused. The name
  // ".json" alone passes, and "a.json" and "A.json" count as two files because entries compare by
  // exact case. A name listed three times still gets the one message that says twice.
  for (const Case& c : std::vector<Case>{
           {{}, "A manifest with no carried files guards nothing. (Parameter 'manifest')"},
           {{"Orders.JSON"}, notJson("Orders.JSON")},
           {{"orders.view.json.bak"}, notJson("orders.view.json.bak")},
           {{"sub/orders.view.json"}, notJson("sub/orders.view.json")},
           {{"..\\orders.view.json"}, notJson("..\\orders.view.json")},
           {{"a.json", "  "}, notJson("  ")},
           {{".json"}, ""},
           {{"a.json", "A.json"}, ""},
           {{"a.json", "b.json", "a.json", "a.json"},
            "The manifest names a.json twice. (Parameter 'manifest')"},
       }) {
    // Calling back() on an empty vector is undefined, so the empty manifest gets a label of its
    // own.
    SCOPED_TRACE(c.manifest.empty() ? "(empty)" : c.manifest.back());
    EXPECT_EQ(Refusal("orders", c.manifest), c.message);
  }
}

TEST_F(CarriedContractsTest, ANameOutsideTheManifestFailsBeforeTheDisk) {
  // The file on disk has the capital O and the manifest entry does not. Reading the capital form
  // must therefore fail on the manifest, since the disk would have supplied it.
  Write("Orders.view.json", "{}");
  const auto contracts = Contracts({"orders.view.json"});
  EXPECT_EQ(contracts.PathOf("orders.view.json"), folder_ / "orders.view.json");
  try {
    contracts.Read("Orders.view.json");  // differs only in case, and the file exists
    FAIL() << "read";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(),
              "Orders.view.json is not in contracts/orders/'s manifest. Carry it from the Design package and "
              "add it to "
              "the manifest, so the mirror walks it; this build has no design.ref.");
  }
  // A blank name is an argument error, separate from the error for a name the manifest lacks.
  EXPECT_THROW(contracts.Require(" "), base::ArgumentException);
}

TEST_F(CarriedContractsTest, AListedFileThatIsAbsentSaysWhereItShips) {
  // The name is in the manifest but nothing was written, so the failure comes from the disk step.
  // The message names the shipped folder, and FileName() gives the full path that was tried.
  const auto contracts = Contracts({"orders.view.json"});
  try {
    contracts.Read("orders.view.json");
    FAIL() << "read";
  } catch (const base::FileNotFoundException& e) {
    EXPECT_EQ(e.Message(),
              "The carried design contract orders.view.json is not beside the binary in contracts/orders/. "
              "It ships in "
              "the package's contentFiles/any/any/contracts/orders; this build has no design.ref.");
    EXPECT_EQ(e.FileName(), (folder_ / "orders.view.json").string());
  }
}

TEST_F(CarriedContractsTest, ReadsTheTextWithoutItsByteOrderMarkEveryTime) {
  const auto contracts = Contracts({"orders.view.json"});
  // The first three bytes are the UTF-8 byte order mark, which a JSON parser may reject; Read
  // returns the text from the brace on.
  Write("orders.view.json", "\xEF\xBB\xBF{\"a\":1}");
  EXPECT_EQ(contracts.Read("orders.view.json"), "{\"a\":1}");
  // The same object reads again after the file has changed, so a result kept from the first read
  // would fail here.
  Write("orders.view.json", "{}");
  EXPECT_EQ(contracts.Read("orders.view.json"), "{}");
}

TEST_F(CarriedContractsTest, KeyedGivesOnlyAStringInsideAnObjectSection) {
  Write("rates.form.json", R"({"subline": {"flat": "per move", "n": 3, "t": true, "f": false, "z": null},
                              "list": [], "text": "x"})");
  const auto contracts = Contracts({"rates.form.json", "array.json", "broken.json"});
  EXPECT_EQ(contracts.Keyed("rates.form.json", "subline", "flat"), "per move");
  // Every miss gives nullopt and no error: a section that is absent, an array or a string, a key
  // that is absent, and a value that is a number, a boolean or null. The last pair shows that
  // section names match by exact case.
  for (const auto& [section, key] : std::vector<std::pair<std::string, std::string>>{{"missing", "flat"},
                                                                                     {"list", "flat"},
                                                                                     {"text", "flat"},
                                                                                     {"subline", "missing"},
                                                                                     {"subline", "n"},
                                                                                     {"subline", "t"},
                                                                                     {"subline", "f"},
                                                                                     {"subline", "z"},
                                                                                     {"Subline", "flat"}}) {
    SCOPED_TRACE(section + "." + key);
    EXPECT_EQ(contracts.Keyed("rates.form.json", section, key), std::nullopt);
  }
  // A file whose JSON is valid but whose root is not an object raises an error instead of giving
  // nullopt. Text that does not parse, as in broken.json, raises the JSON error.
  Write("array.json", "[]");
  EXPECT_THROW(contracts.Keyed("array.json", "a", "b"), base::InvalidOperationException);
  Write("broken.json", "{\"a\": }");
  EXPECT_THROW(contracts.Keyed("broken.json", "a", "b"), base::JsonException);
}

TEST(DesignRefTest, OnlyAFortyCharacterRevisionCounts) {
  // Parentheses matter here: they make forty copies of the letter, where braces would make a
  // string of two characters. Lengths 39 and 41 below test both sides of the limit.
  const std::string forty(40, 'a');
  EXPECT_EQ(DesignRef::Kept(forty), forty);
  EXPECT_EQ(DesignRef::Kept(std::string(39, 'a')), std::nullopt);
  EXPECT_EQ(DesignRef::Kept(std::string(41, 'a')), std::nullopt);
  EXPECT_EQ(DesignRef::Kept(""), std::nullopt);
  EXPECT_EQ(DesignRef::CopiedFromText(forty), "this build carries from Tirsane.Design " + forty);
  EXPECT_EQ(DesignRef::CopiedFromText(std::nullopt), "this build has no design.ref");
  // This build stamps nothing.
  EXPECT_EQ(CarriedContracts::CopiedFrom(), "this build has no design.ref");
}

TEST(CarriedContractsFolderTest, DefaultsToContractsBesideTheExecutable) {
  const CarriedContracts contracts("accounting", {"invoices.view.json"});
  // On Linux this link names the running binary, so the expected folder does not depend on the
  // directory the tests are started from.
  const auto exe = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(contracts.Folder(), exe.parent_path() / "contracts" / "accounting");
}

}  // namespace
}  // namespace markup
