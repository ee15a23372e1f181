#include "platform-client/MakerClient.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/wire/Member.h"
#include "platform-client/PlatformAnswers.h"

namespace platform_client {

using base::wire::Member;
using base::wire::RecordType;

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

const RecordType<MakerClient::HealthView>& MakerClient::HealthView::Wire() {
  static const RecordType<MakerClient::HealthView> type(
      "HealthView", {
                        Member("Status", &MakerClient::HealthView::Status),
                        Member("Platform", &MakerClient::HealthView::Platform),
                    });
  return type;
}

const RecordType<MakerClient::ExportedChangesetView>& MakerClient::ExportedChangesetView::Wire() {
  static const RecordType<MakerClient::ExportedChangesetView> type(
      "ExportedChangesetView", {
                                   Member("Id", &MakerClient::ExportedChangesetView::Id),
                                   Member("Name", &MakerClient::ExportedChangesetView::Name),
                                   Member("Files", &MakerClient::ExportedChangesetView::Files),
                                   Member("Removed", &MakerClient::ExportedChangesetView::Removed),
                               });
  return type;
}

}  // namespace platform_client
