#include "modules/chat/workflows/WorkflowValidator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/chat/contracts/IWorkflowReferenceResolver.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowNodeKind.h"
#include "modules/chat/workflows/WorkflowDocumentIndex.h"
#include "modules/chat/workflows/WorkflowExpression.h"
#include "modules/chat/workflows/WorkflowIdTable.h"
#include "modules/chat/workflows/WorkflowScope.h"

namespace modules::chat {
namespace {

using Kind = WorkflowNodeKind;

bool IsBlankText(const std::optional<std::string>& text) {
  return !text || base::IsBlank(*text);
}

// A setting counts only when it is a non-blank JSON string.
bool HasSetting(const WorkflowNode& node, std::string_view name) {
  const auto text = node.Properties.Text(name);
  return text && !base::IsBlank(*text);
}

std::vector<std::string_view> WalkFrom(const WorkflowDocumentIndex& index, std::string_view start) {
  std::vector<std::string_view> reached;
  std::unordered_set<std::string_view> seen{start};
  std::deque<std::string_view> queue{start};
  while (!queue.empty()) {
    const std::string_view id = queue.front();
    queue.pop_front();
    for (const WorkflowEdge* edge : index.From(id))
      if (seen.insert(edge->To).second) {
        reached.push_back(edge->To);
        queue.push_back(edge->To);
      }
  }
  return reached;
}

// One validation, in the order its problems are reported. Sections: Survey (the compact facts every
// check reads), CheckIds to CheckEdgeEndpoints (after which repeated ids or dangling ends stop it),
// CheckStartAndReachability with IndexSteps, the per-kind checks, CheckApprovals with
// ApprovalsAfterFanOuts and FindParts, CheckRoutingChains, CheckNodeSettings, CheckExpressions,
// CheckCycles.
class ValidationRun {
 public:
  ValidationRun(const WorkflowDocumentIndex& index, const IWorkflowReferenceResolver* resolver,
                const base::CancellationToken& cancellation)
      : document_(index.Document()), resolver_(resolver), index_(index), cancellation_(cancellation) {}

  std::uint64_t Looked() const { return looked_; }

  std::vector<WorkflowProblem> Run() {
    if (document_.Nodes.empty()) {
      Error("WF001", "This workflow has no steps yet — right-click the canvas to add the first one.");
      return std::move(problems_);
    }
    Survey();
    CheckIds();
    CheckKinds();
    CheckEdgeEndpoints();
    if (std::any_of(problems_.begin(), problems_.end(),
                    [](const WorkflowProblem& p) { return p.Code == "WF003" || p.Code == "WF006"; }))
      return std::move(problems_);
    CheckStartAndReachability();
    CheckOutputs();
    CheckConditions();
    CheckApprovals();
    CheckFanIn();
    CheckRoutingChains();
    CheckNodeSettings();
    CheckExpressions();
    CheckCycles();
    return std::move(problems_);
  }

 private:
  void Add(const char* code, WorkflowSeverity severity, std::string message,
           std::optional<std::string> nodeId, std::optional<std::string> edgeId) {
    problems_.push_back({code, severity, std::move(message), std::move(nodeId), std::move(edgeId)});
  }
  void Error(const char* code, std::string message, std::optional<std::string> nodeId = std::nullopt,
             std::optional<std::string> edgeId = std::nullopt) {
    Add(code, WorkflowSeverity::Error, std::move(message), std::move(nodeId), std::move(edgeId));
  }
  // Every loop looks at the Stop once a thousand steps: a check of 100,000 branches then ends within
  // a millisecond of it.
  void Look() {
    if ((++looked_ & 1023) == 0) cancellation_.ThrowIfCancellationRequested();
  }

  // A step's position in Nodes: past the stop rule ids are unique, so it stands for the step's id.
  std::uint32_t At(const WorkflowNode& node) const {
    return static_cast<std::uint32_t>(&node - document_.Nodes.data());
  }

  void StepError(const char* code, const WorkflowNode& node, std::string_view rest) {
    Error(code, "'" + WorkflowValidator::Label(node) + "'" + std::string(rest), node.Id);
  }

