// Every rail page of the chat module, and what a press on one opens from a stored list (Home's menus, the
// staged drawer, a picker), settled over a store holding 1,000 and then 100,000 of one kind of thing a
// user stores: a surface's frame follows what it shows, so a hundredfold more stored may cost the settled
// frame at most four times the work (twice per tenfold). The store is held in memory: the test counts
// the frame's work, not the disk's. One row a surface and a unit, named after both.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "host/composition/WalkCommand.h"
#include "host/walk/ScreenPress.h"
#include "host/walk/ScreenWalk.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatWalkCommands.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/ChatWorkflowsWiring.h"
#include "modules/chat/screens/StagedDrawer.h"
#include "support/FrameWorkGrowth.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/FrameWork.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/IFileDialogService.h"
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
  Pixels,
  Staged,
  // Projects, agents, chats, runs and workflows at once: start-up over a profile full of everything.
  Every
};

// A grey PNG whose header says side × side; its data is whole up to `dataSide` rows, encoded by the
// toolkit's image library and its header's height (with its check) then stated larger.
std::vector<std::uint8_t> GreyPng(std::uint32_t side, std::uint32_t dataSide) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * dataSide);
  for (std::uint32_t y = 0; y < dataSide; ++y)
    for (std::uint32_t x = 0; x < side; ++x) {
      const std::uint32_t grey = (x ^ y) & 0xFFu;
      pixels[static_cast<std::size_t>(y) * side + x] = 0xFF000000u | grey << 16 | grey << 8 | grey;
    }
  std::vector<std::uint8_t> png =
      tirsane::gfx::Image::FromPixels(static_cast<int>(side), static_cast<int>(dataSide), pixels)
          ->EncodePng();
  if (dataSide == side) return png;
  // After the signature: the header chunk's length and type (8 bytes), width, height; its check follows
  // its 13 bytes of data and covers the type and the data.
  constexpr std::size_t height = 8 + 8 + 4;
  for (int k = 0; k < 4; ++k)
    png[height + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(side >> (24 - 8 * k));
  const uLong check = crc32(0L, png.data() + 12, 4 + 13);
  for (int k = 0; k < 4; ++k)
    png[29 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(check >> (24 - 8 * k));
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
    case Unit::Staged:
      return "staged prompts";
    case Unit::Every:
      return "every list";
  }
  return "?";
}

