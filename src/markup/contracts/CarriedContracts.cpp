/*
 * Puts a manifest between callers and a module's contract files. The constructor checks the module
 * name and the manifest before it settles the folder, so the lookups work from a list already
 * known to hold plain .json names. The lookups build on one another: Keyed parses what Read
 * returns, Read takes its path from PathOf, and PathOf starts with Require, so an unlisted name
 * fails before the disk is touched. The errors of Require and Read end with the revision sentence
 * from DesignRef.
 */
#include "markup/contracts/CarriedContracts.h"

#include <system_error>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonReader.h"
#include "base/Text.h"
#include "markup/contracts/DesignRef.h"

namespace markup {
namespace {

// The module name becomes a folder under contracts/, so dots and separators are refused: "sales-2"
// passes, "../sales" and "Sales" do not.
bool IsFolderCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// A bare "<stem>.json" name: no folder part on either separator (a backslash is no separator here, so
// the file-system test alone would let "..\x.json" through), and not a directory alias.
bool IsJsonFileName(const std::string& entry) {
  if (base::IsBlank(entry)) return false;
  if (entry.find('/') != std::string::npos || entry.find('\\') != std::string::npos) return false;
  if (entry == "." || entry == "..") return false;
  return base::EndsWith(entry, ".json");
}

}  // namespace

CarriedContracts::CarriedContracts(std::string module, const std::vector<std::string>& manifest,
                                   std::optional<std::filesystem::path> baseDirectory)
    : module_(std::move(module)) {
  // The blank test has to come first: an empty name gives the character loop below nothing to
  // refuse.
  if (base::IsBlank(module_))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "module");
  for (char c : module_)
    if (!IsFolderCharacter(c))
      throw base::ArgumentException(
          "The module folder '" + module_ + "' must be lowercase letters, digits and hyphens.", "module");
  manifest_ = manifest;
  if (manifest_.empty())
    throw base::ArgumentException("A manifest with no carried files guards nothing.", "manifest");
  for (const auto& entry : manifest_)
    if (!IsJsonFileName(entry))
      throw base::ArgumentException("The manifest entry '" + entry + "' is not a .json file name.",
                                    "manifest");
  // Runs after the shape check, so a malformed entry is reported as such even when it is repeated.
  // It also fills names_, which Require searches; manifest_ keeps the caller's order.
  for (const auto& entry : manifest_)
    if (!names_.insert(entry).second)
      throw base::ArgumentException("The manifest names " + entry + " twice.", "manifest");
  // The disk is not consulted here, so a missing folder first shows when a file is read.
  folder_ = baseDirectory ? *baseDirectory : base::Files::ExecutableDirectory() / "contracts" / module_;
}

const std::string& CarriedContracts::CopiedFrom() {
  return DesignRef::CopiedFrom();
}

void CarriedContracts::Require(std::string_view name) const {
  if (base::IsBlank(name))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "name");
  // The set is keyed by std::string with the default hash, so a string_view has to be copied for
  // the lookup. The match is exact, letter case included.
  if (names_.count(std::string(name))) return;
  throw base::InvalidOperationException(std::string(name) + " is not in contracts/" + module_ +
                                        "/'s manifest. Carry it from the Design package and add it to the "
                                        "manifest, so the mirror walks it; " +
                                        CopiedFrom() + ".");
}

std::filesystem::path CarriedContracts::PathOf(std::string_view name) const {
  // Has to precede the join: operator/ drops folder_ when the right side is an absolute path, and
  // a name with ".." would lead out of it. No manifest entry can hold a slash or backslash.
  Require(name);
  return folder_ / std::string(name);
}

std::string CarriedContracts::Read(std::string_view name) const {
  const auto path = PathOf(name);
  // With an error code a failed probe counts as "not there" instead of throwing a filesystem
  // error, so the caller gets the sentence below. A directory of that name ends the same way.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    throw base::FileNotFoundException("The carried design contract " + std::string(name) +
                                          " is not beside the binary in contracts/" + module_ +
                                          "/. It ships in the package's contentFiles/any/any/contracts/" +
                                          module_ + "; " + CopiedFrom() + ".",
                                      path.string());
  return base::Files::ReadAllText(path);
}

std::optional<std::string> CarriedContracts::Keyed(std::string_view name, std::string_view section,
                                                   std::string_view key) const {
  // The file is read and parsed again on every call. With {"tones": {"open": "green"}}, section
  // "tones" and key "open" give "green"; were "tones" an array, the answer would be nullopt.
  const base::JsonValue root = base::JsonReader::Parse(Read(name));
  if (root.Kind() != base::JsonValueKind::Object)
    throw base::InvalidOperationException(
        "The requested operation requires an element of type 'Object', but the "
        "target element has type '" +
        std::string(base::ToString(root.Kind())) + "'.");
  const base::JsonValue* inner = root.Find(section);
  if (!inner || inner->Kind() != base::JsonValueKind::Object) return std::nullopt;
  const base::JsonValue* value = inner->Find(key);
  if (!value || value->Kind() != base::JsonValueKind::String) return std::nullopt;
  return value->GetString();
}

}  // namespace markup
