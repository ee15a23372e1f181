#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/Message.h"
#include "modules/communications/services/ITextLineWriter.h"

namespace modules::communications {

// The message log as a CSV file: a header and one line per message, every line ending CR LF, UTF-8
// and the invariant culture throughout, times in UTC.
class MessageLogCsv {
 public:
  static constexpr std::size_t Columns = 12;
  using Cells = std::array<std::string, Columns>;

  static const Cells& Header();

  // Writes the header and then one row per message, in order; the number of rows written. Missing
  // messages or writer fail the task with ArgumentNullException and write nothing; cancellation is
  // looked at before each row, and the flush gets the token.
  static base::Task<std::int32_t> WriteAsync(base::wire::List<Message> messages,
                                             std::shared_ptr<ITextLineWriter> writer,
                                             base::CancellationToken cancellation);
  // The twelve cells of one message, before the cell rule.
  static Cells Row(const Message& message);
  // "2024-05-01T08:00:00Z": the instant in UTC, the fraction dropped.
  static std::string Stamp(const base::DateTimeOffset& time);
  // One cell as written: an apostrophe before what a spreadsheet would run as a formula, at the start
  // and after each ';', tab or line break, then quoted when it holds a comma, ';', a tab, a quote or a line
  // break.
  static std::string Field(std::string_view value);
};

}  // namespace modules::communications
