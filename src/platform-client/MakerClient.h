#pragma once

#include <memory>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/http/HttpClient.h"
#include "platform-client/IdentityRecords.h"
#include "platform-client/PlatformResponse.h"
#include "platform-client/WireTypes.h"

namespace platform_client {

// Reads the signed-in user from the platform. Paths resolve against the HTTP client's base address,
// which the host sets to the platform address; the host's handler pipeline adds the bearer token.
class MakerClient {
 public:
  explicit MakerClient(std::shared_ptr<base::http::HttpClient> http);

  // GET "me". Any status comes back in the response; only no answer, cancellation or a success body
  // that is not JSON fail the task.
  base::Task<PlatformResponse<MeView>> GetMeWithStatusAsync(base::CancellationToken cancellation = {}) const;

  // The platform's health answer.
  struct HealthView {
    QX_WIRE_RECORD(HealthView);
    QX_MEMBER(NullableText, Status);
    QX_MEMBER(NullableText, Platform);
  };
  // An exported changeset with its counts of files and removals.
  struct ExportedChangesetView {
    QX_WIRE_RECORD(ExportedChangesetView);
    QX_MEMBER(NullableText, Id);
    QX_MEMBER(NullableText, Name);
    QX_MEMBER(std::int32_t, Files) = 0;
    QX_MEMBER(std::int32_t, Removed) = 0;
  };

 private:
  std::shared_ptr<base::http::HttpClient> http_;
};

}  // namespace platform_client

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(platform_client::MakerClient::HealthView);
QX_WIRE_DESCRIBED_ONCE(platform_client::MakerClient::ExportedChangesetView);
