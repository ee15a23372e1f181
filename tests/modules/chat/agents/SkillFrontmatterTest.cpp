/*
 * Checks how the front matter of a SKILL.md file is parsed, written back and validated, and how
 * skill folders on disk are loaded, saved, scaffolded and retired. The parser tests work on
 * strings alone and compare the result with tables of expected values. The folder tests write real
 * files under a scratch root and compare the exact text left on disk. Parsing and writing are tied
 * together: a value the writer quotes must read back unchanged, and lines the parser did not
 * understand must survive a save.
 */
#include "modules/chat/agents/skills/SkillFrontmatter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "base/Exceptions.h"
#include "modules/chat/agents/skills/SkillFiles.h"

namespace modules::chat {
namespace {

TEST(SkillFrontmatter, ReadsTheBlockTolerantly) {
  struct Case {
    const char* label;
    std::string text;
    std::string name;
    std::string description;
    std::vector<std::string> unknown;
    std::string body;
  };
  // UnknownLines holds what the parser could not use, in file order and with its indentation.
  // Nested lines follow the key above them: under an unknown key or a block scalar they are kept,
  // under a known key such as name they are dropped.
  const Case cases[] = {
      {"line feeds",
       "---\nname: pdf-tools\ndescription: Reads PDFs\n---\n\n# Body\n",
       "pdf-tools",
       "Reads PDFs",
       {},
       "# Body\n"},
      {"CR LF reads as LF",
       "---\r\nname: pdf-tools\r\ndescription: Reads PDFs\r\n---\r\n\r\n# Body\r\n",
       "pdf-tools",
       "Reads PDFs",
       {},
       "# Body\n"},
      {"empty front matter", "---\n---", "", "", {}, ""},
      {"text after the closing dashes", "---\nname: a\n---  tail\nmore", "a", "", {}, "  tail\nmore"},
      {"key case and single quotes", "---\nName: 'pdf-tools'\n---\n", "pdf-tools", "", {}, ""},
      {"block scalar kept verbatim",
       "---\ndescription: >\n  folded\n  lines\nname: x\n---\n",
       "x",
       "",
       {"description: >", "  folded", "  lines"},
       ""},
      {"unknown key keeps its nested line",
       "---\nmetadata:\n  owner: me\n---\n",
       "",
       "",
       {"metadata:", "  owner: me"},
       ""},
      {"a known key drops its nested line", "---\nname: x\n  stray\n- item\n---\n", "x", "", {}, ""},
      {"no colon and a leading colon",
       "---\njust words\n: value\n---\n",
       "",
       "",
       {"just words", ": value"},
       ""},
      {"later key replaces earlier", "---\nname: a\nname: b\n---\n", "b", "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto parsed = SkillFrontmatter::Parse(c.text);
    // An assertion rather than an expectation, since the lines below dereference the optional; a
    // failing row therefore ends the whole test.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Name, c.name);
    EXPECT_EQ(parsed->Description, c.description);
    EXPECT_EQ(parsed->UnknownLines, c.unknown);
    EXPECT_EQ(parsed->Body, c.body);
  }
  // No block is found without an opening line of exactly three dashes and a closing one. The third
  // text fails only because of the space after its opening dashes, the fourth because the block
  // never closes.
  for (const char* none : {"", "---", "--- \nname: x\n---\n", "---\nname: x\n", "# just markdown"})
    EXPECT_FALSE(SkillFrontmatter::Parse(none).has_value()) << none;
}

TEST(SkillFrontmatter, ScalarsQuoteWhatYamlWouldMisreadAndReadBackUnchanged) {
  // Quotes appear only where plain text would be misread: a colon before a space or at the end, a
  // leading hyphen, hash or space, and quotes, backslashes or line feeds. Parentheses, commas and
  // dollar signs stay plain.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {"pdf-tools", "pdf-tools"},
      {std::nullopt, "\"\""},
      {"", "\"\""},
      {"Use it: always", "\"Use it: always\""},
      {"ends with:", "\"ends with:\""},
      {"-leading hyphen", "\"-leading hyphen\""},
      {"#hash", "\"#hash\""},
      {" padded", "\" padded\""},
      {"(paren), $dollar", "(paren), $dollar"},
      {"say \"hi\" \\ then\nmore", "\"say \\\"hi\\\" \\\\ then\\nmore\""},
  };
  for (const auto& [value, written] : cases) {
    EXPECT_EQ(SkillFrontmatterWriter::Scalar(value), written);
    // A missing value and an empty one are both written as two quotes, so the reading side cannot
    // tell them apart; only values with text are compared.
    if (value && !value->empty()) {
      EXPECT_EQ(SkillFrontmatter::Unquote(written), *value) << written;
    }
  }
  // The result keeps the backslash and the letter t as two characters instead of turning them into
  // a tab.
  EXPECT_EQ(SkillFrontmatter::Unquote("\"a\\tb\""), "a\\tb");  // an escape the writer never makes stays
}

TEST(SkillFrontmatter, ValidatorsAndTheLimitsTheyImply) {
  EXPECT_EQ(SkillFrontmatter::ValidateName(" "), "Skill name is required.");
  // One character past the limit of 64, so an off-by-one in the check would show here.
  EXPECT_EQ(SkillFrontmatter::ValidateName(std::string(65, 'a')),
            "Skill name must be 64 characters or fewer.");
  for (const char* bad : {"Pdf", "pdf tools", "-pdf", "pdf-", "pdf--tools", "pdf_tools"})
    EXPECT_TRUE(SkillFrontmatter::ValidateName(bad)->starts_with("Skill name must use only lowercase"))
        << bad;
  for (const char* good : {"pdf-tools", "a", "a1-b2-c3"})
    EXPECT_FALSE(SkillFrontmatter::ValidateName(good)) << good;
  EXPECT_EQ(SkillFrontmatter::ValidateDescription(""), "Skill description is required.");
  // Compatibility is optional, so blank text passes where a blank name or description is refused.
  EXPECT_EQ(SkillFrontmatter::ValidateCompatibility("   "), std::nullopt);
  EXPECT_EQ(SkillFrontmatter::ValidateCompatibility(std::string(501, 'a')),
            "Skill compatibility must be 500 characters or fewer.");

  const auto& limits = SkillFrontmatter::Limits();
  EXPECT_EQ(limits.NameMax, 64);
  EXPECT_EQ(limits.DescriptionMax, 1024);
  EXPECT_EQ(limits.CompatibilityMax, 500);
  // ProbeLimit works out a limit by trying a validator and reports the longest length it accepts.
  // One that refuses everything gives 0; one that refuses sizes above 7 gives 7.
  EXPECT_EQ(SkillFrontmatter::ProbeLimit([](std::string_view) { return std::optional<std::string>("no"); }),
            0);
  EXPECT_EQ(SkillFrontmatter::ProbeLimit([](std::string_view v) {
              return v.size() > 7 ? std::optional<std::string>("long") : std::nullopt;
            }),
            7);
}

class SkillFilesTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so folders made by one test are not seen
  // by another.
  test::ScratchFolder root_;
};

TEST_F(SkillFilesTest, SaveKeepsUnknownLinesAfterTheKnownKeysAndIsStable) {
  const std::string file = root_.Write(
      "pdf-tools/SKILL.md", "---\ndescription: >\n  old folded\nname: pdf-tools\nowner: me\n---\n\n# Body\n");
  const std::string folder = root_ / "pdf-tools";
  SkillDraft draft = SkillFiles::Load(folder);
  EXPECT_EQ(draft.Name, "pdf-tools");
  EXPECT_EQ(draft.Description, "");
  // The value ends in a backslash and the letter n, not a line feed. It is written with the
  // backslash doubled and must not come back as a line break.
  draft.Description = "Reads \"PDF\" files: fast\\n";
  // A license of blanks counts as none, so no license line appears in the saved text.
  draft.License = "   ";
  SkillFiles::Save(folder, draft);
  const std::string once = test::ScratchFolder::Read(file);
  EXPECT_EQ(
      once,
      "---\nname: pdf-tools\ndescription: \"Reads \\\"PDF\\\" files: fast\\\\n\"\ndescription: >\n  old "
      "folded\nowner: me\n---\n\n# Body\n");
  // Both description lines are now in the file. The quoted one is read as the value and the block
  // scalar stays an unknown line, so loading and saving again must give the same bytes.
  SkillFiles::Save(folder, SkillFiles::Load(folder));
  EXPECT_EQ(test::ScratchFolder::Read(file), once);
  EXPECT_EQ(SkillFiles::Load(folder).Description, "Reads \"PDF\" files: fast\\n");
}

TEST_F(SkillFilesTest, AFileWithoutFrontMatterIsAllBodyUnderTheFolderName) {
  root_.Write("notes/SKILL.md", "# Only markdown\n");
  // The trailing slash matters: the last component of such a path is empty in std::filesystem, yet
  // the name must still come out as "notes".
  const SkillDraft draft = SkillFiles::Load(root_ / "notes/");
  EXPECT_EQ(draft, (SkillDraft{"notes", "", std::nullopt, std::nullopt, "# Only markdown\n"}));
}

TEST_F(SkillFilesTest, ScaffoldWritesAStarterAndRefusesBadOrTakenNames) {
  const std::string folder = SkillFiles::Scaffold(root_.Path().string(), "pdf-tools", "Reads PDFs");
  EXPECT_EQ(
      test::ScratchFolder::Read(folder + "/SKILL.md"),
      "---\nname: pdf-tools\ndescription: Reads PDFs\n---\n\n# pdf-tools\n\nWhen to use this skill, and the "
      "steps to follow.\n");
  // A skill is the user's own, kept under the profile like the rest of it: owner-only.
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  // The name is valid but its folder exists, which is an I/O failure; a malformed name is an
  // argument error instead.
  EXPECT_THROW(SkillFiles::Scaffold(root_.Path().string(), "pdf-tools", "again"), base::IOException);
  // Caught by hand because EXPECT_THROW would not give access to the parameter name carried by the
  // exception.
  try {
    SkillFiles::Scaffold(root_.Path().string(), "Pdf Tools", "x");
    FAIL();
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "name");
  }
}

TEST_F(SkillFilesTest, RetireMovesTheFolderIntoTrashStampedWithTheMoment) {
  root_.Write("pdf-tools/SKILL.md", "---\nname: pdf-tools\n---\n");
  // The stamp is year to second without separators and with padded zeros: 9:30:05 on 14 January
  // 2025 becomes 20250114093005.
  const std::string moved = SkillFiles::Retire(
      root_ / "pdf-tools/", base::DateTime(2025, 1, 14, 9, 30, 5, base::DateTimeKind::Utc));
  EXPECT_EQ(moved, root_ / ".trash/pdf-tools-20250114093005");
  EXPECT_TRUE(std::filesystem::exists(moved + "/SKILL.md"));
  EXPECT_FALSE(std::filesystem::exists(root_ / "pdf-tools"));
  EXPECT_EQ(std::filesystem::status(root_ / ".trash").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace modules::chat
