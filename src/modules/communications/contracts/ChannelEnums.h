#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::communications {

// How a connection to a mail server is secured.
enum class Encryption : std::int32_t { None = 0, StartTls = 1, SslOnConnect = 2 };

// How the inbound mailbox is read.
enum class InboundProtocol : std::int32_t { Imap = 0, Pop3 = 1 };

// What happens to an inbound mail once fetched.
enum class AfterFetch : std::int32_t { Move = 0, MarkRead = 1, Delete = 2, DeleteFromServer = 3, Leave = 4 };

}  // namespace modules::communications

// All three travel as numbers; a number the install adds later passes through unchanged.
template <>
struct base::wire::EnumText<modules::communications::Encryption> {
  using E = modules::communications::Encryption;
  static constexpr std::string_view TypeName = "Encryption";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::None, "None"}, {E::StartTls, "StartTls"}, {E::SslOnConnect, "SslOnConnect"}};
};

template <>
struct base::wire::EnumText<modules::communications::InboundProtocol> {
  using E = modules::communications::InboundProtocol;
  static constexpr std::string_view TypeName = "InboundProtocol";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Imap, "Imap"}, {E::Pop3, "Pop3"}};
};

template <>
struct base::wire::EnumText<modules::communications::AfterFetch> {
  using E = modules::communications::AfterFetch;
  static constexpr std::string_view TypeName = "AfterFetch";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Move, "Move"},
                                          {E::MarkRead, "MarkRead"},
                                          {E::Delete, "Delete"},
                                          {E::DeleteFromServer, "DeleteFromServer"},
                                          {E::Leave, "Leave"}};
};
