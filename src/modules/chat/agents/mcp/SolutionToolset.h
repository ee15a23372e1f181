#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application/agents/AgentTool.h"
#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/agents/mcp/McpClient.h"

namespace modules::chat {

// The design-tool server for one solution: "dotnet <server> --solution <file>" spoken to over the Model
// Context Protocol. Every server tool but "open_solution" becomes an agent tool whose approval question
// follows the tool's hints; forms can be rendered to PNG directly. Disposing ends the server.
class SolutionToolset {
 public:
  static constexpr const char* TransportName = "tirsane-mcp";

  // Fails with the server's own explanation when it does not open the solution; nothing is left
  // running then.
  static base::Task<std::shared_ptr<SolutionToolset>> ConnectAsync(std::string serverPath,
                                                                   std::string solutionPath,
                                                                   base::CancellationToken token);
  ~SolutionToolset();

  const std::vector<application::AgentTool>& Tools() const { return tools_; }
  const std::string& SolutionPath() const { return solutionPath_; }
  pid_t ProcessId() const { return client_ ? client_->ProcessId() : -1; }

  // None for a read-only tool (read-only wins over destructive).
  static std::optional<std::string> ApprovalFor(std::string_view toolName, bool readOnly, bool destructive);
  // "Invoice" → "Forms/Invoice.form.json"; a path with "/" or a ".form.json" name goes unchanged.
  static std::string NormalizeFormPath(std::string_view pathOrName);
  // The first image of the render, or none when the server gave none.
  base::Task<std::optional<std::vector<std::uint8_t>>> RenderFormAsync(std::string form,
                                                                       base::CancellationToken token);
  // Raw PNG bytes as they are; otherwise the text is read as base64. None for data that is neither.
  static std::optional<std::vector<std::uint8_t>> ImageBytes(std::string_view data);

  void Dispose();

 private:
  SolutionToolset() = default;

  std::shared_ptr<McpClient> client_;
  std::vector<application::AgentTool> tools_;
  std::string solutionPath_;
};

}  // namespace modules::chat