// The local cache in every other respect; its lists hold `count` of one unit (or of every list).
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
    // Whether the lists hold `count` of that unit.
    const auto holds = [unit](Unit list) { return unit == list || unit == Unit::Every; };
    for (int n = 0; n < count; ++n) {
      const std::string i = std::to_string(n);
      if (holds(Unit::Projects))
        projects.push_back(ChatProjectData::Create("p" + i, "Lane " + i, module_test::Utc(1)));
      if (holds(Unit::Agents))
        agents.push_back(ChatAgentData::Create("a" + i, "Agent " + i, module_test::Utc(1)));
      if (holds(Unit::Chats)) {
        ChatSessionHeader session;
        session.Id = "s" + i;
        session.Title = "Chat " + i;
        session.UpdatedUtc = module_test::Utc(2);
        sessions.push_back(std::move(session));
      }
      if (holds(Unit::Runs))
        runs.push_back(AgentRunData::Start("r" + i, "a0", "Plans lane " + i, module_test::Utc(2),
                                           AgentRunTrigger::Manual)
                           .End(AgentRunStatus::Done, "Planned lane " + i, module_test::Utc(3), {}));
      if (holds(Unit::Workflows)) {
        WorkflowData workflow;
        workflow.Id = "w" + i;
        workflow.Name = "Flow " + i;
        workflow.Document = R"({"version":1,"name":"Flow","nodes":[],"edges":[]})";
        workflow.CreatedUtc = module_test::Utc(1);
        workflow.UpdatedUtc = module_test::Utc(1);
        workflows.push_back(std::move(workflow));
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
    if (std::this_thread::get_id() == frameThread_) ++frameLoads_;
    return base::FromResult(id == "s0" ? std::optional(session_) : std::nullopt);
  }
  // The sessions read on the thread that made the store, the frame's.
  int FrameLoads() const { return frameLoads_; }
  base::Task<List<ChatProjectData>> ListProjectsAsync(Token) override { return base::FromResult(projects_); }
  base::Task<List<ChatSessionHeader>> ListSessionsAsync(Token) override {
    return base::FromResult(sessions_);
  }
  base::Task<List<ChatAgentData>> ListAgentsAsync(Token) override { return base::FromResult(agents_); }
  base::Task<List<AgentRunData>> ListRunsAsync(Token) override { return base::FromResult(runs_); }
  base::Task<List<WorkflowData>> ListWorkflowsAsync(Token) override { return base::FromResult(workflows_); }
  // What the walk's commands create, rename and delete stays in the held list.
  base::Task<> SaveWorkflowAsync(WorkflowData workflow, Token) override {
    std::vector<WorkflowData> kept(workflows_->begin(), workflows_->end());
    const auto same =
        std::find_if(kept.begin(), kept.end(), [&](const auto& w) { return w.Id == workflow.Id; });
    if (same != kept.end())
      *same = std::move(workflow);
    else
      kept.push_back(std::move(workflow));
    workflows_ = base::wire::MakeList(std::move(kept));
    return base::CompletedTask();
  }
  base::Task<> DeleteWorkflowAsync(std::string id, Token) override {
    std::vector<WorkflowData> kept;
    for (const WorkflowData& w : *workflows_)
      if (w.Id != id) kept.push_back(w);
    workflows_ = base::wire::MakeList(std::move(kept));
    return base::CompletedTask();
  }

 private:
  ChatSessionData session_;
  List<ChatProjectData> projects_;
  List<ChatSessionHeader> sessions_;
  List<ChatAgentData> agents_;
  List<AgentRunData> runs_;
  List<WorkflowData> workflows_;
  std::thread::id frameThread_ = std::this_thread::get_id();
  std::atomic<int> frameLoads_ = 0;
};

// The module composed over held lists and drawn at the walk's size; released when it goes.
struct HeldModule {
  HeldModule(Unit unit, int count)
      : host(folder.Path(), module_test::Utc(6)),
        store(std::make_shared<HeldLists>(
            std::filesystem::path(ChatAppOptions::ChatDirFor(folder.Path().string())) / "cache", unit,
            count)) {
    host.services.AddSingleton<IChatStore>(store);
    s = host.Build();
    s->Shell->SetBounds(Rect::FromXYWH(0, 0, 1280, 820));
  }
  ~HeldModule() {
    host.app.Work->WhenIdleAsync().Wait();
    if (host.app.Release) host.app.Release();
  }
  tirsane::UiScene& Scene() { return *host.app.Scene; }
  void Frame() { Scene().Render(target->Canvas(), 0.016f); }
  // Frames until what the module tracks has landed, then two more.
  void Settle() {
    for (int i = 0; i < 2000 && host.app.Work->PendingCount() > 0; ++i) Frame();
    host.app.Work->WhenIdleAsync().Wait();
    Frame();
    Frame();
  }

  module_test::ChatFolder folder;
  module_test::ChatHost host;
  std::shared_ptr<HeldLists> store;
  std::shared_ptr<ChatCompositionState> s;
  std::unique_ptr<tirsane::gfx::Surface> target = tirsane::gfx::Surface::Create(1280, 820);
};

// What the walk draws: a rail page settled, or what a press on it opens (a menu, a drawer, a picker).
enum class Opens { Page, ProjectMenu, AgentMenu, StagedDrawer, SchedulePicker };

struct Surface {
  std::string Name;
  std::string Page;
  Opens What = Opens::Page;
};