  enum class StepKind : std::uint8_t {
    Agent,
    Tool,
    Condition,
    Approval,
    FanOut,
    FanIn,
    SetVariable,
    SubWorkflow,
    Output,
    Unknown
  };
  static StepKind KindOf(std::string_view kind) {
    static constexpr std::pair<std::string_view, StepKind> known[] = {
        {Kind::Agent, StepKind::Agent},
        {Kind::Tool, StepKind::Tool},
        {Kind::Condition, StepKind::Condition},
        {Kind::Approval, StepKind::Approval},
        {Kind::FanOut, StepKind::FanOut},
        {Kind::FanIn, StepKind::FanIn},
        {Kind::SetVariable, StepKind::SetVariable},
        {Kind::SubWorkflow, StepKind::SubWorkflow},
        {Kind::Output, StepKind::Output}};
    for (const auto& [name, code] : known)
      if (name == kind) return code;
    return StepKind::Unknown;
  }
  bool IsRouting(std::uint32_t step) const {
    static const std::array<bool, 10> routing = [] {
      std::array<bool, 10> all{};
      for (const WorkflowNodeType& type : Kind::All())
        all[static_cast<std::size_t>(KindOf(type.Kind))] = !type.IsExecutor;
      return all;
    }();
    return routing[static_cast<std::size_t>(kinds_[step])];
  }
  bool Is(std::uint32_t step, StepKind kind) const { return kinds_[step] == kind; }
  // The setting a step of that kind cannot do without, or none.
  static const char* SettingOf(StepKind kind) {
    switch (kind) {
      case StepKind::Agent:
        return "agentId";
      case StepKind::Tool:
        return "tool";
      case StepKind::SetVariable:
        return "name";
      case StepKind::SubWorkflow:
        return "workflowId";
      default:
        return nullptr;
    }
  }
  bool BlankWhen(const WorkflowEdge* edge) const { return blankWhen_[edge - document_.Edges.data()]; }

  // One pass over the steps and one over the connections, taking what the checks ask of each: a large
  // document is far bigger than the cache, so the checks after read these compact facts and reach into
  // a step or connection only to report it.
  void Survey() {
    const std::size_t count = document_.Nodes.size();
    kinds_.resize(count);
    badIds_.resize(count);
    setSettings_.resize(count);
    // A step's settings sit behind a pointer: they are fetched a few steps ahead, so a large document's
    // steps wait on memory together rather than one by one.
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < count; ++i) {
      Look();
      if (i + Ahead < count) {
        const WorkflowProperties& ahead = document_.Nodes[i + Ahead].Properties;
        if (!ahead.empty()) __builtin_prefetch(&*ahead.begin());
      }
      const WorkflowNode& node = document_.Nodes[i];
      kinds_[i] = KindOf(node.Kind);
      badIds_[i] = !WorkflowValidator::IsIdentifier(node.Id);
      if (const char* setting = SettingOf(kinds_[i])) setSettings_[i] = HasSetting(node, setting);
    }
    WorkflowIdTable edgeIds(document_.Edges.size());
    edgeUses_.reserve(document_.Edges.size());
    blankWhen_.resize(document_.Edges.size());
    edgeIds.AddEach(
        document_.Edges.size(), [&](std::size_t i) -> std::string_view { return document_.Edges[i].Id; },
        [&](std::size_t i, std::uint32_t number, bool added) {
          Look();
          if (added) edgeUses_.push_back(0);
          ++edgeUses_[number];
          if (edgeUses_[number] == 2) repeatedEdges_.push_back(number);
          blankWhen_[i] = IsBlankText(document_.Edges[i].When);
        });
    // Numbered in the order of first use, so the repeated ones sorted by number come in that order.
    std::sort(repeatedEdges_.begin(), repeatedEdges_.end());
    repeatedEdgeIds_.reserve(repeatedEdges_.size());
    for (std::uint32_t number : repeatedEdges_) repeatedEdgeIds_.emplace_back(edgeIds.Id(number));
  }

