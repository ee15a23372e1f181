/*
 * Runs a chat with a local model that may call tools, and streams text, tool events and approval
 * questions as ChatDeltas. StreamAsync opens a DeltaChannel, starts RunAsync to write into it and
 * yields what arrives. RunAsync asks the model round after round, passing each requested call to
 * CallAsync, until a round brings no calls or the rounds run out. A NarratedFunction around each
 * tool asks for approval and reports progress through the chat's current channel, which is shared
 * state under mutex_ and is replaced by each new stream.
 */
#include "modules/chat/agents/AgentChat.h"

#include <arpa/inet.h>

#include <algorithm>
#include <utility>

#include "base/Base64.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "base/Utf16.h"
#include "base/http/Uri.h"
#include "modules/chat/agents/OpenAiChatClient.h"

namespace modules::chat {
namespace {

using application::AgentTool;
using application::AgentToolArguments;
using application::AgentToolFunction;
using application::AgentToolResult;
using base::JsonValue;
using base::JsonValueKind;

ChatDelta ToolDelta(const std::string& name, std::string detail, ChatToolPhase phase, Bytes image = nullptr) {
  ChatDelta delta;
  delta.Tool = ChatToolEvent{name, std::move(detail), phase, std::move(image)};
  return delta;
}

// Without a channel, as when a tool is called outside a stream, nothing is reported. The result of
// the write is ignored, so a reader that has gone does not stop a tool halfway.
void Narrate(const std::shared_ptr<DeltaChannel>& channel, ChatDelta delta) {
  if (channel) channel->Write(std::move(delta));
}

// The user's answer, or a cancellation of the wait.
base::Task<bool> DecisionAsync(const std::shared_ptr<ChatApproval>& approval, base::CancellationToken token) {
  // Shared by both callbacks, either of which may come first or after this wait has ended. Both
  // use a Try call, so the first one decides and the later one does nothing.
  auto answer = std::make_shared<base::TaskCompletionSource<bool>>();
  // Declared outside the if so that it stays in the frame for the whole wait.
  base::CancellationTokenRegistration registration;
  if (token.CanBeCanceled())
    registration = token.Register([answer, token] { answer->TrySetCanceled(token); });
  // The caller holds the approval until this wait ends; holding it weakly here leaves nothing behind
  // when a question is never answered.
  approval->Decision().OnCompleted([answer, weak = std::weak_ptr<ChatApproval>(approval)] {
    if (auto asked = weak.lock()) answer->TrySetResult(asked->Approved());
  });
  base::Task<bool> waiting = answer->GetTask();
  bool approved = co_await waiting;
  co_return approved;
}

// Accepts one slash with text on both sides and no blank, comma, semicolon or control character.
// "image/png" passes; "image/", "a/b/c" and "image/png;q=1" do not.
bool IsMediaType(std::string_view type) {
  auto slash = type.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == type.size()) return false;
  for (char c : type)
    if (c == ' ' || c == '\t' || c == ',' || c == ';' || static_cast<unsigned char>(c) < 0x20) return false;
  return type.find('/', slash + 1) == std::string_view::npos;
}

// Texts of {"type":"text"} objects and the first {"type":"image"} object's data, anywhere in a JSON
// answer (the form tools served by other programs answer in).
void Walk(const JsonValue& value, std::vector<std::string>& texts, Bytes& image) {
  // Depth first and in document order, so the texts keep the order in which the tool wrote them.
  if (value.Kind() == JsonValueKind::Array) {
    for (const JsonValue& item : value.Items()) Walk(item, texts, image);
    return;
  }
  if (value.Kind() != JsonValueKind::Object) return;
  const JsonValue* type = value.Find("type");
  std::string_view kind =
      type && type->Kind() == JsonValueKind::String ? type->GetString() : std::string_view();
  const JsonValue* text = value.Find("text");
  if (kind == "text" && text) {
    // A "text" that is not a string adds an empty entry, which still counts as a text found. A
    // matched object is not searched further.
    texts.emplace_back(text->Kind() == JsonValueKind::String ? text->GetString() : std::string_view());
    return;
  }
  const JsonValue* data = value.Find("data");
  if (kind == "image" && data) {
    // Data that is not valid Base64 leaves image null, so a later image object can still fill it.
    if (!image && data->Kind() == JsonValueKind::String)
      if (auto bytes = base::Base64::Decode(data->GetString()))
        image = std::make_shared<const std::vector<std::uint8_t>>(bytes->begin(), bytes->end());
    return;
  }
  // An object of any other type is only a container: {"content":[{"type":"text","text":"a"}]}
  // gives the one text "a".
  for (const base::JsonMember& member : value.Members()) Walk(member.Value, texts, image);
}

std::string Join(const std::vector<std::string>& texts) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) joined += (i ? "\n" : "") + texts[i];
  return joined;
}

}  // namespace