const std::vector<Surface> Surfaces = {
    {"Home", "Home"},
    {"Chats", "Chats"},
    {"Projects", "Projects"},
    {"Agents", "Agents"},
    {"Workflows", "Workflows"},
    {"Runs", "Runs"},
    {"Settings", "Settings"},
    {"Home's project menu", "Home", Opens::ProjectMenu},
    {"Home's agent menu", "Home", Opens::AgentMenu},
    {"the staged drawer", "Chats", Opens::StagedDrawer},
    {"the schedule dialog's agent picker", "Runs", Opens::SchedulePicker},
};

// Presses the element where the scene lets a press reach it, as a user's pointer would.
void PressOn(tirsane::UiScene& scene, tirsane::gfx::Surface& target, tirsane::UiElement* element) {
  ASSERT_NE(element, nullptr);
  const auto at =
      host::ScreenPress::FindElement(scene, target, [element](tirsane::UiScene&) { return element; });
  ASSERT_TRUE(at.has_value()) << "nothing of it takes a press";
  host::ScreenPress::Press(scene, *at);
}

// Each surface's settled frame: its page opened from the rail, drawn until what it read has landed, the
// press made, drawn until that settled too, then once more; what it opened is closed after.
std::vector<FrameWork> WalkPages(Unit unit, int count) {
  HeldModule held(unit, count);
  const auto& s = held.s;
  auto& target = held.target;
  tirsane::UiScene& scene = held.Scene();
  const auto settle = [&] { held.Settle(); };
  std::vector<FrameWork> settled;
  for (const Surface& surface : Surfaces) {
    const std::string& page = surface.Page;
    s->Route(s->RailIndex(page));
    // Chats with its first chat open.
    if (page == "Chats") s->Workbench->OpenSession("s0");
    // Workflows with its first workflow open on the canvas.
    if (page == "Workflows") {
      base::Task<> opening = ChatWorkflowsWiring::OpenWorkflowAsync(s, "w0");
      held.host.app.Work->Track(opening);
    }
    // What a paste leaves in the composer (the same text as the clipboard's, set at once).
    if (page == "Chats" && unit == Unit::Pasted) {
      std::string pasted;
      for (int n = 0; n < count; ++n) pasted += "move " + std::to_string(n) + "\n";
      s->Workbench->FirstPane()->Composer()->SetText(pasted);
    }
    settle();
    switch (surface.What) {
      case Opens::Page:
        break;
      case Opens::ProjectMenu:
        PressOn(scene, *target, s->HomePage->ProjectButton().get());
        break;
      case Opens::AgentMenu:
        PressOn(scene, *target, s->HomePage->AgentButton().get());
        break;
      case Opens::StagedDrawer: {
        // Three prompts staged, or the unit's count: the drawer as its link opens it.
        std::vector<std::string> staged;
        for (int n = 0; n < (unit == Unit::Staged ? count : 3); ++n)
          staged.push_back("Check lane " + std::to_string(n));
        s->Workbench->FirstPane()->StagedPanel()->Open(staged);
        break;
      }
      case Opens::SchedulePicker: {
        const auto at = host::ScreenPress::Find(scene, *target, "Schedule a run");
        EXPECT_TRUE(at.has_value()) << "no \"Schedule a run\" shows";
        if (at) host::ScreenPress::Press(scene, *at);
        settle();
        auto* picker = dynamic_cast<tirsane::ComboBox*>(
            host::WalkCommand::FindShown(scene, [](tirsane::UiElement& element) {
              return dynamic_cast<tirsane::ComboBox*>(&element) != nullptr;
            }));
        PressOn(scene, *target, picker);
        break;
      }
    }
    settle();
    settled.push_back(scene.LastFrameWork());
    scene.CloseAllPopups();
    while (!scene.Dialogs().empty()) scene.CloseDialog(scene.Dialogs().back().Element.get());
    if (surface.What == Opens::StagedDrawer) s->Workbench->FirstPane()->StagedPanel()->Close();
    settle();
  }
  return settled;
}

using test_support::FrameWorkGrowth;

// The canvas opens fitted to its steps: 1,000 fit whole at a zoom that draws each as a bare block, while
// 100,000 stop at the least zoom, which shows a region of them drawn with their ports. Both draw what the
// view holds, so the paths of those two views are not compared; what is placed and drawn is.
bool PathsFollowTheZoom(const Surface& surface, Unit unit) {
  return surface.Name == "Workflows" && unit == Unit::Steps;
}