  void CheckIds() {
    for (std::uint32_t first : index_.RepeatedSteps()) {
      const std::string& id = document_.Nodes[first].Id;
      Error("WF003", "More than one step is called '" + id + "'. Step ids must be unique.", id);
    }
    for (std::size_t i = 0; i < document_.Nodes.size(); ++i) {
      Look();
      if (!badIds_[i]) continue;
      const WorkflowNode& node = document_.Nodes[i];
      Error("WF004",
            "'" + node.Id +
                "' is not a valid step id — use letters, digits and underscores, starting with a letter. "
                "The id "
                "becomes the executor name in the run trace.",
            node.Id);
    }
    for (const std::string& id : repeatedEdgeIds_)
      Error("WF007", "More than one connection is called '" + id + "'.", std::nullopt, id);
  }

  void CheckKinds() {
    for (std::uint32_t i = 0; i < kinds_.size(); ++i)
      if (Is(i, StepKind::Unknown)) {
        const WorkflowNode& node = document_.Nodes[i];
        Error("WF005",
              "'" + node.Kind +
                  "' is not a step type this version knows. It may come from a newer build of Tirsane.",
              node.Id);
      }
  }

  void CheckEdgeEndpoints() {
    for (const WorkflowEdge& edge : document_.Edges) {
      Look();
      if (!index_.NodeAt(index_.FromPosition(edge)))
        Error("WF006", "A connection starts at '" + edge.From + "', which is not a step in this workflow.",
              std::nullopt, edge.Id);
      if (!index_.NodeAt(index_.ToPosition(edge)))
        Error("WF006", "A connection ends at '" + edge.To + "', which is not a step in this workflow.",
              std::nullopt, edge.Id);
    }
  }

  void CheckStartAndReachability() {
    reachable_.assign(document_.Nodes.size(), false);
    IndexSteps();
    if (base::IsBlank(document_.Start)) {
      Error("WF002", "No step is marked as the start.");
      return;
    }
    const WorkflowNode* start = index_.Node(document_.Start);
    if (!start) {
      Error("WF002", "The start step '" + document_.Start + "' is not in this workflow.");
      return;
    }
    if (IsRouting(At(*start)))
      Error("WF026",
            "'" + (start->Title ? *start->Title : start->Id) +
                "' cannot be the first step — it only directs messages that reach it. Put a step that does "
                "something "
                "first.",
            start->Id);
    // Breadth first from the start; the set, not the order, is what the checks use.
    const std::uint32_t first = static_cast<std::uint32_t>(start - document_.Nodes.data());
    std::vector<std::uint32_t> queue{first};
    reachable_[first] = true;
    for (std::size_t at = 0; at < queue.size(); ++at)
      for (std::uint32_t to : Next(queue[at])) {
        Look();
        if (!reachable_[to]) {
          reachable_[to] = true;
          queue.push_back(to);
        }
      }
    for (std::size_t i = 0; i < document_.Nodes.size(); ++i) {
      Look();
      if (!reachable_[i])
        StepError("WF008", document_.Nodes[i], " can never run — nothing connects it to the start.");
    }
  }

  // Every step by its position, and the steps each one leads to, once: the walks after go by number.
  // Ids are unique and every connection's ends exist here (the checks before stop otherwise).
  void IndexSteps() {
    const std::size_t count = document_.Nodes.size();
    nextOffsets_.assign(count + 1, 0);
    nextSteps_.clear();
    nextSteps_.reserve(document_.Edges.size());
    for (std::uint32_t i = 0; i < count; ++i) {
      for (const WorkflowEdge* edge : index_.FromAt(i)) {
        Look();
        nextSteps_.push_back(index_.ToPosition(*edge));
      }
      nextOffsets_[i + 1] = static_cast<std::uint32_t>(nextSteps_.size());
    }
  }

  std::span<const std::uint32_t> Next(std::uint32_t step) const {
    return {nextSteps_.data() + nextOffsets_[step], nextSteps_.data() + nextOffsets_[step + 1]};
  }

  void CheckOutputs() {
    bool reachedOutput = false;
    for (std::uint32_t i = 0; i < kinds_.size(); ++i)
      if (Is(i, StepKind::Output) && reachable_[i]) reachedOutput = true;
    if (!reachedOutput)
      Error("WF009", "This workflow can never produce a result — add an Output step and connect it.");
    for (std::uint32_t i = 0; i < kinds_.size(); ++i)
      if (Is(i, StepKind::Output) && !index_.FromAt(i).empty())
        StepError("WF010", document_.Nodes[i], " is an Output step, so nothing can follow it.");
  }