// ---- creation and policy ----

std::shared_ptr<AgentChat> AgentChat::Create(const std::optional<ModelEndpoint>& endpoint, std::string model,
                                             const std::vector<AgentTool>& tools, Settings settings,
                                             RagGrounding::Retrieval grounding,
                                             std::shared_ptr<IAgentChatClientFactory> clientFactory) {
  // The endpoint is checked before anything is built, so a refused address never reaches the
  // client factory.
  if (!endpoint) throw base::ArgumentNullException("endpoint");
  if (!IsLocalEndpoint(endpoint->BaseUrl))
    throw AgentPolicyException(
        "agent mode is local-only — '" + endpoint->BaseUrl +
        "' is not a local model server. Cloud accounts get plain chat; tools and agents run "
        "against the Ludrin.");
  // A shared_ptr must own the chat before Narrated is called below, because Narrated takes
  // weak_from_this(), which would be empty otherwise.
  std::shared_ptr<AgentChat> chat(new AgentChat());
  // A limit of 0 or less would end RunAsync without asking the model even once.
  if (settings.MaxRounds < 1) settings.MaxRounds = DefaultMaxRounds;
  chat->settings_ = std::move(settings);
  for (const AgentTool& tool : tools) chat->functions_.push_back(chat->Narrated(tool));
  if (!clientFactory) clientFactory = std::make_shared<OpenAiAgentChatClients>();
  chat->client_ = clientFactory->Create(endpoint, model);
  if (const auto& mount = chat->settings_.Skills) {
    std::vector<std::string> toolNames;
    for (const AgentTool& tool : tools) toolNames.push_back(tool.Name);
    // The provider's tools are narrated like any other, and never ask.
    auto narrate = [weak = std::weak_ptr<AgentChat>(chat)](ChatSkillsProvider::Function function) {
      // Held weakly, since the chat owns the provider that receives this function: a strong
      // pointer kept there would hold the chat alive through its own member. Once the chat is gone
      // the function passes through without narration.
      auto owner = weak.lock();
      if (!owner) return function;
      auto narrated = owner->NarrateProviderTool(function);
      return AgentToolFunction::Create(
          function->Name(), function->Description(), function->ParametersSchema(),
          [narrated](const AgentToolArguments& arguments,
                     base::CancellationToken token) -> base::Task<AgentToolResult> {
            // The narrated call has already shaped the result to text, and any image has gone out
            // with the narration, so text is all that is wrapped again.
            base::Task<std::string> invoking = narrated->InvokeAsync(arguments, token);
            std::string answer = co_await invoking.Take();
            co_return AgentToolResult::FromText(std::move(answer));
          });
    };
    chat->skills_ = ChatSkillsProvider::Create(mount->ProjectRoots, mount->GlobalRoot,
                                               mount->EnabledFileSkills, toolNames, narrate);
  }
  chat->rag_ = ChatRagProvider::Create(std::move(grounding));
  return chat;
}

bool AgentChat::IsLocalEndpoint(std::string_view address) {
  auto uri = base::http::Uri::TryParse(address);
  if (!uri) return false;
  if (uri->IsLoopback()) return true;
  const std::string& host = uri->Host;
  if (host.size() >= 6 && host.ends_with(".local")) return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) != 1) return false;
  // inet_pton stores the address in network byte order, so bytes[0] is the first number of the
  // dotted form on every machine.
  auto bytes = reinterpret_cast<const unsigned char*>(&v4.s_addr);
  return bytes[0] == 10 || (bytes[0] == 192 && bytes[1] == 168) ||
         (bytes[0] == 172 && bytes[1] >= 16 && bytes[1] <= 31);
}

