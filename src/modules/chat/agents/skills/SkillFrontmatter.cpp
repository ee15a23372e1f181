/*
 * Turns SKILL.md text into a SkillFrontmatter and back, and checks its values. Parse is tolerant
 * and does not validate, so a caller that needs a usable skill must call Validate and
 * MatchesDirectory on the result. Render writes what Parse can read: Scalar's quoting and Unquote
 * are counterparts and must change together.
 */
#include "modules/chat/agents/skills/SkillFrontmatter.h"

#include <filesystem>

#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/chat/agents/skills/SkillFiles.h"

namespace modules::chat {
namespace {

constexpr int SkillNameLimit = 64;
constexpr int SkillDescriptionLimit = 1024;
constexpr int SkillCompatibilityLimit = 500;

bool IsSkillKey(std::string_view key) {
  return key == "name" || key == "description" || key == "license" || key == "compatibility";
}

// ^[a-z0-9]([a-z0-9]*-[a-z0-9])*[a-z0-9]*$: lower-case letters, digits and single inner hyphens.
bool IsSkillNameText(std::string_view name) {
  if (name.empty() || name.front() == '-' || name.back() == '-') return false;
  char previous = 0;
  for (char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    if (!allowed || (c == '-' && previous == '-')) return false;
    previous = c;
  }
  return true;
}

// The search resumes after the inserted text, so replacing a backslash with two does not loop on
// its own output. `from` must not be empty.
std::string ReplaceEvery(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// `value` must not be empty, since its first character is read; Scalar handles the empty case
// before calling.
bool ScalarNeedsQuotes(std::string_view value) {
  if (value.find(": ") != std::string_view::npos || value.ends_with(':') ||
      value.find('\n') != std::string_view::npos || value.find('"') != std::string_view::npos)
    return true;
  static constexpr std::string_view special = "!\"#%&'*->?@[`{|";
  if (special.find(value.front()) != std::string_view::npos) return true;
  // Parse trims bare values, so spaces at either end survive only inside quotes.
  return base::Trim(value).size() != value.size();
}

}  // namespace

std::optional<SkillFrontmatter> SkillFrontmatter::Parse(std::string_view input) {
  const std::string text = ReplaceEvery(std::string(input), "\r\n", "\n");
  if (text.size() <= 3 || !text.starts_with("---\n")) return std::nullopt;
  // The search starts at the line feed that ends the opening marker, so an empty block,
  // "---\n---", is still closed: `close` is 3 and the block has length 0.
  const std::size_t close = text.find("\n---", 3);
  if (close == std::string::npos) return std::nullopt;
  SkillFrontmatter result;
  const std::string block = text.substr(4, close + 1 - 4);
  std::string body = text.substr(close + 4);
  // Drops the blank lines after the block, so the one Render writes there does not pile up with
  // each save. A body of line feeds alone becomes empty.
  result.Body = body.substr(std::min(body.find_first_not_of('\n'), body.size()));

  bool afterKnownKey = false;
  std::size_t start = 0;
  while (start < block.size()) {
    std::size_t end = block.find('\n', start);
    if (end == std::string::npos) end = block.size();
    const std::string line = block.substr(start, end - start);
    start = end + 1;
    if (base::IsBlank(line)) continue;
    if (line.front() == ' ' || line.front() == '\t' || line.starts_with("- ")) {
      // Nested under a key we took: its continuation goes with it. Under anything else it is kept.
      if (!afterKnownKey) result.UnknownLines.push_back(line);
      continue;
    }
    const std::size_t colon = line.find(':');
    std::string key;
    std::string value;
    if (colon != std::string::npos && colon > 0) {
      // Splitting at the first colon leaves later ones in the value: "Description: Use when:
      // asked" gives the key "description" and the value "Use when: asked". If a key repeats, its
      // last value wins.
      key = base::ToLowerInvariant(base::Trim(std::string_view(line).substr(0, colon)));
      value = base::Trim(std::string_view(line).substr(colon + 1));
    }
    // A known key that opens a block with ">" or "|" is kept as an unknown line too. Clearing the
    // flag makes the indented lines below it stay with it.
    if (value.empty() || value.front() == '>' || value.front() == '|' || !IsSkillKey(key)) {
      result.UnknownLines.push_back(line);
      afterKnownKey = false;
      continue;
    }
    std::string unquoted = Unquote(value);
    if (key == "name")
      result.Name = std::move(unquoted);
    else if (key == "description")
      result.Description = std::move(unquoted);
    else if (key == "license")
      result.License = std::move(unquoted);
    else
      result.Compatibility = std::move(unquoted);
    afterKnownKey = true;
  }
  return result;
}

bool SkillFrontmatter::MatchesDirectory(const SkillFrontmatter& frontmatter, std::string_view folderPath) {
  const std::string path = SkillFiles::WithoutTrailingSeparators(std::string(folderPath));
  return frontmatter.Name == std::filesystem::path(path).filename().string();
}

std::string SkillFrontmatter::Unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
    return std::string(value.substr(1, value.size() - 2));
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
  const std::string_view inner = value.substr(1, value.size() - 2);
  std::string text;
  // One pass from left to right, so an escaped backslash followed by "n" gives a backslash and an
  // "n", not a line feed. A backslash before any other character stays.
  for (std::size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] == '\\' && i + 1 < inner.size()) {
      const char next = inner[i + 1];
      if (next == '\\' || next == '"') {
        text += next;
        ++i;
        continue;
      }
      if (next == 'n') {
        text += '\n';
        ++i;
        continue;
      }
    }
    text += inner[i];
  }
  return text;
}

