/*
 * Answers each listing with a client made just for that call from the account and key, so no
 * connection state is kept between calls.
 */
#include "modules/chat/services/ClientModelProbe.h"

#include <utility>

#include "base/Exceptions.h"

namespace modules::chat {

ClientModelProbe::ClientModelProbe(std::shared_ptr<IModelClientFactory> factory)
    : factory_(std::move(factory)) {}

base::Task<ModelNames> ClientModelProbe::ListModelsAsync(ProviderAccount account,
                                                         std::optional<std::string> apiKey,
                                                         base::CancellationToken cancellation) {
  // The constructor accepts a null factory, so the lack of one comes to light only here, when
  // models are asked for.
  if (!factory_) throw base::NotSupportedException(NoClientMessage);
  // The client is released when this frame ends, whether or not the listing succeeded.
  const std::shared_ptr<IModelClient> client = factory_->Create(account, apiKey);
  base::Task<ModelNames> listing = client->ListModelsAsync(cancellation);
  ModelNames names = co_await std::move(listing);
  co_return names;
}

}  // namespace modules::chat
