#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/http/HttpMessages.h"

namespace base::http {

// An answer whose body is read as it arrives: the status and headers first, then the body one chunk at
// a time. The sender may run ahead of the reader only by a bounded amount: beyond it the sender waits
// (the network's own flow control then holds the server). Dropping the stream, or cancelling the token
// the request was sent with, aborts the transfer. One reader at a time; held by shared pointer.
class HttpResponseStream : public std::enable_shared_from_this<HttpResponseStream> {
 public:
  // How much of the body may wait unread before the sender holds back.
  static constexpr std::size_t BufferLimit = 256 * 1024;

  HttpResponseStream() = default;
  ~HttpResponseStream();
  HttpResponseStream(const HttpResponseStream&) = delete;
  HttpResponseStream& operator=(const HttpResponseStream&) = delete;

  int StatusCode = 0;
  std::string ReasonPhrase;
  HttpHeaders Headers;

  bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }
  std::optional<std::string> Header(std::string_view name) const { return FindHeader(Headers, name); }

  // The next piece of the body; nothing once it has all been read. A transfer that broke off fails the
  // read with its HttpRequestException, a cancelled one with OperationCanceledException.
  Task<std::optional<std::string>> ReadAsync(CancellationToken cancellation = {});
  // The rest of the body at once.
  Task<std::string> ReadToEndAsync(CancellationToken cancellation = {});

  // The sending side: what the transfer delivers, from its own thread.
  // False when the reader has gone or the transfer was aborted: the sender stops.
  bool Deliver(std::string chunk);
  void Finish(std::exception_ptr error);
  // Asks the sender to stop; a read then fails with `error` (or ends when none is given).
  void Abort(std::exception_ptr error = nullptr);
  bool Aborted() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable room_;
  std::deque<std::string> chunks_;
  std::size_t buffered_ = 0;
  bool finished_ = false;
  bool aborted_ = false;
  std::exception_ptr error_;
  std::shared_ptr<detail::TaskState<std::optional<std::string>>> waiting_;
};

}  // namespace base::http
