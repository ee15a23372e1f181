#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// What the fake server saw of one request.
struct RecordedRequest {
  std::string Method;
  std::string Path;
  // The query string without its "?", or empty.
  std::string Query;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;
  std::optional<std::string> Header(const std::string& name) const;
};

// What a route answers.
struct Reply {
  int Status = 200;
  std::string Body;
  // Empty sends a blank Content-Type with a body (the server names any other body's type).
  std::string ContentType = "application/json";
  std::vector<std::pair<std::string, std::string>> Headers;
  // Waits this long before answering (for time-outs and cancellation).
  std::chrono::milliseconds Delay{0};
  // When set, the body is sent in chunks as the connection takes them instead of Body: each call gives
  // the next piece, and false ends the body (the answer then ends cleanly). A client that leaves
  // stops the calls.
  std::function<bool(std::string& piece)> Pieces;
};

// A small HTTP or HTTPS server on 127.0.0.1 at an ephemeral port, started by the constructor and stopped
// by the destructor. Routes are matched by method and exact path; unknown routes answer 404 with an
// empty body. With HTTPS it serves a self-signed certificate made when it starts; CaFile() names it
// for the client to trust.
class FakeServer {
 public:
  using Handler = std::function<Reply(const RecordedRequest&)>;

  explicit FakeServer(bool https = false);
  ~FakeServer();
  // Stops serving and joins the server's threads; a derived fake calls it first in its destructor so
  // no request still runs against members already destroyed. Safe to call twice.
  void Stop();
  FakeServer(const FakeServer&) = delete;
  FakeServer& operator=(const FakeServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>/" (or https).
  std::string BaseAddress() const;
  const std::string& CaFile() const { return caFile_; }

  void On(const std::string& method, const std::string& path, Handler handler);
  void On(const std::string& method, const std::string& path, Reply reply);
  // Answers every path that begins with `prefix` and has no exact route; the longest prefix wins.
  void OnPrefix(const std::string& method, const std::string& prefix, Handler handler);
  std::vector<RecordedRequest> Requests() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = 0;
  bool https_ = false;
  std::string caFile_;
};

}  // namespace test_support
