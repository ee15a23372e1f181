#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "base/JsonWriter.h"
#include "modules/chat/contracts/ChatDelta.h"
#include "support/FakeServer.h"

namespace modules::chat::test {

// Server-Sent Event lines of an OpenAI-compatible reply.
struct Sse {
  static std::string Data(const std::string& json) { return "data: " + json + "\n\n"; }
  static std::string Text(const std::string& text) {
    return Data(R"({"choices":[{"index":0,"delta":{"content":)" + Quote(text) + "}}]}");
  }
  // One fragment of a tool call; the id and name go with the first fragment only.
  static std::string Call(int index, const std::string& id, const std::string& name,
                          const std::string& arguments) {
    std::string function = id.empty()
                               ? R"({"arguments":)" + Quote(arguments) + "}"
                               : R"({"name":)" + Quote(name) + R"(,"arguments":)" + Quote(arguments) + "}";
    std::string call = R"({"index":)" + std::to_string(index) +
                       (id.empty() ? std::string() : R"(,"id":)" + Quote(id) + R"(,"type":"function")") +
                       R"(,"function":)" + function + "}";
    return Data(R"({"choices":[{"index":0,"delta":{"tool_calls":[)" + call + "]}}]}");
  }
  static std::string Finish(const std::string& reason) {
    return Data(R"({"choices":[{"index":0,"delta":{},"finish_reason":")" + reason + R"("}]})");
  }
  static std::string Done() { return "data: [DONE]\n\n"; }
  static std::string Quote(const std::string& text) {
    return base::JsonWriter::Serialize(base::JsonValue::String(text));
  }
  // A whole reply: the texts, then "stop".
  static std::string Reply(const std::vector<std::string>& texts) {
    std::string body;
    for (const auto& text : texts) body += Text(text);
    return body + Finish("stop") + Done();
  }
  // A reply that calls one tool with the given JSON arguments.
  static std::string ToolCall(const std::string& name, const std::string& arguments,
                              const std::string& id = "call_1") {
    return Call(0, id, name, arguments) + Finish("tool_calls") + Done();
  }
};

// An OpenAI-compatible model server on 127.0.0.1 that answers chat requests from a script, in order
// (the last answer repeats), and lists two models unless told others.
class FakeModelServer {
 public:
  explicit FakeModelServer(bool https = false) : server_(https) {
    server_.On("POST", "/v1/chat/completions", [this](const test_support::RecordedRequest&) {
      std::lock_guard lock(mutex_);
      std::string body = script_.empty() ? Sse::Reply({"(nothing scripted)"}) : script_.front();
      if (script_.size() > 1) script_.pop_front();
      return test_support::Reply{status_, body, status_ == 200 ? "text/event-stream" : "application/json"};
    });
    server_.On("GET", "/v1/models", [this](const test_support::RecordedRequest&) {
      std::lock_guard lock(mutex_);
      std::string data;
      for (const auto& model : models_)
        data += (data.empty() ? "" : ",") + std::string(R"({"id":)") + Sse::Quote(model) + "}";
      return test_support::Reply{200, R"({"object":"list","data":[)" + data + "]}"};
    });
  }

  std::string BaseUrl() const { return server_.BaseAddress() + "v1"; }
  void Script(std::vector<std::string> replies, int status = 200) {
    std::lock_guard lock(mutex_);
    script_.assign(replies.begin(), replies.end());
    status_ = status;
  }
  // The models the server lists, in order.
  void Offer(std::vector<std::string> models) {
    std::lock_guard lock(mutex_);
    models_ = std::move(models);
  }
  std::vector<test_support::RecordedRequest> Requests() const { return server_.Requests(); }
  // The bodies of the chat requests, in order.
  std::vector<std::string> ChatBodies() const {
    std::vector<std::string> bodies;
    for (const auto& request : server_.Requests())
      if (request.Path == "/v1/chat/completions") bodies.push_back(request.Body);
    return bodies;
  }
  const std::string& CaFile() const { return server_.CaFile(); }

 private:
  test_support::FakeServer server_;
  std::mutex mutex_;
  std::deque<std::string> script_;
  int status_ = 200;
  std::vector<std::string> models_{"qwen3:8b", "llama3.2"};
};

}  // namespace modules::chat::test
