/*
 * Talks to a model server over the OpenAI chat API. RequestBody writes the JSON, Request adds
 * address and key, OpenAsync sends it and turns a refused status into an exception, and ReadChoice
 * takes the answer apart. StreamAsync yields text as the events arrive and the tool calls at the
 * end, while CompleteAsync and ListModelsAsync first collect the whole body through ReadAsync. The
 * sizes in limits_ bound these reads, and a reply or list that exceeds its limit ends in an
 * HttpRequestException. ValidateCertificate stands apart and uses none of the client's state.
 */
#include "modules/chat/agents/OpenAiChatClient.h"

#include <cctype>
#include <map>
#include <utility>

#include "base/Base64.h"
#include "base/Crypto.h"
#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "base/http/Uri.h"
#include "modules/chat/agents/ByteSize.h"
#include "modules/chat/agents/SseReader.h"
#include "modules/chat/contracts/AccountAddress.h"
#include "modules/chat/contracts/ApiKeyText.h"

namespace modules::chat {
namespace {

using base::JsonValue;
using base::JsonValueKind;
using base::http::HttpRequestException;

// Gives an empty view for a missing member, a member of another kind and a value that is no object
// alike, so callers test for emptiness alone. The view points into the JSON value and must not
// outlive it.
std::string_view StringMember(const JsonValue& object, std::string_view name) {
  const JsonValue* value = object.Kind() == JsonValueKind::Object ? object.Find(name) : nullptr;
  return value && value->Kind() == JsonValueKind::String ? value->GetString() : std::string_view();
}

// "The model server answered 401 (Unauthorized): <error.message>".
HttpRequestException ServerRefusal(int status, const std::string& reason, const std::string& body) {
  std::string message = "The model server answered " + std::to_string(status);
  if (!reason.empty()) message += " (" + reason + ")";
  try {
    JsonValue document = base::JsonReader::Parse(body);
    const JsonValue* error = document.Kind() == JsonValueKind::Object ? document.Find("error") : nullptr;
    std::string_view said = error ? StringMember(*error, "message") : std::string_view();
    // The error may be an object with a "message" or a plain string; both forms are taken. Without
    // either, the sentence ends after the status.
    if (error && error->Kind() == JsonValueKind::String) said = error->GetString();
    if (!said.empty()) message += ": " + std::string(said);
  } catch (const std::exception&) {
    // Not JSON: the status says enough.
  }
  return HttpRequestException(message + ".");
}

// The body up to `limit` bytes; past it the transfer is dropped and nothing is returned.
base::Task<std::optional<std::string>> ReadAtMostAsync(
    std::shared_ptr<base::http::HttpResponseStream> response, std::size_t limit,
    base::CancellationToken token) {
  std::string body;
  for (;;) {
    base::Task<std::optional<std::string>> reading = response->ReadAsync(token);
    std::optional<std::string> piece = co_await reading.Take();
    if (!piece) co_return body;
    // Compared with the room left, not as a sum: body never exceeds limit, so the subtraction
    // can't wrap around. With a limit of 10 and 8 bytes held, a piece of 2 fits and a piece of 3
    // drops the transfer.
    if (piece->size() > limit - body.size()) {
      response->Abort();
      co_return std::nullopt;
    }
    body += *piece;
  }
}

// A refusal's sentence from the start of its body: its "error.message" is near the top, and a body
// past the limit is not worth holding.
base::Task<HttpRequestException> RefusalOf(std::shared_ptr<base::http::HttpResponseStream> response,
                                           std::size_t limit, base::CancellationToken token) {
  std::string body;
  while (body.size() < limit) {
    base::Task<std::optional<std::string>> reading = response->ReadAsync(token);
    std::optional<std::string> piece = co_await reading.Take();
    if (!piece) break;
    // Takes just the part of the piece that still fits, so the body ends at the limit exactly and
    // the loop stops.
    body.append(*piece, 0, limit - body.size());
  }
  // The rest of the body is given up, since the sentence is built from what is already held.
  response->Abort();
  co_return ServerRefusal(response->StatusCode, response->ReasonPhrase, body);
}

// The words fit the caller's: "model list" with a limit of 65536 reads "The model server's model
// list is larger than 64 KB; it was not read."
HttpRequestException TooLarge(std::string_view what, std::size_t limit) {
  return HttpRequestException("The model server's " + std::string(what) + " is larger than " +
                              ByteSize::Text(limit) + "; it was not read.");
}

// One document of the server's, read with at most `values` values; `past` is the sentence's end.
JsonValue ParseBounded(std::string_view json, std::size_t values, std::string_view what,
                       std::string_view past) {
  try {
    return base::JsonReader::Parse(json, {.MaxValues = values});
  } catch (const base::JsonException& unread) {
    // Malformed JSON and other parse errors go on unchanged; just the exceeded value count gets a
    // sentence of its own.
    if (unread.ErrorKind() != base::JsonException::Kind::TooLarge) throw;
    throw HttpRequestException("The model server sent " + std::string(what) + " of more than " +
                               std::to_string(values) + " values, the most one may hold; " +
                               std::string(past));
  }
}

// A stream that reports an error in its events (some servers do once the status has gone out).
void ThrowIfError(const JsonValue& chunk) {
  // Find needs an object, which ReadChoice has checked before it calls this.
  const JsonValue* error = chunk.Find("error");
  // A null "error" counts as none, so a chunk that carries the member without a failure is read as
  // usual.
  if (!error || error->IsNull()) return;
  std::string_view said =
      error->Kind() == JsonValueKind::String ? error->GetString() : StringMember(*error, "message");
  throw HttpRequestException("The model server failed the reply: " +
                             std::string(said.empty() ? std::string_view("no reason given") : said));
}

// Joins the fragments of streamed tool calls by their index.
class ToolCallJoiner {
 public:
  // More calls than any reply makes; an index past it, negative or not a whole number is refused.
  static constexpr int MaxIndex = 1023;