AiMessage AgentChat::ToAiMessage(const ChatMessage& message) {
  AiMessage converted;
  // Any role other than system and assistant is sent as "user".
  converted.Role = message.Role == ChatRole::System      ? "system"
                   : message.Role == ChatRole::Assistant ? "assistant"
                                                         : "user";
  // The text part always comes first, even when it is empty, and carries a null data pointer.
  converted.Contents.push_back({message.Text, nullptr, {}});
  if (message.Images)
    for (const ChatImage& image : *message.Images) {
      // The exception is caught in StreamAsync, which then starts no run and rethrows it to the
      // reader.
      if (!IsMediaType(image.MimeType))
        throw base::ArgumentException("An invalid media type was specified: '" + image.MimeType + "'.",
                                      "mediaType");
      // An image without data gets an empty buffer, because a null pointer is what the text part
      // carries.
      converted.Contents.push_back(
          {{},
           image.Data ? image.Data : std::make_shared<const std::vector<std::uint8_t>>(),
           image.MimeType});
    }
  return converted;
}

// Prefers the tool's Function and falls back on its Implementation. The wrapper gets only a weak
// pointer to the chat, because the chat owns its wrappers and a strong one would form a cycle that
// is never freed.
std::shared_ptr<AgentChat::NarratedFunction> AgentChat::Narrated(const AgentTool& tool) {
  std::shared_ptr<const AgentToolFunction> inner = tool.Function ? tool.Function : tool.Implementation;
  if (!inner) throw base::ArgumentException("The tool '" + tool.Name + "' has nothing to call.", "tool");
  // A bare implementation is wrapped again only when its name or description differs from the
  // tool's; the parameter schema and the call pass through unchanged.
  if (!tool.Function && (inner->Name() != tool.Name || inner->Description() != tool.Description)) {
    // The tool's own name and description are what the model sees.
    auto implementation = inner;
    inner = std::make_shared<const AgentToolFunction>(
        tool.Name, tool.Description, implementation->ParametersSchema(),
        [implementation](const AgentToolArguments& arguments, base::CancellationToken token) {
          return implementation->InvokeResultAsync(arguments, std::move(token));
        });
  }
  return std::make_shared<NarratedFunction>(std::move(inner), weak_from_this(), tool);
}

std::shared_ptr<AgentChat::NarratedFunction> AgentChat::NarrateProviderTool(
    std::shared_ptr<const AgentToolFunction> function) {
  // The tool record is made from the function before the function is moved into the wrapper.
  AgentTool tool = AgentTool::FromFunction(function);
  return std::make_shared<NarratedFunction>(std::move(function), weak_from_this(), std::move(tool));
}

// ---- small helpers ----

std::string AgentChat::Summarize(const AgentToolArguments& arguments) {
  // Strings appear without quotes and other values as JSON: {"path":"a.txt","n":3} becomes "path:
  // a.txt, n: 3".
  std::string summary;
  for (const auto& [name, value] : arguments.Entries()) {
    if (!summary.empty()) summary += ", ";
    summary += name + ": ";
    summary += value.Kind() == JsonValueKind::String ? std::string(value.GetString())
                                                     : base::JsonWriter::Serialize(value);
  }
  return summary;
}

// Puts the text on one line and cuts it to length UTF-16 units, not bytes. The cut is converted to
// a UTF-8 offset, since cutting at a raw byte count could split a character. The ellipsis comes on
// top, so a cut result is one unit longer than length.
std::string AgentChat::Trim(std::string_view text, std::size_t length) {
  std::string flat(text);
  for (char& c : flat)
    if (c == '\n') c = ' ';
  if (static_cast<std::size_t>(base::Utf16Length(flat)) <= length) return flat;
  return flat.substr(0, base::Utf16IndexToUtf8Offset(flat, static_cast<int>(length))) + "…";
}

// Gives the text for the model and at most one image for the reader. A content list is used as it
// stands; a plain text is searched for typed JSON parts by Walk.
std::pair<std::string, Bytes> AgentChat::ShapeResult(const AgentToolResult& result) {
  Bytes image;
  if (result.Contents) {
    std::vector<std::string> texts;
    for (const application::AgentToolContent& content : *result.Contents) {
      if (!content.IsData()) {
        texts.push_back(content.Text);
      } else if (!image && content.MediaType.size() >= 6) {
        // Media types are compared without regard to case, so "IMAGE/PNG" counts. Only the first
        // image is kept.
        std::string prefix = content.MediaType.substr(0, 6);
        for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (prefix == "image/") image = content.Data;
      }
    }
    // A list with no text part answers "(image)", so the model is not handed an empty string.
    return {texts.empty() ? std::string("(image)") : Join(texts), image};
  }
  std::string text = result.Text;
  // Only a text that opens with a brace or bracket after blanks is parsed, which spares ordinary
  // prose the attempt.
  std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string::npos && (text[first] == '{' || text[first] == '[')) {
    try {
      JsonValue document = base::JsonReader::Parse(text);
      std::vector<std::string> texts;
      Walk(document, texts, image);
      // JSON without typed text parts is passed on unchanged, for example {"count":3}.
      if (!texts.empty()) text = Join(texts);
    } catch (const std::exception&) {
      // Not JSON after all: the text stands.
    }
  }
  return {text, image};
}

