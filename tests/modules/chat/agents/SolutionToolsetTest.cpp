#include "modules/chat/agents/mcp/SolutionToolset.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FakeDotnet.h"

namespace modules::chat {
namespace {

TEST(SolutionToolsetRules, FormPathsAndApprovalQuestions) {
  // A path that already ends in .form.json, in any case, is kept as it is. Anything else is taken
  // as a bare name and gets both the Forms folder and the full suffix, so "a.json" becomes
  // "Forms/a.json.form.json".
  EXPECT_EQ(SolutionToolset::NormalizeFormPath("Invoice"), "Forms/Invoice.form.json");
  EXPECT_EQ(SolutionToolset::NormalizeFormPath("Dialogs/edit.form.json"), "Dialogs/edit.form.json");
  EXPECT_EQ(SolutionToolset::NormalizeFormPath("EDIT.FORM.JSON"), "EDIT.FORM.JSON");
  EXPECT_EQ(SolutionToolset::NormalizeFormPath(".form.json"), ".form.json");
  EXPECT_EQ(SolutionToolset::NormalizeFormPath("a.json"), "Forms/a.json.form.json");

  // The first flag outranks the second: when it is set no question is asked, even though the
  // second is set too. Otherwise the second flag chooses the stronger wording.
  EXPECT_EQ(SolutionToolset::ApprovalFor("list_controls", true, true), std::nullopt);
  EXPECT_EQ(SolutionToolset::ApprovalFor("delete_form", false, true),
            "DESTRUCTIVE edit to the solution — allow delete_form?");
  EXPECT_EQ(SolutionToolset::ApprovalFor("set_property", false, false),
            "Edit the solution — allow set_property?");

  // Image data may arrive as raw bytes or as base64. The eight characters "iVBORw0K" decode to the
  // same six bytes as this string, and text that is neither gives no image.
  const std::string png = "\x89PNG\r\n";
  EXPECT_EQ(SolutionToolset::ImageBytes(png), std::vector<std::uint8_t>(png.begin(), png.end()));
  EXPECT_EQ(SolutionToolset::ImageBytes("iVBORw0K"), std::vector<std::uint8_t>(png.begin(), png.end()));
  EXPECT_EQ(SolutionToolset::ImageBytes("not base64!"), std::nullopt);
}

// A design server of our own over the protocol library, started as "dotnet <server> --solution <file>".
class DesignServer : public ::testing::Test {
 protected:
  // Skipping in SetUp also keeps the test body from running, so machines without node report a
  // skip and not a failure.
  void SetUp() override {
    if (test::NodeAsset("@modelcontextprotocol/sdk/package.json").empty())
      GTEST_SKIP() << "node or the MCP protocol library is missing (run scripts/setup)";
    const char* source = ::getenv("QX_SOURCE_DIR");
    server_ = (std::filesystem::path(source ? source : std::filesystem::current_path()) /
               "tests/modules/chat/agents/fixtures/design-server.mjs")
                  .string();
    solution_ = folder_.Write("App.solution.json", "{}");
  }
  // The script passes its arguments on to node, so the usual dotnet command line runs the
  // JavaScript server. With exec, node takes over the shell's process id, which the process check
  // in the test below relies on.
  test::FakeDotnet dotnet_{"exec node \"$@\"\n"};
  test::ScratchFolder folder_;
  std::string server_;
  std::string solution_;
};

TEST_F(DesignServer, OffersEveryToolButOpenSolutionWithQuestionsFromTheHints) {
  auto toolset = SolutionToolset::ConnectAsync(server_, solution_, {}).Result();
  std::vector<std::string> names;
  for (const auto& tool : toolset->Tools()) names.push_back(tool.Name);
  // The order is compared too, and the checks below pick tools by index.
  EXPECT_EQ(names, (std::vector<std::string>{"describe_solution", "list_controls", "delete_form",
                                             "set_property", "render_form"}));
  const auto& tools = toolset->Tools();
  EXPECT_FALSE(tools[1].ApprovalQuestion);
  EXPECT_EQ(tools[2].ApprovalQuestion, "DESTRUCTIVE edit to the solution — allow delete_form?");
  EXPECT_EQ(tools[3].ApprovalQuestion, "Edit the solution — allow set_property?");
  EXPECT_EQ(tools[3].Function->ParametersSchema().Find("required")->Items()[0].GetString(), "name");

  application::AgentToolArguments arguments;
  arguments.Set("name", "Width");
  EXPECT_EQ(tools[3].Function->InvokeAsync(arguments).Result(), "set Width");
  EXPECT_THROW(tools[2].Function->InvokeAsync({}).Result(), McpException);  // an error result fails the call
  const auto rendered =
      tools[4].Function->InvokeResultAsync(application::AgentToolArguments().Set("path", "x")).Result();
  ASSERT_TRUE(rendered.Contents.has_value());
  ASSERT_EQ(rendered.Contents->size(), 2u);
  EXPECT_EQ((*rendered.Contents)[1].MediaType, "image/png");

  const auto png = toolset->RenderFormAsync("Invoice", {}).Result();
  ASSERT_TRUE(png.has_value());
  // The first byte of a PNG file is not a letter, so the readable signature is in bytes 1 to 3.
  EXPECT_EQ(std::string(png->begin() + 1, png->begin() + 4), "PNG");
  EXPECT_EQ(toolset->RenderFormAsync("Blank", {}).Result(), std::nullopt);

  // Read before the reset because the toolset is gone afterwards; destroying it must end the
  // server process as well.
  const int pid = toolset->ProcessId();
  EXPECT_TRUE(test::ProcessRuns(pid));
  toolset.reset();
  EXPECT_TRUE(test::ProcessEnds(pid));
}

TEST_F(DesignServer, AFolderInsteadOfTheSolutionFileIsRefusedWithTheServersWords) {
  try {
    SolutionToolset::ConnectAsync(server_, folder_.Path().string(), {}).Result();
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    // The server's own explanation is carried inside the message, so the path appears twice: once
    // from the toolset and once from the server.
    EXPECT_EQ(e.Message(), "tirsane-mcp did not open '" + folder_.Path().string() +
                               "': No solution file at " + folder_.Path().string() +
                               ". (pass the .solution.json file, not the folder)");
  }
}

}  // namespace
}  // namespace modules::chat
