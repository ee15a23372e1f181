#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modules::chat {

// The front matter of a SKILL.md: the four keys a skill declares, every other line kept verbatim so
// that a rewrite gives it back, and the Markdown body after the block. Read by a tolerant reader of the
// small subset of YAML skills use.
struct SkillFrontmatter {
  std::string Name;
  std::string Description;
  std::optional<std::string> License;
  std::optional<std::string> Compatibility;
  std::vector<std::string> UnknownLines;
  std::string Body;

  // A reason sentence for a value the skills framework refuses, none for one it accepts.
  using Validator = std::function<std::optional<std::string>(std::string_view)>;

  // The longest values the validators accept, found by asking them.
  struct LimitValues {
    int NameMax = 0;
    int DescriptionMax = 0;
    int CompatibilityMax = 0;
  };

  // None when the text has no front-matter block. Carriage return and line feed pairs read as line
  // feeds.
  static std::optional<SkillFrontmatter> Parse(std::string_view text);
  // The name equals the folder's own name exactly (letter case counts).
  static bool MatchesDirectory(const SkillFrontmatter& frontmatter, std::string_view folderPath);
  // The value without one pair of surrounding quotes; double quotes also undo the writer's escapes.
  static std::string Unquote(std::string_view value);

  static std::optional<std::string> ValidateName(std::string_view name);
  static std::optional<std::string> ValidateDescription(std::string_view description);
  static std::optional<std::string> ValidateCompatibility(std::string_view compatibility);
  // The first reason of the three validators, in that order.
  std::optional<std::string> Validate() const;

  // Computed once, on first use.
  static const LimitValues& Limits();
  // The largest length of a run of "a" that `validator` accepts (0 when it refuses a single letter).
  static int ProbeLimit(const Validator& validator);

  bool operator==(const SkillFrontmatter&) const = default;
};

// Writes a SKILL.md: the known keys first, then the lines it did not understand, then the body.
class SkillFrontmatterWriter {
 public:
  static std::string Render(const SkillFrontmatter& frontmatter);
  // One value as written after its key: bare when YAML reads it back unchanged, else double-quoted.
  static std::string Scalar(const std::optional<std::string>& value);
};

}  // namespace modules::chat
