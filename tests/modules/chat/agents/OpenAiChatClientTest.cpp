/*
 * Checks the chat client from both ends: what the caller receives, and what the server was
 * actually sent. Most tests script a local server, build a client on its address with the curl
 * handler, and block on the returned task; the plain-http test swaps in a handler that records
 * requests without a network. StreamAll drains a streamed reply and lets its failure surface as an
 * exception, which the tests compare with the exact sentence. A server has to be scripted before
 * the call, and its request list is read after the call has ended.
 */
#include "modules/chat/agents/OpenAiChatClient.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "base/Regex.h"
#include "base/ServiceProvider.h"
#include "base/http/CurlHttpHandler.h"
#include "modules/chat/ChatStreamFixture.h"
#include "modules/chat/agents/AgentChatClient.h"
#include "modules/chat/agents/FakeModelServer.h"
#include "modules/chat/agents/OpenAiModelClient.h"
#include "modules/chat/agents/SseReader.h"
#include "modules/chat/contracts/ApiKeyText.h"
#include "modules/chat/services/ChatServiceRegistration.h"
#include "modules/chat/services/ConnectionProbeService.h"

namespace modules::chat {
namespace {

using test::Sse;

// "ab:cd:…" of the SHA-256 of the certificate in `pemFile`, lower case with colons.
std::string Fingerprint(const std::string& pemFile) {
  FILE* file = std::fopen(pemFile.c_str(), "r");
  X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
  std::fclose(file);
  // With `der` null, i2d_X509 allocates the buffer itself and returns its length. The hash is
  // taken over these DER bytes, not over the PEM text, and the buffer must go back through
  // OPENSSL_free.
  unsigned char* der = nullptr;
  int size = i2d_X509(certificate, &der);
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(der, static_cast<std::size_t>(size), digest);
  OPENSSL_free(der);
  X509_free(certificate);
  std::string text;
  // Room for a colon, two hex digits and the terminating NUL.
  char pair[4];
  for (unsigned char byte : digest) {
    // The colon goes before each byte but the first, so 32 digest bytes give 32 × 2 + 31 = 95
    // characters.
    std::snprintf(pair, sizeof pair, text.empty() ? "%02x" : ":%02x", byte);
    text += pair;
  }
  return text;
}

TEST(SseReader, DataLinesWhateverThePiecesAndLineEnds) {
  // One body mixes CRLF, LF and a lone CR, a comment line, an event field, and a data line without
  // the space after its colon. "three" and "[DONE]" have no blank line between them and still come
  // out as two payloads, so the reader works by line, not by event.
  const std::string body =
      ": keep-alive\r\ndata: {\"a\":1}\r\n\r\nevent: x\ndata:two\n\ndata: three\rdata: [DONE]";
  // Size 1 puts the CR and the LF of one line end into different Feed calls, which must not
  // produce an extra payload; the last size feeds the whole body at once.
  for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{7}, body.size()}) {
    SseReader reader;
    std::vector<std::string> payloads;
    for (std::size_t at = 0; at < body.size(); at += size)
      for (auto& payload : reader.Feed(std::string_view(body).substr(at, size))) payloads.push_back(payload);
    // The last line has no line end, so "[DONE]" cannot be known to be complete until Finish says
    // that nothing more will come.
    for (auto& payload : reader.Finish()) payloads.push_back(payload);
    EXPECT_EQ(payloads, (std::vector<std::string>{"{\"a\":1}", "two", "three", "[DONE]"})) << size;
  }
}

