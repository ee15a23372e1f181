#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/services/ITextLineWriter.h"

namespace modules::communications {

// Decides which messages the message log lists, and exports exactly those.
class MessageLogService {
 public:
  // A missing store throws ArgumentNullException naming "messages".
  explicit MessageLogService(std::shared_ptr<IMessageStore> messages);

  // Up to 200 messages of the state (every state when none) matching the search; a blank search
  // searches nothing. The store's task, unchanged.
  base::Task<base::wire::List<Message>> RosterAsync(std::optional<MessageState> state,
                                                    std::optional<std::string> search,
                                                    base::CancellationToken cancellation);
  // The roster written as CSV; the number of rows.
  base::Task<std::int32_t> ExportAsync(std::optional<MessageState> state, std::optional<std::string> search,
                                       std::shared_ptr<ITextLineWriter> writer,
                                       base::CancellationToken cancellation);

 private:
  std::shared_ptr<IMessageStore> messages_;
};

}  // namespace modules::communications
