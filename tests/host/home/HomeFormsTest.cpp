/*
 * Pins down the helpers that tell forms and animations from other paths, turn a file name into a
 * row label, list a folder and create the forms folder. The first two checks pass plain strings,
 * so no file has to exist; the other two work on real files in a TestFolder. Bad arguments are
 * expected to throw, and the folder check also looks at the parameter name the exception carries.
 */
#include "host/home/HomeForms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "host/TestFolder.h"

namespace host_tests {
namespace {

namespace fs = std::filesystem;

TEST(HomeForms, TellsFormsAndAnimationsByTheirEnding) {
  struct Case {
    const char* path;
    bool form;
    bool asset;
  };
  // The whole ending has to match, in any case: ".form.json" counts with nothing before it, while
  // "form.json" lacks the first dot and does not.
  const Case cases[] = {
      {"/p/forms/quote.form.json", true, false},
      {"/p/forms/QUOTE.FORM.JSON", true, false},
      {".form.json", true, false},
      {"/p/forms/quote.form.json.bak", false, false},
      {"/p/forms/quote.json", false, false},
      {"/p/forms/intro.anim.json", false, true},
      {"/p/forms/Intro.Anim.Json", false, true},
      {"form.json", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(host::HomeForms::IsForm(c.path), c.form);
    EXPECT_EQ(host::HomeForms::IsAsset(c.path), c.asset);
  }
}

TEST(HomeForms, LabelsComeFromTheFileName) {
  struct Case {
    const char* path;
    const char* label;
  };
  // For "driver_check-in.FORM.JSON" the ending is dropped, '_' and '-' become spaces and the first
  // letter is raised, giving "Driver check in".
  const Case cases[] = {
      {"/p/forms/quote-request.form.json", "Quote request"},
      {"/p/forms/driver_check-in.FORM.JSON", "Driver check in"},
      {"/p/forms/ -yard- .form.json", "Yard"},
      {"/p/forms/ézé.form.json", "Ézé"},
      {"/p/forms/Already Capital.form.json", "Already Capital"},
      {"/p/forms/--__.form.json", "--__"},  // nothing left but separators: the name as it was
      {"/p/forms/notes.txt", "Notes.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(host::HomeForms::LabelFor(c.path), c.label);
  }
  EXPECT_THROW(host::HomeForms::LabelFor("  "), base::ArgumentException);
}

TEST(HomeForms, EnumeratesFormsDirectlyInTheFolderOrderedIgnoringCase) {
  TestFolder folder;
  for (const char* name :
       {"b.form.json", "A.FORM.JSON", "c.form.json", "notes.json", "c.form.json~", "intro.anim.json"})
    std::ofstream(folder.Path() / name) << "{}";
  fs::create_directories(folder.Path() / "sub");
  std::ofstream(folder.Path() / "sub" / "deep.form.json") << "{}";
  // A folder with a form's ending is no form, so it must be missing from the list, as must the
  // file one level down in "sub".
  fs::create_directories(folder.Path() / "dir.form.json");

  std::vector<std::string> expected{folder / "A.FORM.JSON", folder / "b.form.json", folder / "c.form.json"};
  EXPECT_EQ(host::HomeForms::Enumerate(folder.Path().string()), expected);
  EXPECT_TRUE(host::HomeForms::Enumerate(std::nullopt).empty());
  EXPECT_TRUE(host::HomeForms::Enumerate("").empty());
  EXPECT_TRUE(host::HomeForms::Enumerate(folder / "missing").empty());
}

TEST(HomeForms, EnsureFolderCreatesTheFormsFolder) {
  TestFolder folder;
  std::string forms = host::HomeForms::EnsureFolder(folder / "profile");
  EXPECT_EQ(forms, (folder.Path() / "profile" / "forms").string());
  EXPECT_TRUE(fs::is_directory(forms));
  EXPECT_EQ(host::HomeForms::EnsureFolder(folder / "profile"), forms) << "an existing folder is fine";
  try {
    host::HomeForms::EnsureFolder(" ");
    FAIL() << "expected an argument error";
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "dataDir");
  }
}

}  // namespace
}  // namespace host_tests
