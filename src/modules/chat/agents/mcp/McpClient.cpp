#include "modules/chat/agents/mcp/McpClient.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <charconv>
#include <optional>
#include <system_error>

#include "base/ChildProcess.h"
#include "base/ErrorSentence.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "modules/chat/agents/ByteSize.h"

namespace modules::chat {
namespace {

using base::JsonValue;
using base::JsonValueKind;

std::string McpString(const JsonValue& object, std::string_view name) {
  const JsonValue* value = object.Kind() == JsonValueKind::Object ? object.Find(name) : nullptr;
  return value && value->Kind() == JsonValueKind::String ? std::string(value->GetString()) : std::string();
}

bool McpFlag(const JsonValue* object, std::string_view name) {
  if (!object || object->Kind() != JsonValueKind::Object) return false;
  const JsonValue* value = object->Find(name);
  return value && (value->Kind() == JsonValueKind::True || value->Kind() == JsonValueKind::False) &&
         value->GetBoolean();
}

JsonValue McpNotification(std::string_view method) {
  return JsonValue::Object(
      {{"jsonrpc", JsonValue::String("2.0")}, {"method", JsonValue::String(std::string(method))}});
}

// "MCP error -32601: Method not found"; a code that is not a whole number is left out.
std::string ErrorText(const JsonValue& error) {
  if (error.Kind() == JsonValueKind::String) return "MCP error: " + std::string(error.GetString());
  std::string text = "MCP error";
  std::int64_t code = 0;
  const JsonValue* number = error.Kind() == JsonValueKind::Object ? error.Find("code") : nullptr;
  if (number && number->Kind() == JsonValueKind::Number && number->TryGetInt64(code))
    text += " " + std::to_string(code);
  const std::string said = McpString(error, "message");
  return text + ": " + (said.empty() ? std::string("no reason given") : said);
}

// The whole-number id of the top-level member "id" of a line the reader refused (too deep, too many values),
// found by a scan that skips strings and counts nesting, so the call it answers can fail at once.
std::optional<std::int64_t> TopLevelId(std::string_view line) {
  int depth = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == '"') {
      const std::size_t start = ++i;
      while (i < line.size() && line[i] != '"') i += line[i] == '\\' ? 2 : 1;
      if (i >= line.size()) return std::nullopt;
      if (depth != 1 || line.substr(start, i - start) != "id") continue;
      std::size_t at = line.find_first_not_of(" \t", i + 1);
      if (at == std::string_view::npos || line[at] != ':') continue;
      at = line.find_first_not_of(" \t", at + 1);
      if (at == std::string_view::npos) return std::nullopt;
      std::int64_t id = 0;
      const char* end = line.data() + line.size();
      auto [after, error] = std::from_chars(line.data() + at, end, id);
      if (error != std::errc() || (after != end && (*after == '.' || *after == 'e' || *after == 'E')))
        return std::nullopt;
      return id;
    }
  }
  return std::nullopt;
}

}  // namespace

McpClient::McpClient(Transport transport) : transport_(std::move(transport)) {}

McpClient::~McpClient() {
  Dispose();
  if (wake_ >= 0) ::close(wake_);
}

// A continuation the reader runs (a call's answer) may drop the last owner. The reader cannot wait for
// itself, and it still has its loop to leave, so the client is stopped there and the reader destroys
// it once it is out of the loop and touches nothing more of it.
void McpClient::Release(McpClient* client) {
  if (std::this_thread::get_id() == client->readerId_) {
    client->releasedByReader_ = true;
    client->Dispose();
    return;
  }
  delete client;
}

