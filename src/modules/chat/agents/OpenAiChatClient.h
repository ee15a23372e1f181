#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/http/HttpMessageHandler.h"
#include "modules/chat/agents/AiMessage.h"
#include "modules/chat/agents/EndpointTrust.h"

namespace modules::chat {

// The most the client reads of what a server sends; past a limit the run fails with a sentence and the
// transfer is dropped, so a server cannot make the program hold more than these.
struct OpenAiReadLimits {
  // One line of a streamed reply.
  std::size_t Event = 16 * 1024 * 1024;
  // The body of a refusal: only its "error.message" is wanted.
  std::size_t ErrorBody = 64 * 1024;
  // A whole reply, and the text and tool calls of a streamed one.
  std::size_t Reply = 32 * 1024 * 1024;
  std::size_t ModelList = 4 * 1024 * 1024;
  // The most values one document (an event, a whole reply, the model list) may hold: each costs a node
  // of 16 bytes however short its text ("0," is two bytes), so a bound on the bytes alone does not
  // bound the memory. This many take no more than the longest event itself.
  std::size_t Values = 1024 * 1024;
};

// Speaks the OpenAI chat-completions protocol to one server: a streamed reply read as Server-Sent
// Events ("data: " lines up to "[DONE]"), the non-streamed reply, and the model list. The key goes in
// an "Authorization: Bearer" header when there is one. A non-2xx answer fails with
// HttpRequestException naming the status and the server's "error.message" when it sent one; cancelling
// aborts the transfer. A stream that ends before its finish reason or "[DONE]" fails the same way.
class OpenAiChatClient {
 public:
  // `baseUrl` is absolute ("http://localhost:11434/v1"); FormatException otherwise.
  OpenAiChatClient(std::string baseUrl, std::optional<std::string> apiKey,
                   std::shared_ptr<base::http::HttpMessageHandler> handler);

  const std::string& BaseUrl() const { return baseUrl_; }
  const OpenAiReadLimits& Limits() const { return limits_; }
  void SetLimits(const OpenAiReadLimits& limits) { limits_ = limits; }

  // Text as it arrives; one last update with the finish reason and the tool calls, whose fragments are
  // joined per index.
  base::AsyncGenerator<AiUpdate> StreamAsync(std::string model, std::vector<AiMessage> messages,
                                             std::vector<AiToolSpec> tools, base::CancellationToken token);
  // The whole reply at once ("stream": false).
  base::Task<AiUpdate> CompleteAsync(std::string model, std::vector<AiMessage> messages,
                                     std::vector<AiToolSpec> tools, base::CancellationToken token);
  base::Task<std::vector<std::string>> ListModelsAsync(base::CancellationToken token);

  // Whether a TLS connection may go on: when the chain is valid; otherwise when a certificate was
  // presented and its SHA-256 equals the trust's pin (":" removed, any letter case).
  static bool ValidateCertificate(const std::optional<EndpointTrust>& trust,
                                  std::optional<std::span<const unsigned char>> certificate, bool chainValid);

  // The request body (exposed for the wire tests).
  static std::string RequestBody(const std::string& model, const std::vector<AiMessage>& messages,
                                 const std::vector<AiToolSpec>& tools, bool stream);

 private:
  base::http::HttpRequestMessage Request(std::string method, const std::string& path, std::string body) const;
  // The answer once its headers are in; a refusal fails with its sentence.
  base::Task<std::shared_ptr<base::http::HttpResponseStream>> OpenAsync(
      base::http::HttpRequestMessage request, base::CancellationToken token);
  // The body of a successful answer, at most `limit` bytes of it; `what` names it in the sentence.
  base::Task<std::string> ReadAsync(base::http::HttpRequestMessage request, std::string what,
                                    std::size_t limit, base::CancellationToken token);

  std::string baseUrl_;
  std::optional<std::string> apiKey_;
  std::shared_ptr<base::http::HttpMessageHandler> handler_;
  OpenAiReadLimits limits_;
};

}  // namespace modules::chat