// Each unit's walk at both counts, made once for the rows of all its pages.
const std::pair<std::vector<FrameWork>, std::vector<FrameWork>>& WalksOf(Unit unit) {
  static std::map<Unit, std::pair<std::vector<FrameWork>, std::vector<FrameWork>>> walks;
  auto found = walks.find(unit);
  if (found == walks.end())
    found = walks.emplace(unit, std::pair(WalkPages(unit, 1000), WalkPages(unit, 100000))).first;
  return found->second;
}

struct Row {
  Unit unit;
  std::size_t page;
};

// A failing row says its surface and unit rather than its bytes.
void PrintTo(const Row& row, std::ostream* out) {
  *out << Surfaces[row.page].Name << " over " << NameOf(row.unit);
}

class ChatScaleWalkTest : public ::testing::TestWithParam<Row> {};

TEST_P(ChatScaleWalkTest, SettledFrameFollowsWhatThePageShowsNotWhatIsStored) {
  const auto [unit, p] = GetParam();
  const auto& [small, large] = WalksOf(unit);
  const FrameWork& a = small[p];
  const FrameWork& b = large[p];
  const Surface& surface = Surfaces[p];
  const bool zoomed = PathsFollowTheZoom(surface, unit);
  std::cout << "[scale] " << surface.Name << " / " << NameOf(unit)
            << ": 1,000: " << FrameWorkGrowth::Describe(a) << "; 100,000: " << FrameWorkGrowth::Describe(b)
            << "\n";
  EXPECT_FALSE(FrameWorkGrowth::AnyGrew(a, b, zoomed))
      << surface.Name << " with " << NameOf(unit) << ": at 1,000 " << FrameWorkGrowth::Describe(a)
      << "; at 100,000 " << FrameWorkGrowth::Describe(b);
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (Unit unit : {Unit::Projects, Unit::Agents, Unit::Chats, Unit::Runs, Unit::Workflows, Unit::Messages,
                    Unit::CodeLines, Unit::Pasted, Unit::Steps, Unit::Order, Unit::Pixels, Unit::Staged})
    for (std::size_t p = 0; p < Surfaces.size(); ++p) rows.push_back({unit, p});
  return rows;
}

// "Agents_over_runs": the surface, then the unit stored 1,000 and 100,000 times.
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  std::string name = Surfaces[info.param.page].Name + "_over_" + NameOf(info.param.unit);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryPageAndUnit, ChatScaleWalkTest, ::testing::ValuesIn(Rows()), RowName);

// What one of the module's walk commands cost: the frames straight after its presses (counter by counter
// the largest) and the frame once what it opened settled; or why it could not be pressed.
struct CommandFrames {
  FrameWork Press;
  FrameWork Settled;
  std::string Failure;
};

// "Workflows: Rename", as the screen walk names the screen a command draws.
std::string CommandName(const host::WalkCommand& command) {
  return command.Page + ": " + command.Name;
}

// Every walk command of the module pressed in its order (a rename finds the workflow an earlier press
// made), each from its page's first view, over `count` of every list.
std::map<std::string, CommandFrames> WalkCommands(int count) {
  HeldModule held(Unit::Every, count);
  auto& target = held.target;
  tirsane::UiScene& scene = held.Scene();
  const auto settle = [&] { held.Settle(); };
  std::map<std::string, CommandFrames> walked;
  for (const host::WalkCommand& command : ChatWalkCommands::Create()) {
    CommandFrames& frames = walked[CommandName(command)];
    held.s->Route(held.s->RailIndex(command.Page));
    settle();
    for (const host::WalkCommand::Press& press : command.Presses) {
      if (!std::holds_alternative<std::monostate>(press.At)) {
        const auto* text = std::get_if<std::string>(&press.At);
        const auto at = text ? host::ScreenPress::Find(scene, *target, *text)
                             : host::ScreenPress::FindElement(
                                   scene, *target, std::get<host::WalkCommand::Element>(press.At).Find);
        if (!at) {
          frames.Failure = "'" + press.Name() + "' is not on chat / " + command.Page + " to be pressed";
          break;
        }
        host::ScreenPress::Press(scene, *at, press.Context);
      }
      if (press.Key) scene.KeyDown({*press.Key});
      if (!press.Typed.empty()) host::ScreenPress::Type(scene, press.Typed);
      held.Frame();
      frames.Press = host::ScreenWalk::Largest(frames.Press, scene.LastFrameWork());
      settle();
    }
    frames.Settled = scene.LastFrameWork();
    scene.CloseAllPopups();
    while (!scene.Dialogs().empty()) scene.CloseDialog(scene.Dialogs().back().Element.get());
    settle();
  }
  return walked;
}

