// Every rail page of the chat module, settled over a store holding 1,000 and then 100,000 of one kind of
// thing a user stores: a page's frame follows what it shows, so a hundredfold more stored may cost the
// settled frame at most four times the work (twice per tenfold). The store is held in memory: the test
// counts the frame's work, not the disk's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/ChatWorkflowsWiring.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/FrameWork.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

using tirsane::gfx::FrameWork;
using tirsane::gfx::Rect;

// Messages, CodeLines and Pasted fill the one chat the walk opens (s0): its messages, its reply's code
// block, or its composer.
// Steps and Order fill the workflow the walk opens on its canvas (w0): its steps, or its first connection's
// order.
// Pixels attaches an image to that chat's first message, count × count / 6.25 pixels (160 × 160, then a
// header saying 16,000 × 16,000 over a few bytes of data: the decode is bounded by what the header says).
enum class Unit {
  Projects,
  Agents,
  Chats,
  Runs,
  Workflows,
  Messages,
  CodeLines,
  Pasted,
  Steps,
  Order,
  Pixels
};

void Append32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void AppendChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  Append32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : body) {
    crc ^= byte;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  out.insert(out.end(), body.begin(), body.end());
  Append32(out, ~crc);
}

// A grey PNG whose header says side × side; its data is whole up to `dataSide` (stored deflate blocks).
std::vector<std::uint8_t> GreyPng(std::uint32_t side, std::uint32_t dataSide) {
  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  Append32(header, side);
  Append32(header, side);
  header.insert(header.end(), {8, 0, 0, 0, 0});
  AppendChunk(png, "IHDR", header);
  std::vector<std::uint8_t> raw;
  for (std::uint32_t y = 0; y < dataSide; ++y) {
    raw.push_back(0);
    for (std::uint32_t x = 0; x < side; ++x) raw.push_back(static_cast<std::uint8_t>(x ^ y));
  }
  std::vector<std::uint8_t> zlib{0x78, 0x01};
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  for (std::size_t at = 0; at == 0 || at < raw.size(); at += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    zlib.push_back(at + n >= raw.size() ? 1 : 0);
    zlib.insert(zlib.end(), {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                             static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
    zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                raw.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  Append32(zlib, (b << 16) | a);
  AppendChunk(png, "IDAT", zlib);
  AppendChunk(png, "IEND", {});
  return png;
}

// Four steps and three connections, or `steps` steps on a grid; the first connection's order is `order`.
std::string WorkflowDocument(int steps, int order) {
  if (steps > 0) {
    std::string nodes;
    for (int n = 0; n < steps; ++n)
      nodes += std::string(n ? "," : "") + R"({"id":"n)" + std::to_string(n) + R"(","kind":"agent","x":)" +
               std::to_string(n % 300 * 220) + R"(,"y":)" + std::to_string(n / 300 * 140) + "}";
    return R"({"version":1,"name":"Many","start":"n0","nodes":[)" + nodes + R"(],"edges":[]})";
  }
  return R"({"version":1,"name":"Four","start":"a","nodes":[{"id":"a","kind":"condition"},)"
         R"({"id":"b","kind":"agent"},{"id":"c","kind":"output","x":300},{"id":"d","kind":"output","y":300}],)"
         R"("edges":[{"id":"e1","from":"a","to":"b","order":)" +
         std::to_string(order) + R"(},{"id":"e2","from":"a","to":"c"},{"id":"e3","from":"b","to":"d"}]})";
}

const char* NameOf(Unit unit) {
  switch (unit) {
    case Unit::Projects:
      return "projects";
    case Unit::Agents:
      return "agents";
    case Unit::Chats:
      return "chats";
    case Unit::Runs:
      return "runs";
    case Unit::Workflows:
      return "workflows";
    case Unit::Messages:
      return "a chat's messages";
    case Unit::CodeLines:
      return "a code block's lines in a reply";
    case Unit::Pasted:
      return "a pasted text's lines";
    case Unit::Steps:
      return "a workflow's steps";
    case Unit::Order:
      return "a connection's order";
    case Unit::Pixels:
      return "an image's pixels";
  }
  return "?";
}

// The local cache in every other respect; its lists hold `count` of one unit.
class HeldLists final : public LocalChatCache {
 public:
  HeldLists(const std::filesystem::path& root, Unit unit, int count) : LocalChatCache(root) {
    std::vector<ChatMessage> messages{{ChatRole::User, "Plan the lanes."}};
    if (unit == Unit::Messages)
      for (int n = 1; n < count; ++n)
        messages.push_back({n % 2 ? ChatRole::Assistant : ChatRole::User, "Lane " + std::to_string(n)});
    if (unit == Unit::CodeLines) {
      std::string reply = "The moves:\n```\n";
      for (int n = 0; n < count; ++n) reply += "move " + std::to_string(n) + "\n";
      messages.push_back({ChatRole::Assistant, reply + "```\n"});
    }
    if (unit == Unit::Pixels) {
      const auto side = static_cast<std::uint32_t>(count * 4 / 25);
      messages.front().Images = base::wire::MakeList(std::vector<ChatImage>{
          {std::make_shared<const std::vector<std::uint8_t>>(GreyPng(side, count > 1000 ? 2 : side)),
           "image/png"}});
    }
    session_ = ChatSessionData::Create("s0", "m", messages, module_test::Utc(2));
    std::vector<ChatProjectData> projects;
    std::vector<ChatSessionHeader> sessions;
    std::vector<ChatAgentData> agents;
    std::vector<AgentRunData> runs;
    std::vector<WorkflowData> workflows;
    for (int n = 0; n < count; ++n) {
      const std::string i = std::to_string(n);
      switch (unit) {
        case Unit::Projects:
          projects.push_back(ChatProjectData::Create("p" + i, "Lane " + i, module_test::Utc(1)));
          break;
        case Unit::Agents:
          agents.push_back(ChatAgentData::Create("a" + i, "Agent " + i, module_test::Utc(1)));
          break;
        case Unit::Messages:
        case Unit::CodeLines:
        case Unit::Pasted:
        case Unit::Steps:
        case Unit::Order:
        case Unit::Pixels:
          break;
        case Unit::Chats: {
          ChatSessionHeader session;
          session.Id = "s" + i;
          session.Title = "Chat " + i;
          session.UpdatedUtc = module_test::Utc(2);
          sessions.push_back(std::move(session));
          break;
        }
        case Unit::Runs:
          runs.push_back(AgentRunData::Start("r" + i, "a0", "Plans lane " + i, module_test::Utc(2),
                                             AgentRunTrigger::Manual)
                             .End(AgentRunStatus::Done, "Planned lane " + i, module_test::Utc(3), {}));
          break;
        case Unit::Workflows: {
          WorkflowData workflow;
          workflow.Id = "w" + i;
          workflow.Name = "Flow " + i;
          workflow.Document = R"({"version":1,"name":"Flow","nodes":[],"edges":[]})";
          workflow.CreatedUtc = module_test::Utc(1);
          workflow.UpdatedUtc = module_test::Utc(1);
          workflows.push_back(std::move(workflow));
          break;
        }
      }
    }
    if (workflows.empty()) {
      WorkflowData workflow;
      workflow.Id = "w0";
      workflow.Name = "Lanes";
      workflow.CreatedUtc = module_test::Utc(1);
      workflow.UpdatedUtc = module_test::Utc(1);
      workflows.push_back(std::move(workflow));
    }
    workflows.front().Document =
        WorkflowDocument(unit == Unit::Steps ? count : 0, unit == Unit::Order ? count : 1);
    if (sessions.empty()) {
      ChatSessionHeader session;
      session.Id = "s0";
      session.Title = "Lanes";
      session.UpdatedUtc = module_test::Utc(2);
      sessions.push_back(std::move(session));
    }
    projects_ = base::wire::MakeList(std::move(projects));
    sessions_ = base::wire::MakeList(std::move(sessions));
    agents_ = base::wire::MakeList(std::move(agents));
    runs_ = base::wire::MakeList(std::move(runs));
    workflows_ = base::wire::MakeList(std::move(workflows));
  }
  base::Task<std::optional<ChatSessionData>> LoadSessionAsync(std::string id, Token) override {
    return base::FromResult(id == "s0" ? std::optional(session_) : std::nullopt);
  }
  base::Task<List<ChatProjectData>> ListProjectsAsync(Token) override { return base::FromResult(projects_); }
  base::Task<List<ChatSessionHeader>> ListSessionsAsync(Token) override {
    return base::FromResult(sessions_);
  }
  base::Task<List<ChatAgentData>> ListAgentsAsync(Token) override { return base::FromResult(agents_); }
  base::Task<List<AgentRunData>> ListRunsAsync(Token) override { return base::FromResult(runs_); }
  base::Task<List<WorkflowData>> ListWorkflowsAsync(Token) override { return base::FromResult(workflows_); }

 private:
  ChatSessionData session_;
  List<ChatProjectData> projects_;
  List<ChatSessionHeader> sessions_;
  List<ChatAgentData> agents_;
  List<AgentRunData> runs_;
  List<WorkflowData> workflows_;
};

const std::vector<std::string> Pages = {"Home",      "Chats", "Projects", "Agents",
                                        "Workflows", "Runs",  "Settings"};

// Each page's settled frame: opened from the rail, drawn until what it read has landed, then once more.
std::vector<FrameWork> WalkPages(Unit unit, int count) {
  module_test::ChatFolder folder;
  module_test::ChatHost host(folder.Path(), module_test::Utc(6));
  host.services.AddSingleton<IChatStore>(std::make_shared<HeldLists>(
      std::filesystem::path(ChatAppOptions::ChatDirFor(folder.Path().string())) / "cache", unit, count));
  auto s = host.Build();
  s->Shell->SetBounds(Rect::FromXYWH(0, 0, 1280, 820));
  auto target = tirsane::gfx::Surface::Create(1280, 820);
  const auto frame = [&] { host.app.Scene->Render(target->Canvas(), 0.016f); };
  std::vector<FrameWork> settled;
  for (const std::string& page : Pages) {
    s->Route(s->RailIndex(page));
    // Chats with its first chat open.
    if (page == "Chats") s->Workbench->OpenSession("s0");
    // Workflows with its first workflow open on the canvas.
    if (page == "Workflows") {
      base::Task<> opening = ChatWorkflowsWiring::OpenWorkflowAsync(s, "w0");
      host.app.Work->Track(opening);
    }
    // What a paste leaves in the composer (the same text as the clipboard's, set at once).
    if (page == "Chats" && unit == Unit::Pasted) {
      std::string pasted;
      for (int n = 0; n < count; ++n) pasted += "move " + std::to_string(n) + "\n";
      s->Workbench->FirstPane()->Composer()->SetText(pasted);
    }
    for (int i = 0; i < 2000 && host.app.Work->PendingCount() > 0; ++i) frame();
    host.app.Work->WhenIdleAsync().Wait();
    frame();
    frame();
    settled.push_back(host.app.Scene->LastFrameWork());
  }
  host.app.Work->WhenIdleAsync().Wait();
  if (host.app.Release) host.app.Release();
  return settled;
}

std::uint64_t Sum(const FrameWork& w) {
  return w.Placed + w.Drawn + w.TextRuns + w.Shaped + w.Paths;
}

std::string Describe(const FrameWork& w) {
  std::ostringstream out;
  out << "placed " << w.Placed << ", drawn " << w.Drawn << ", text runs " << w.TextRuns << ", shaped "
      << w.Shaped << ", paths " << w.Paths << " (sum " << Sum(w) << ")";
  return out.str();
}

// More than four times, with a floor so that a counter of a handful may move by a few.
bool Grew(std::uint64_t small, std::uint64_t large) {
  return large > 4 * std::max<std::uint64_t>(small, 4);
}

// The canvas opens fitted to its steps: 1,000 fit whole at a zoom that draws each as a bare block, while
// 100,000 stop at the least zoom, which shows a region of them drawn with their ports. Both draw what the
// view holds, so the paths of those two views are not compared; what is placed and drawn is.
bool PathsFollowTheZoom(const std::string& page, Unit unit) {
  return page == "Workflows" && unit == Unit::Steps;
}

TEST(ChatScaleWalkTest, EachPageSettledFrameFollowsWhatItShowsNotWhatIsStored) {
  for (Unit unit : {Unit::Projects, Unit::Agents, Unit::Chats, Unit::Runs, Unit::Workflows, Unit::Messages,
                    Unit::CodeLines, Unit::Pasted, Unit::Steps, Unit::Order, Unit::Pixels}) {
    const std::vector<FrameWork> small = WalkPages(unit, 1000);
    const std::vector<FrameWork> large = WalkPages(unit, 100000);
    for (std::size_t p = 0; p < Pages.size(); ++p) {
      const FrameWork& a = small[p];
      const FrameWork& b = large[p];
      const bool zoomed = PathsFollowTheZoom(Pages[p], unit);
      const bool grew = (!zoomed && (Grew(Sum(a), Sum(b)) || Grew(a.Paths, b.Paths))) ||
                        Grew(a.Placed, b.Placed) || Grew(a.Drawn, b.Drawn) || Grew(a.TextRuns, b.TextRuns) ||
                        Grew(a.Shaped, b.Shaped);
      std::cout << "[scale] " << Pages[p] << " / " << NameOf(unit) << ": 1,000: " << Describe(a)
                << "; 100,000: " << Describe(b) << "\n";
      EXPECT_FALSE(grew) << Pages[p] << " with " << NameOf(unit) << ": at 1,000 " << Describe(a)
                         << "; at 100,000 " << Describe(b);
    }
  }
}

}  // namespace
}  // namespace modules::chat
