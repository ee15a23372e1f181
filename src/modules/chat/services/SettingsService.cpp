#include "modules/chat/services/SettingsService.h"

#include <exception>
#include <utility>

#include "base/Exceptions.h"
#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {

SettingsService::SettingsService(std::shared_ptr<IChatStore> store) : store_(std::move(store)) {
  if (!store_) throw base::ArgumentNullException("store");
}

base::Task<> SettingsService::SaveAsync(ChatSettingsData settings, base::CancellationToken cancellation) {
  const std::int64_t ticket = ++generation_;
  base::Task<> wait = gate_.WaitAsync(cancellation);
  co_await std::move(wait);
  std::exception_ptr failure;
  try {
    if (generation_.load() == ticket) {
      base::Task<> write = store_->SaveSettingsAsync(std::move(settings), cancellation);
      co_await std::move(write);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  gate_.Release();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace modules::chat