  void CheckConditions() {
    for (std::uint32_t i = 0; i < kinds_.size(); ++i) {
      Look();
      if (!Is(i, StepKind::Condition)) continue;
      const WorkflowNode& node = document_.Nodes[i];
      const auto& outgoing = index_.FromAt(i);
      const auto defaults = std::count_if(outgoing.begin(), outgoing.end(),
                                          [&](const WorkflowEdge* edge) { return BlankWhen(edge); });
      if (defaults == 0)
        StepError("WF012", node,
                  " has no default branch. Every condition needs one 'otherwise' connection, so a message "
                  "that matches "
                  "no case cannot get stuck.");
      else if (defaults > 1)
        StepError("WF013", node,
                  " has " + std::to_string(defaults) +
                      " default branches. Only one connection may be the 'otherwise'.");
      if (outgoing.size() == 1 && defaults == 1)
        Add("WF051", WorkflowSeverity::Warning,
            "'" + WorkflowValidator::Label(node) +
                "' only has its default branch, so it always goes the same way.",
            node.Id, std::nullopt);
    }
  }

  void CheckApprovals() {
    for (std::uint32_t i = 0; i < kinds_.size(); ++i) {
      Look();
      if (!Is(i, StepKind::Approval)) continue;
      const WorkflowNode& node = document_.Nodes[i];
      int approve = 0, deny = 0;
      for (const WorkflowEdge* edge : index_.FromAt(i)) {
        if (!edge->When) continue;
        const std::string label = base::Trim(*edge->When);
        if (base::EqualsOrdinalIgnoreCase(label, "approve")) ++approve;
        if (base::EqualsOrdinalIgnoreCase(label, "deny")) ++deny;
      }
      if (approve == 0 || deny == 0)
        StepError("WF023", node,
                  " needs both an approve and a deny connection. A denied step has to go somewhere.");
      if (approve > 1 || deny > 1) StepError("WF024", node, " has more than one approve or deny connection.");
    }
    const std::vector<std::uint32_t> approvals = ApprovalsAfterFanOuts();
    for (std::uint32_t i = 0; i < kinds_.size(); ++i) {
      Look();
      if (!Is(i, StepKind::FanOut) || !reachable_[i] || approvals[i] < 2) continue;
      StepError("WF025", document_.Nodes[i],
                " can reach " + std::to_string(approvals[i]) +
                    " approval steps at once. This version asks for one approval at a time — move all but "
                    "one out of "
                    "the parallel branches.");
    }
  }