// Depends on the wording of the argument exception: "required parameter 'path' is missing" yields
// "path". Without the marker or the closing quote there is no name, and the caller treats the
// error as an ordinary failure.
std::optional<std::string> AgentChat::MissingParameter(std::string_view message) {
  static constexpr std::string_view marker = "required parameter '";
  auto at = message.find(marker);
  if (at == std::string_view::npos) return std::nullopt;
  auto start = at + marker.size();
  auto end = message.find('\'', start);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(message.substr(start, end - start));
}

// Returns a copy of the pointer, so the channel outlives the lock even if the stream ends in the
// meantime.
std::shared_ptr<DeltaChannel> AgentChat::CurrentChannel() const {
  std::lock_guard lock(mutex_);
  return channel_;
}

void AgentChat::SetChannel(std::shared_ptr<DeltaChannel> channel) {
  std::lock_guard lock(mutex_);
  channel_ = std::move(channel);
}

// Clears only the channel it is given: a stream that ends late must not take away the channel of a
// newer one.
void AgentChat::ClearChannel(const std::shared_ptr<DeltaChannel>& channel) {
  std::lock_guard lock(mutex_);
  if (channel_ == channel) channel_ = nullptr;
}

// ---- streaming ----

base::AsyncGenerator<ChatDelta> AgentChat::StreamAsync(ChatRequest request,
                                                       base::CancellationToken /*token*/) {
  // The token that counts is the one given to the enumeration; the parameter is left unnamed and
  // unused.
  base::CancellationToken stop = co_await base::EnumeratorCancellation;
  // Keeps the chat alive as long as the stream's frame, and through the capture below as long as
  // the run.
  auto self = shared_from_this();
  auto channel = std::make_shared<DeltaChannel>();
  SetChannel(channel);
  // Also when the consumer stops pulling and drops the stream: the frame's end clears the channel and
  // lets go of any narration still to come.
  struct ChannelScope {
    // A plain pointer is enough: self is declared earlier in the same frame and is therefore
    // destroyed after this scope.
    AgentChat* chat;
    std::shared_ptr<DeltaChannel> channel;
    ~ChannelScope() {
      chat->ClearChannel(channel);
      channel->Complete();
    }
  } scope{this, channel};
  std::vector<AiMessage> messages;
  std::exception_ptr failure;
  std::size_t lead = 0;
  // Errors are stored, not thrown at once, because a coroutine cannot await inside a handler and
  // the channel and the writer must be wound up first. They are all rethrown at one place near the
  // end.
  try {
    // True when a system message of the request already contains the instructions, so that the
    // model does not read them twice.
    const bool carried =
        request.Messages &&
        std::any_of(request.Messages->begin(), request.Messages->end(), [&](const ChatMessage& message) {
          return message.Role == ChatRole::System &&
                 message.Text.find(settings_.Instructions) != std::string::npos;
        });
    if (!settings_.Instructions.empty() && !carried) {
      messages.push_back(AiMessage::FromText("system", settings_.Instructions));
      // The position where each round inserts its context: 1, just behind the instructions added
      // here, or 0 when none were added.
      lead = 1;
    }
    if (request.Messages)
      for (const ChatMessage& message : *request.Messages) messages.push_back(ToAiMessage(message));
  } catch (...) {
    failure = std::current_exception();
  }
  // Stays null when the messages could not be converted, and the null test below then skips the
  // wait.
  base::Task<> writer;
  if (!failure) {
    auto run = [self, messages = std::move(messages), lead, channel, stop]() mutable {
      return self->RunAsync(std::move(messages), lead, channel, stop);
    };
    writer = base::Run(std::move(run), stop);
  }
  while (!failure) {
    base::Task<std::optional<ChatDelta>> reading = channel->ReadAsync(stop);
    std::optional<ChatDelta> delta;
    try {
      // RunAsync hands its exceptions to the channel, so a failed run shows up in this read.
      delta = co_await reading.Take();
    } catch (...) {
      failure = std::current_exception();
    }
    // Ends the loop both when the channel is complete and when the read failed, as delta is empty
    // in either case.
    if (!delta) break;
    co_yield *delta;
  }
  // The channel is closed before the writer is awaited: a run that is still producing then finds
  // its write refused and stops, where waiting first could last as long as the run.
  ClearChannel(channel);
  channel->Complete();
  if (!writer.IsNull()) {
    try {
      co_await writer;
    } catch (...) {
      // The first failure is kept, since a later one from the writer is often only its
      // consequence.
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  // Reached only without a failure, so a reader that sees the finish reason "stop" knows that the
  // run ended without an exception.
  ChatDelta last;
  last.FinishReason = "stop";
  co_yield last;
}

// Lets no exception out: success and failure both end by completing the channel, which releases
// the reader. The messages grow by the model's calls and the tools' answers from round to round.
base::Task<> AgentChat::RunAsync(std::vector<AiMessage> messages, std::size_t lead,
                                 std::shared_ptr<DeltaChannel> channel, base::CancellationToken token) {
  try {
    std::vector<AiToolSpec> specs;
    for (const auto& function : functions_) specs.push_back(function->Spec());
    bool answered = false;
    for (int round = 0; round < settings_.MaxRounds && !answered; ++round) {
      // The round's context goes into a copy. Put into messages, it would be repeated once more
      // with every round.
      std::vector<AiMessage> outgoing = messages;
      std::vector<AiToolSpec> roundSpecs = specs;
      std::vector<ChatSkillsProvider::Function> providerTools;
      if (skills_) {
        base::Task<ChatSkillsProvider::Context> providing = skills_->ProvideAIContextAsync(token);
        ChatSkillsProvider::Context context = co_await providing.Take();
        // Retrieved context is inserted later at the same position and so ends up before this one.
        // With lead 1 the model reads instructions, retrieved context, skills, then the
        // conversation.
        outgoing.insert(outgoing.begin() + static_cast<std::ptrdiff_t>(lead),
                        AiMessage::FromText("system", std::move(context.Instructions)));
        for (const auto& tool : context.Tools)
          roundSpecs.push_back({tool->Name(), tool->Description(), tool->ParametersSchema()});
        // Moved only after the loop above has read the tools; CallAsync needs them to find this
        // round's functions.
        providerTools = std::move(context.Tools);
      }
      if (rag_) {
        base::Task<std::optional<AiMessage>> grounding = rag_->ContextAsync(messages, token);
        std::optional<AiMessage> context = co_await grounding.Take();
        if (context)
          outgoing.insert(outgoing.begin() + static_cast<std::ptrdiff_t>(lead), std::move(*context));
      }
      auto updates = client_->StreamAsync(std::move(outgoing), roundSpecs, token);
      std::string text;
      std::vector<AiToolCall> calls;
      while (co_await updates.MoveNextAsync()) {
        AiUpdate& update = updates.Current();
        if (!update.Text.empty()) {
          // The text goes to the reader piece by piece and is also gathered, because the assistant
          // message below needs it whole.
          text += update.Text;
          ChatDelta delta;
          delta.TextDelta = update.Text;
          // The reader has gone (it dropped the stream): nobody wants the rest of the run.
          if (!channel->Write(std::move(delta))) co_return;
        }
        for (AiToolCall& call : update.ToolCalls) calls.push_back(std::move(call));
      }
      // A round without calls is the final answer, and its text has already been streamed.
      if (calls.empty()) {
        answered = true;
        break;
      }
      AiMessage assistant = AiMessage::FromText("assistant", text);
      // Each tool answer refers to its call by id, so a call without one gets an id unique to this
      // run: the first call of the third round becomes "call_2_0".
      for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].Id.empty()) calls[i].Id = "call_" + std::to_string(round) + "_" + std::to_string(i);
      assistant.ToolCalls = calls;
      // The assistant message that holds the calls has to stand before the tool messages that
      // answer them.
      messages.push_back(std::move(assistant));
      // The calls run one after another, so their answers keep the model's order and no two
      // approval questions of a round are open together.
      for (const AiToolCall& call : calls) {
        base::Task<std::string> calling = CallAsync(call, providerTools, token);
        std::string answer = co_await calling.Take();
        AiMessage result = AiMessage::FromText("tool", std::move(answer));
        result.ToolCallId = call.Id;
        messages.push_back(std::move(result));
      }
    }
    // The tools of the last round have run, but their answers are not sent to the model any more.
    if (!answered) {
      ChatDelta delta;
      delta.TextDelta = "\n\nStopped after " + std::to_string(settings_.MaxRounds) +
                        " rounds of tool calls without a final answer.";
      channel->Write(std::move(delta));
    }
    channel->Complete();
  } catch (...) {
    channel->Complete(std::current_exception());
  }
}

