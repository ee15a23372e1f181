#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/TimeSpan.h"
#include "base/wire/Record.h"
#include "modules/communications/contracts/ChannelEnums.h"
#include "modules/communications/contracts/SecretHint.h"
#include "modules/communications/contracts/SecretRef.h"

namespace modules::communications {

// The mailbox a channel reads replies from; the password only by reference.
struct Inbound {
  QX_WIRE_RECORD(Inbound);
  QX_MEMBER(InboundProtocol, Protocol) = InboundProtocol::Imap;
  QX_MEMBER(std::string, Host, NullKeepsDefault());
  QX_MEMBER(std::int32_t, Port) = 0;
  QX_MEMBER(communications::Encryption, Encryption) = communications::Encryption::None;
  QX_MEMBER(std::string, Mailbox, NullKeepsDefault());
  QX_MEMBER(SecretRef, Secret);
  QX_MEMBER(std::string, Folder, NullKeepsDefault());
  QX_MEMBER(base::TimeSpan, Poll);  // how often the mailbox is read
  QX_MEMBER(communications::AfterFetch, AfterFetch) = communications::AfterFetch::Move;
  QX_MEMBER(std::optional<communications::SecretHint>, SecretHint);
  QX_COMPUTED(Polls);

  // A zero or negative interval means the mailbox is not read.
  bool Polls() const { return Poll > base::TimeSpan::Zero(); }
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::Inbound);