TEST(OpenAiChatClient, JoinsToolCallFragmentsPerIndex) {
  test::FakeModelServer server;
  // The arguments of call 0 arrive as `{"pa` and `th":"a"}` with call 1 between them, so they can
  // be joined only by index. The second fragment has an empty id and name, which must not replace
  // "c0" and "read_file".
  server.Script({Sse::Text("Let me look. ") + Sse::Call(0, "c0", "read_file", R"({"pa)") +
                 Sse::Call(1, "c1", "list_files", "{}") + Sse::Call(0, "", "", R"(th":"a"})") +
                 Sse::Finish("tool_calls") + Sse::Done()});
  OpenAiChatClient client(server.BaseUrl(), "secret", std::make_shared<base::http::CurlHttpHandler>());
  auto updates = client.StreamAsync("m", {AiMessage::FromText("user", "hi")}, {}, {});
  std::vector<AiUpdate> seen;
  auto collect = [&]() -> base::Task<> {
    while (co_await updates.MoveNextAsync()) seen.push_back(updates.Current());
  };
  collect().GetResult();
  // Text is passed on as it comes, while the tool calls are held back until the finish, so four
  // tool and finish events collapse into one update.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Text, "Let me look. ");
  EXPECT_EQ(seen[1].FinishReason, "tool_calls");
  EXPECT_EQ(seen[1].ToolCalls,
            (std::vector<AiToolCall>{{"c0", "read_file", R"({"path":"a"})"}, {"c1", "list_files", "{}"}}));
  EXPECT_EQ(server.Requests().at(0).Header("Authorization"), "Bearer secret");
}

// Every delta of a streamed reply; the stream's failure ends the returned task.
base::Task<std::vector<AiUpdate>> StreamAll(OpenAiChatClient& client) {
  // `client` is held by reference across suspensions and must outlive the task; the callers here
  // block on Result() within the same statement.
  auto updates = client.StreamAsync("m", {AiMessage::FromText("user", "hi")}, {}, {});
  std::vector<AiUpdate> seen;
  while (co_await updates.MoveNextAsync()) seen.push_back(updates.Current());
  co_return seen;
}

