#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace markup {

// The one door to a module's design contracts, carried beside the executable in
// "contracts/<module>/". Only the file names the module lists in its manifest can be read, and a
// listed file that is missing is an error that says where it should have come from.
// Immutable once built; every member may run on any thread.
class CarriedContracts {
 public:
  // `baseDirectory` stands in for the executable's directory + "contracts" + module when given.
  // ArgumentException naming "module" or "manifest" for a folder or manifest that breaks the rules.
  CarriedContracts(std::string module, const std::vector<std::string>& manifest,
                   std::optional<std::filesystem::path> baseDirectory = std::nullopt);

  const std::string& Module() const { return module_; }
  const std::vector<std::string>& Manifest() const { return manifest_; }
  const std::filesystem::path& Folder() const { return folder_; }

  // Returns when `name` is in the manifest; InvalidOperationException otherwise, before any disk access.
  void Require(std::string_view name) const;
  std::filesystem::path PathOf(std::string_view name) const;
  // The file's text, read from disk on every call; FileNotFoundException when it is not there.
  std::string Read(std::string_view name) const;
  // The string at member `key` of the top-level object member `section`, or nullopt when either is
  // missing or of another kind. The file's root must be an object.
  std::optional<std::string> Keyed(std::string_view name, std::string_view section,
                                   std::string_view key) const;

  // How this build's contracts were copied, as the error sentences end.
  static const std::string& CopiedFrom();

 private:
  std::string module_;
  std::vector<std::string> manifest_;
  std::unordered_set<std::string> names_;
  std::filesystem::path folder_;
};

}  // namespace markup