base::Task<std::shared_ptr<McpClient>> McpClient::ConnectAsync(Transport transport,
                                                               base::CancellationToken token) {
  std::shared_ptr<McpClient> client(new McpClient(std::move(transport)), &McpClient::Release);
  std::vector<std::string> argv{client->transport_.Command};
  argv.insert(argv.end(), client->transport_.Arguments.begin(), client->transport_.Arguments.end());
  try {
    client->process_ = std::make_unique<base::ChildProcess>(
        argv,
        base::ChildProcess::Options{.RedirectInput = true, .RedirectOutput = true, .NewProcessGroup = true});
  } catch (const std::system_error& e) {
    throw base::IOException("could not start " + client->transport_.Command + " for " +
                            client->transport_.Name + ": " + base::ErrorSentence::Reason(e.code()));
  }
  client->pid_ = client->process_->Id();
  client->wake_ = ::eventfd(0, EFD_CLOEXEC);
  if (client->wake_ < 0) {
    client->process_->KillTree();
    throw base::IOException("could not start " + client->transport_.Command + " for " +
                            client->transport_.Name + ": " + base::ErrorSentence::Reason(errno));
  }
  client->reader_ = std::thread([raw = client.get()] {
    raw->ReadLoop();
    if (raw->releasedByReader_) {
      raw->reader_.detach();
      delete raw;
    }
  });
  client->readerId_ = client->reader_.get_id();
  std::exception_ptr failure;
  try {
    JsonValue parameters =
        JsonValue::Object({{"protocolVersion", JsonValue::String(ProtocolVersion)},
                           {"capabilities", JsonValue::Object()},
                           {"clientInfo", JsonValue::Object({{"name", JsonValue::String("quarnix-admin")},
                                                             {"version", JsonValue::String("1.0.0")}})}});
    base::Task<JsonValue> initializing = client->RequestAsync("initialize", std::move(parameters), token);
    co_await initializing.Take();
    client->Send(McpNotification("notifications/initialized"));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    client->Dispose();
    std::rethrow_exception(failure);
  }
  co_return client;
}

base::Task<JsonValue> McpClient::RequestAsync(std::string method, JsonValue parameters,
                                              base::CancellationToken token) {
  auto answer = std::make_shared<base::TaskCompletionSource<JsonValue>>();
  std::int64_t id = 0;
  {
    std::lock_guard lock(mutex_);
    if (closed_) throw McpException(transport_.Name + " is not connected.");
    id = nextId_++;
    pending_[id] = answer;
  }
  JsonValue request = JsonValue::Object({{"jsonrpc", JsonValue::String("2.0")},
                                         {"id", JsonValue::Number(id)},
                                         {"method", JsonValue::String(method)},
                                         {"params", std::move(parameters)}});
  Send(request);
  base::CancellationTokenRegistration registration;
  if (token.CanBeCanceled())
    registration = token.Register([answer, token] { answer->TrySetCanceled(token); });
  base::Task<JsonValue> waiting = answer->GetTask();
  std::exception_ptr failure;
  JsonValue result;
  try {
    result = co_await waiting.Take();
  } catch (...) {
    failure = std::current_exception();
  }
  {
    std::lock_guard lock(mutex_);
    pending_.erase(id);
  }
  if (failure) std::rethrow_exception(failure);
  co_return result;
}

base::Task<std::vector<McpTool>> McpClient::ListToolsAsync(base::CancellationToken token) {
  std::vector<McpTool> tools;
  std::string cursor;
  do {
    JsonValue parameters =
        cursor.empty() ? JsonValue::Object() : JsonValue::Object({{"cursor", JsonValue::String(cursor)}});
    base::Task<JsonValue> listing = RequestAsync("tools/list", std::move(parameters), token);
    JsonValue page = co_await listing.Take();
    const JsonValue* list = page.Kind() == JsonValueKind::Object ? page.Find("tools") : nullptr;
    if (list && list->Kind() == JsonValueKind::Array)
      for (const JsonValue& item : list->Items()) {
        if (item.Kind() != JsonValueKind::Object) continue;
        McpTool tool;
        tool.Name = McpString(item, "name");
        tool.Description = McpString(item, "description");
        const JsonValue* schema = item.Find("inputSchema");
        tool.InputSchema = schema && schema->Kind() == JsonValueKind::Object
                               ? page.Share(*schema)
                               : JsonValue::Object({{"type", JsonValue::String("object")}});
        const JsonValue* annotations = item.Find("annotations");
        tool.ReadOnlyHint = McpFlag(annotations, "readOnlyHint");
        tool.DestructiveHint = McpFlag(annotations, "destructiveHint");
        tools.push_back(std::move(tool));
      }
    cursor = McpString(page, "nextCursor");
  } while (!cursor.empty());
  co_return tools;
}

