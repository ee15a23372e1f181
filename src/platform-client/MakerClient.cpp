#include "platform-client/MakerClient.h"

#include <utility>

#include "base/Exceptions.h"
#include "platform-client/PlatformAnswers.h"

namespace platform_client {

MakerClient::MakerClient(std::shared_ptr<base::http::HttpClient> http) : http_(std::move(http)) {
  base::ThrowIfNull(http_, "http");
}

base::Task<PlatformResponse<MeView>> MakerClient::GetMeWithStatusAsync(
    base::CancellationToken cancellation) const {
  // The client is used only before the first suspension: it may go away while the request is in flight.
  const std::shared_ptr<base::http::HttpClient> http = http_;
  auto sending = http->GetAsync("me", std::move(cancellation));
  base::http::HttpResponseMessage response = co_await sending;
  co_return PlatformAnswers::Read<MeView>(std::move(response));
}

}  // namespace platform_client
