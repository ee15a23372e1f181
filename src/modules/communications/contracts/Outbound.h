#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "modules/communications/contracts/ChannelEnums.h"
#include "modules/communications/contracts/SecretHint.h"
#include "modules/communications/contracts/SecretRef.h"

namespace modules::communications {

// The outbound server of a channel; the password only by reference.
struct Outbound {
  QX_WIRE_RECORD(Outbound);
  QX_MEMBER(std::string, Host, NullKeepsDefault());
  QX_MEMBER(std::int32_t, Port) = 0;
  QX_MEMBER(communications::Encryption, Encryption) = communications::Encryption::None;
  QX_MEMBER(std::string, User, NullKeepsDefault());
  QX_MEMBER(SecretRef, Secret);
  QX_MEMBER(std::string, AuthMechanism, NullKeepsDefault());
  QX_MEMBER(std::string, EnvelopeFrom, NullKeepsDefault());
  QX_MEMBER(std::int32_t, MaxConnections) = 0;
  QX_MEMBER(std::int32_t, RatePerMinute) = 0;
  QX_MEMBER(bool, RequireTls) = false;
  QX_MEMBER(std::optional<communications::SecretHint>, SecretHint);
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::Outbound);
