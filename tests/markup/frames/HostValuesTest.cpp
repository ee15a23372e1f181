/*
 * Checks how a placeholder becomes shown text. HostValues treats a text wrapped in braces as a
 * token, asks the host if there is one and the built-in samples if not, and joins structured
 * answers into a caption; other text passes through unchanged. The last test covers NoMounts,
 * which answers a mount request with a captioned placeholder.
 */
#include "markup/frames/HostValues.h"

#include <gtest/gtest.h>

#include "markup/frames/MountPlaceholder.h"
#include "markup/frames/NoMounts.h"

namespace markup {
namespace {

// A host that knows one placeholder, answered with an empty command list.
class EmptyCommandsHost final : public IHostValues {
 public:
  HostValue Resolve(std::string_view placeholder) const override {
    if (placeholder == "{entity.commands.header}") return std::vector<HostCommand>{};
    // An empty HostValue stands for a placeholder this host does not know.
    return {};
  }
};

TEST(HostValuesTest, ResolvesTokensThroughTheSamplesWithoutAHost) {
  struct Case {
    std::optional<std::string_view> text;
    std::string expected;
  };
  const Case cases[] = {
      {"{x}", ""},  // a token (three characters) the samples do not know
      {"{}", "{}"},
      {"{", "{"},
      {"plain words", "plain words"},
      {std::nullopt, ""},
      {"{entity.commands.header}", "Send reminders \u00B7 Export"},
      {"{form.breadcrumb}", "Entities \u203A Order \u203A Forms \u203A order-main"},
      {"{entity.status}", "Open"},
      {"{view.footStrip}", "3 of 3 shown"},
      // Only the first and last characters count: this is one unknown token.
      {"{view.title} and {view.counts}", ""},
      {"{View.Title}", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HostValues::Resolve(c.text, nullptr), c.expected) << c.text.value_or("<none>");
  EXPECT_TRUE(HostValues::IsToken("{x}"));
  EXPECT_FALSE(HostValues::IsToken("{}"));
  EXPECT_FALSE(HostValues::IsToken(std::nullopt));
}

TEST(HostValuesTest, AHostAnsweringAnEmptyListGivesEmptyTextButTheList) {
  EmptyCommandsHost host;
  // As text, an empty list looks the same as no answer; ResolveValue keeps them apart by returning
  // the list itself.
  EXPECT_EQ(HostValues::Resolve("{entity.commands.header}", &host), "");
  EXPECT_EQ(HostValues::ResolveValue("{entity.commands.header}", &host),
            HostValue(std::vector<HostCommand>{}));
  // With a host, the samples are not consulted.
  EXPECT_EQ(HostValues::Resolve("{view.footStrip}", &host), "");
  EXPECT_EQ(HostValues::ResolveValue("words", &host), HostValue(std::string("words")));
  EXPECT_EQ(HostValues::ResolveValue(std::nullopt, &host), HostValue());
}

TEST(HostValuesTest, CaptionsStructuredValues) {
  EXPECT_EQ(HostValues::Caption(HostStatus{"open", std::nullopt, {}}), "open");
  EXPECT_EQ(HostValues::Caption(HostStatus{"open", "Opened", {}}), "Opened");
  EXPECT_EQ(HostValues::Caption(std::vector<HostCrumb>{}), "");
  // The first command has an empty label but still takes its place, so the caption begins with the
  // separator.
  EXPECT_EQ(
      HostValues::Caption(std::vector<HostCommand>{{"a", "", std::nullopt, true}, {"b", "B", "X", false}}),
      " \u00B7 B");
  // Plain text and an empty value have no caption at all, unlike an empty list, whose caption is
  // "".
  EXPECT_EQ(HostValues::Caption(std::string("text")), std::nullopt);
  EXPECT_EQ(HostValues::Caption(HostValue()), std::nullopt);
}

TEST(HostValuesTest, NoMountsCaptionsThePlaceholder) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"view.filters", "view.filters \u00B7 segments + search \u2014 the filter band"},
      {"x", "x \u2014 not a published mount"},
      {"", " \u2014 not a published mount"},
  };
  bool raised = false;
  for (const auto& [name, caption] : cases) {
    // The callback handed to Mount must stay silent: creating a placeholder raises nothing.
    auto element = NoMounts::Shared()->Mount(name, {}, [&](const std::string&) { raised = true; });
    auto placeholder = std::dynamic_pointer_cast<MountPlaceholder>(element);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->Text(), caption);
    EXPECT_TRUE(placeholder->Children().empty());
  }
  EXPECT_FALSE(raised);
}

}  // namespace
}  // namespace markup