  // How many approval steps each reachable fan-out can reach (its Downstream), by position; the others
  // count 0. Walking downstream of every fan-out would cost fan-outs × steps, so the reachable steps
  // are grouped into loops (strongly connected parts, Tarjan's order: a part is finished only after
  // every part it leads to), and each part takes the approvals of its own steps and of the parts it
  // leads to as a set of bits, once. A part with no approval of its own whose next parts all hold one
  // set (a step of a chain, a merge) shares that set rather than copying it, so the sets kept are about
  // one per fan-out and approval, not one per step. A fan-out is never an approval itself, so whether its
  // Downstream holds it does not change the count. Approvals are taken a block of bits at a time, the
  // blocks sized so the sets stay within a few tens of megabytes: a walk per block, one walk for up to
  // thousands of approvals.
  std::vector<std::uint32_t> ApprovalsAfterFanOuts() {
    const std::size_t count = document_.Nodes.size();
    std::vector<std::uint32_t> found(count, 0);
    std::vector<std::uint32_t> bitOf(count, NoPart);
    std::uint32_t approvalCount = 0;
    bool anyFanOut = false;
    for (std::uint32_t i = 0; i < count; ++i) {
      Look();
      if (!reachable_[i]) continue;
      if (Is(i, StepKind::Approval)) bitOf[i] = approvalCount++;
      if (Is(i, StepKind::FanOut)) anyFanOut = true;
    }
    if (approvalCount < 2 || !anyFanOut) return found;
    const Parts parts = FindParts();
    const std::size_t partCount = parts.Offsets.size() - 1;
    const std::size_t wordsNeeded = (approvalCount + 63) / 64;
    constexpr std::size_t WordBudget = std::size_t{1} << 22;
    const std::size_t width = std::min(wordsNeeded, std::max<std::size_t>(1, WordBudget / partCount));
    // Each part's set by its number among the sets kept, NoPart for the empty one.
    std::vector<std::uint32_t> setOf(partCount, NoPart);
    std::vector<std::uint64_t> sets;
    std::vector<std::uint32_t> sizes;
    for (std::size_t firstWord = 0; firstWord < wordsNeeded; firstWord += width) {
      sets.clear();
      const std::uint64_t firstBit = firstWord * 64, endBit = (firstWord + width) * 64;
      const auto inBlock = [&](std::uint32_t step) {
        return bitOf[step] != NoPart && bitOf[step] >= firstBit && bitOf[step] < endBit;
      };
      for (std::size_t part = 0; part < partCount; ++part) {
        std::uint32_t shared = NoPart;
        bool own = false, mixed = false;
        for (std::uint32_t at = parts.Offsets[part]; at < parts.Offsets[part + 1]; ++at) {
          const std::uint32_t step = parts.Steps[at];
          Look();
          own = own || inBlock(step);
          for (std::uint32_t to : Next(step)) {
            Look();
            const std::uint32_t next = parts.PartOf[to];
            if (next == part || setOf[next] == NoPart) continue;
            if (shared == NoPart)
              shared = setOf[next];
            else if (setOf[next] != shared)
              mixed = true;
          }
        }
        if (!own && !mixed) {
          setOf[part] = shared;
          continue;
        }
        const auto number = static_cast<std::uint32_t>(sets.size() / width);
        sets.resize(sets.size() + width, 0);
        std::uint64_t* mine = sets.data() + std::size_t{number} * width;
        std::uint32_t last = NoPart;
        for (std::uint32_t at = parts.Offsets[part]; at < parts.Offsets[part + 1]; ++at) {
          const std::uint32_t step = parts.Steps[at];
          if (inBlock(step)) {
            const std::uint64_t bit = bitOf[step] - firstBit;
            mine[bit / 64] |= std::uint64_t{1} << (bit % 64);
          }
          for (std::uint32_t to : Next(step)) {
            const std::uint32_t next = parts.PartOf[to];
            const std::uint32_t theirs = next == part ? NoPart : setOf[next];
            if (theirs == NoPart || theirs == last) continue;
            last = theirs;
            const std::uint64_t* words = sets.data() + std::size_t{theirs} * width;
            for (std::size_t word = 0; word < width; ++word) mine[word] |= words[word];
          }
        }
        setOf[part] = number;
      }
      sizes.assign(sets.size() / width, 0);
      for (std::size_t set = 0; set < sizes.size(); ++set)
        for (std::size_t word = 0; word < width; ++word)
          sizes[set] += static_cast<std::uint32_t>(std::popcount(sets[set * width + word]));
      for (std::uint32_t i = 0; i < count; ++i) {
        if (!reachable_[i] || !Is(i, StepKind::FanOut)) continue;
        const std::uint32_t set = setOf[parts.PartOf[i]];
        if (set != NoPart) found[i] += sizes[set];
      }
    }
    return found;
  }

  static constexpr std::uint32_t NoPart = UINT32_MAX;

  // The reachable steps grouped by strongly connected part, the parts in the order Tarjan finishes
  // them; its recursion is kept on a stack of our own, so a long chain cannot exhaust the call stack.
  struct Parts {
    std::vector<std::uint32_t> PartOf;
    std::vector<std::uint32_t> Offsets{0};
    std::vector<std::uint32_t> Steps;
  };
  Parts FindParts() {
    const std::size_t count = document_.Nodes.size();
    Parts parts;
    parts.PartOf.assign(count, NoPart);
    parts.Steps.reserve(count);
    std::vector<std::uint32_t> order(count, NoPart), low(count, 0), open;
    std::vector<bool> onOpen(count, false);
    struct Frame {
      std::uint32_t Step;
      std::uint32_t Next;
    };
    std::vector<Frame> path;
    std::uint32_t counter = 0;
    for (std::uint32_t root = 0; root < count; ++root) {
      if (!reachable_[root] || order[root] != NoPart) continue;
      order[root] = low[root] = counter++;
      open.push_back(root);
      onOpen[root] = true;
      path.push_back({root, nextOffsets_[root]});
      while (!path.empty()) {
        Look();
        Frame& frame = path.back();
        const std::uint32_t step = frame.Step;
        if (frame.Next < nextOffsets_[step + 1]) {
          const std::uint32_t to = nextSteps_[frame.Next++];
          if (order[to] == NoPart) {
            order[to] = low[to] = counter++;
            open.push_back(to);
            onOpen[to] = true;
            path.push_back({to, nextOffsets_[to]});
          } else if (onOpen[to]) {
            low[step] = std::min(low[step], order[to]);
          }
          continue;
        }
        path.pop_back();
        if (!path.empty()) low[path.back().Step] = std::min(low[path.back().Step], low[step]);
        if (low[step] != order[step]) continue;
        const std::uint32_t part = static_cast<std::uint32_t>(parts.Offsets.size() - 1);
        std::uint32_t member;
        do {
          Look();
          member = open.back();
          open.pop_back();
          onOpen[member] = false;
          parts.PartOf[member] = part;
          parts.Steps.push_back(member);
        } while (member != step);
        parts.Offsets.push_back(static_cast<std::uint32_t>(parts.Steps.size()));
      }
    }
    return parts;
  }

