#pragma once

#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// Whether the chat storage reaches its server, and one short line about the connection.
struct StorageProbeResult {
  QX_WIRE_RECORD(StorageProbeResult);
  QX_MEMBER(bool, Connected) = false;
  QX_MEMBER(std::string, Detail);
};

class IStorageProbe {
 public:
  virtual ~IStorageProbe() = default;
  virtual base::Task<StorageProbeResult> ProbeAsync(base::CancellationToken cancellation) = 0;
};

// The probe of a build without one.
class NoStorageProbe : public IStorageProbe {
 public:
  base::Task<StorageProbeResult> ProbeAsync(base::CancellationToken cancellation) override;
};

// The settings page's line: "· " and the detail.
class StorageStatusText {
 public:
  static std::string For(const StorageProbeResult& result) { return "\u00B7 " + result.Detail; }
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::StorageProbeResult);
