/*
 * Carries out the maintenance actions of the settings: a reset record, an emptied attachment cache
 * and an export of the sessions. The first two are static and need neither the store nor the
 * clock. An export lists the session headers, loads the sessions one at a time, then stamps the
 * collected file and hands it to the pool to be written.
 */
#include "modules/chat/services/SettingsMaintenanceService.h"

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/DateTimeOffset.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/SessionExport.h"
#include "modules/chat/formats/SessionExportJsonContext.h"

namespace modules::chat {

namespace fs = std::filesystem;
using base::Files;

SettingsMaintenanceService::SettingsMaintenanceService(std::shared_ptr<IChatStore> store,
                                                       std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)), clock_(std::move(clock)) {
  if (!store_) throw base::ArgumentNullException("store");
  if (!clock_) clock_ = base::TimeProvider::System();
}

ChatSettingsData SettingsMaintenanceService::Reset(const ChatSettingsData& settings, base::DateTime nowUtc) {
  // Members not copied below take their defaults. A new member that must survive a reset has to be
  // copied here as well.
  ChatSettingsData fresh{std::string(), std::string()};
  fresh.Accounts = settings.Accounts;
  fresh.ActiveAccountId = settings.ActiveAccountId;
  fresh.UpdatedUtc = nowUtc;
  return fresh;
}

std::int64_t SettingsMaintenanceService::ClearAttachmentCache(const fs::path& chatDataFolder) {
  const fs::path cache = chatDataFolder / "attachments";
  try {
    // symlink_status does not follow links, so an "attachments" that is itself a link gives 0 and
    // is left alone, as does a folder that does not exist.
    if (!fs::is_directory(fs::symlink_status(cache))) return 0;
    // Listed first, then deleted; the walk never enters a linked folder.
    std::vector<fs::directory_entry> files;
    // The link test comes first because is_directory follows links: a link to a folder would
    // otherwise count as a folder and be skipped.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(cache))
      if (entry.is_symlink() || !entry.is_directory()) files.push_back(entry);
    std::int64_t total = 0;
    for (const fs::directory_entry& file : files) {
      // The size must be read before the file is removed. A link counts as 0 bytes, since
      // file_size would measure its target and would throw if the target is gone.
      const std::int64_t length =
          file.is_symlink() ? 0 : static_cast<std::int64_t>(fs::file_size(file.path()));
      fs::remove(file.path());
      total += length;
    }
    return total;
  } catch (const fs::filesystem_error& e) {
    // A failure ends the loop at that file; those removed before it stay deleted, and their byte
    // count is not reported.
    throw base::IOException("Could not clear the attachment cache at '" + e.path1().string() +
                            "': " + base::ErrorSentence::Reason(e.code()) + ".");
  }
}

base::Task<SettingsMaintenanceService::Exported> SettingsMaintenanceService::ExportSessionsAsync(
    fs::path path, base::CancellationToken cancellation) {
  base::Task<IChatStore::List<ChatSessionHeader>> listing = store_->ListSessionsAsync(cancellation);
  const IChatStore::List<ChatSessionHeader> headers = co_await std::move(listing);
  std::vector<ChatSessionData> sessions;
  if (headers)
    for (const ChatSessionHeader& header : *headers) {
      base::Task<std::optional<ChatSessionData>> load =
          store_->LoadSessionAsync(TextOf(header.Id), cancellation);
      std::optional<ChatSessionData> session = co_await std::move(load);
      // A session the store gives nothing for is left out, so the count covers loaded sessions,
      // not headers: five headers with one empty load export as 4.
      if (session) sessions.push_back(std::move(*session));
    }
  auto file = std::make_shared<SessionExport>();
  file->ExportedUtc = clock_->UtcNow();
  // Counted before the next line moves the sessions away.
  file->Count = static_cast<std::int32_t>(sessions.size());
  file->Sessions = base::wire::MakeList(std::move(sessions));
  // The target is the user's: it may be anything, and writing every session takes a while. Written on
  // the pool through a temporary beside it, never in place on the asker's thread.
  auto writing = base::Run([file, path] {
    const Files::Written written = Files::WriteAllTextAtomic(
        path, SessionExportJsonContext::Default().Serialize(*file), Files::Access::AsBefore);
    return Exported{file->Count, written.Note};
  });
  Exported exported = co_await std::move(writing);
  co_return exported;
}

}  // namespace modules::chat
