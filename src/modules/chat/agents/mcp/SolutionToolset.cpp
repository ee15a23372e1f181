/*
 * Starts the design-tool server for a solution, turns the tools it lists into agent tools, and
 * renders forms on request. ConnectAsync first has the server describe the solution and goes on to
 * the tool list only when that answer is not an error. The toolset shares ownership of the client,
 * while each tool's callable holds a weak pointer, so a tool that outlives its toolset does not
 * keep the server alive. Failures travel as exceptions.
 */
#include "modules/chat/agents/mcp/SolutionToolset.h"

#include <filesystem>

#include "base/Base64.h"
#include "base/Text.h"

namespace modules::chat {
namespace {

using application::AgentTool;
using application::AgentToolArguments;
using application::AgentToolContent;
using application::AgentToolFunction;
using application::AgentToolResult;
using base::JsonValue;

// Blocks that are not text are skipped, so an answer holding just an image gives an empty string.
std::string McpJoinedText(const McpToolResult& result, std::string_view separator) {
  std::vector<std::string> texts;
  for (const McpContent& block : result.Content)
    if (block.Type == "text") texts.push_back(block.Text);
  return base::Join(separator, texts);
}

JsonValue ArgumentsJson(const AgentToolArguments& arguments) {
  std::vector<base::JsonMember> members;
  for (const auto& [name, value] : arguments.Entries()) members.push_back({name, value});
  return JsonValue::Object(std::move(members));
}

// Calls the server's tool with the model's arguments; an answer marked as an error fails the call with
// the server's words, so the model and the transcript both see a failure.
AgentToolFunction::ResultCallable ServerToolCall(std::weak_ptr<McpClient> weak, std::string name) {
  return [weak, name](const AgentToolArguments& arguments,
                      base::CancellationToken token) -> base::Task<AgentToolResult> {
    // The locked pointer keeps the client alive until the answer is in. The captures and the
    // arguments reference do not live in the coroutine's frame, so they are read before the
    // co_await and not after it.
    auto client = weak.lock();
    if (!client) throw McpException(std::string(SolutionToolset::TransportName) + " is not connected.");
    base::Task<McpToolResult> calling = client->CallToolAsync(name, ArgumentsJson(arguments), token);
    McpToolResult result = co_await calling.Take();
    if (result.IsError) throw McpException(McpJoinedText(result, "\n"));
    std::vector<AgentToolContent> contents;
    for (const McpContent& block : result.Content) {
      if (block.Type == "text") {
        contents.push_back(AgentToolContent::FromText(block.Text));
      } else if (block.Type == "image") {
        // An image that cannot be decoded is left out and the other blocks still go through, so
        // the contents may end up empty.
        if (auto bytes = SolutionToolset::ImageBytes(block.Data))
          contents.push_back(AgentToolContent::FromData(
              std::move(*bytes), block.MimeType.empty() ? "image/png" : block.MimeType));
      }
    }
    co_return AgentToolResult::FromContents(std::move(contents));
  };
}

}  // namespace

base::Task<std::shared_ptr<SolutionToolset>> SolutionToolset::ConnectAsync(std::string serverPath,
                                                                           std::string solutionPath,
                                                                           base::CancellationToken token) {
  // The path is resolved against this process's current directory and folded as text:
  // "/a/b/../x.json" becomes "/a/x.json". The disk is not asked whether the file exists, so a
  // wrong path first shows in the server's answer.
  const std::string fullPath = std::filesystem::absolute(solutionPath).lexically_normal().string();
  McpClient::Transport transport{TransportName, "dotnet", {serverPath, "--solution", fullPath}};
  base::Task<std::shared_ptr<McpClient>> connecting = McpClient::ConnectAsync(std::move(transport), token);
  std::shared_ptr<McpClient> client = co_await connecting.Take();
  std::shared_ptr<SolutionToolset> toolset(new SolutionToolset());
  toolset->client_ = client;
  toolset->solutionPath_ = fullPath;
  std::exception_ptr failure;
  try {
    base::Task<McpToolResult> describing =
        client->CallToolAsync("describe_solution", JsonValue::Object(), token);
    McpToolResult described = co_await describing.Take();
    if (described.IsError)
      throw base::InvalidOperationException(std::string(TransportName) + " did not open '" + fullPath +
                                            "': " + McpJoinedText(described, " ") + " " +
                                            "(pass the .solution.json file, not the folder)");
    base::Task<std::vector<McpTool>> listing = client->ListToolsAsync(token);
    std::vector<McpTool> tools = co_await listing.Take();
    for (McpTool& tool : tools) {
      // The solution is open already; the model must not switch it.
      if (tool.Name == "open_solution") continue;
      auto function = AgentToolFunction::Create(tool.Name, tool.Description, tool.InputSchema,
                                                ServerToolCall(client, tool.Name));
      toolset->tools_.push_back(AgentTool::FromFunction(
          std::move(function), ApprovalFor(tool.Name, tool.ReadOnlyHint, tool.DestructiveHint)));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // Any failure after the connection, cancellation included, ends the child before the caller sees
  // the original exception.
  if (failure) {
    toolset->Dispose();
    std::rethrow_exception(failure);
  }
  co_return toolset;
}

SolutionToolset::~SolutionToolset() {
  Dispose();
}

// The client pointer stays set, so the destructor calls the client's Dispose again after an
// explicit one; that call has to tolerate repetition.
void SolutionToolset::Dispose() {
  if (client_) client_->Dispose();
}

std::optional<std::string> SolutionToolset::ApprovalFor(std::string_view toolName, bool readOnly,
                                                        bool destructive) {
  // A tool without hints arrives with both flags false and gets the plain edit question, not none.
  if (readOnly) return std::nullopt;
  if (destructive) return "DESTRUCTIVE edit to the solution — allow " + std::string(toolName) + "?";
  return "Edit the solution — allow " + std::string(toolName) + "?";
}

std::string SolutionToolset::NormalizeFormPath(std::string_view pathOrName) {
  if (pathOrName.find('/') != std::string_view::npos) return std::string(pathOrName);
  // Ten is the length of ".form.json". Other endings count as part of the name: "Invoice.json"
  // becomes "Forms/Invoice.json.form.json".
  if (pathOrName.size() >= 10 &&
      base::EndsWith(pathOrName, ".form.json", base::StringComparison::OrdinalIgnoreCase))
    return std::string(pathOrName);
  return "Forms/" + std::string(pathOrName) + ".form.json";
}

std::optional<std::vector<std::uint8_t>> SolutionToolset::ImageBytes(std::string_view data) {
  // A PNG starts with byte 0x89, which is not a base64 character, so encoded text cannot be taken
  // for raw bytes. The cast is needed because a signed char would hold a negative number and never
  // equal 0x89.
  if (data.size() >= 5 && static_cast<unsigned char>(data[0]) == 0x89 && data[1] == 'P')
    return std::vector<std::uint8_t>(data.begin(), data.end());
  auto decoded = base::Base64::Decode(data);
  if (!decoded) return std::nullopt;
  return std::vector<std::uint8_t>(decoded->begin(), decoded->end());
}

base::Task<std::optional<std::vector<std::uint8_t>>> SolutionToolset::RenderFormAsync(
    std::string form, base::CancellationToken token) {
  // The local copy keeps the client alive across the wait, and no member of the toolset is read
  // after it.
  auto client = client_;
  if (!client) throw McpException(std::string(TransportName) + " is not connected.");
  base::Task<McpToolResult> rendering = client->CallToolAsync(
      "render_form", JsonValue::Object({{"path", JsonValue::String(NormalizeFormPath(form))}}), token);
  McpToolResult result = co_await rendering.Take();
  // The first image block decides: if it cannot be decoded the result is none, and later images
  // are not tried.
  for (const McpContent& block : result.Content)
    if (block.Type == "image") co_return ImageBytes(block.Data);
  co_return std::nullopt;
}

}  // namespace modules::chat
