#include "modules/communications/services/MessageLogCsv.h"

#include <cmath>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/wire/Kinds.h"

namespace modules::communications {
namespace {

std::string Line(const MessageLogCsv::Cells& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    line += MessageLogCsv::Field(cells[i]);
  }
  return line;
}

}  // namespace

const MessageLogCsv::Cells& MessageLogCsv::Header() {
  static const Cells header = {"Id",      "Accepted", "Module",   "Channel",  "To",         "Name",
                               "Subject", "State",    "Attempts", "Resolved", "Latency ms", "Last response"};
  return header;
}

base::Task<std::int32_t> MessageLogCsv::WriteAsync(base::wire::List<Message> messages,
                                                   std::shared_ptr<ITextLineWriter> writer,
                                                   base::CancellationToken cancellation) {
  if (!messages) throw base::ArgumentNullException("messages");
  if (!writer) throw base::ArgumentNullException("writer");
  auto header = writer->WriteLineAsync(Line(Header()));
  co_await header;
  std::int32_t rows = 0;
  for (const Message& message : *messages) {
    cancellation.ThrowIfCancellationRequested();
    auto row = writer->WriteLineAsync(Line(Row(message)));
    co_await row;
    ++rows;
  }
  auto flush = writer->FlushAsync(cancellation);
  co_await flush;
  co_return rows;
}

MessageLogCsv::Cells MessageLogCsv::Row(const Message& message) {
  std::string state;
  base::wire::ValueKind<MessageState>::Text(state, message.State);
  const std::optional<base::TimeSpan> latency = message.Latency();
  return {message.Id,
          Stamp(message.AcceptedAt),
          message.Module,
          message.ChannelId,
          message.To.Address,
          message.To.Name.value_or(""),
          message.Subject,
          std::move(state),
          std::to_string(message.Attempts),
          message.ResolvedAt ? Stamp(*message.ResolvedAt) : "",
          latency
              ? std::to_string(base::ClampToInteger<std::int64_t>(std::trunc(latency->TotalMilliseconds())))
              : "",
          message.LastResponse.value_or("")};
}

std::string MessageLogCsv::Stamp(const base::DateTimeOffset& time) {
  return time.ToUniversalTime().ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

std::string MessageLogCsv::Field(std::string_view value) {
  // Spreadsheets also run a cell that opens with a tab or a carriage return as a formula.
  constexpr std::string_view formulaStart = "+-=@\t\r";
  std::string text;
  if (!value.empty() && formulaStart.find(value.front()) != std::string_view::npos) text = "'";
  // A spreadsheet told to split on ';' or tab starts a cell after each of them, quotes or not, and,
  // since it then reads our quotes as plain text, a row after each line break inside a cell; what would
  // start a formula there (or open a quoted cell) gets the apostrophe too.
  constexpr std::string_view cellStart = ";\t\r\n";
  for (std::size_t i = 0; i < value.size(); ++i) {
    text += value[i];
    if (cellStart.find(value[i]) != std::string_view::npos && i + 1 < value.size() &&
        (formulaStart.find(value[i + 1]) != std::string_view::npos || value[i + 1] == '"'))
      text += '\'';
  }
  if (text.find_first_of(",;\t\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

}  // namespace modules::communications