  // Takes one fragment of a call. The id replaces an earlier one, while name and arguments are
  // appended: the pieces {"a" and :1} become {"a":1}. The fragments of one call must therefore
  // arrive in their order, but fragments of different calls may be mixed.
  void Add(const JsonValue& call) {
    // A fragment without an index belongs to call 0.
    int index = 0;
    if (const JsonValue* i = call.Find("index")) {
      // The kind is tested first, so TryGetInt32 sees numbers alone. 1023 is still taken, 1024 is
      // refused.
      if (i->Kind() != JsonValueKind::Number || !i->TryGetInt32(index) || index < 0 || index > MaxIndex)
        throw HttpRequestException("The model server sent a tool call with the index " +
                                   base::JsonWriter::Serialize(*i) + ", not a position from 0 to " +
                                   std::to_string(MaxIndex) + "; the reply was refused.");
    }
    // The first fragment with an index creates the entry; later ones find it again.
    AiToolCall& joined = calls_[index];
    if (auto id = StringMember(call, "id"); !id.empty()) {
      joined.Id = id;
      size_ += id.size();
    }
    if (const JsonValue* function = call.Find("function");
        function && function->Kind() == JsonValueKind::Object) {
      if (auto name = StringMember(*function, "name"); !name.empty()) {
        joined.Name += name;
        size_ += name.size();
      }
      const std::string_view arguments = StringMember(*function, "arguments");
      joined.Arguments += arguments;
      size_ += arguments.size();
    }
  }
  // The bytes of ids, names and arguments joined so far.
  std::size_t Size() const { return size_; }
  // The map is sorted by index, so the calls come out by position and not by arrival. Gaps close
  // up: the indexes 0 and 2 give a list of two calls.
  std::vector<AiToolCall> Calls() const {
    std::vector<AiToolCall> calls;
    for (const auto& [index, call] : calls_) calls.push_back(call);
    return calls;
  }