  void CheckFanIn() {
    for (std::uint32_t i = 0; i < kinds_.size(); ++i) {
      Look();
      if (!Is(i, StepKind::FanIn)) continue;
      const WorkflowNode& node = document_.Nodes[i];
      const auto& incoming = index_.ToAt(i);
      if (incoming.size() < 2)
        StepError(
            "WF014", node,
            " waits for branches to merge but only " + std::to_string(incoming.size()) + " connect to it.");
      for (const WorkflowEdge* edge : incoming)
        if (!BlankWhen(edge))
          Error("WF015",
                "A conditional connection feeds '" + WorkflowValidator::Label(node) +
                    "'. A merge step waits for EVERY branch that connects to it, so if this condition is "
                    "false the "
                    "workflow stops there and produces nothing — without reporting an error. Route the "
                    "condition before "
                    "the branch splits, or connect this one unconditionally.",
                node.Id, edge->Id);
    }
  }

  // Routing steps have no executor of their own, only the connections around them: a fan-out's branches
  // start where its connections end, so each must end at a step that runs (not a fan-out or a
  // condition), and a merge waits for the steps that feed it, so none may be a routing step.
  void CheckRoutingChains() {
    // A step named once per fan-out or merge: the stamp of the last one that named it (ids are unique
    // here, so a position stands for an id).
    std::vector<std::uint32_t> namedBy;
    auto firstNaming = [&](std::uint32_t step, std::uint32_t by) {
      if (namedBy.empty()) namedBy.assign(kinds_.size(), NoPart);
      if (namedBy[step] == by) return false;
      namedBy[step] = by;
      return true;
    };
    for (std::uint32_t i = 0; i < kinds_.size(); ++i) {
      Look();
      if (Is(i, StepKind::FanOut)) {
        const WorkflowNode& node = document_.Nodes[i];
        for (const WorkflowEdge* edge : index_.FromAt(i)) {
          const std::uint32_t to = index_.ToPosition(*edge);
          if (!index_.NodeAt(to) || !IsRouting(to) || !firstNaming(to, i)) continue;
          const WorkflowNode& target = document_.Nodes[to];
          const std::string from = WorkflowValidator::Label(node), into = WorkflowValidator::Label(target);
          Error("WF027",
                "'" + from + "' leads straight into '" + into +
                    "'. Each branch of a fan-out has to start with a step that does something: connect '" +
                    from + "' to the steps after '" + into + "', or put a step between them.",
                node.Id, edge->Id);
        }
      } else if (Is(i, StepKind::FanIn)) {
        const WorkflowNode& node = document_.Nodes[i];
        for (const WorkflowEdge* edge : index_.ToAt(i)) {
          const std::uint32_t from = index_.FromPosition(*edge);
          if (!index_.NodeAt(from) || !IsRouting(from) || !firstNaming(from, i)) continue;
          const WorkflowNode& source = document_.Nodes[from];
          const std::string feeder = WorkflowValidator::Label(source), to = WorkflowValidator::Label(node);
          Error("WF028",
                "'" + to + "' is fed straight from '" + feeder +
                    "'. A merge waits for the steps of its branches: put a step between them, or connect "
                    "the steps before '" +
                    feeder + "' to '" + to + "'.",
                node.Id, edge->Id);
        }
      }
    }
  }