std::optional<std::string> SkillFrontmatter::ValidateName(std::string_view name) {
  if (base::IsBlank(name)) return "Skill name is required.";
  // Length is counted in UTF-16 units, not bytes, and is checked before the characters, so an
  // overlong name gets the length message whatever it contains.
  if (base::Utf16Length(name) > SkillNameLimit)
    return "Skill name must be " + std::to_string(SkillNameLimit) + " characters or fewer.";
  if (!IsSkillNameText(name))
    return "Skill name must use only lowercase letters, numbers, and hyphens, and must not start or end with "
           "a hyphen or contain consecutive hyphens.";
  return std::nullopt;
}

std::optional<std::string> SkillFrontmatter::ValidateDescription(std::string_view description) {
  if (base::IsBlank(description)) return "Skill description is required.";
  if (base::Utf16Length(description) > SkillDescriptionLimit)
    return "Skill description must be " + std::to_string(SkillDescriptionLimit) + " characters or fewer.";
  return std::nullopt;
}

std::optional<std::string> SkillFrontmatter::ValidateCompatibility(std::string_view compatibility) {
  if (base::Utf16Length(compatibility) > SkillCompatibilityLimit)
    return "Skill compatibility must be " + std::to_string(SkillCompatibilityLimit) + " characters or fewer.";
  return std::nullopt;
}

std::optional<std::string> SkillFrontmatter::Validate() const {
  if (auto reason = ValidateName(Name)) return reason;
  if (auto reason = ValidateDescription(Description)) return reason;
  // A missing compatibility is checked as empty text, which passes.
  return ValidateCompatibility(Compatibility.value_or(""));
}

// Doubles the length until one is refused, then bisects. For a limit of 500, 256 passes and 512
// fails, and the search between them ends at 500. This presumes that a validator refusing one
// length refuses all longer ones; one that never refuses gives 1,048,576.
int SkillFrontmatter::ProbeLimit(const Validator& validator) {
  auto accepts = [&](int length) {
    return !validator(std::string(static_cast<std::size_t>(length), 'a')).has_value();
  };
  if (!accepts(1)) return 0;
  int low = 1;
  if (accepts(2)) {
    low = 2;
    while (low < 1'048'575 && accepts(2 * low)) low *= 2;
  }
  int high = std::min(2 * low, 1'048'576);
  while (low < high) {
    // Rounded up so that the probe is always above `low`; rounded down, it would equal `low` once
    // the two are adjacent, and the loop would not end.
    const int probe = low + (high - low + 1) / 2;
    if (accepts(probe))
      low = probe;
    else
      high = probe - 1;
  }
  return low;
}

const SkillFrontmatter::LimitValues& SkillFrontmatter::Limits() {
  static const LimitValues limits{ProbeLimit(ValidateName), ProbeLimit(ValidateDescription),
                                  ProbeLimit(ValidateCompatibility)};
  return limits;
}

std::string SkillFrontmatterWriter::Render(const SkillFrontmatter& frontmatter) {
  std::string text = "---\n";
  text += "name: " + Scalar(frontmatter.Name) + "\n";
  text += "description: " + Scalar(frontmatter.Description) + "\n";
  if (frontmatter.License && !base::IsBlank(*frontmatter.License))
    text += "license: " + Scalar(frontmatter.License) + "\n";
  if (frontmatter.Compatibility && !base::IsBlank(*frontmatter.Compatibility))
    text += "compatibility: " + Scalar(frontmatter.Compatibility) + "\n";
  // Written in their original order, so nested lines still follow the key they belong to.
  for (const std::string& line : frontmatter.UnknownLines) text += line + "\n";
  text += "---\n\n";
  text += frontmatter.Body;
  return text;
}

std::string SkillFrontmatterWriter::Scalar(const std::optional<std::string>& value) {
  const std::string text = value.value_or("");
  if (text.empty()) return "\"\"";
  if (!ScalarNeedsQuotes(text)) return text;
  // Backslashes must be doubled first; done later, this would also double those added for quotes
  // and line feeds.
  std::string escaped = ReplaceEvery(text, "\\", "\\\\");
  escaped = ReplaceEvery(std::move(escaped), "\"", "\\\"");
  escaped = ReplaceEvery(std::move(escaped), "\n", "\\n");
  return "\"" + escaped + "\"";
}

}  // namespace modules::chat
