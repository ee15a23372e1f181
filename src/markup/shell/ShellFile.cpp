/*
 * Loads a shell document in one chain, from reading the text through parsing to describing, and
 * turns the expected failures into a sentence for the caller. The pointer and the problem text
 * together tell the three outcomes apart.
 */
#include "markup/shell/ShellFile.h"

#include <system_error>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonException.h"
#include "markup/documents/MarkupException.h"
#include "markup/shell/ShellDescribe.h"
#include "markup/shell/ShellJson.h"
#include "tirsane/shell/ShellDescription.h"

namespace markup {

std::shared_ptr<const tirsane::ShellDescription> ShellFile::TryDescribe(const std::filesystem::path& fullPath,
                                                                        const std::string& name,
                                                                        std::optional<std::string>& problem) {
  // Cleared first so that a message from an earlier call cannot outlast a success or a missing
  // file.
  problem.reset();
  std::error_code missing;
  // The error_code overload reports instead of throwing, so a path whose status cannot be read
  // also counts as no file.
  if (!std::filesystem::exists(fullPath, missing)) return nullptr;
  auto refused = [&](const std::exception& e) {
    problem = name + " did not load (" + e.what() + ") \u2014 the code shell stands.";
  };
  try {
    std::string text = base::Files::ReadAllText(fullPath);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    auto document = ShellJson::Deserialize(text);
    // Describing stays inside the try because clashing context names throw a MarkupException here.
    return std::make_shared<const tirsane::ShellDescription>(ShellDescribe::From(document));
  } catch (const base::IOException& e) {
    refused(e);
  } catch (const MarkupException& e) {
    refused(e);
  } catch (const base::JsonException& e) {
    refused(e);
  }
  return nullptr;
}

}  // namespace markup