  void CheckNodeSettings() {
    for (std::uint32_t i = 0; i < kinds_.size(); ++i) {
      Look();
      const StepKind kind = kinds_[i];
      // Without a resolver only a missing setting is reported, and the survey has told which are.
      if (!SettingOf(kind) || (setSettings_[i] && !resolver_)) continue;
      const WorkflowNode& node = document_.Nodes[i];
      if (kind == StepKind::Agent) {
        if (!setSettings_[i])
          StepError("WF016", node, " has no agent chosen.");
        else if (resolver_ && !resolver_->AgentExists(std::string(*node.Properties.Text("agentId"))))
          StepError("WF017", node, " uses an agent that no longer exists.");
      } else if (kind == StepKind::Tool) {
        if (!setSettings_[i]) {
          StepError("WF018", node, " has no tool chosen.");
        } else {
          const std::string tool(*node.Properties.Text("tool"));
          if (resolver_ && !resolver_->ToolEnabled(tool))
            StepError("WF019", node, " uses '" + tool + "', which your settings do not enable.");
        }
      } else if (kind == StepKind::SetVariable) {
        if (!setSettings_[i]) StepError("WF020", node, " has no variable name.");
      } else {
        if (!setSettings_[i])
          StepError("WF021", node, " has no workflow chosen.");
        else if (resolver_ && !resolver_->WorkflowExists(std::string(*node.Properties.Text("workflowId"))))
          StepError("WF021", node, " uses a workflow that no longer exists.");
      }
    }
  }

  void CheckExpressions() {
    // The names an expression may use, gathered only once there is an expression to check.
    std::optional<WorkflowRecordType> record;
    auto check = [&](std::optional<std::string_view> text) {
      if (!record) record = WorkflowExpression::RecordFor(WorkflowScope::ForDocument(document_));
      return WorkflowExpression::Check(text, *record);
    };
    for (std::size_t e = 0; e < document_.Edges.size(); ++e) {
      Look();
      if (blankWhen_[e]) continue;
      const WorkflowEdge& edge = document_.Edges[e];
      const std::uint32_t source = index_.FromPosition(edge);
      if (index_.NodeAt(source) && Is(source, StepKind::Approval)) continue;
      const WorkflowExpressionResult result = check(*edge.When);
      if (!result.Ok)
        Error("WF011",
              "The condition on this connection is not valid: " + result.Error.value_or(std::string()),
              std::nullopt, edge.Id);
    }
    for (std::uint32_t i = 0; i < kinds_.size(); ++i) {
      Look();
      if (!Is(i, StepKind::SetVariable)) continue;
      const WorkflowNode& node = document_.Nodes[i];
      const auto value = node.Properties.Text("value");
      if (!WorkflowExpression::IsExpression(value)) continue;
      const WorkflowExpressionResult result = check(value);
      if (!result.Ok)
        StepError("WF011", node, " has an invalid value: " + result.Error.value_or(std::string()));
    }
  }

  // Depth first with an explicit stack, so a long chain of steps cannot exhaust the call stack, over the
  // steps by position (ids are unique and every connection's ends exist here: the checks before stop
  // otherwise). The connections are taken in their order, as EdgesFrom gives them.
  void CheckCycles() {
    enum class Mark : std::uint8_t { Unvisited, OnPath, Finished };
    const std::size_t count = document_.Nodes.size();
    std::vector<Mark> marks(count, Mark::Unvisited);
    std::vector<bool> reportedTargets(count, false);
    struct Frame {
      std::uint32_t Step;
      std::uint32_t Next;
    };
    std::vector<Frame> path;
    for (std::uint32_t root = 0; root < count; ++root) {
      Look();
      if (marks[root] != Mark::Unvisited) continue;
      marks[root] = Mark::OnPath;
      path.push_back({root, nextOffsets_[root]});
      while (!path.empty()) {
        Look();
        Frame& frame = path.back();
        if (frame.Next == nextOffsets_[frame.Step + 1]) {
          marks[frame.Step] = Mark::Finished;
          path.pop_back();
          continue;
        }
        const std::uint32_t at = frame.Next++;
        const std::uint32_t to = nextSteps_[at];
        if (marks[to] == Mark::OnPath) {
          if (!reportedTargets[to]) {
            reportedTargets[to] = true;
            // Next lists a step's connections in the order the index gives them.
            const WorkflowEdge* edge = index_.FromAt(frame.Step)[at - nextOffsets_[frame.Step]];
            Add("WF050", WorkflowSeverity::Warning,
                "'" + WorkflowValidator::Label(document_.Nodes[to]) +
                    "' is part of a loop. That is allowed, but check something eventually routes out of it — "
                    "a loop "
                    "that never exits runs until the step limit stops it.",
                edge->To, edge->Id);
          }
        } else if (marks[to] == Mark::Unvisited) {
          marks[to] = Mark::OnPath;
          path.push_back({to, nextOffsets_[to]});
        }
      }
    }
  }

