/*
 * Keeps the retention setting in the host's store in step with the install's value. A load copies
 * the install's days into the store, and later edits there are sent back as tracked saves. loaded_
 * and lastKnown_ tell an edit from a value that the load itself wrote.
 */
#include "modules/monitor/screens/MonitorSettingsBinding.h"

#include <cmath>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/TimeSpan.h"
#include "host/settings/SettingsStore.h"
#include "modules/monitor/contracts/IFaultRetention.h"
#include "modules/monitor/screens/MonitorSettingsContributor.h"

namespace modules::monitor {

MonitorSettingsBinding::MonitorSettingsBinding(std::shared_ptr<host::SettingsStore> host,
                                               std::shared_ptr<IFaultRetention> retention,
                                               std::shared_ptr<application::PendingWork> pending)
    : host_(std::move(host)), retention_(std::move(retention)), pending_(std::move(pending)) {
  if (!host_) throw base::ArgumentNullException("host");
  if (!retention_) throw base::ArgumentNullException("retention");
  if (!pending_) throw base::ArgumentNullException("pending");
  // Subscribed after the checks, so a constructor that throws leaves no handler behind.
  changed_ = host_->Changed().SubscribeScoped([this] { OnChanged(); });
}

base::Task<> MonitorSettingsBinding::LoadAsync(base::CancellationToken cancellation) {
  auto read = retention_->GetRetentionAsync(cancellation);
  const std::optional<base::TimeSpan> kept = co_await std::move(read);
  const double days = kept ? kept->TotalDays() : MonitorSettingsContributor::DefaultDays;
  // The setting holds whole days: 36 hours is 1.5 days and is stored as 2.
  const auto whole = base::ClampToInteger<std::int32_t>(std::nearbyint(days));
  // Not loaded while the store takes the install's value: that change is no edit to send back.
  loaded_ = false;
  host_->Set(MonitorSettingsContributor::RetentionKey, host::SettingValue(whole), host::SettingScope::User);
  loaded_ = true;
  lastKnown_ = whole;
  host_->SetCategoryNote(MonitorSettingsContributor::Category, std::nullopt);
}

void MonitorSettingsBinding::LoadFailed() {
  // Once a load has succeeded, a later failed read leaves the note off and edits are still sent.
  if (!loaded_)
    host_->SetCategoryNote(MonitorSettingsContributor::Category,
                           std::string(host::SettingsStore::UnreadInstallNote));
}

void MonitorSettingsBinding::OnChanged() {
  if (!loaded_) return;
  const std::int32_t days = host_->GetInt(MonitorSettingsContributor::RetentionKey);
  // Zero and negative days are not sent, nor is the value already in force, so store changes that
  // leave the days alone cause no write.
  if (days > 0 && days != lastKnown_) pending_->Track(SaveAsync(days));
}

base::Task<> MonitorSettingsBinding::SaveAsync(std::int32_t days) {
  loaded_ = true;
  // Counted as in force before the install answers: a refused value is not sent again until it changes.
  lastKnown_ = days;
  auto write = retention_->SetRetentionAsync(base::TimeSpan(days, 0, 0, 0), base::CancellationToken());
  co_await std::move(write);
}

}  // namespace modules::monitor
