/*
 * Holds the state of editing chat accounts apart from the stored settings: a working list copied
 * once at construction, a selected id and at most one draft. Select and AddDraft first fold the
 * form's edits into the draft or the working list, so the caller passes in the form's current
 * account each time. The active id is read from the settings source on every call, while the
 * listed accounts come from the working list. Save returns the result for the caller to store, and
 * the static helpers translate between provider tiles, account kinds and row text.
 */
#include "modules/chat/services/AccountsEditor.h"

#include "base/Exceptions.h"
#include "base/Guid.h"
#include "base/Text.h"
#include "base/http/Uri.h"
#include "modules/chat/contracts/AccountCatalog.h"

namespace modules::chat {

namespace {

constexpr const char* Secure = "https://";

}  // namespace

AccountsEditor::AccountsEditor(SettingsSource settings, std::string builtInBaseUrl)
    : settings_(std::move(settings)), builtInBaseUrl_(std::move(builtInBaseUrl)) {
  // Checked before the first Settings() call, because calling an empty std::function would throw
  // std::bad_function_call instead of naming the argument.
  if (!settings_) throw base::ArgumentNullException("settings");
  const ChatSettingsData current = Settings();
  if (current.Accounts) working_ = *current.Accounts;
  selectedId_ = ActiveId();
}

std::string AccountsEditor::ActiveId() const {
  return Settings().ActiveAccountId.value_or(ProviderAccount::LudrinId);
}

// A draft can exist without being selected, once Show or Select has moved to another account. This
// is then false, and Save leaves the draft in place.
bool AccountsEditor::IsCreating() const {
  return draft_ && draft_->Id == selectedId_;
}

std::vector<ProviderAccount> AccountsEditor::Catalog() const {
  ChatSettingsData settings = Settings();
  // Swaps the working copy into a local settings value, so unsaved edits show up in the catalog
  // while the other settings stay as the source gives them.
  settings.Accounts = base::wire::MakeList(working_);
  return AccountCatalog::All(settings, builtInBaseUrl_);
}

std::vector<AccountRow> AccountsEditor::Rows() const {
  const std::string active = ActiveId();
  std::vector<AccountRow> rows;
  for (const ProviderAccount& account : Catalog()) {
    const std::string id = TextOf(account.Id);
    rows.push_back({id, TextOf(account.DisplayName), Detail(account), id == active,
                    id != ProviderAccount::LudrinId, false, account});
  }
  // The draft is not part of the working list, so it gets its own row after the catalog's, with no
  // account attached.
  if (draft_)
    rows.push_back({TextOf(draft_->Id), DraftName, "unsaved \u00B7 pick a provider to begin", false, true,
                    true, std::nullopt});
  return rows;
}

// Moves the selection without keeping the form's edits, unlike Select. It is also the way back to
// the draft, which Select does not find because it searches the catalog only.
std::pair<ProviderAccount, bool> AccountsEditor::Show(const std::string& id) {
  if (draft_ && draft_->Id == id) {
    selectedId_ = id;
    return {*draft_, true};
  }
  std::vector<ProviderAccount> catalog = Catalog();
  ProviderAccount shown = catalog.front();
  for (const ProviderAccount& account : catalog)
    if (account.Id == id) {
      shown = account;
      break;
    }
  // Takes the id of the account found rather than the one asked for, so an unknown id selects the
  // first listed account instead of leaving the selection on nothing.
  selectedId_ = TextOf(shown.Id);
  return {shown, false};
}

std::optional<ProviderAccount> AccountsEditor::Select(const std::string& id, const ProviderAccount& edited) {
  if (id == selectedId_) return std::nullopt;
  for (const ProviderAccount& account : Catalog())
    if (account.Id == id) {
      // Has to run before selectedId_ changes: KeepEdits stamps the form's values with the
      // selected id, so the other order would write the old form over the newly selected account.
      KeepEdits(edited);
      selectedId_ = id;
      return account;
    }
  return std::nullopt;
}

std::optional<ProviderAccount> AccountsEditor::AddDraft(const ProviderAccount& edited) {
  if (draft_) return std::nullopt;
  KeepEdits(edited);
  // The id is the first eight characters of a new GUID's text. The address starts as the bare
  // https prefix for the user to complete.
  ProviderAccount draft{base::Guid::NewGuid().ToString("N").substr(0, 8),
                        std::string(),
                        std::string(Secure),
                        ProviderCapabilities{},
                        true,
                        std::string(ProviderAccount::DefaultKind)};
  draft_ = draft;
  selectedId_ = TextOf(draft.Id);
  return draft;
}

int AccountsEditor::Remove(const std::string& id) {
  if (id == ProviderAccount::LudrinId) return 0;
  if (draft_ && draft_->Id == id) {
    draft_.reset();
    selectedId_ = ActiveId();
    return 1;
  }
  working_ = AccountCatalog::Remove(working_, id);
  // Falls back to the built-in account rather than to ActiveId(), since the stored settings can
  // still name the account just removed as the active one.
  selectedId_ = ProviderAccount::LudrinId;
  return 2;
}

void AccountsEditor::Cancel() {
  draft_.reset();
  selectedId_ = ActiveId();
}

AccountsSave AccountsEditor::Save(const ProviderAccount& edited, const std::string& typedKey,
                                  bool makeActive) {
  // Read before the draft is reset below, because IsCreating needs the draft to answer.
  const bool creating = IsCreating();
  AccountsSave save;
  // For the built-in account the edits and the typed key are ignored, yet the save can still make
  // it the active account.
  if (selectedId_ != ProviderAccount::LudrinId) {
    working_ = AccountCatalog::Upsert(working_, WithSelectedId(edited));
    if (!typedKey.empty()) save.KeyToSave = std::make_pair(selectedId_, typedKey);
  }
  if (creating) draft_.reset();
  save.Accounts = working_;
  // Any listed account is made active by saving it with make-active on, the built-in one too; off, the
  // active account stays what it was: an account stops being active only when another one becomes it.
  save.ActiveAccountId = makeActive ? selectedId_ : ActiveId();
  save.Created = creating;
  return save;
}

// The edits go to the draft while it is selected, otherwise to the working list; with the built-in
// account selected they are dropped.
void AccountsEditor::KeepEdits(const ProviderAccount& edited) {
  if (IsCreating())
    draft_ = WithSelectedId(edited);
  else if (selectedId_ != ProviderAccount::LudrinId)
    working_ = AccountCatalog::Upsert(working_, WithSelectedId(edited));
}

// Overwrites whatever id the form carries, so the edits land on the selected entry and cannot
// rename it or touch another one.
ProviderAccount AccountsEditor::WithSelectedId(const ProviderAccount& edited) const {
  ProviderAccount account = edited;
  account.Id = selectedId_;
  return account;
}

std::pair<std::string, ProviderCapabilities> AccountsEditor::PresetSeed(
    const std::optional<std::string>& presetId) {
  const std::string id = presetId.value_or("");
  if (id == "ollama") return {"http://127.0.0.1:11434/v1", ProviderCapabilities{true, true, false, false}};
  if (id == "lmstudio") return {"http://127.0.0.1:1234/v1", ProviderCapabilities{true, true, false, false}};
  if (id == "openai") return {"https://api.openai.com/v1", ProviderCapabilities{false, true, true, false}};
  if (id == "anthropic")
    return {"https://api.anthropic.com", ProviderCapabilities{false, false, false, true}};
  if (id == "azure-openai")
    return {"https://<resource>.openai.azure.com/openai/v1", ProviderCapabilities{false, false, false, true}};
  return {Secure, ProviderCapabilities{}};
}

// The tiles that share the default kind collapse into it, so the tile cannot be read back from the
// kind alone; ProviderIdFor looks at the address for that. An id not listed here passes through as
// its own kind.
std::string AccountsEditor::KindFor(const std::optional<std::string>& presetId) {
  if (!presetId) return ProviderAccount::DefaultKind;
  const std::string& id = *presetId;
  if (id == "anthropic" || id == "azure-openai") return id;
  if (id == "ollama" || id == "lmstudio" || id == "openai" || id == "custom" || id == "openai-compatible")
    return ProviderAccount::DefaultKind;
  return id;
}

// The ports are tested before the scheme, so an https address with port 11434 still gives
// "ollama". Of the remaining default-kind addresses, https ones give "openai" and others, such as
// plain http on port 8080, give "custom".
std::string AccountsEditor::ProviderIdFor(const ProviderAccount& account) {
  const std::string kind = TextOf(account.Kind);
  if (kind != ProviderAccount::DefaultKind) return kind;
  const std::string& url = TextOf(account.BaseUrl);
  if (url.find(":11434") != std::string::npos) return "ollama";
  if (url.find(":1234") != std::string::npos) return "lmstudio";
  if (base::StartsWith(url, Secure, base::StringComparison::OrdinalIgnoreCase)) return "openai";
  return "custom";
}

std::string AccountsEditor::Detail(const ProviderAccount& account) {
  const std::string& url = TextOf(account.BaseUrl);
  // An address that does not parse, such as one half typed, is shown as it stands.
  const std::optional<base::http::Uri> parsed = base::http::Uri::TryParse(url);
  // The port tells two servers on one machine apart; the scheme's own port goes without saying.
  std::string detail = parsed ? parsed->Authority() : url;
  // The built-in account where this edition configures no server for it says so: a chat on it reaches
  // no model.
  if (url.empty() && account.Id == ProviderAccount::LudrinId) detail = "no server in this edition";
  // Another account with no address yet starts with what it can do.
  const auto add = [&detail](const std::string& part) {
    // The separator goes in only after earlier text, so an account with no address reads "plain
    // chat" with no leading dot, and one with an address reads like "host · agent mode · tools".
    detail += (detail.empty() ? "" : " \u00B7 ") + part;
  };
  if (account.Id == ProviderAccount::LudrinId) add("pinned cert");
  add(account.Capabilities.AgentMode ? "agent mode" : "plain chat");
  if (account.Capabilities.Tools) add("tools");
  if (account.Capabilities.InlineImages) add("images");
  return detail;
}

}  // namespace modules::chat