// A key a request header cannot carry is never sent: the reply fails with the sentence, and the server
// hears nothing. One it can carry goes as it is.
TEST(OpenAiChatClient, AKeyAHeaderCannotCarryIsRefusedBeforeAnyRequest) {
  // The key is a std::string so that it can hold a NUL. That case gives the length 9 explicitly,
  // because building it from the bare literal would stop at the NUL and leave the acceptable key
  // "sk-1".
  const struct {
    const char* name;
    std::string key;
    const char* said;
  } cases[] = {
      {"CR LF", "sk-1\r\nX-Injected: yes", "line break"},
      {"LF", "sk-1\n", "line break"},
      {"NUL", std::string("sk-1\0rest", 9), "NUL"},
      {"a control character", "sk-\x07", "control character"},
      {"DEL", "sk-\x7f", "control character"},
      {"1 MB", std::string(1 << 20, 'k'), "longer than 4096"},
      {"just too long", std::string(ApiKeyText::MaxLength + 1, 'k'), "longer than 4096"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakeModelServer server;
    // A complete, valid reply is scripted, so a key that did get through would make the call
    // succeed and reach ADD_FAILURE.
    server.Script({Sse::Text("Hello") + Sse::Done()});
    OpenAiChatClient client(server.BaseUrl(), c.key, std::make_shared<base::http::CurlHttpHandler>());
    try {
      StreamAll(client).Result();
      ADD_FAILURE() << "sent";
    } catch (const std::exception& e) {
      // A fragment is enough to tell which rule refused the key; the exception type is left open
      // by catching std::exception.
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
    }
    EXPECT_TRUE(server.Requests().empty());
  }
  // Exactly MaxLength is still accepted, while the case above with one character more is refused,
  // which pins both sides of the limit.
  EXPECT_EQ(ApiKeyText::Refusal(std::string(ApiKeyText::MaxLength, 'k')), std::nullopt);
  // A space inside the key is allowed; it can stand in a header value, unlike the control
  // characters above.
  EXPECT_EQ(ApiKeyText::Refusal("sk-proj_AZ az-09.~+/="), std::nullopt);
}

// Whatever asks for the request, a key goes over plain http only to this machine: to another host the
// request fails with the sentence and nothing is sent; https, a loopback host or no key go as asked.
TEST(OpenAiChatClient, AKeyGoesOverPlainHttpOnlyToThisMachine) {
  // Stands in for the transport: it keeps the request and answers with an empty model list. No
  // socket is opened, so the remote addresses in the table are never contacted.
  class Recording final : public base::http::HttpMessageHandler {
   public:
    base::Task<base::http::HttpResponseMessage> SendAsync(base::http::HttpRequestMessage request,
                                                          base::CancellationToken) override {
      Sent.push_back(std::move(request));
      base::http::HttpResponseMessage response;
      response.StatusCode = 200;
      response.Content = R"({"data":[]})";
      return base::FromResult(std::move(response));
    }
    std::vector<base::http::HttpRequestMessage> Sent;
  };
  // The whole 127.x.x.x range counts as this machine, hence 127.8.9.10. A host such as
  // ollama.local is refused by its name, and an empty key is treated like no key at all.
  const struct {
    const char* address;
    std::optional<std::string> key;
    bool sent;
  } cases[] = {
      {"http://192.0.2.10:8080/v1", "sk-1", false},      {"http://10.0.0.7:11434/v1", "sk-1", false},
      {"http://ollama.local:11434/v1", "sk-1", false},   {"http://127.0.0.1:11434/v1", "sk-1", true},
      {"http://127.8.9.10:11434/v1", "sk-1", true},      {"http://localhost:11434/v1", "sk-1", true},
      {"http://[::1]:11434/v1", "sk-1", true},           {"https://192.0.2.10/v1", "sk-1", true},
      {"http://192.0.2.10:8080/v1", std::nullopt, true}, {"http://192.0.2.10:8080/v1", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " key " + c.key.value_or("(none)"));
    auto handler = std::make_shared<Recording>();
    OpenAiChatClient client(c.address, c.key, handler);
    std::string refusal;
    try {
      client.ListModelsAsync({}).Result();
    } catch (const std::exception& e) {
      refusal = e.what();
    }
    if (!c.sent) {
      EXPECT_TRUE(handler->Sent.empty());
      // rfind with position 0 can match just at the start, so this is a prefix test; the reason
      // after the colon is left open.
      EXPECT_EQ(refusal.rfind("The base URL cannot be used with a key: ", 0), 0u) << refusal;
      continue;
    }
    // `refusal` stays empty unless the call threw, so this line shows an unexpected exception's
    // text before the request count is checked.
    EXPECT_EQ(refusal, "");
    ASSERT_EQ(handler->Sent.size(), 1u);
    // For a missing or an empty key the header must be absent altogether, not present as a bare
    // "Bearer ".
    EXPECT_EQ(base::http::FindHeader(handler->Sent[0].Headers, "Authorization"),
              c.key && !c.key->empty() ? std::optional<std::string>("Bearer " + *c.key) : std::nullopt);
  }
}

TEST(OpenAiChatClient, AStreamThatClosesBeforeItsEndFailsTheReply) {
  struct Case {
    const char* name;
    std::string body;
    bool finished;
  };
  // Either mark is enough to end a reply: a finish reason without [DONE], or [DONE] without a
  // finish reason. With neither, the text already received does not count as a reply, and an empty
  // body fails in the same way.
  const Case cases[] = {
      {"text, then the connection closes", Sse::Text("Hel") + Sse::Text("lo"), false},
      {"nothing at all", "", false},
      {"a finish reason without [DONE]", Sse::Text("Hello") + Sse::Finish("stop"), true},
      {"[DONE] without a finish reason", Sse::Text("Hello") + Sse::Done(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakeModelServer server;
    server.Script({c.body});
    OpenAiChatClient client(server.BaseUrl(), std::nullopt, std::make_shared<base::http::CurlHttpHandler>());
    if (c.finished) {
      EXPECT_EQ(StreamAll(client).Result().front().Text, "Hello");
      continue;
    }
    try {
      StreamAll(client).Result();
      // FAIL returns from the whole test, so the remaining cases do not run after it; ADD_FAILURE,
      // used elsewhere, would go on to the next case.
      FAIL() << "a reply cut short counted as finished";
    } catch (const base::http::HttpRequestException& e) {
      EXPECT_EQ(e.Message(), "The model server ended the reply before it was finished.");
    }
  }
}

TEST(OpenAiChatClient, AToolCallWhoseIndexIsNoPositionRefusesTheReply) {
  // The index is pasted into the JSON as it stands, so `"0"` arrives as a string. 2^40 has 32 zero
  // low bits: cut down to a 32-bit integer it would become 0 and pass for a valid position, just
  // as 1.5 would become 1.
  const std::pair<const char*, const char*> cases[] = {
      {"1099511627776", "2^40"}, {"-1", "negative"}, {"\"0\"", "a text"}, {"1.5", "a fraction"}};
  for (const auto& [index, name] : cases) {
    SCOPED_TRACE(name);
    test::FakeModelServer server;
    server.Script(
        {Sse::Data(std::string(R"({"choices":[{"index":0,"delta":{"tool_calls":[{"index":)") + index +
                   R"(,"id":"c0","type":"function","function":{"name":"f","arguments":"{}"}}]}}]})") +
         Sse::Finish("tool_calls") + Sse::Done()});
    OpenAiChatClient client(server.BaseUrl(), std::nullopt, std::make_shared<base::http::CurlHttpHandler>());
    try {
      StreamAll(client).Result();
      ADD_FAILURE() << "a tool call without a position was taken";
    } catch (const base::http::HttpRequestException& e) {
      // The sentence quotes the index as the server wrote it, including the quotation marks of the
      // text case.
      EXPECT_EQ(e.Message(), std::string("The model server sent a tool call with the index ") + index +
                                 ", not a position from 0 to 1023; the reply was refused.");
    }
  }
}

// A server whose answer goes on for as long as it is read, in pieces of 16 KB, up to 256 MB; it counts
// what it sent, so a test sees where the client stopped reading.
class EndlessServer {
 public:
  // The handlers capture `this`, so the object must stay where it was built. `filler` must not be
  // empty, or the loop that fills a piece would never end.
  EndlessServer(int status, std::string start, std::string filler) {
    auto answer = [this, status, start = std::move(start),
                   filler = std::move(filler)](const test_support::RecordedRequest&) {
      test_support::Reply reply{status, {}, status == 200 ? "text/event-stream" : "application/json"};
      // Each reply gets its own flag. It sits behind a pointer because the lambda is not mutable,
      // and copies of the lambda then share the one flag.
      auto first = std::make_shared<bool>(true);
      reply.Pieces = [this, first, start, filler](std::string& piece) {
        // The cap is tested before a piece is added, so the total can pass 256 MB by up to one
        // piece.
        if (sent_ > 256u * 1024 * 1024) return false;
        // `start` opens the first piece alone; filler then brings each piece to at least 16 KB,
        // running slightly over when its length does not divide evenly.
        piece = *first ? start : std::string();
        *first = false;
        while (piece.size() < 16 * 1024) piece += filler;
        // Bytes are counted when they are handed over for sending, so the figure includes what
        // still waits in buffers and was never read by the client.
        sent_ += piece.size();
        return true;
      };
      return reply;
    };
    server_.On("POST", "/v1/chat/completions", answer);
    server_.On("GET", "/v1/models", answer);
  }
  std::string BaseUrl() const { return server_.BaseAddress() + "v1"; }
  std::size_t Sent() const { return sent_; }

 private:
  // Atomic because the test reads it while the server is still sending. Members are destroyed in
  // reverse order, so declaring it before `server_` keeps it alive until the server is gone.
  std::atomic<std::size_t> sent_{0};
  test_support::FakeServer server_;
};

TEST(OpenAiChatClient, WhatAServerSendsIsReadOnlyUpToItsLimit) {
  enum class Call { Stream, Complete, Models };
  struct Case {
    const char* name;
    Call call;
    int status;
    std::string start;
    std::string filler;
    std::string failure;
  };
  const std::string text = Sse::Text("token ");
  // The first case has no line end, so a single event grows past the limit; the second sends small
  // complete events whose sum does. For the refusals, what was read up to the limit is still used:
  // a whole error object followed by blanks yields "busy", while a lone "{" yields nothing, and
  // the sentence falls back to the status.
  const Case cases[] = {
      {"an event that never ends", Call::Stream, 200, "data: {\"choices\":[", "x",
       "The model server sent an event longer than 64 KB; the reply was stopped."},
      {"a streamed reply that never ends", Call::Stream, 200, "", text,
       "The model server's reply is larger than 64 KB; it was stopped."},
      {"a refusal with an endless body", Call::Stream, 500, "{\"error\":{\"message\":\"busy\"}}", " ",
       "The model server answered 500 (Internal Server Error): busy."},
      {"a whole reply that never ends", Call::Complete, 200, "{\"choices\":[", " ",
       "The model server's reply is larger than 64 KB; it was not read."},
      {"a refusal of a whole reply", Call::Complete, 503, "{", " ",
       "The model server answered 503 (Service Unavailable)."},
      {"a model list that never ends", Call::Models, 200, "{\"data\":[", "{\"id\":\"m\"},",
       "The model server's model list is larger than 64 KB; it was not read."},
  };
  constexpr std::size_t limit = 64 * 1024;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EndlessServer server(c.status, c.start, c.filler);
    OpenAiChatClient client(server.BaseUrl(), std::nullopt, std::make_shared<base::http::CurlHttpHandler>());
    // All four limits get the same value, so each case meets 64 KB whichever of them applies to
    // it.
    client.SetLimits({limit, limit, limit, limit});
    try {
      if (c.call == Call::Stream) StreamAll(client).Result();
      if (c.call == Call::Complete)
        client.CompleteAsync("m", {AiMessage::FromText("user", "hi")}, {}, {}).Result();
      if (c.call == Call::Models) client.ListModelsAsync({}).Result();
      FAIL() << "an endless answer was read to its end";
    } catch (const base::http::HttpRequestException& e) {
      EXPECT_EQ(e.Message(), c.failure);
    }
    // The client dropped the connection: the server stops (once the close reaches it) well before its
    // 256 MB, with only what the sockets and the transfer's buffer held beyond the limit.
    std::size_t sent = server.Sent();
    for (int i = 0; i < 50; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (std::exchange(sent, server.Sent()) == sent) break;
    }
    // The bound is an eighth of what the server would send if nobody stopped it, and still 512
    // times the 64 KB limit, which leaves ample room for buffered data.
    EXPECT_LT(sent, 32u * 1024 * 1024);
  }
}

// Documents well under every byte limit that hold more values than the client takes: a value costs a
// node of 16 bytes however short its text, so 2 MB of zeros would take over 16 MB to hold.
TEST(OpenAiChatClient, ADocumentOfMoreValuesThanItsBoundIsRefusedWithASentence) {
  std::string zeros;
  // The loop and the closing "0" make 1,100,001 values in about 2.2 MB of text, just past the
  // bound of 1,048,576. At 16 bytes a node they would need about 17.6 MB.
  for (int i = 0; i < 1'100'000; ++i) zeros += "0,";
  zeros += "0";
  // The document is valid both as a streamed chunk, through `delta`, and as a whole reply, through
  // `message`, so its number of values is the one thing left to refuse.
  const std::string many =
      R"({"choices":[{"delta":{"content":"x"},"message":{"content":"x"}}],"x":[)" + zeros + "]}";
  test_support::FakeServer server;
  // Both kinds of completion share one path; the flag in the request body decides whether the
  // document goes out as an event or as plain JSON.
  server.On("POST", "/v1/chat/completions", [&](const test_support::RecordedRequest& request) {
    if (request.Body.find("\"stream\":true") != std::string::npos)
      return test_support::Reply{200, "data: " + many + "\n\ndata: [DONE]\n\n", "text/event-stream"};
    return test_support::Reply{200, many};
  });
  server.On("GET", "/v1/models", test_support::Reply{200, R"({"data":[)" + zeros + "]}"});
  OpenAiChatClient client(server.BaseAddress() + "v1", std::nullopt,
                          std::make_shared<base::http::CurlHttpHandler>());
  const std::string bound = "1048576";
  // The calls are kept as functions because they must run inside the try below. They share one
  // client, so each refusal must also leave it usable for the next call.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { StreamAll(client).Result(); }, "The model server sent an event of more than " + bound +
                                                " values, the most one may hold; the reply was stopped."},
      {[&] { client.CompleteAsync("m", {AiMessage::FromText("user", "hi")}, {}, {}).Result(); },
       "The model server sent a reply of more than " + bound +
           " values, the most one may hold; it was not read."},
      {[&] { client.ListModelsAsync({}).Result(); }, "The model server sent a model list of more than " +
                                                         bound +
                                                         " values, the most one may hold; it was not read."},
  };
  for (const auto& [call, failure] : cases) {
    try {
      call();
      ADD_FAILURE() << "read: " << failure;
    } catch (const base::http::HttpRequestException& e) {
      EXPECT_EQ(e.Message(), failure);
    }
  }
}