base::Task<McpToolResult> McpClient::CallToolAsync(std::string name, JsonValue arguments,
                                                   base::CancellationToken token) {
  if (arguments.Kind() != JsonValueKind::Object) arguments = JsonValue::Object();
  base::Task<JsonValue> calling = RequestAsync(
      "tools/call",
      JsonValue::Object({{"name", JsonValue::String(name)}, {"arguments", std::move(arguments)}}), token);
  JsonValue answer = co_await calling.Take();
  McpToolResult result;
  if (answer.Kind() != JsonValueKind::Object) co_return result;
  const JsonValue* isError = answer.Find("isError");
  result.IsError = isError && isError->Kind() == JsonValueKind::True;
  const JsonValue* content = answer.Find("content");
  if (content && content->Kind() == JsonValueKind::Array)
    for (const JsonValue& block : content->Items())
      result.Content.push_back({McpString(block, "type"), McpString(block, "text"), McpString(block, "data"),
                                McpString(block, "mimeType")});
  co_return result;
}

void McpClient::Send(const JsonValue& message) {
  const std::string line = base::JsonWriter::Serialize(message) + "\n";
  std::lock_guard lock(writeMutex_);
  if (!process_ || !process_->Write(line)) throw McpException(transport_.Name + " closed its connection.");
}

void McpClient::ReadLoop() {
  // Whatever a server prints, nothing of it may escape this thread: an exception here would end the
  // whole program.
  try {
    ReadLines();
  } catch (const std::exception& e) {
    Close(transport_.Name + " sent an answer that could not be read (" + e.what() +
          "); the connection was closed.");
  } catch (...) {
    Close(transport_.Name + " sent an answer that could not be read; the connection was closed.");
  }
}

void McpClient::ReadLines() {
  std::string buffer;
  for (;;) {
    std::string chunk = process_->ReadOutput(wake_);
    if (chunk.empty()) break;
    // Only the new bytes are searched for a line end, and the lines taken are cut off once per chunk.
    std::size_t start = 0;
    const std::size_t scanned = buffer.size();
    buffer += chunk;
    bool tooLong = false;
    for (std::size_t end = buffer.find('\n', scanned); end != std::string::npos;
         end = buffer.find('\n', start)) {
      std::string_view line(buffer.data() + start, end - start);
      start = end + 1;
      if (line.size() > transport_.MaxLineBytes) {
        tooLong = true;
        break;
      }
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (!line.empty()) Dispatch(line);
    }
    if (tooLong || buffer.size() - start > transport_.MaxLineBytes) {
      Close(transport_.Name + " sent a line longer than " + ByteSize::Text(transport_.MaxLineBytes) +
            "; the connection was closed.");
      return;
    }
    buffer.erase(0, start);
  }
  FailAll(transport_.Name + " closed its connection.");
}