// One call the model asked for; a tool that fails answers the model with its message, as a chat
// client's function layer does, and a cancellation ends the run.
base::Task<std::string> AgentChat::CallAsync(AiToolCall call,
                                             std::vector<ChatSkillsProvider::Function> providerTools,
                                             base::CancellationToken token) {
  // The chat's own tools go before the provider's when both have the name; within a list the last
  // match wins.
  std::shared_ptr<NarratedFunction> function;
  for (const auto& candidate : functions_)
    if (candidate->Name() == call.Name) function = candidate;
  ChatSkillsProvider::Function provided;
  if (!function)
    for (const auto& candidate : providerTools)
      if (candidate->Name() == call.Name) provided = candidate;
  // An unknown name is answered, not thrown, so the run goes on and the model can choose another
  // tool in the next round.
  if (!function && !provided) co_return "Error: Requested function \"" + call.Name + "\" not found.";
  AgentToolArguments arguments;
  // The arguments are a document of the model server's, read within the bound of its others.
  const std::size_t values = OpenAiReadLimits().Values;
  // An empty argument text counts as an empty object, so a tool without parameters can be called
  // without any.
  try {
    JsonValue parsed = call.Arguments.empty()
                           ? JsonValue::Object()
                           : base::JsonReader::Parse(call.Arguments, {.MaxValues = values});
    arguments = AgentToolArguments::FromJson(parsed);
  } catch (const base::JsonException& unread) {
    if (unread.ErrorKind() == base::JsonException::Kind::TooLarge)
      co_return "Error: the model server sent arguments for " + call.Name + " of more than " +
          std::to_string(values) + " values, the most a call may hold.";
    co_return "Error: the arguments of " + call.Name + " are not a JSON object.";
  } catch (const std::exception&) {
    co_return "Error: the arguments of " + call.Name + " are not a JSON object.";
  }
  std::string answer;
  std::exception_ptr failure;
  try {
    base::Task<std::string> invoking = function ? function->InvokeAsync(std::move(arguments), token)
                                                : provided->InvokeAsync(arguments, token);
    answer = co_await invoking.Take();
  } catch (const base::OperationCanceledException&) {
    // Cancellation must not become an answer to the model; it goes up to RunAsync and ends the
    // run.
    throw;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    try {
      // Rethrown only to reach the message, which the two exception families offer in different
      // ways.
      std::rethrow_exception(failure);
    } catch (const base::Exception& e) {
      answer = "Error: Function failed. " + e.Message();
    } catch (const std::exception& e) {
      answer = std::string("Error: Function failed. ") + e.what();
    }
  }
  co_return answer;
}