TEST(OpenAiChatClient, TlsIsDecidedInTheHandshakeBeforeTheKeyLeaves) {
  struct Case {
    const char* name;
    std::optional<std::string> pin;
    bool accepted;
  };
  test::FakeModelServer probe(true);
  // This value just marks the accepted case as pinned; the loop replaces it, since the server
  // started there has a different certificate.
  const std::string fingerprint = Fingerprint(probe.CaFile());
  // The wrong pin has 95 characters, the length of a real fingerprint with colons, so its length
  // alone does not give it away.
  const Case cases[] = {
      {"no pin", std::nullopt, false},
      {"its fingerprint, lower case with colons", fingerprint, true},
      {"another pin", std::string(95, 'a'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakeModelServer server(true);
    // Each server makes its own certificate: pin this one's.
    std::optional<std::string> pin = c.pin && c.accepted ? Fingerprint(server.CaFile()) : c.pin;
    ModelEndpoint endpoint{server.BaseUrl(), "sk-secret", EndpointTrust{pin}};
    auto client = OpenAiAgentChatClients::MakeClient(endpoint);
    if (c.accepted) {
      EXPECT_EQ(client->ListModelsAsync({}).Result(), (std::vector<std::string>{"qwen3:8b", "llama3.2"}));
      ASSERT_EQ(server.Requests().size(), 1u);
    } else {
      EXPECT_THROW(client->ListModelsAsync({}).Result(), base::http::HttpRequestException);
      // An empty request list shows that the connection ended in the handshake, before the
      // Authorization header could be written.
      EXPECT_TRUE(server.Requests().empty());
    }
  }
  std::vector<unsigned char> der{1, 2, 3};
  // Without a pin, the final argument decides, even when no certificate bytes are given. An empty
  // pin does not count as a match: with that argument false, the certificate is refused.
  EXPECT_TRUE(OpenAiChatClient::ValidateCertificate(std::nullopt, std::nullopt, true));
  EXPECT_FALSE(OpenAiChatClient::ValidateCertificate(EndpointTrust{""}, der, false));
}

TEST(OpenAiModelClient, ThePlainStackStreamsAndProbesThroughTheRegisteredServices) {
  test::FakeModelServer server;
  server.Script({Sse::Reply({"Hi", "!"})});
  base::ServiceCollection services;
  ChatServiceRegistration::AddChatServices(services);
  auto provider = services.BuildServiceProvider();
  // Factory and probe are both taken from the provider, so the test also covers the registrations
  // in AddChatServices, not just the classes behind them.
  auto factory = provider->GetRequiredService<IModelClientFactory>();
  ProviderAccount account;
  account.Id = "local";
  account.BaseUrl = server.BaseUrl();
  auto client = factory->Create(account, std::nullopt);
  auto deltas =
      test::Collect(client->StreamAsync(test::Request({test::Message(ChatRole::User, "hello")}), {}))
          .Result();
  // Two text pieces and the finish make three deltas; the assertion is fatal because the lines
  // below index into them.
  ASSERT_EQ(deltas.size(), 3u);
  EXPECT_EQ(deltas[0].TextDelta, "Hi");
  EXPECT_EQ(deltas[2].FinishReason, "stop");
  // No key was given, so the header must be missing. Request 0 is the chat request, as the
  // connection probe has not run yet.
  EXPECT_FALSE(server.Requests().at(0).Header("Authorization"));

  ConnectionProbeService probe(provider->GetRequiredService<IModelProbe>());
  ConnectionProbeResult result = probe.TestAsync(account, std::nullopt, {}).Result();
  EXPECT_TRUE(result.Reachable);
  EXPECT_TRUE(
      base::Regex("^\u25CF reachable \u00B7 \\d+ ms \u00B7 2 models \u00B7 capabilities probed below$")
          .IsMatch(result.Line))
      << result.Line;
}

}  // namespace
}  // namespace modules::chat
