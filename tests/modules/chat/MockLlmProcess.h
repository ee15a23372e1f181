#pragma once

// The npm package @dwmkerr/mock-llm (a dev dependency that scripts/setup installs) as an
// OpenAI-compatible peer, started on 127.0.0.1 at a free port and stopped by its process id.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/ChildProcess.h"
#include "base/Files.h"
#include "base/Guid.h"
#include "base/http/CurlHttpHandler.h"
#include "modules/chat/agents/OpenAiChatClient.h"

namespace modules::chat::test {

class MockLlmProcess {
 public:
  static constexpr const char* Script = "node_modules/@dwmkerr/mock-llm/dist/main.js";

  MockLlmProcess() = default;
  MockLlmProcess(const MockLlmProcess&) = delete;
  MockLlmProcess& operator=(const MockLlmProcess&) = delete;
  ~MockLlmProcess() {
    if (peer_) peer_->Kill();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // Why the peer cannot run here, or none.
  static std::optional<std::string> Unavailable() {
    if (!std::filesystem::exists(Script) || std::system("command -v node >/dev/null 2>&1") != 0)
      return "the mock-llm peer is not installed (run scripts/setup)";
    return std::nullopt;
  }

  // Starts the peer with the YAML configuration; true once it lists its models (within 20 seconds).
  bool Start(const std::string& config) {
    using namespace std::chrono_literals;
    folder_ = std::filesystem::temp_directory_path() / ("qx-mockllm-" + base::Guid::NewGuid().ToString("N"));
    std::filesystem::create_directories(folder_);
    base::Files::WriteAllTextAtomic(folder_ / "mock-llm.yaml", config);
    port_ = FreePort();
    peer_ = std::make_unique<base::ChildProcess>(std::vector<std::string>{
        "env", "HOST=127.0.0.1", "PORT=" + std::to_string(port_), "node",
        std::filesystem::absolute(Script).string(), "--config", (folder_ / "mock-llm.yaml").string()});
    client_ = std::make_shared<OpenAiChatClient>(BaseUrl(), std::nullopt,
                                                 std::make_shared<base::http::CurlHttpHandler>());
    for (auto deadline = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < deadline;) {
      try {
        client_->ListModelsAsync({}).Result();
        return true;
      } catch (const std::exception&) {
        std::this_thread::sleep_for(100ms);
      }
    }
    return false;
  }

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/v1"; }
  // A client of the peer without a key.
  const std::shared_ptr<OpenAiChatClient>& Client() const { return client_; }

 private:
  static int FreePort() {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(socket);
    return ntohs(address.sin_port);
  }

  std::filesystem::path folder_;
  int port_ = 0;
  std::unique_ptr<base::ChildProcess> peer_;
  std::shared_ptr<OpenAiChatClient> client_;
};

}  // namespace modules::chat::test
