#include "modules/communications/services/CommunicationsSettingsBinding.h"

#include "base/Exceptions.h"
#include "modules/communications/services/CommunicationsSettingsContributor.h"

namespace modules::communications {
namespace {

using Keys = CommunicationsSettingsContributor;

// Waits for the save before, whatever became of it (the tracker keeps its fault), then reads the
// install's settings and sends them with the three edited values. Holds only what it was given, so it
// may outlive the binding.
base::Task<> SendAfter(std::optional<base::Task<>> previous, std::shared_ptr<ISettingsStore> module,
                       std::shared_ptr<ISettingsCommands> save, CommunicationsSettings edited) {
  if (previous) {
    base::Task<> before = std::move(*previous);
    try {
      co_await before;
    } catch (...) {
    }
  }
  auto reading = module->GetAsync({});
  const std::optional<CommunicationsSettings> current = co_await reading;
  CommunicationsSettings sent = current.value_or(edited);
  sent.MaxAttempts = edited.MaxAttempts;
  sent.RetryAfter = edited.RetryAfter;
  sent.Sandbox = edited.Sandbox;
  auto saving = save->SaveAsync(std::move(sent), {});
  co_await saving;
}

}  // namespace

CommunicationsSettingsBinding::CommunicationsSettingsBinding(
    std::shared_ptr<host::SettingsStore> host, std::shared_ptr<ISettingsStore> module,
    std::shared_ptr<ISettingsCommands> save, std::shared_ptr<application::PendingWork> pending)
    : host_(std::move(host)),
      module_(std::move(module)),
      save_(std::move(save)),
      pending_(std::move(pending)) {
  if (!save_) throw base::ArgumentNullException("save");
  if (!host_) throw base::ArgumentNullException("host");
  if (!module_) throw base::ArgumentNullException("module");
  if (!pending_) throw base::ArgumentNullException("pending");
  changed_ = host_->Changed().SubscribeScoped([this] { OnChanged(); });
}

base::Task<> CommunicationsSettingsBinding::LoadAsync(base::CancellationToken cancellation) {
  auto reading = module_->GetAsync(std::move(cancellation));
  const std::optional<CommunicationsSettings> settings = co_await reading;
  loaded_.reset();
  if (!settings) co_return;
  host_->Set(Keys::MaxAttemptsKey, settings->MaxAttempts, host::SettingScope::User);
  host_->Set(Keys::RetryAfterMinutesKey, Keys::WholeMinutes(settings->RetryAfter), host::SettingScope::User);
  host_->Set(Keys::SandboxKey, settings->Sandbox, host::SettingScope::User);
  loaded_ = settings;
  host_->SetCategoryNote(Keys::Category, std::nullopt);
}

void CommunicationsSettingsBinding::LoadFailed() {
  if (!loaded_) host_->SetCategoryNote(Keys::Category, std::string(host::SettingsStore::UnreadInstallNote));
}

std::optional<CommunicationsSettings> CommunicationsSettingsBinding::Edited(
    const CommunicationsSettings& current) const {
  const std::int32_t attempts = host_->GetInt(Keys::MaxAttemptsKey);
  const std::int32_t minutes = host_->GetInt(Keys::RetryAfterMinutesKey);
  if (attempts <= 0 || minutes < 0) return std::nullopt;
  CommunicationsSettings edited = current;
  edited.MaxAttempts = attempts;
  // The surface shows whole minutes, so what it sends is whole minutes: 90 seconds go back as 1 minute.
  edited.RetryAfter = base::TimeSpan(0, minutes, 0);
  edited.Sandbox = host_->GetBool(Keys::SandboxKey);
  return edited;
}

base::Task<> CommunicationsSettingsBinding::SaveAsync(CommunicationsSettings edited) {
  loaded_ = edited;
  base::Task<> saving = SendAfter(std::move(lastSave_), module_, save_, std::move(edited));
  lastSave_ = saving;
  return saving;
}

void CommunicationsSettingsBinding::OnChanged() {
  if (!loaded_) return;
  const std::optional<CommunicationsSettings> edited = Edited(*loaded_);
  // Compared with what the surface shows, so a change elsewhere in the store sends nothing.
  CommunicationsSettings shown = *loaded_;
  shown.RetryAfter = base::TimeSpan(0, Keys::WholeMinutes(loaded_->RetryAfter), 0);
  if (!edited || *edited == shown) return;
  pending_->Track(SaveAsync(*edited));
}

}  // namespace modules::communications
