#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/ChannelConnection.h"
#include "modules/communications/contracts/FieldError.h"

namespace modules::communications {

// The answer to saving a channel connection.
struct ConnectionSaveResult {
  QX_WIRE_RECORD(ConnectionSaveResult);
  QX_MEMBER(bool, Saved) = false;
  QX_MEMBER(base::wire::List<FieldError>, Errors);  // the fields that blocked the save, in order
  QX_MEMBER(std::optional<ChannelConnection>, Connection);
  QX_COMPUTED(Footer);

  // "3 fields need fixing before Save — <first error>"; none without errors.
  std::optional<std::string> Footer() const;
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::ConnectionSaveResult);
