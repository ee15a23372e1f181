/*
 * Loads the profile folder's sign-in file and turns its JSON tree into the flat pairs a
 * configuration section is built from. Read checks the folder name, parses the text and insists on
 * an object at the root before Flatten walks the tree. No text to read gives an empty result,
 * while malformed content throws with the file's path in the message.
 */
#include "host/signin/SignInProfile.h"

#include <filesystem>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/Text.h"
#include "host/install/InvalidDataException.h"

namespace host {

namespace {

// Recurses with the path so far as `key`: {"Scopes":["a","b"]} becomes "Scopes:0" = "a" and
// "Scopes:1" = "b". An empty object or array adds no pair.
void Flatten(const base::JsonValue& value, const std::string& key, ConfigurationSection::Pairs& pairs) {
  switch (value.Kind()) {
    case base::JsonValueKind::Object:
      for (const auto& member : value.Members())
        Flatten(member.Value, key.empty() ? std::string(member.Name) : key + ":" + member.Name, pairs);
      break;
    case base::JsonValueKind::Array: {
      int index = 0;
      for (const auto& item : value.Items()) Flatten(item, key + ":" + std::to_string(index++), pairs);
      break;
    }
    case base::JsonValueKind::String:
      pairs.emplace_back(key, std::string(value.GetString()));
      break;
    case base::JsonValueKind::Null:
      // The key is kept without a value, which stays distinct from an empty string.
      pairs.emplace_back(key, std::nullopt);
      break;
    case base::JsonValueKind::Number:
      pairs.emplace_back(key, std::string(value.GetNumberText()));
      break;
    case base::JsonValueKind::True:
      pairs.emplace_back(key, "true");
      break;
    case base::JsonValueKind::False:
      pairs.emplace_back(key, "false");
      break;
  }
}

}  // namespace

std::optional<ConfigurationSection> SignInProfile::Read(std::string_view dataDir) {
  if (base::IsBlank(dataDir))
    throw base::ArgumentException("Value cannot be empty or white space.", "dataDir");
  auto path = (std::filesystem::path(dataDir) / std::string(FileName)).string();
  auto text = base::Files::ReadSmallFile(path);
  if (!text) return std::nullopt;
  base::JsonValue root;
  try {
    root = base::JsonReader::Parse(*text);
  } catch (const base::JsonException& error) {
    // The reason is in the sentence already; kept once.
    throw InvalidDataException(path + " is not valid JSON: " + error.Message());
  }
  // Checked before flattening, because a bare string at the root would become a pair with an empty
  // key.
  if (root.Kind() != base::JsonValueKind::Object)
    throw InvalidDataException(path + " must hold a JSON object with ClientId, TenantId and Scopes.");
  ConfigurationSection::Pairs pairs;
  Flatten(root, "", pairs);
  return ConfigurationSection::FromPairs(pairs);
}

}  // namespace host
