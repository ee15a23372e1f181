#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "host/settings/SettingKind.h"
#include "host/settings/SettingValue.h"

namespace host {

class SettingsSchema;

// The current values of a schema's settings, in memory only: its owners fill it and save it. A read
// takes the first layer holding the key: the named language's layer, Workspace, User, then the
// definition's Default. Used on the UI thread only; no lock.
class SettingsStore {
 public:
  explicit SettingsStore(std::shared_ptr<const SettingsSchema> schema);

  // Writes the Workspace layer for that scope and the User layer for any other; nothing removes the
  // key. Raises Changed after every call, whether or not anything changed. Nothing is checked against
  // the schema.
  void Set(std::string_view key, std::optional<SettingValue> value, SettingScope scope);
  // Fills a language layer (language ids compare ignoring case); nothing removes the key.
  void SetLanguageValue(std::string_view language, std::string_view key, std::optional<SettingValue> value);

  std::optional<SettingValue> Get(std::string_view key, std::optional<std::string_view> language = {}) const;
  // "Language", "Workspace", "User", or "Default" for everything else, unknown keys included.
  std::string_view SourceOf(std::string_view key, std::optional<std::string_view> language = {}) const;

  // Typed reads; a value that does not convert reads as false, 0 or the empty text.
  bool GetBool(std::string_view key, std::optional<std::string_view> language = {}) const;
  std::int32_t GetInt(std::string_view key, std::optional<std::string_view> language = {}) const;
  double GetDouble(std::string_view key, std::optional<std::string_view> language = {}) const;
  std::string GetString(std::string_view key, std::optional<std::string_view> language = {}) const;

  const std::shared_ptr<const SettingsSchema>& Schema() const { return schema_; }
  base::Event<>& Changed() { return changed_; }

  // A sentence the owner of a category's values gives while it cannot keep their edits (none once it
  // can again); the settings page shows it above the category's rows. Raises NotesChanged when the
  // sentence changes.
  void SetCategoryNote(std::string_view category, std::optional<std::string> sentence);
  // The note of a category whose values live on the install and could not be read from it.
  static constexpr std::string_view UnreadInstallNote =
      "These settings couldn't be read from the install, so edits here are not saved: they last until the "
      "program closes.";
  std::optional<std::string> CategoryNote(std::string_view category) const;
  base::Event<>& NotesChanged() { return notesChanged_; }

 private:
  using Layer = std::map<std::string, SettingValue, std::less<>>;
  struct IgnoreCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  const SettingValue* FromLanguage(std::string_view key, std::optional<std::string_view> language) const;
  static void Put(Layer& layer, std::string_view key, std::optional<SettingValue> value);

  std::shared_ptr<const SettingsSchema> schema_;
  Layer user_;
  Layer workspace_;
  std::map<std::string, Layer, IgnoreCaseLess> languages_;
  base::Event<> changed_;
  std::map<std::string, std::string, std::less<>> notes_;
  base::Event<> notesChanged_;
};

}  // namespace host
