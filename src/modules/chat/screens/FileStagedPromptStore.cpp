#include "modules/chat/screens/FileStagedPromptStore.h"

#include "application/FrameReads.h"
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

void FileStagedPromptStore::LoadThenLand(const std::shared_ptr<FileStagedPromptStore>& store,
                                         application::Landing landing) {
  if (!store || store->loaded_ || store->reading_) return;
  application::ReadThenLand<std::vector<std::string>>(
      store, &FileStagedPromptStore::reading_, std::move(landing),
      [path = store->path_](base::CancellationToken) { return FileStagedPromptStore(path).Load(); },
      [](const std::shared_ptr<FileStagedPromptStore>& held,
         const base::Task<std::vector<std::string>>& read) {
        if (held->loaded_) return;
        held->loaded_ = true;
        std::vector<std::string> prompts =
            read.IsCompletedSuccessfully() ? read.Result() : std::vector<std::string>{};
        const bool stagedMeanwhile = !held->prompts_.empty();
        prompts.insert(prompts.end(), std::make_move_iterator(held->prompts_.begin()),
                       std::make_move_iterator(held->prompts_.end()));
        held->prompts_ = std::move(prompts);
        ++held->revision_;
        if (stagedMeanwhile) held->Write();
      });
}

void FileStagedPromptStore::Save(const std::vector<std::string>& prompts) {
  prompts_ = prompts;
  ++revision_;
  // While the file is being read, a write would lose what it holds: the landing writes both.
  if (reading_) return;
  loaded_ = true;
  Write();
}

void FileStagedPromptStore::Write() const {
  std::string text;
  base::JsonWriter writer(text, {.Indented = true});
  writer.WriteStartArray();
  for (const auto& prompt : prompts_) writer.WriteString(prompt);
  writer.WriteEndArray();
  try {
    if (path_.has_parent_path()) base::Files::CreateFolder(path_.parent_path(), "prompts folder");
    base::Files::WriteAllTextAtomic(path_, text);
  } catch (const std::exception&) {
    // The prompts stay in memory; the file stays as it was.
  }
}

}  // namespace modules::chat
