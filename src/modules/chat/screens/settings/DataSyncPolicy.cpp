/*
 * Builds the caption naming what sync covers and turns a storage connection text into a form for
 * display. The caption is joined from the two fixed lists, so editing a list changes the sentence
 * too. Masking takes either a key-value list or a URL; the endpoint found in a list goes back
 * through the same function as a URL.
 */
#include "modules/chat/screens/settings/DataSyncPolicy.h"

#include "base/Text.h"

namespace modules::chat {
namespace {

constexpr const char* Hidden = "\u2026";

bool IsEndpointKey(const std::string& key) {
  const std::string lower = base::ToLowerInvariant(key);
  return lower == "accountendpoint" || lower == "server" || lower == "host";
}

std::string MaskText(const std::string& raw) {
  const std::string value = base::Trim(raw);
  if (value.empty()) return "";
  const std::size_t scheme = value.find("://");
  const std::size_t equals = value.find('=');
  // An equals sign ahead of any "://" marks a key-value list; in a URL with a query it comes after
  // the scheme.
  if (equals != std::string::npos && (scheme == std::string::npos || equals < scheme)) {
    for (const std::string& piece : base::Split(value, ';')) {
      if (piece.empty()) continue;
      const std::size_t split = piece.find('=', 1);
      if (split == std::string::npos) continue;
      const std::string key = base::Trim(piece.substr(0, split));
      if (!IsEndpointKey(key)) continue;
      std::string endpoint = base::Trim(piece.substr(split + 1));
      while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
      // The value may carry user information or a query of its own. Without a scheme it is hidden
      // too: "Server=db1;Key=x" gives "Server=…;…".
      const std::string masked = MaskText(endpoint);
      if (masked.empty()) return Hidden;
      return key + "=" + masked + ";" + Hidden;
    }
    return Hidden;
  }
  if (scheme == std::string::npos || scheme == 0) return Hidden;
  std::string rest = value.substr(scheme + 3);
  std::string user;
  // The last '@' counts, so a password containing one is dropped whole.
  if (const std::size_t at = rest.rfind('@'); at != std::string::npos) {
    rest = rest.substr(at + 1);
    user = std::string(Hidden) + "@";
  }
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string host = rest.substr(0, hostEnd);
  std::string tail = hostEnd == std::string::npos ? "" : rest.substr(hostEnd);
  if (host.empty()) return Hidden;
  std::string fragment;
  // The fragment is cut before the query is sought, so a '?' after the '#' isn't taken for a
  // query.
  if (const std::size_t hash = tail.find('#'); hash != std::string::npos) {
    tail = tail.substr(0, hash);
    fragment = std::string("#") + Hidden;
  }
  std::string query;
  if (const std::size_t question = tail.find('?'); question != std::string::npos) {
    const std::string parameters = tail.substr(question + 1);
    const std::string first = parameters.substr(0, parameters.find('&'));
    const std::string name = first.substr(0, first.find('='));
    query = name.empty() ? std::string("?") + Hidden : "?" + name + "=" + Hidden + "&" + Hidden;
    tail = tail.substr(0, question);
  }
  return value.substr(0, scheme) + "://" + user + host + tail + query + fragment;
}

}  // namespace

const std::vector<std::string>& DataSyncPolicy::Synced() {
  static const std::vector<std::string> List = {"transcripts", "staged prompts", "agent definitions"};
  return List;
}

const std::vector<std::string>& DataSyncPolicy::NeverSynced() {
  static const std::vector<std::string> List = {"API keys", "the DocumentDB connection string",
                                                "linked-folder contents"};
  return List;
}

std::string DataSyncPolicy::SyncCaption() {
  return "Sync covers " + Join(Synced()) + ". Never synced: " + Join(NeverSynced()) + ".";
}

std::string DataSyncPolicy::Join(const std::vector<std::string>& items) {
  if (items.empty()) return "";
  if (items.size() == 1) return items.front();
  std::string text;
  // Stops before the last item, which " and " attaches: three items give "a, b", then "a, b and
  // c".
  for (std::size_t i = 0; i + 1 < items.size(); ++i) text += (i == 0 ? "" : ", ") + items[i];
  return text + " and " + items.back();
}

std::string DataSyncPolicy::Mask(const std::optional<std::string>& value) {
  return value ? MaskText(*value) : "";
}

}  // namespace modules::chat