  const WorkflowDocument& document_;
  const IWorkflowReferenceResolver* resolver_;
  const WorkflowDocumentIndex& index_;
  const base::CancellationToken& cancellation_;
  std::uint64_t looked_ = 0;
  std::vector<std::uint32_t> nextOffsets_;
  std::vector<std::uint32_t> nextSteps_;
  std::vector<bool> reachable_;
  std::vector<StepKind> kinds_;
  std::vector<bool> badIds_;
  std::vector<bool> setSettings_;
  std::vector<bool> blankWhen_;
  std::vector<std::uint32_t> edgeUses_;
  std::vector<std::uint32_t> repeatedEdges_;
  std::vector<std::string> repeatedEdgeIds_;
  std::vector<WorkflowProblem> problems_;
};

}  // namespace

std::vector<WorkflowProblem> WorkflowValidator::Validate(const WorkflowDocument& document,
                                                         const IWorkflowReferenceResolver* resolver) {
  return Validate(WorkflowDocumentIndex(document), resolver);
}

std::vector<WorkflowProblem> WorkflowValidator::Validate(const WorkflowDocumentIndex& index,
                                                         const IWorkflowReferenceResolver* resolver,
                                                         const base::CancellationToken& cancellation) {
  return ValidationRun(index, resolver, cancellation).Run();
}

std::vector<WorkflowProblem> WorkflowValidator::Validate(const WorkflowDocumentIndex& index,
                                                         const IWorkflowReferenceResolver* resolver,
                                                         const base::CancellationToken& cancellation,
                                                         std::uint64_t& looked) {
  ValidationRun run(index, resolver, cancellation);
  auto problems = run.Run();
  looked = run.Looked();
  return problems;
}

int WorkflowValidator::ErrorCount(std::span<const WorkflowProblem> problems) {
  return static_cast<int>(std::count_if(problems.begin(), problems.end(), [](const WorkflowProblem& problem) {
    return problem.Severity == WorkflowSeverity::Error;
  }));
}

std::string WorkflowValidator::Label(const WorkflowNode& node) {
  if (!IsBlankText(node.Title)) return *node.Title;
  if (const WorkflowNodeType* type = WorkflowNodeKind::Find(node.Kind)) return type->DefaultTitle;
  return node.Id;
}

bool WorkflowValidator::IsIdentifier(std::string_view id) {
  if (id.empty()) return false;
  std::size_t at = 0;
  bool first = true;
  while (at < id.size()) {
    // Most ids are ASCII, whose only letters are A to Z in both cases and only digits 0 to 9.
    const auto byte = static_cast<unsigned char>(id[at]);
    if (byte < 0x80) {
      const bool asciiLetter = byte == '_' || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
      if (!(asciiLetter || (!first && byte >= '0' && byte <= '9'))) return false;
      first = false;
      ++at;
      continue;
    }
    const char32_t c = base::DecodeUtf8(id, at);
    const bool letter = c == U'_' || base::IsLetter(c);
    if (!(letter || (!first && base::IsDigit(c)))) return false;
    first = false;
  }
  return true;
}

std::vector<std::string> WorkflowValidator::Downstream(const WorkflowDocument& document,
                                                       std::string_view id) {
  const auto walked = WalkFrom(WorkflowDocumentIndex(document), id);
  return {walked.begin(), walked.end()};
}

}  // namespace modules::chat
