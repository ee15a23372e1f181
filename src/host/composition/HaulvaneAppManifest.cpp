#include "host/composition/HaulvaneAppManifest.h"

#include <algorithm>
#include <string_view>

#include "base/Exceptions.h"
#include "base/RecordText.h"
#include "base/Text.h"
#include "host/composition/HostComposition.h"

namespace host {

namespace {

// Profiles travel between machines, so a folder name must be valid on every system the application
// runs on, not only this one.
bool IsFileNameCharacter(char c) {
  if (static_cast<unsigned char>(c) < 32) return false;
  return std::string_view("\"<>|:*?\\/").find(c) == std::string_view::npos;
}

std::string KeyList(const std::vector<ModuleComposition>& compositions) {
  std::vector<std::string> keys;
  for (const auto& composition : compositions) keys.push_back(composition.Key);
  return "[" + base::Join(", ", keys) + "]";
}

}  // namespace

const std::vector<ModuleComposition>& HaulvaneAppManifest::HeadlessModules() const {
  static const std::vector<ModuleComposition> none;
  return Headless ? *Headless : none;
}

void HaulvaneAppManifest::Validate() const {
  if (base::IsBlank(Title)) throw base::ArgumentException("a manifest needs a window title", "Title");
  if (base::IsBlank(ProfileDirectory) ||
      !std::all_of(ProfileDirectory.begin(), ProfileDirectory.end(), IsFileNameCharacter))
    throw base::ArgumentException("'" + ProfileDirectory + "' is not a profile directory name",
                                  "ProfileDirectory");

  std::vector<std::string_view> keys;
  for (const auto& composition : Modules) keys.push_back(composition.Key);
  for (const auto& composition : HeadlessModules()) keys.push_back(composition.Key);
  // The first key, in order of first appearance, that appears again.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) !=
        keys.begin() + static_cast<std::ptrdiff_t>(i))
      continue;
    if (std::find(keys.begin() + static_cast<std::ptrdiff_t>(i) + 1, keys.end(), keys[i]) != keys.end())
      throw base::ArgumentException("the manifest composes '" + std::string(keys[i]) + "' twice", "Modules");
  }
  for (auto key : keys) {
    if (std::find(HostComposition::ReservedKeys.begin(), HostComposition::ReservedKeys.end(), key) !=
        HostComposition::ReservedKeys.end())
      throw base::ArgumentException("'" + std::string(key) + "' is the host's own key, not a module's",
                                    "Modules");
  }
}

std::string HaulvaneAppManifest::ToString() const {
  return base::RecordText("HaulvaneAppManifest")
      .Add("Title", Title)
      .Add("ProfileDirectory", ProfileDirectory)
      .Add("Modules", KeyList(Modules))
      .Add("Headless", Headless ? KeyList(*Headless) : "")
      .Add("HeadlessModules", KeyList(HeadlessModules()))
      .Add("Edition", Edition == HaulvaneEdition::Admin ? "Admin" : "User")
      .Build();
}

}  // namespace host