void McpClient::Dispatch(std::string_view line) {
  JsonValue message;
  try {
    message = base::JsonReader::Parse(line, {.MaxValues = transport_.MaxValues});
  } catch (const base::JsonException& refused) {
    // An answer nested deeper, or holding more values, than the reader takes fails its call now rather
    // than leaving it to wait; any other line that does not read is not a protocol line (a server
    // printing to the wrong stream).
    std::string reason;
    if (refused.ErrorKind() == base::JsonException::Kind::TooDeep)
      reason = " sent an answer nested deeper than " + std::to_string(base::JsonReader::DefaultMaxDepth) +
               " levels; the call failed.";
    else if (refused.ErrorKind() == base::JsonException::Kind::TooLarge)
      reason = " sent an answer of more than " + std::to_string(transport_.MaxValues) +
               " values, the most one may hold; the call failed.";
    else
      return;
    const std::optional<std::int64_t> id = TopLevelId(line);
    if (!id) return;
    std::shared_ptr<base::TaskCompletionSource<JsonValue>> answer;
    {
      std::lock_guard lock(mutex_);
      auto it = pending_.find(*id);
      if (it == pending_.end()) return;
      answer = it->second;
    }
    answer->TrySetException(std::make_exception_ptr(McpException(transport_.Name + reason)));
    return;
  } catch (const std::exception&) {
    return;  // a line the reader could not even hold is no answer this client can match either
  }
  if (message.Kind() != JsonValueKind::Object) return;
  const JsonValue* id = message.Find("id");
  const JsonValue* method = message.Find("method");
  if (method) {
    // A request of the server's own: only a ping is answered; notifications need no answer.
    if (!id || id->IsNull()) return;
    JsonValue answer =
        McpString(message, "method") == "ping"
            ? JsonValue::Object({{"jsonrpc", JsonValue::String("2.0")},
                                 {"id", message.Share(*id)},
                                 {"result", JsonValue::Object()}})
            : JsonValue::Object(
                  {{"jsonrpc", JsonValue::String("2.0")},
                   {"id", message.Share(*id)},
                   {"error", JsonValue::Object({{"code", JsonValue::Number(-32601)},
                                                {"message", JsonValue::String("Method not found")}})}});
    try {
      Send(answer);
    } catch (const std::exception&) {
    }
    return;
  }
  // Every request this client sends has a whole-number id: an answer under any other id (a string,
  // a boolean, a log line that happens to have an "id") is none of ours and is let go.
  std::int64_t number = 0;
  if (!id || id->Kind() != JsonValueKind::Number || !id->TryGetInt64(number)) return;
  std::shared_ptr<base::TaskCompletionSource<JsonValue>> answer;
  {
    std::lock_guard lock(mutex_);
    auto it = pending_.find(number);
    if (it == pending_.end()) return;
    answer = it->second;
  }
  if (const JsonValue* error = message.Find("error"); error && !error->IsNull()) {
    answer->TrySetException(std::make_exception_ptr(McpException(ErrorText(*error))));
    return;
  }
  const JsonValue* result = message.Find("result");
  answer->TrySetResult(result ? message.Share(*result) : JsonValue::Object());
}

void McpClient::FailAll(const std::string& reason) {
  std::map<std::int64_t, std::shared_ptr<base::TaskCompletionSource<JsonValue>>> pending;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    pending.swap(pending_);
  }
  for (auto& [id, answer] : pending) answer->TrySetException(std::make_exception_ptr(McpException(reason)));
}

void McpClient::Close(const std::string& reason) {
  FailAll(reason);
  // The server's input ends, so a server that reads it leaves; one that does not is ended on disposal.
  std::lock_guard lock(writeMutex_);
  if (process_) process_->CloseInput();
}

void McpClient::Dispose(std::chrono::milliseconds grace) {
  std::call_once(disposed_, [&] {
    if (!process_) return;
    // Calls in flight end now, whatever the server and its children do next.
    FailAll(transport_.Name + " was stopped before it answered.");
    {
      std::lock_guard lock(writeMutex_);
      process_->CloseInput();
    }
    // A server ends when its input ends; one that does not is ended, and so is whatever it started.
    process_->WaitForExit(grace);
    process_->KillTree();
    // A child the server started in a session of its own may still hold the output pipe, so the reader
    // is woken rather than left to wait for the pipe's end.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t woken = ::write(wake_, &one, sizeof one);
  });
  // Disposing from a continuation the reader runs leaves the reader to finish its loop; whoever disposes
  // or releases the client next, on another thread, waits for it.
  if (std::this_thread::get_id() == readerId_) return;
  std::call_once(joined_, [&] {
    if (reader_.joinable()) reader_.join();
    if (process_) process_->CloseOutput();
    if (wake_ >= 0) ::close(wake_);
    wake_ = -1;
  });
}

}  // namespace modules::chat
