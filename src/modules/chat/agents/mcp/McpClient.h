#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "base/JsonValue.h"
#include "base/Task.h"

namespace base {
class ChildProcess;
}

namespace modules::chat {

// A failure the server reported for a request (a JSON-RPC error), or a broken connection.
class McpException : public base::Exception {
 public:
  using base::Exception::Exception;
  QX_EXCEPTION_NAMES(McpException, "ModelContextProtocol.McpException")
};

// One tool a server offers; absent hints count as false.
struct McpTool {
  std::string Name;
  std::string Description;
  base::JsonValue InputSchema;
  bool ReadOnlyHint = false;
  bool DestructiveHint = false;
};

// One block of a tool's answer: "text" with its Text, or "image" (and other data) with base64 Data.
struct McpContent {
  std::string Type;
  std::string Text;
  std::string Data;
  std::string MimeType;
};

struct McpToolResult {
  std::vector<McpContent> Content;
  bool IsError = false;
};

// A Model Context Protocol client over a child process's standard input and output: newline-delimited
// JSON-RPC 2.0. The child is started from an argument list (no shell) in a process group of its own;
// disposing closes its input, gives it a moment to leave, then ends the group by the child's pid.
class McpClient {
 public:
  static constexpr std::size_t DefaultMaxLineBytes = 16 * 1024 * 1024;
  // Each value of a line read costs a node of 16 bytes however short its text ("0," is two bytes):
  // this many take no more than the longest line itself.
  static constexpr std::size_t DefaultMaxValues = DefaultMaxLineBytes / 16;

  struct Transport {
    // Names the peer in messages ("tirsane-mcp").
    std::string Name;
    std::string Command;
    std::vector<std::string> Arguments;
    // The longest line the server may send. A tool's answer with a few rendered images stays far
    // below it; a longer line fails the calls waiting and closes the connection.
    std::size_t MaxLineBytes = DefaultMaxLineBytes;
    // The most values one line may hold; an answer with more fails its call, the connection stays.
    std::size_t MaxValues = DefaultMaxValues;
  };

  static constexpr const char* ProtocolVersion = "2025-06-18";

  // Starts the child and performs the protocol's initialisation. IOException when the program cannot
  // start; McpException when the server refuses or leaves. Nothing is left running on failure.
  static base::Task<std::shared_ptr<McpClient>> ConnectAsync(Transport transport,
                                                             base::CancellationToken token);
  ~McpClient();
  McpClient(const McpClient&) = delete;
  McpClient& operator=(const McpClient&) = delete;

  // Every tool, following the server's pages.
  base::Task<std::vector<McpTool>> ListToolsAsync(base::CancellationToken token);
  // A tool the server does not know comes back as the server answers it: usually an error result.
  base::Task<McpToolResult> CallToolAsync(std::string name, base::JsonValue arguments,
                                          base::CancellationToken token);
  // The result of any request.
  base::Task<base::JsonValue> RequestAsync(std::string method, base::JsonValue parameters,
                                           base::CancellationToken token);

  pid_t ProcessId() const { return pid_; }
  const std::string& Name() const { return transport_.Name; }
  // Ends the session and the child; waits at most `grace` for the child to leave on its own.
  void Dispose(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

 private:
  struct Pending;
  explicit McpClient(Transport transport);
  // The owners' deleter: see McpClient.cpp.
  static void Release(McpClient* client);
  void ReadLoop();
  void ReadLines();
  void Dispatch(std::string_view line);
  void Send(const base::JsonValue& message);
  void FailAll(const std::string& reason);
  // Fails every waiting call and closes the server's input; nothing more is read.
  void Close(const std::string& reason);

  Transport transport_;
  std::unique_ptr<base::ChildProcess> process_;
  pid_t pid_ = -1;
  std::thread reader_;
  std::thread::id readerId_;
  // Set on the reader thread when the last owner let go there; the reader destroys the client on leaving.
  bool releasedByReader_ = false;
  // Written by Dispose to stop the reader, which waits on it beside the server's output.
  int wake_ = -1;
  std::mutex writeMutex_;
  std::mutex mutex_;
  std::map<std::int64_t, std::shared_ptr<base::TaskCompletionSource<base::JsonValue>>> pending_;
  std::int64_t nextId_ = 1;
  bool closed_ = false;
  std::once_flag disposed_;
  std::once_flag joined_;
};

}  // namespace modules::chat