const std::map<std::string, CommandFrames>& CommandWalkOf(int count) {
  static std::map<int, std::map<std::string, CommandFrames>> walks;
  auto found = walks.find(count);
  if (found == walks.end()) found = walks.emplace(count, WalkCommands(count)).first;
  return found->second;
}

class ChatCommandScaleWalkTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ChatCommandScaleWalkTest, APressAndWhatItOpensFollowWhatIsShownNotWhatIsStored) {
  const std::string& name = GetParam();
  const CommandFrames& a = CommandWalkOf(1000).at(name);
  const CommandFrames& b = CommandWalkOf(100000).at(name);
  ASSERT_EQ(a.Failure, "") << name << " over 1,000 of every list";
  ASSERT_EQ(b.Failure, "") << name << " over 100,000 of every list";
  FrameWorkGrowth::ExpectFollowsTheView("chat / " + name + " over every list, the press's frame",
                                        FrameWorkGrowth::WithoutShaping(a.Press),
                                        FrameWorkGrowth::WithoutShaping(b.Press));
  FrameWorkGrowth::ExpectFollowsTheView("chat / " + name + " over every list, settled frame", a.Settled,
                                        b.Settled);
}

// Whether a press of the command finds the workflow an earlier command made by its library row: among a
// thousand others, sorted by name, that row is below the view, so the walk's finder cannot reach it.
bool PressesTheWalksOwnWorkflow(const host::WalkCommand& command) {
  return std::any_of(command.Presses.begin(), command.Presses.end(),
                     [](const host::WalkCommand::Press& press) {
                       return press.Name().find("'Walk sample'") != std::string::npos;
                     });
}

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const host::WalkCommand& command : ChatWalkCommands::Create())
    if (!PressesTheWalksOwnWorkflow(command)) names.push_back(CommandName(command));
  return names;
}

std::string CommandRowName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param + "_over_every_list";
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, ChatCommandScaleWalkTest, ::testing::ValuesIn(CommandNames()),
                         CommandRowName);

