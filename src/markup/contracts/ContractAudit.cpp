/*
 * Sorts the members of a JSON object into findings by looking up each name in the tables of a
 * KeySet. The order of the lookups settles a name that stands in several tables: read wins over
 * host, host over gap, and a gap over a note or documentation key. Findings are appended, so a
 * caller can gather many objects into the same lists.
 */
#include "markup/contracts/ContractAudit.h"

#include "markup/contracts/ContractJson.h"
#include "markup/contracts/DocumentationKey.h"

namespace markup {

ContractAudit::KeySet ContractAudit::Keys(Names read, Names host, Names note, GapList gaps) {
  KeySet keys;
  keys.Read.insert(read.begin(), read.end());
  keys.Host.insert(host.begin(), host.end());
  keys.Note.insert(note.begin(), note.end());
  // The first sentence stays when a key is listed twice.
  for (const auto& [key, sentence] : gaps) keys.Gaps.emplace(key, sentence);
  return keys;
}

void ContractAudit::Audit(const base::JsonSourceMap& document, const base::JsonValue& element,
                          std::string_view path, const KeySet& keys, std::string_view notRead,
                          std::vector<std::string>& notDrawn, std::vector<std::string>* hostOwned) {
  if (element.Kind() != base::JsonValueKind::Object) return;
  for (const auto& member : element.Members()) {
    const std::string& name = member.Name;
    if (keys.Read.count(name)) continue;
    // With path "blade" the key "verbs" becomes "blade.verbs"; an empty path leaves the bare name,
    // without a leading dot.
    const std::string full = path.empty() ? name : std::string(path) + "." + name;
    if (keys.Host.count(name)) {
      if (hostOwned) hostOwned->push_back(full + ": " + ContractJson::Brief(document, member.Value));
    } else if (auto gap = keys.Gaps.find(name); gap != keys.Gaps.end()) {
      notDrawn.push_back(full + ": " + gap->second);
    } else if (!keys.Note.count(name) && !IsDocumentationKey(name)) {
      notDrawn.push_back(full + ": " + std::string(notRead));
    }
  }
}

}  // namespace markup
