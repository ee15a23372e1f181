#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// Where the Home module's documents live and which files count: forms end ".form.json", the
// animation documents they reference end ".anim.json", both directly in the profile's "forms" folder.
class HomeForms {
 public:
  static constexpr const char* FormSuffix = ".form.json";
  static constexpr const char* AssetSuffix = ".anim.json";

  // The "forms" folder of the data directory, created when missing. Refuses a blank directory.
  static std::string EnsureFolder(const std::string& dataDir);
  // Case does not matter: "QUOTE.FORM.JSON" is a form; "quote.form.json.bak" is not.
  static bool IsForm(const std::string& path);
  static bool IsAsset(const std::string& path);
  // The form documents directly in the folder, ordered by file name ignoring case; empty when the
  // folder is not given, missing or cannot be listed.
  static std::vector<std::string> Enumerate(const std::optional<std::string>& folder);
  // The rail caption of a form: "quote-request.form.json" gives "Quote request".
  static std::string LabelFor(const std::string& path);
};

}  // namespace host
