/*
 * Declares the Data & sync part of the settings page, which owns its controls and reports to the
 * page through ChatSettingsHost events. The host writes values with the Show methods and reads the
 * user's entries back through the control accessors. The page mounts DataSyncElements and then
 * calls Layout; controls held by the corpora card are reached through that card.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/chat/screens/settings/SettingsStatusElements.h"

namespace tirsane {
class Button;
class Label;
class TextBlock;
class TextBox;
class ToggleSwitch;
class UiElement;
}  // namespace tirsane

namespace modules::chat {

class ChatSettingsHost;
class ContentCard;

// The Data & sync category: the storage connection (masked, read-only), the data folder, retention with
// the cache and export buttons, grounding with its corpora, and what sync sends to Ludrin.
class ChatDataSyncSettings {
 public:
  explicit ChatDataSyncSettings(ChatSettingsHost& page);
  ~ChatDataSyncSettings();

  // Masked; nothing or blanks show nothing.
  void ShowConnection(const std::optional<std::string>& connection);
  // The detail is free text shown beside the state, also when the connection failed.
  void ShowStorageStatus(const std::string& detail, bool connected);
  // Takes the keeping time in days and the cache limit in megabytes; both are turned into words
  // for display.
  void ShowRetention(int keepDays, int cacheMegabytes);
  // Replaces the whole list, and an empty one leaves the card without rows. New rows have no place
  // until the next Layout.
  void ShowCorpora(const std::vector<GroundingCorpus>& corpora);

  const std::shared_ptr<tirsane::TextBox>& ConnectionBox() const { return connection_; }
  const std::shared_ptr<StatusLine>& StorageStatus() const { return storageStatus_; }
  // No Show method covers the index line, so a change to it goes through this accessor.
  const std::shared_ptr<StatusLine>& IndexStatus() const { return indexStatus_; }
  const std::shared_ptr<tirsane::TextBox>& DataFolderBox() const { return folder_; }
  const std::shared_ptr<tirsane::TextBox>& KeepSessionsBox() const { return keepSessions_; }
  const std::shared_ptr<tirsane::TextBox>& CacheLimitBox() const { return cacheLimit_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& GroundingToggle() const { return grounding_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& SyncToggle() const { return sync_; }
  const std::shared_ptr<tirsane::Button>& StorageTestButton() const { return storageTest_; }
  const std::shared_ptr<tirsane::Button>& ClearCacheButton() const { return clearCache_; }
  const std::shared_ptr<tirsane::Button>& ExportButton() const { return export_; }
  const std::shared_ptr<tirsane::Button>& RebuildButton() const { return rebuild_; }
  const std::shared_ptr<ContentCard>& CorporaCard() const { return corporaCard_; }
  // Refers to the live list: ShowCorpora empties and refills it, so don't hold iterators or
  // references to its entries across that call.
  const std::vector<std::shared_ptr<GroundingCorpusRow>>& CorpusRows() const { return rows_; }

  // The 22 controls in mounting order.
  std::vector<std::shared_ptr<tirsane::UiElement>> DataSyncElements() const;
  // Expects the page's position with scrolling already taken off, and reads the number of corpus
  // rows, so call it after ShowCorpora.
  void Layout(float x, float y, float width);

 private:
  // Used by the control handlers to raise events; the page has to outlive them.
  ChatSettingsHost& page_;
  std::shared_ptr<tirsane::Label> storageLabel_;
  std::shared_ptr<tirsane::Label> connectionLabel_;
  std::shared_ptr<tirsane::TextBox> connection_;
  std::shared_ptr<StatusLine> storageStatus_;
  std::shared_ptr<tirsane::Button> storageTest_;
  std::shared_ptr<tirsane::Label> folderLabel_;
  std::shared_ptr<tirsane::TextBox> folder_;
  std::shared_ptr<tirsane::TextBlock> folderCaption_;
  std::shared_ptr<tirsane::Label> retentionLabel_;
  std::shared_ptr<tirsane::Label> keepLabel_;
  std::shared_ptr<tirsane::Label> cacheLabel_;
  std::shared_ptr<tirsane::TextBox> keepSessions_;
  std::shared_ptr<tirsane::TextBox> cacheLimit_;
  std::shared_ptr<tirsane::Button> clearCache_;
  std::shared_ptr<tirsane::Button> export_;
  std::shared_ptr<tirsane::Label> groundingLabel_;
  std::shared_ptr<ContentCard> corporaCard_;
  std::shared_ptr<tirsane::ToggleSwitch> grounding_;
  // Holds the same rows, in the same order, as were added to corporaCard_. Change both together,
  // because Layout sizes the card and places the rows from this list.
  std::vector<std::shared_ptr<GroundingCorpusRow>> rows_;
  std::shared_ptr<StatusLine> indexStatus_;
  std::shared_ptr<tirsane::Button> rebuild_;
  std::shared_ptr<tirsane::Label> syncLabel_;
  std::shared_ptr<tirsane::ToggleSwitch> sync_;
  std::shared_ptr<tirsane::TextBlock> syncCaption_;
};

}  // namespace modules::chat
