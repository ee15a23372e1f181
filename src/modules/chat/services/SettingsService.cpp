#include "modules/chat/services/SettingsService.h"

#include <exception>
#include <utility>

#include "base/Exceptions.h"
#include "base/Task.h"
#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {

SettingsService::SettingsService(std::shared_ptr<IChatStore> store) : store_(std::move(store)) {
  if (!store_) throw base::ArgumentNullException("store");
}

base::Task<> SettingsService::SaveAsync(ChatSettingsData settings, base::CancellationToken cancellation) {
  const std::int64_t ticket = ++generation_;
  base::Task<> wait = gate_.WaitAsync(cancellation);
  co_await wait.ConfigureAwait(false);
  std::exception_ptr failure;
  try {
    if (generation_.load() == ticket) {
      // The store reads the file it writes over (to keep what it does not know): on the pool, since a
      // save is asked on the frame. Not back on the caller's context: nothing here touches an element,
      // and a frame waiting for the save must not hold up its end.
      base::Task<> write =
          base::Run([store = store_, settings = std::move(settings), cancellation]() mutable {
            return store->SaveSettingsAsync(std::move(settings), cancellation);
          });
      co_await write.ConfigureAwait(false);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  gate_.Release();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace modules::chat
