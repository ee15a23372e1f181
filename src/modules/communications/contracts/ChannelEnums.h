#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::communications {

// How a connection to a mail server is secured.
// All three travel as numbers; a number the install adds later passes through unchanged.
QX_ENUM_STYLED(Encryption, std::int32_t, base::EnumStyle<base::EnumOpen>, None = 0, StartTls = 1,
               SslOnConnect = 2)

// How the inbound mailbox is read.
QX_ENUM_STYLED(InboundProtocol, std::int32_t, base::EnumStyle<base::EnumOpen>, Imap = 0, Pop3 = 1)

// What happens to an inbound mail once fetched.
QX_ENUM_STYLED(AfterFetch, std::int32_t, base::EnumStyle<base::EnumOpen>, Move = 0, MarkRead = 1, Delete = 2,
               DeleteFromServer = 3, Leave = 4)

}  // namespace modules::communications
