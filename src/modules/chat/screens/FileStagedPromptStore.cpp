#include "modules/chat/screens/FileStagedPromptStore.h"

#include "base/Files.h"
#include "base/JsonReader.h"
#include "base/JsonValue.h"
#include "base/JsonWriter.h"

namespace modules::chat {

std::vector<std::string> FileStagedPromptStore::Load() const {
  try {
    // A file of the profile's own: only a regular file, never a wait on a FIFO, and a few megabytes at
    // most. One that cannot be read loads as none, as a damaged one does.
    const std::optional<std::string> text = base::Files::ReadSmallFile(path_);
    if (!text) return {};
    base::JsonValue root = base::JsonReader::Parse(*text);
    if (root.IsNull() || root.Kind() != base::JsonValueKind::Array) return {};
    std::vector<std::string> prompts;
    for (const auto& item : root.Items()) {
      if (item.IsNull()) {
        prompts.emplace_back();
        continue;
      }
      prompts.emplace_back(item.GetString());
    }
    return prompts;
  } catch (const std::exception&) {
    return {};
  }
}

const std::vector<std::string>& FileStagedPromptStore::Prompts() {
  if (!prompts_) prompts_ = Load();
  return *prompts_;
}

void FileStagedPromptStore::Save(const std::vector<std::string>& prompts) {
  prompts_ = prompts;
  ++revision_;
  std::string text;
  base::JsonWriter writer(text, {.Indented = true});
  writer.WriteStartArray();
  for (const auto& prompt : prompts) writer.WriteString(prompt);
  writer.WriteEndArray();
  try {
    if (path_.has_parent_path()) base::Files::CreateFolder(path_.parent_path(), "prompts folder");
    base::Files::WriteAllTextAtomic(path_, text);
  } catch (const std::exception&) {
    // The prompts stay in memory; the file stays as it was.
  }
}

}  // namespace modules::chat
