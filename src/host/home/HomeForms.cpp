/*
 * Decides by file-name suffix which files are forms or animation documents, lists the forms of a
 * folder and turns their names into captions.
 */
#include "host/home/HomeForms.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/Utf16.h"

namespace host {

namespace {

namespace fs = std::filesystem;

constexpr const char* kBlank = "The value cannot be an empty string or composed entirely of whitespace.";

}  // namespace

std::string HomeForms::EnsureFolder(const std::string& dataDir) {
  if (base::IsBlank(dataDir)) throw base::ArgumentException(kBlank, "dataDir");
  fs::path folder = fs::path(dataDir) / "forms";
  base::Files::CreateFolder(folder, "forms folder");
  return folder.string();
}

bool HomeForms::IsForm(const std::string& path) {
  return base::EndsWith(path, FormSuffix, base::StringComparison::OrdinalIgnoreCase);
}

bool HomeForms::IsAsset(const std::string& path) {
  return base::EndsWith(path, AssetSuffix, base::StringComparison::OrdinalIgnoreCase);
}

std::vector<std::string> HomeForms::Enumerate(const std::optional<std::string>& folder) {
  std::vector<std::string> forms;
  if (!folder || folder->empty()) return forms;
  std::error_code error;
  fs::directory_iterator it(*folder, error);
  if (error) return forms;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) return {};
    std::error_code typeError;
    // An entry whose type cannot be read is skipped instead of ending the listing with an
    // exception. Links are followed, so a link to a regular file counts.
    if (!it->is_regular_file(typeError)) continue;
    if (IsForm(it->path().filename().string())) forms.push_back(it->path().string());
  }
  std::sort(forms.begin(), forms.end(), [](const std::string& a, const std::string& b) {
    return base::CompareOrdinalIgnoreCase(fs::path(a).filename().string(), fs::path(b).filename().string()) <
           0;
  });
  return forms;
}

std::string HomeForms::LabelFor(const std::string& path) {
  if (base::IsBlank(path)) throw base::ArgumentException(kBlank, "path");
  std::string name = fs::path(path).filename().string();
  // The suffix is cut by length because IsForm matches it in any case: "QUOTE.FORM.JSON" becomes
  // "QUOTE".
  std::string cut =
      IsForm(name) ? name.substr(0, name.size() - std::char_traits<char>::length(FormSuffix)) : name;
  std::string spaced = cut;
  std::replace(spaced.begin(), spaced.end(), '-', ' ');
  std::replace(spaced.begin(), spaced.end(), '_', ' ');
  std::string trimmed = base::Trim(spaced);
  // A name made only of separators keeps them as its caption: "--.form.json" gives "--", not a
  // blank row.
  if (trimmed.empty()) return cut;
  std::size_t offset = 0;
  // Decoding moves offset past the first character, which may take several bytes, so just that
  // character is upper-cased and the rest is appended as it was.
  char32_t first = base::DecodeUtf8(trimmed, offset);
  std::string label;
  base::AppendUtf8(label, base::ToUpperInvariant(first));
  label.append(trimmed, offset);
  return label;
}

}  // namespace host
