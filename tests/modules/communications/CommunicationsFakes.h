/*
 * The store, command and writer fakes return tasks that are already finished, failed or cancelled,
 * so a test has nothing to wait for. A test sets the public fields to choose the answer, runs the
 * service, then reads what was recorded from the same object. Nothing here takes a lock, so calls
 * must not overlap on several threads.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/communications/contracts/IMessageCommands.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/services/ITextLineWriter.h"

// In-process stand-ins for the services' tests: a message store that answers from a list and keeps the
// questions it was asked, a clock held still, and a writer that keeps its lines.
namespace modules::communications::fakes {

class MessageStore final : public IMessageStore {
 public:
  // Both answers start as empty lists, not null, so a service can walk them before the test sets
  // anything.
  base::wire::List<Message> Messages = base::wire::EmptyList<Message>();
  base::wire::List<ModuleReport> Reports = base::wire::EmptyList<ModuleReport>();
  // Once set, this wins over Messages and Reports until it is cleared. AttemptsAsync does not look
  // at it.
  std::exception_ptr Failure;
  std::vector<MessageQuery> Queries;
  std::vector<base::DateTimeOffset> Since;

  // The query is recorded before the failure check, so a failed call leaves its trace too. Nothing
  // is filtered by it: whatever the query asks, the whole of Messages comes back.
  base::Task<base::wire::List<Message>> ListAsync(MessageQuery query, base::CancellationToken) override {
    Queries.push_back(std::move(query));
    if (Failure) return base::FromException<base::wire::List<Message>>(Failure);
    return base::FromResult(Messages);
  }
  base::Task<base::wire::List<Attempt>> AttemptsAsync(std::string, base::CancellationToken) override {
    return base::FromResult(base::wire::EmptyList<Attempt>());
  }
  base::Task<base::wire::List<ModuleReport>> ReportAsync(base::DateTimeOffset since,
                                                         base::CancellationToken) override {
    Since.push_back(since);
    if (Failure) return base::FromException<base::wire::List<ModuleReport>>(Failure);
    return base::FromResult(Reports);
  }
};

class MessageCommands final : public IMessageCommands {
 public:
  // Left unset, DispatchAsync completes normally with nullopt, which is a different outcome from
  // Failure.
  std::optional<Message> Stored;
  std::exception_ptr Failure;
  std::vector<OutgoingMessage> Sent;

  base::Task<std::optional<Message>> DispatchAsync(OutgoingMessage message,
                                                   base::CancellationToken) override {
    Sent.push_back(std::move(message));
    if (Failure) return base::FromException<std::optional<Message>>(Failure);
    return base::FromResult(Stored);
  }
  // Answers with no outcome even when Failure is set, and keeps no record of the id.
  base::Task<std::optional<ResendOutcome>> ResendAsync(std::string, base::CancellationToken) override {
    return base::FromResult(std::optional<ResendOutcome>());
  }
};

class Clock final : public base::TimeProvider {
 public:
  explicit Clock(base::DateTimeOffset now) : now_(now) {}
  std::chrono::system_clock::time_point GetUtcNow() const override { return now_.ToSystemClock(); }

 private:
  base::DateTimeOffset now_;
};

class LineWriter final : public ITextLineWriter {
 public:
  std::vector<std::string> Lines;
  bool Flushed = false;
  // Lines written after this many fail.
  std::optional<std::size_t> FailAfter;

  base::Task<> WriteLineAsync(std::string line) override {
    // With FailAfter at 2, two lines are kept and the third fails. A failed line is not added, so
    // the size stays at 2 and later writes fail as well; 0 fails from the first line.
    if (FailAfter && Lines.size() >= *FailAfter)
      return base::FromException(std::make_exception_ptr(base::IOException("The disk is full.")));
    Lines.push_back(std::move(line));
    return base::CompletedTask();
  }
  base::Task<> FlushAsync(base::CancellationToken cancellation) override {
    // A cancelled flush leaves Flushed false, so a test can tell it from a finished one.
    if (cancellation.IsCancellationRequested()) return base::Task<>::FromCanceled(cancellation);
    Flushed = true;
    return base::CompletedTask();
  }
  // The file as written: every line ends CR LF.
  std::string Text() const {
    std::string text;
    for (const std::string& line : Lines) text += line + "\r\n";
    return text;
  }
};

// The empty TimeSpan is the offset, so the time given is already UTC.
inline base::DateTimeOffset Utc(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  return base::DateTimeOffset(year, month, day, hour, minute, second, base::TimeSpan());
}

}  // namespace modules::communications::fakes