 private:
  // Keyed by the server's index, because later fragments may leave out the id.
  std::map<int, AiToolCall> calls_;
  std::size_t size_ = 0;
};

// Reads one choice's delta (streamed) or message (whole) into text, tool calls and finish reason.
void ReadChoice(const JsonValue& document, bool streamed, std::string& text, ToolCallJoiner& calls,
                std::optional<std::string>& finish) {
  // A document that is not an object, or one without a usable first choice, adds nothing and
  // raises nothing. Text, calls and finish keep what earlier events put there.
  if (document.Kind() != JsonValueKind::Object) return;
  ThrowIfError(document);
  const JsonValue* choices = document.Find("choices");
  if (!choices || choices->Kind() != JsonValueKind::Array || choices->Items().empty()) return;
  // One choice is read; further ones are ignored.
  const JsonValue& choice = choices->Items()[0];
  if (choice.Kind() != JsonValueKind::Object) return;
  // Read before the delta is looked at, so an event with a reason and no delta still counts as the
  // end of the reply. An event without a reason leaves an earlier one in place.
  if (auto reason = StringMember(choice, "finish_reason"); !reason.empty()) finish = std::string(reason);
  const JsonValue* part = choice.Find(streamed ? "delta" : "message");
  if (!part || part->Kind() != JsonValueKind::Object) return;
  text += StringMember(*part, "content");
  if (const JsonValue* toolCalls = part->Find("tool_calls");
      toolCalls && toolCalls->Kind() == JsonValueKind::Array) {
    int position = 0;
    for (const JsonValue& call : toolCalls->Items()) {
      if (call.Kind() != JsonValueKind::Object) continue;
      if (streamed) {
        calls.Add(call);
      } else {
        // A whole reply may leave the index out: the calls come in order.
        JsonValue indexed = call;
        // Without an index of its own, each call would be joined into call 0, and the names and
        // arguments of separate calls would run together. The position keeps them apart: the
        // second call gets index 1.
        if (!call.Find("index")) {
          std::vector<base::JsonMember> members(call.Members().begin(), call.Members().end());
          members.push_back({"index", JsonValue::Number(position)});
          indexed = JsonValue::Object(std::move(members));
        }
        calls.Add(indexed);
      }
      ++position;
    }
  }
}

// Writes the content in one of three forms: a plain string, null, or an array of parts as soon as
// one part is an image.
void WriteContent(base::JsonWriter& w, const AiMessage& message) {
  bool images = false;
  for (const AiContent& content : message.Contents) images = images || content.Data;
  if (!images) {
    // An assistant message that made tool calls and said nothing carries null; in other messages
    // an empty text is written as "".
    if (message.Role == "assistant" && !message.ToolCalls.empty() && message.Text().empty())
      w.WriteNull();
    else
      w.WriteString(message.Text());
    return;
  }
  w.WriteStartArray();
  for (const AiContent& content : message.Contents) {
    w.WriteStartObject();
    if (content.Data) {
      w.WritePropertyName("type");
      w.WriteString("image_url");
      w.WritePropertyName("image_url");
      w.WriteStartObject();
      w.WritePropertyName("url");
      std::string_view bytes(reinterpret_cast<const char*>(content.Data->data()), content.Data->size());
      // The image travels inside the JSON as a data URL, for example "data:image/png;base64,"
      // followed by the encoded bytes. The text is about a third longer than the image.
      w.WriteString("data:" + content.MediaType + ";base64," + base::Base64::Encode(bytes));
      w.WriteEndObject();
    } else {
      w.WritePropertyName("type");
      w.WriteString("text");
      w.WritePropertyName("text");
      w.WriteString(content.Text);
    }
    w.WriteEndObject();
  }
  w.WriteEndArray();
}

}  // namespace

OpenAiChatClient::OpenAiChatClient(std::string baseUrl, std::optional<std::string> apiKey,
                                   std::shared_ptr<base::http::HttpMessageHandler> handler)
    : baseUrl_(std::move(baseUrl)), apiKey_(std::move(apiKey)), handler_(std::move(handler)) {
  // A stored address edited by hand is refused here, in the program's words, before any request: the
  // HTTP library would otherwise answer in its own, or send a user name and password written in it.
  if (const auto refusal = AccountAddress::Refusal(baseUrl_)) throw base::FormatException(*refusal);
  // OpenAsync uses the handler without a test, so a null one has to be stopped here.
  if (!handler_) throw base::ArgumentNullException("handler");
}

// Builds a request without sending it. Both key checks come before the header is added, so a
// refused key ends in an exception and no request exists that carries it. Without a key, or with
// an empty one, the header is left out.
base::http::HttpRequestMessage OpenAiChatClient::Request(std::string method, const std::string& path,
                                                         std::string body) const {
  base::http::HttpRequestMessage request;
  request.Method = std::move(method);
  std::string base = baseUrl_;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Slashes at the end of the address are gone by now, so "/v1", "/v1/" and "/v1//" all lead to
  // "/v1/models" for the path "models".
  request.RequestUri = base + "/" + path;
  if (apiKey_ && !apiKey_->empty()) {
    // A stored key edited by hand is refused here, never sent as it is.
    if (const auto refusal = ApiKeyText::Refusal(*apiKey_)) throw base::InvalidOperationException(*refusal);
    // Whoever asks (a chat, a model list, an agent, a connection test), the key never leaves in the
    // clear for another machine.
    if (const auto refusal = AccountAddress::KeyRefusal(baseUrl_))
      throw base::InvalidOperationException(*refusal);
    request.Headers.emplace_back("Authorization", "Bearer " + *apiKey_);
  }
  // A GET passes an empty body and gets neither content nor content type.
  if (!body.empty()) {
    request.Content = std::move(body);
    request.ContentType = "application/json";
  }
  return request;
}

// Streamed and whole requests share this body and differ in the last member alone. Messages are
// written in the order given.
std::string OpenAiChatClient::RequestBody(const std::string& model, const std::vector<AiMessage>& messages,
                                          const std::vector<AiToolSpec>& tools, bool stream) {
  std::string body;
  base::JsonWriter w(body);
  w.WriteStartObject();
  w.WritePropertyName("model");
  w.WriteString(model);
  w.WritePropertyName("messages");
  w.WriteStartArray();
  for (const AiMessage& message : messages) {
    w.WriteStartObject();
    w.WritePropertyName("role");
    w.WriteString(message.Role);
    w.WritePropertyName("content");
    WriteContent(w, message);
    // An assistant message repeats the calls it made, so that the "tool" messages after it have an
    // id to refer to.
    if (!message.ToolCalls.empty()) {
      w.WritePropertyName("tool_calls");
      w.WriteStartArray();
      for (const AiToolCall& call : message.ToolCalls) {
        w.WriteStartObject();
        w.WritePropertyName("id");
        w.WriteString(call.Id);
        w.WritePropertyName("type");
        w.WriteString("function");
        w.WritePropertyName("function");
        w.WriteStartObject();
        w.WritePropertyName("name");
        w.WriteString(call.Name);
        w.WritePropertyName("arguments");
        // Written as a JSON string holding JSON, not as a nested object, so the model's own text
        // goes back unchanged even if it does not parse.
        w.WriteString(call.Arguments);
        w.WriteEndObject();
        w.WriteEndObject();
      }
      w.WriteEndArray();
    }
    if (!message.ToolCallId.empty()) {
      w.WritePropertyName("tool_call_id");
      w.WriteString(message.ToolCallId);
    }
    w.WriteEndObject();
  }
  w.WriteEndArray();
  // Without tools the member is left out instead of being sent as an empty array.
  if (!tools.empty()) {
    w.WritePropertyName("tools");
    w.WriteStartArray();
    for (const AiToolSpec& tool : tools) {
      w.WriteStartObject();
      w.WritePropertyName("type");
      w.WriteString("function");
      w.WritePropertyName("function");
      w.WriteStartObject();
      w.WritePropertyName("name");
      w.WriteString(tool.Name);
      w.WritePropertyName("description");
      w.WriteString(tool.Description);
      w.WritePropertyName("parameters");
      // Here the schema is a JSON value and is written as nested JSON, unlike a call's arguments.
      w.WriteValue(tool.Parameters);
      w.WriteEndObject();
      w.WriteEndObject();
    }
    w.WriteEndArray();
  }
  w.WritePropertyName("stream");
  w.WriteBoolean(stream);
  w.WriteEndObject();
  return body;
}

// Yields one update for each event with text, then a last one with the tool calls and the finish
// reason. The body uses limits_ and OpenAsync through this, so the client must outlive the stream.
// Errors reach the reader as exceptions, possibly after some text has already been yielded.
base::AsyncGenerator<AiUpdate> OpenAiChatClient::StreamAsync(std::string model,
                                                             std::vector<AiMessage> messages,
                                                             std::vector<AiToolSpec> tools,
                                                             base::CancellationToken /*token*/) {
  // The token comes from whoever enumerates the stream; the unnamed parameter is not used.
  base::CancellationToken stop = co_await base::EnumeratorCancellation;
  base::http::HttpRequestMessage request =
      Request("POST", "chat/completions", RequestBody(model, messages, tools, true));
  request.Headers.emplace_back("Accept", "text/event-stream");
  base::Task<std::shared_ptr<base::http::HttpResponseStream>> opening = OpenAsync(std::move(request), stop);
  std::shared_ptr<base::http::HttpResponseStream> response = co_await opening.Take();
  SseReader reader(limits_.Event);
  ToolCallJoiner calls;
  std::optional<std::string> finish;
  std::size_t held = 0;
  bool done = false;
  while (!done) {
    base::Task<std::optional<std::string>> reading = response->ReadAsync(stop);
    std::optional<std::string> piece = co_await reading.Take();
    // An empty optional means the body has ended. The reader is then finished, and the payloads
    // this gives pass through the same loop before it is left.
    std::vector<std::string> payloads = piece ? reader.Feed(*piece) : reader.Finish();
    for (const std::string& payload : payloads) {
      // This marker is not JSON, so it has to be caught before the parser sees it. Payloads after
      // it are dropped.
      if (payload == "[DONE]") {
        done = true;
        break;
      }
      if (payload.empty()) continue;
      std::string text;
      // Taken before the event is read, so the difference afterwards is what this event added.
      // With 40 bytes of calls before, 55 after and 10 bytes of text, held grows by 25.
      const std::size_t joined = calls.Size();
      ReadChoice(ParseBounded(payload, limits_.Values, "an event", "the reply was stopped."), true, text,
                 calls, finish);
      // What the reader and its consumers keep of the reply: its text and its calls.
      held += text.size() + (calls.Size() - joined);
      if (held > limits_.Reply) {
        // The transfer is ended before the exception leaves, since nobody will read the rest.
        response->Abort();
        throw HttpRequestException("The model server's reply is larger than " +
                                   ByteSize::Text(limits_.Reply) + "; it was stopped.");
      }
      // Events that carry call fragments or a finish reason alone yield nothing here.
      if (!text.empty()) {
        AiUpdate update;
        update.Text = std::move(text);
        co_yield update;
      }
    }
    // The end of the body also ends the loop when the marker did not come; whether the reply was
    // complete is decided below.
    if (!piece) break;
  }
  // A connection that closes before the reply's end leaves it cut short, however cleanly it closes.
  if (!done && !finish)
    throw HttpRequestException("The model server ended the reply before it was finished.");
  // Reached when the marker or a finish reason was seen; either is enough. The calls wait until
  // now because a fragment of arguments is not yet usable JSON. After a marker without a reason,
  // FinishReason stays empty.
  AiUpdate last;
  last.ToolCalls = calls.Calls();
  last.FinishReason = finish;
  co_yield last;
}

// The same request without streaming, returned as one update. The body is held whole before it is
// parsed, so both the byte limit and the value limit apply to it.
base::Task<AiUpdate> OpenAiChatClient::CompleteAsync(std::string model, std::vector<AiMessage> messages,
                                                     std::vector<AiToolSpec> tools,
                                                     base::CancellationToken token) {
  base::Task<std::string> reading =
      ReadAsync(Request("POST", "chat/completions", RequestBody(model, messages, tools, false)), "reply",
                limits_.Reply, token);
  const std::string body = co_await reading.Take();
  AiUpdate update;
  ToolCallJoiner calls;
  // The same joiner serves here, though each call arrives in one piece; ReadChoice fills in
  // missing indexes.
  ReadChoice(ParseBounded(body, limits_.Values, "a reply", "it was not read."), false, update.Text, calls,
             update.FinishReason);
  update.ToolCalls = calls.Calls();
  co_return update;
}

base::Task<std::vector<std::string>> OpenAiChatClient::ListModelsAsync(base::CancellationToken token) {
  base::Task<std::string> reading =
      ReadAsync(Request("GET", "models", {}), "model list", limits_.ModelList, token);
  const std::string body = co_await reading.Take();
  std::vector<std::string> names;
  JsonValue document = ParseBounded(body, limits_.Values, "a model list", "it was not read.");
  // A document of another shape gives an empty list rather than an error, and entries without a
  // text id are passed over. The names keep the server's order.
  const JsonValue* data = document.Kind() == JsonValueKind::Object ? document.Find("data") : nullptr;
  if (data && data->Kind() == JsonValueKind::Array)
    for (const JsonValue& model : data->Items())
      if (auto id = StringMember(model, "id"); !id.empty()) names.emplace_back(id);
  co_return names;
}

// Sends the request and returns a response whose body is still unread. Callers get it with a
// success status only; any other status ends in an exception built from the start of the body.
base::Task<std::shared_ptr<base::http::HttpResponseStream>> OpenAiChatClient::OpenAsync(
    base::http::HttpRequestMessage request, base::CancellationToken token) {
  base::Task<std::shared_ptr<base::http::HttpResponseStream>> sending =
      handler_->SendStreamingAsync(std::move(request), token);
  std::shared_ptr<base::http::HttpResponseStream> response = co_await sending.Take();
  if (!response->IsSuccessStatusCode()) {
    base::Task<HttpRequestException> refusing = RefusalOf(response, limits_.ErrorBody, token);
    HttpRequestException refusal = co_await refusing.Take();
    throw refusal;
  }
  co_return response;
}

// Reads a whole body for the calls that don't stream. The word in what goes into the error
// sentence, so it should read well after "The model server's".
base::Task<std::string> OpenAiChatClient::ReadAsync(base::http::HttpRequestMessage request, std::string what,
                                                    std::size_t limit, base::CancellationToken token) {
  base::Task<std::shared_ptr<base::http::HttpResponseStream>> opening = OpenAsync(std::move(request), token);
  std::shared_ptr<base::http::HttpResponseStream> response = co_await opening.Take();
  base::Task<std::optional<std::string>> reading = ReadAtMostAsync(response, limit, token);
  std::optional<std::string> body = co_await reading.Take();
  if (!body) throw TooLarge(what, limit);
  co_return std::move(*body);
}

// Decides whether a TLS connection may go on. The pin is a second chance for a certificate whose
// chain failed, such as a self-signed one, and not an extra demand on a valid chain.
bool OpenAiChatClient::ValidateCertificate(const std::optional<EndpointTrust>& trust,
                                           std::optional<std::span<const unsigned char>> certificate,
                                           bool chainValid) {
  if (chainValid) return true;
  // Without a certificate or a pin to compare, the failed chain stands.
  if (!certificate || !trust || !trust->PinnedSha256 || trust->PinnedSha256->empty()) return false;
  base::Crypto::Sha256Digest digest;
  // The digest covers the certificate bytes as they were passed in; if it can't be computed, the
  // answer is no.
  if (!base::Crypto::Sha256(
          std::string_view(reinterpret_cast<const char*>(certificate->data()), certificate->size()), digest))
    return false;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string actual;
  for (unsigned char byte : digest) {
    // One byte gives two digits, the high half first: 175 becomes "AF".
    actual += kHex[byte >> 4];
    actual += kHex[byte & 15];
  }
  std::string pin;
  // The pin is brought to the digest's form: "ab:cd" becomes "ABCD". Other characters, spaces
  // included, stay and make the comparison fail. The cast to unsigned char is needed because
  // toupper is undefined for negative values.
  for (char c : *trust->PinnedSha256)
    if (c != ':') pin += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The whole text must match, so a shortened fingerprint is refused; a full one has 64 digits.
  return pin == actual;
}

}  // namespace modules::chat