// Answers every save dialog with one path at once.
class SaveTo final : public tirsane::IFileDialogService {
 public:
  explicit SaveTo(std::string path) : path_(std::move(path)) {}
  Answer OpenFileAsync(const std::string&, const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
  Answer SaveFileAsync(const std::string&, const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(path_);
  }
  Answer PickFolderAsync(const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }

 private:
  std::string path_;
};

struct ExportPress {
  // The frame of the press and the one after it.
  FrameWork Press;
  FrameWork Next;
  // The sessions the export read on the frame's thread.
  int FrameLoads = 0;
  bool Exported = false;
};

// Settings > Data & sync's "Export all sessions" pressed over `count` chats, its file chosen at once.
ExportPress PressExport(int count) {
  HeldModule held(Unit::Chats, count);
  auto& target = held.target;
  tirsane::UiScene& scene = held.Scene();
  scene.SetFileDialogs(std::make_shared<SaveTo>((held.folder.Path() / "sessions.json").string()));
  const auto frame = [&] { held.Frame(); };
  const auto settle = [&] { held.Settle(); };
  const auto press = [&](const std::string& text) {
    const auto at = host::ScreenPress::Find(scene, *target, text);
    EXPECT_TRUE(at.has_value()) << "no \"" << text << "\" shows";
    if (at) host::ScreenPress::Press(scene, *at);
  };
  held.s->Route(held.s->RailIndex("Settings"));
  settle();
  press("Data & sync");
  settle();
  ExportPress pressed;
  // The chat the module opens at start-up was read before.
  const int before = held.store->FrameLoads();
  press("Export all sessions");
  frame();
  pressed.Press = scene.LastFrameWork();
  frame();
  pressed.Next = scene.LastFrameWork();
  pressed.FrameLoads = held.store->FrameLoads() - before;
  settle();
  pressed.Exported = std::filesystem::exists(held.folder.Path() / "sessions.json");
  while (!scene.Dialogs().empty()) scene.CloseDialog(scene.Dialogs().back().Element.get());
  return pressed;
}

TEST(ChatExportScaleTest, ExportingAllSessionsReadsNoneOnTheFrameAndItsFramesFollowTheView) {
  const ExportPress small = PressExport(1000);
  const ExportPress large = PressExport(100000);
  FrameWorkGrowth::ExpectFollowsTheView("Export all sessions over chats, the press's frame",
                                        FrameWorkGrowth::WithoutShaping(small.Press),
                                        FrameWorkGrowth::WithoutShaping(large.Press));
  FrameWorkGrowth::ExpectFollowsTheView("Export all sessions over chats, the next frame",
                                        FrameWorkGrowth::WithoutShaping(small.Next),
                                        FrameWorkGrowth::WithoutShaping(large.Next));
  EXPECT_EQ(small.FrameLoads, 0) << "sessions read on the frame over 1,000 chats";
  EXPECT_EQ(large.FrameLoads, 0) << "sessions read on the frame over 100,000 chats";
  EXPECT_TRUE(small.Exported);
  EXPECT_TRUE(large.Exported);
}

// From composing the module to its first frame drawn, over a store holding `count` of every list: the
// best of three, in milliseconds, and that frame's work. What is stored is read off the frame and lands
// later, so the first frame waits for none of it.
std::pair<double, FrameWork> FirstFrame(int count) {
  double best = 0;
  FrameWork work;
  for (int run = 0; run < 3; ++run) {
    module_test::ChatFolder folder;
    module_test::ChatHost host(folder.Path(), module_test::Utc(6));
    host.services.AddSingleton<IChatStore>(std::make_shared<HeldLists>(
        std::filesystem::path(ChatAppOptions::ChatDirFor(folder.Path().string())) / "cache", Unit::Every,
        count));
    auto target = tirsane::gfx::Surface::Create(1280, 820);
    const auto started = std::chrono::steady_clock::now();
    auto s = host.Build();
    s->Shell->SetBounds(Rect::FromXYWH(0, 0, 1280, 820));
    host.app.Scene->Render(target->Canvas(), 0.016f);
    const double took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (run == 0 || took < best) best = took;
    work = host.app.Scene->LastFrameWork();
    host.app.Work->WhenIdleAsync().Wait();
    if (host.app.Release) host.app.Release();
  }
  return {best, work};
}

TEST(ChatStartUpTest, AFullProfileDrawsItsFirstFrameWithinTwiceAnEmptyOnesTime) {
  const auto [empty, emptyWork] = FirstFrame(0);
  const auto [full, fullWork] = FirstFrame(100000);
  std::cout << "[scale] start-up: empty " << empty << " ms, " << FrameWorkGrowth::Describe(emptyWork)
            << "; 100,000 of every list " << full << " ms, " << FrameWorkGrowth::Describe(fullWork) << "\n";
  EXPECT_LE(full, 2 * std::max(empty, 5.0)) << "empty " << empty << " ms, full " << full << " ms";
  EXPECT_FALSE(FrameWorkGrowth::AnyGrew(emptyWork, fullWork))
      << "empty: " << FrameWorkGrowth::Describe(emptyWork)
      << "; full: " << FrameWorkGrowth::Describe(fullWork);
}

}  // namespace
}  // namespace modules::chat