// ---- narration ----

AgentChat::NarratedFunction::NarratedFunction(std::shared_ptr<const AgentToolFunction> inner,
                                              std::weak_ptr<AgentChat> owner, AgentTool tool)
    : inner_(std::move(inner)), owner_(std::move(owner)), tool_(std::move(tool)) {}

// The name and description come from the tool and the schema from the function that is really
// called.
AiToolSpec AgentChat::NarratedFunction::Spec() const {
  return {tool_.Name, tool_.Description, inner_->ParametersSchema()};
}

// Asks for approval if the tool wants it, then reports the start, calls the tool, and reports its
// end. A denial or a missing argument comes back as text for the model; a tool's own failure is
// reported and then thrown for CallAsync to word.
base::Task<std::string> AgentChat::NarratedFunction::InvokeAsync(AgentToolArguments arguments,
                                                                 base::CancellationToken token) const {
  // The strong pointer keeps the chat alive during the call. If the chat is already gone there is
  // no channel either.
  auto owner = owner_.lock();
  std::shared_ptr<DeltaChannel> channel = owner ? owner->CurrentChannel() : nullptr;
  const std::string summary = Trim(Summarize(arguments), 60);
  if (tool_.ApprovalQuestion) {
    // Nobody to ask outside a stream: waiting would hold the call until it is cancelled.
    if (!channel) co_return NobodyToAskAnswer;
    // The question carries the tool's name and the shortened arguments, so the user sees what is
    // being allowed.
    auto approval =
        std::make_shared<ChatApproval>(*tool_.ApprovalQuestion + " (" + tool_.Name + " " + summary + ")");
    ChatDelta asking;
    asking.Approval = approval;
    channel->Write(std::move(asking));
    base::Task<bool> deciding = DecisionAsync(approval, token);
    bool approved = co_await deciding;
    // The question comes before the Started event, so a denied tool shows a Failed event alone and
    // its function is never called.
    if (!approved) {
      Narrate(channel, ToolDelta(tool_.Name, "denied by the user", ChatToolPhase::Failed));
      co_return DeniedAnswer;
    }
  }
  Narrate(channel, ToolDelta(tool_.Name, summary, ChatToolPhase::Started));
  std::optional<AgentToolResult> result;
  std::exception_ptr failure;
  std::optional<std::string> missing;
  try {
    // The arguments are passed on without a move, because the handling of a missing parameter
    // reads them again.
    base::Task<AgentToolResult> invoking = inner_->InvokeResultAsync(arguments, token);
    result = co_await invoking.Take();
  } catch (const base::OperationCanceledException&) {
    throw;
  } catch (const base::ArgumentException& e) {
    // Only an argument error that names a missing parameter takes the special path below; any
    // other is an ordinary failure.
    missing = MissingParameter(e.Message());
    if (!missing) failure = std::current_exception();
  } catch (...) {
    failure = std::current_exception();
  }
  if (missing) {
    const auto& entries = arguments.Entries();
    const auto& declared = inner_->Parameters();
    // True when the call has exactly one argument and the tool declares no parameter of that name.
    const bool unknownName =
        entries.size() == 1 && std::none_of(declared.begin(), declared.end(), [&](const auto& parameter) {
          return parameter.Name == entries[0].first;
        });
    if (unknownName && entries[0].first != *missing) {
      // The model named the only argument wrongly: the value under the name the tool wants. A name the
      // tool knows is not a wrong name: the call lacks another argument, which the model must supply.
      AgentToolArguments renamed;
      // For a tool that wants "path", a call with {"file":"a.txt"} is tried again as
      // {"path":"a.txt"}.
      renamed.Set(*missing, entries[0].second);
      try {
        base::Task<AgentToolResult> retrying = inner_->InvokeResultAsync(renamed, token);
        result = co_await retrying.Take();
      } catch (const base::OperationCanceledException&) {
        throw;
      } catch (...) {
        // There is one retry only: if it lacks a further parameter, that counts as a failure like
        // any other.
        failure = std::current_exception();
      }
    } else {
      Narrate(channel, ToolDelta(tool_.Name, "missing '" + *missing + "' — asked the model to retry",
                                 ChatToolPhase::Failed));
      // Returned as the tool's answer and not thrown, so the model reads exactly which argument to
      // add.
      co_return "ERROR: the call was missing the required argument '" + *missing + "'. Call " + tool_.Name +
          " again with '" + *missing + "' set.";
    }
  }
  if (failure) {
    std::string message;
    try {
      std::rethrow_exception(failure);
    } catch (const base::Exception& e) {
      message = e.Message();
    } catch (const std::exception& e) {
      message = e.what();
    }
    // Reported before the rethrow, while the channel and the tool's name are at hand; CallAsync
    // then words the error for the model.
    Narrate(channel, ToolDelta(tool_.Name, message, ChatToolPhase::Failed));
    std::rethrow_exception(failure);
  }
  std::pair<std::string, Bytes> shaped = ShapeResult(*result);
  // The reader gets a line of at most 80 units plus the image, while the model gets the whole
  // text.
  Narrate(channel, ToolDelta(tool_.Name, Trim(shaped.first, 80), ChatToolPhase::Completed, shaped.second));
  // Added after the narration, so the note reaches the model but is not shown to the reader.
  if (shaped.second) shaped.first += ImageNote;
  co_return shaped.first;
}

}  // namespace modules::chat
