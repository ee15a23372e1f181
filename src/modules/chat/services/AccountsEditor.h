#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/chat/contracts/ChatSettingsData.h"

namespace modules::chat {

// One row of the accounts list; the draft row has no account.
struct AccountRow {
  std::string Id;
  std::string DisplayName;
  std::string Detail;
  bool IsActive = false;
  bool CanRemove = false;
  bool IsDraft = false;
  std::optional<ProviderAccount> Account;
  bool operator==(const AccountRow&) const = default;
};

// What a save gives the caller to store: the accounts, the active id and a key to keep.
struct AccountsSave {
  std::vector<ProviderAccount> Accounts;
  std::string ActiveAccountId;
  // (account id, API key).
  std::optional<std::pair<std::string, std::string>> KeyToSave;
  bool Created = false;
  bool operator==(const AccountsSave&) const = default;
};

// The editing state behind the accounts category: a working copy of the stored accounts, the selected
// id and at most one unsaved draft. Nothing is stored until the caller saves what Save returns. The
// built-in account cannot be edited or removed.
class AccountsEditor {
 public:
  using SettingsSource = std::function<ChatSettingsData()>;
  // How the unsaved draft is named until it is saved: its row in the list and the editor's title.
  static constexpr const char* DraftName = "New account";

  // An empty source is an argument error.
  AccountsEditor(SettingsSource settings, std::string builtInBaseUrl);

  std::string ActiveId() const;
  const std::string& SelectedId() const { return selectedId_; }
  bool IsCreating() const;
  std::vector<ProviderAccount> Catalog() const;
  std::vector<AccountRow> Rows() const;

  // The account to show for `id` (the first listed when none has it) and whether it is the draft.
  std::pair<ProviderAccount, bool> Show(const std::string& id);
  // Keeps the form's edits of the current selection and selects a listed account; nothing for an
  // unlisted id or the current selection.
  std::optional<ProviderAccount> Select(const std::string& id, const ProviderAccount& edited);
  // Nothing while a draft exists.
  std::optional<ProviderAccount> AddDraft(const ProviderAccount& edited);
  // 0 refused (the built-in account), 1 the draft dropped, 2 a stored account removed (forget its key).
  int Remove(const std::string& id);
  void Cancel();
  // The selected account becomes the active one when `makeActive` is on, new or stored alike.
  AccountsSave Save(const ProviderAccount& edited, const std::string& typedKey, bool makeActive);

  // The base address and capabilities a provider tile seeds the form with.
  static std::pair<std::string, ProviderCapabilities> PresetSeed(const std::optional<std::string>& presetId);
  static std::string KindFor(const std::optional<std::string>& presetId);
  // The tile to highlight for an account.
  static std::string ProviderIdFor(const ProviderAccount& account);
  static std::string Detail(const ProviderAccount& account);

 private:
  ChatSettingsData Settings() const { return settings_(); }
  void KeepEdits(const ProviderAccount& edited);
  ProviderAccount WithSelectedId(const ProviderAccount& edited) const;

  SettingsSource settings_;
  std::string builtInBaseUrl_;
  std::vector<ProviderAccount> working_;
  std::string selectedId_;
  std::optional<ProviderAccount> draft_;
};

}  // namespace modules::chat
