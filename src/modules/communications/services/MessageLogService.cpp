/*
 * Lists messages for the log and exports the same selection as CSV. An export goes through the
 * listing method first, so filter, search trimming and row cap are shared and the file matches the
 * screen.
 */
#include "modules/communications/services/MessageLogService.h"

#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/communications/services/MessageLogCsv.h"

namespace modules::communications {

MessageLogService::MessageLogService(std::shared_ptr<IMessageStore> messages)
    : messages_(std::move(messages)) {
  if (!messages_) throw base::ArgumentNullException("messages");
}

base::Task<base::wire::List<Message>> MessageLogService::RosterAsync(std::optional<MessageState> state,
                                                                     std::optional<std::string> search,
                                                                     base::CancellationToken cancellation) {
  MessageQuery query{.State = state, .Module = std::nullopt, .Search = std::nullopt, .Take = 200};
  // A blank search leaves the field unset, while " ann " is sent as "ann".
  if (search && !base::IsBlank(*search)) query.Search = base::Trim(*search);
  return messages_->ListAsync(std::move(query), std::move(cancellation));
}

base::Task<std::int32_t> MessageLogService::ExportAsync(std::optional<MessageState> state,
                                                        std::optional<std::string> search,
                                                        std::shared_ptr<ITextLineWriter> writer,
                                                        base::CancellationToken cancellation) {
  // The token is copied here because the CSV writer needs it again below. A missing writer is
  // noticed there, after the store has been read.
  auto listing = RosterAsync(state, std::move(search), cancellation);
  base::wire::List<Message> roster = co_await listing;
  auto writing = MessageLogCsv::WriteAsync(std::move(roster), std::move(writer), std::move(cancellation));
  const std::int32_t rows = co_await writing;
  co_return rows;
}

}  // namespace modules::communications
