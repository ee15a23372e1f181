/*
 * Turns a document into an engine graph in stages: Build indexes and validates the document, Bind
 * creates the executors, and InterpreterWiring hands them to a WorkflowBuilder as approvals,
 * fan-ins, remaining connections and outputs. The bindings join the two halves: Bind stores
 * executors under step ids and derived keys, and the wiring looks them up by the same keys.
 * Routing steps have no binding, so their connections are wired from the steps that lead into
 * them. Conditions become predicates that call Holds when the finished graph handles a message.
 * The token is checked between stages and inside the long loops.
 */
#include "modules/chat/workflows/WorkflowInterpreter.h"

#include <cstddef>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowNodeKind.h"
#include "modules/chat/workflows/WorkflowBuildException.h"
#include "modules/chat/workflows/WorkflowDocumentIndex.h"
#include "modules/chat/workflows/WorkflowExpression.h"
#include "modules/chat/workflows/WorkflowMessage.h"
#include "modules/chat/workflows/WorkflowRegistry.h"
#include "modules/chat/workflows/WorkflowValidator.h"

namespace modules::chat {
namespace {

// An absent condition and one of only white space both count as unconditional.
bool IsBlankCondition(const std::optional<std::string>& when) {
  return !when || base::IsBlank(*when);
}

// How many connections of one step are wired between two looks at the token.
constexpr std::size_t ConnectionsBetweenLooks = 4096;

// Wires one document into a builder; the bindings are looked up directly, so a missing one surfaces as
// KeyNotFoundException. Steps and connections are indexed once by id, so wiring is linear in the
// document rather than a search of it per step.
class InterpreterWiring {
 public:
  // The index and its document are held by reference and must outlive this object; the bindings,
  // token and note callback are held by value.
  InterpreterWiring(const WorkflowDocumentIndex& index, WorkflowInterpreter::Bindings bindings,
                    base::CancellationToken cancellation, std::function<void(std::string)> note = {})
      : document_(index.Document()),
        bindings_(std::move(bindings)),
        index_(index),
        cancellation_(std::move(cancellation)),
        note_(std::move(note)) {}

  const WorkflowNode* Node(std::string_view id) const { return index_.Node(id); }
  // The connections leaving a step, by their order (ties in document order), and those ending at it.
  std::span<const WorkflowEdge* const> EdgesFrom(std::string_view id) const { return index_.From(id); }
  std::span<const WorkflowEdge* const> EdgesTo(std::string_view id) const { return index_.To(id); }

  // The returned reference points into bindings_, so it stays valid as long as this object does;
  // no method changes the map after construction.
  const std::shared_ptr<WorkflowExecutor>& Lookup(std::string_view key) const {
    auto found = bindings_.find(key);
    if (found == bindings_.end())
      throw base::KeyNotFoundException("The given key '" + std::string(key) +
                                       "' was not present in the dictionary.");
    return found->second;
  }

  std::vector<std::string> Targets(std::string_view id) const {
    std::vector<std::string> targets;
    for (const WorkflowEdge* edge : EdgesFrom(id)) targets.push_back(edge->To);
    return targets;
  }

  // A start step without an executor of its own is replaced by its first target, and only one step
  // deep: if that target has no binding either, the build is refused.
  std::shared_ptr<WorkflowExecutor> Entry() const {
    if (auto found = bindings_.find(document_.Start); found != bindings_.end()) return found->second;
    std::vector<std::string> targets = Targets(document_.Start);
    if (targets.empty())
      throw WorkflowBuildException("internal: the start step '" + document_.Start +
                                   "' routes nowhere that can run.");
    auto found = bindings_.find(targets.front());
    if (found == bindings_.end())
      throw WorkflowBuildException("internal: no executor for start target '" + targets.front() + "'.");
    return found->second;
  }

  // Messages leave an approval from its resume executor, after the answer has come through the
  // port. Its plain id is bound to the ask executor, so looking that up here would send messages
  // onward before any answer.
  const std::shared_ptr<WorkflowExecutor>& Source(const std::string& nodeId) const {
    const WorkflowNode* node = Node(nodeId);
    if (node && node->Kind == WorkflowNodeKind::Approval) return Lookup(nodeId + ".resume");
    return Lookup(nodeId);
  }

  // Where a switch case that leads to `id` delivers. A fan-out stands for all of its branches, so a case
  // into it reaches every one of them, as an edge into it from a step does; any other routing step
  // stands for its first target.
  std::vector<std::shared_ptr<WorkflowExecutor>> Resolve(const std::string& id) const {
    // A step with an executor stands for itself. Otherwise its targets count: for connections to a
    // and b, a fan-out yields both executors and a condition step only that of a.
    if (auto found = bindings_.find(id); found != bindings_.end()) return {found->second};
    std::vector<std::string> targets = Targets(id);
    if (targets.empty()) throw WorkflowBuildException("internal: '" + id + "' routes nowhere that can run.");
    const WorkflowNode* node = Node(id);
    if (!node || node->Kind != WorkflowNodeKind::FanOut) targets.resize(1);
    std::vector<std::shared_ptr<WorkflowExecutor>> resolved;
    for (const std::string& target : targets) {
      auto found = bindings_.find(target);
      // Only one routing step is passed through: a target without a binding is refused instead of
      // being resolved further.
      if (found == bindings_.end())
        throw WorkflowBuildException(
            "internal: '" + id + "' routes to '" + target +
            "', which is also routing. Chained routing steps are not supported in this "
            "version.");
      resolved.push_back(found->second);
    }
    return resolved;
  }

  void WireApprovals(WorkflowBuilder& builder) const {
    for (const WorkflowNode& node : document_.Nodes) {
      cancellation_.ThrowIfCancellationRequested();
      if (node.Kind != WorkflowNodeKind::Approval) continue;
      // Both links are unconditional and make the chain ask, port, resume. Connections into the
      // approval reach ask through the plain id, and those out of it start at resume through
      // Source.
      builder.AddEdge(Lookup(node.Id + ".ask"), Lookup(node.Id + "#port"));
      builder.AddEdge(Lookup(node.Id + "#port"), Lookup(node.Id + ".resume"));
    }
  }

  void WireFanIns(WorkflowBuilder& builder) const {
    for (const WorkflowNode& node : document_.Nodes) {
      cancellation_.ThrowIfCancellationRequested();
      if (node.Kind != WorkflowNodeKind::FanIn) continue;
      std::vector<std::shared_ptr<WorkflowExecutor>> sources;
      // All sources are gathered first, because the merge is added as one edge that knows every
      // branch.
      for (const WorkflowEdge* edge : EdgesTo(node.Id)) {
        // A merge of a hundred thousand branches takes a while to gather.
        if (sources.size() % ConnectionsBetweenLooks == 0) cancellation_.ThrowIfCancellationRequested();
        // Source needs a binding, so a connection that comes straight from a routing step ends in
        // KeyNotFoundException.
        sources.push_back(Source(edge->From));
      }
      builder.AddFanInEdge(sources, Lookup(node.Id));
    }
  }

  // A condition step routes the messages of every step that leads into it: each such step gets its own
  // switch over the condition's cases (one, however many of its connections lead there).
  void WireEdges(WorkflowBuilder& builder) const {
    // Each step with an executor wires its own outgoing connections, and the kind of the target
    // decides the sort of edge.
    for (const WorkflowNode& node : document_.Nodes) {
      cancellation_.ThrowIfCancellationRequested();
      // A routing step has no executor to act as a source; its outgoing connections are read when
      // a step leading into it is handled.
      if (WorkflowNodeKind::IsRouting(node.Kind)) continue;
      const auto& source = Source(node.Id);
      std::set<std::string_view> switched;
      std::size_t wired = 0;
      for (const WorkflowEdge* edge : EdgesFrom(node.Id)) {
        // A start that fans out to a hundred thousand steps is one step of many connections.
        if (++wired % ConnectionsBetweenLooks == 0) cancellation_.ThrowIfCancellationRequested();
        const WorkflowNode* target = Node(edge->To);
        const std::string_view kind = target ? std::string_view(target->Kind) : std::string_view();
        // WireFanIns has already wired this connection as part of the merge, so adding it here
        // would wire it twice.
        if (kind == WorkflowNodeKind::FanIn) continue;
        if (kind == WorkflowNodeKind::FanOut) {
          std::vector<std::shared_ptr<WorkflowExecutor>> targets;
          for (const std::string& id : Targets(edge->To)) targets.push_back(Lookup(id));
          if (IsBlankCondition(edge->When)) {
            builder.AddFanOutEdge(source, targets);
          } else {
            WorkflowCondition condition = WorkflowInterpreter::Predicate(*edge->When, document_);
            // The condition decides for all branches together: with three targets a message that
            // passes chooses 0, 1 and 2, and one that fails chooses none.
            builder.AddFanOutEdge(source, targets, [condition](const std::any& message, std::size_t count) {
              std::vector<std::size_t> chosen;
              if (condition(message))
                for (std::size_t i = 0; i < count; ++i) chosen.push_back(i);
              return chosen;
            });
          }
        } else if (kind == WorkflowNodeKind::Condition) {
          // The insert succeeds only for the first connection to this condition step, so a second
          // one adds no further switch that would route the same message again.
          if (switched.insert(edge->To).second) AddSwitch(builder, source, *target);
        } else if (IsBlankCondition(edge->When)) {
          builder.AddEdge(source, Lookup(edge->To));
        } else {
          // The condition goes in twice: as the predicate that is evaluated and as its own text.
          builder.AddEdge(source, Lookup(edge->To), WorkflowInterpreter::Predicate(*edge->When, document_),
                          *edge->When);
        }
      }
    }
  }

  // Turns the connections leaving a condition step into the cases of one switch on `source`. Those
  // with a condition become cases in connection order, and the first without one becomes the
  // default.
  void AddSwitch(WorkflowBuilder& builder, const std::shared_ptr<WorkflowExecutor>& source,
                 const WorkflowNode& condition) const {
    std::vector<std::pair<WorkflowCondition, std::vector<std::shared_ptr<WorkflowExecutor>>>> cases;
    const WorkflowEdge* fallback = nullptr;
    for (const WorkflowEdge* edge : EdgesFrom(condition.Id)) {
      if (IsBlankCondition(edge->When)) {
        // Later connections without a condition are passed over, so the connection order settles
        // which one is the default.
        if (!fallback) fallback = edge;
        continue;
      }
      cases.emplace_back(WorkflowInterpreter::Predicate(*edge->When, document_), Resolve(edge->To));
    }
    // Without a default a message that no case accepts would have nowhere to go, so the build is
    // refused.
    if (!fallback)
      throw WorkflowBuildException("internal: the condition step '" + condition.Id +
                                   "' has no default connection to take.");
    if (note_ && !cases.empty()) {
      // The first case is asked first: when none holds, the run says which way it took and why.
      std::vector<WorkflowCondition> all;
      // The predicates are copied before the first case is replaced, so the replacement calls the
      // original first predicate and not itself.
      for (const auto& entry : cases) all.push_back(entry.first);
      const WorkflowNode* target = Node(fallback->To);
      std::string step = condition.Title && !condition.Title->empty() ? *condition.Title : condition.Id;
      std::string to = target && target->Title && !target->Title->empty() ? *target->Title : fallback->To;
      // Everything is captured by value, since the finished graph calls this long after the wiring
      // object is gone.
      cases.front().first = [all, note = note_, step = std::move(step),
                             to = std::move(to)](const std::any& message) {
        bool held = false;
        for (std::size_t i = 0; i < all.size(); ++i) {
          held = all[i](message);
          // Only the first case may answer true here. If the second of three holds, i is 1 and the
          // result is false without a note, leaving the switch to find that case itself;
          // predicates can therefore run more than once per message.
          if (held) return i == 0;
        }
        // The pointer form of any_cast gives null for another message type instead of throwing,
        // and the note then reports an empty answer.
        const auto* text = std::any_cast<WorkflowMessage>(&message);
        note(WorkflowInterpreter::DefaultWayNote(step, to, text ? text->Text : std::string()));
        return false;
      };
    }
    builder.AddSwitch(source, cases, Resolve(fallback->To));
  }

  std::vector<std::shared_ptr<WorkflowExecutor>> Outputs() const {
    std::vector<std::shared_ptr<WorkflowExecutor>> outputs;
    for (const WorkflowNode& node : document_.Nodes)
      if (node.Kind == WorkflowNodeKind::Output) outputs.push_back(Lookup(node.Id));
    return outputs;
  }

 private:
  const WorkflowDocument& document_;
  WorkflowInterpreter::Bindings bindings_;
  const WorkflowDocumentIndex& index_;
  base::CancellationToken cancellation_;
  std::function<void(std::string)> note_;
};

}  // namespace

// Asks the registry for the executors of each step that is not routing. A step for which it
// returns none stays unbound, and a later lookup of it fails. If an id or derived key comes up
// twice, the later executor replaces the earlier.
WorkflowInterpreter::Bindings WorkflowInterpreter::Bind(const WorkflowDocument& document,
                                                        const WorkflowBuildContext& context,
                                                        const WorkflowRegistry& registry,
                                                        const base::CancellationToken& cancellation) {
  Bindings bindings;
  for (const WorkflowNode& node : document.Nodes) {
    cancellation.ThrowIfCancellationRequested();
    if (WorkflowNodeKind::IsRouting(node.Kind)) continue;
    std::vector<std::shared_ptr<WorkflowExecutor>> made = registry.Create(node, context, document);
    if (made.empty()) continue;
    bindings.insert_or_assign(node.Id, made[0]);
    // The order of the returned executors matters: 0 is ask, 1 the port and 2 resume. With fewer
    // than three the derived keys are not added, and WireApprovals fails on its first lookup.
    if (node.Kind == WorkflowNodeKind::Approval && made.size() >= 3) {
      bindings.insert_or_assign(node.Id + ".ask", made[0]);
      bindings.insert_or_assign(node.Id + "#port", made[1]);
      bindings.insert_or_assign(node.Id + ".resume", made[2]);
    }
  }
  return bindings;
}

// The document is validated before any executor is created, so one with errors never reaches the
// registry.
std::shared_ptr<const Workflow> WorkflowInterpreter::Build(const WorkflowDocument& document,
                                                           const WorkflowBuildContext& context,
                                                           std::shared_ptr<const WorkflowRegistry> registry,
                                                           const IWorkflowReferenceResolver* resolver,
                                                           base::CancellationToken cancellation) {
  cancellation.ThrowIfCancellationRequested();
  // One index serves the validation and the wiring.
  const WorkflowDocumentIndex index(document);
  cancellation.ThrowIfCancellationRequested();
  const std::vector<WorkflowProblem> problems = WorkflowValidator::Validate(index, resolver, cancellation);
  cancellation.ThrowIfCancellationRequested();
  const int errors = WorkflowValidator::ErrorCount(problems);
  if (errors > 0) {
    std::string first;
    // Problems of lesser severity are skipped, so the message quotes the first real error even
    // when a warning stands before it; the count covers errors only.
    for (const WorkflowProblem& problem : problems)
      if (problem.Severity == WorkflowSeverity::Error) {
        first = problem.Message;
        break;
      }
    throw WorkflowBuildException("This workflow cannot run yet: " + first + " (" + std::to_string(errors) +
                                 " problem(s) to fix.)");
  }
  if (!registry) registry = WorkflowRegistry::Default();
  InterpreterWiring wiring(index, Bind(document, context, *registry, cancellation), cancellation,
                           context.Note);
  // The builder is constructed around its entry executor, so the bindings have to exist before it
  // does.
  WorkflowBuilder builder(wiring.Entry());
  builder.WithName(document.Name).WithDescription(document.Description).WithCancellation(cancellation);
  wiring.WireApprovals(builder);
  wiring.WireFanIns(builder);
  wiring.WireEdges(builder);
  builder.WithOutputFrom(wiring.Outputs());
  cancellation.ThrowIfCancellationRequested();
  try {
    return std::move(builder).Build(true);
  } catch (const base::OperationCanceledException&) {
    // Rethrown unchanged, so a stopped build is not reported as a refused graph by the handler
    // below.
    throw;
  } catch (...) {
    throw WorkflowBuildException(
        "internal: the interpreter produced a graph the framework refused. This is a Workflows bug, not a "
        "problem "
        "with your document.",
        std::current_exception());
  }
}

std::string WorkflowInterpreter::DefaultWayNote(const std::string& step, const std::string& to,
                                                const std::string& text) {
  constexpr int Longest = 60;
  std::string shown = base::Trim(text);
  // Length is counted in UTF-16 units and the ellipsis is part of the limit: 60 units are shown
  // whole, while 61 are cut to 59 plus the ellipsis, 60 again.
  if (base::Utf16Length(shown) > Longest) shown = base::Utf16Substring(shown, 0, Longest - 1) + "\u2026";
  const std::string why = shown.empty() ? std::string("no case held for an empty answer")
                                        : "no case held for \u201c" + shown + "\u201d";
  return step + " took its default way to " + to + ": " + why + ".";
}

bool WorkflowInterpreter::Holds(std::string_view condition, const WorkflowMessage* message,
                                const std::set<std::string, std::less<>>& inputNames) {
  const std::string word = base::ToLowerInvariant(base::Trim(condition));
  // With no message both words give false, so deny is not simply the opposite of approve.
  if (word == "approve") return message && message->Approved == true;
  if (word == "deny") return message && message->Approved == false;
  static const WorkflowValues none;
  // A missing message or one without variables is evaluated against an empty map, which is static
  // so that the reference stays valid.
  const WorkflowValues& vars = message && message->Vars ? *message->Vars : none;
  return WorkflowExpression::EvaluateBool(condition, vars, inputNames);
}

// The condition text and the input names are copied into the predicate, which therefore does not
// need the document once this returns. Inputs with blank names are left out.
WorkflowCondition WorkflowInterpreter::Predicate(std::string condition, const WorkflowDocument& document) {
  std::set<std::string, std::less<>> inputNames;
  for (const WorkflowInput& input : document.Inputs)
    if (!base::IsBlank(input.Name)) inputNames.insert(input.Name);
  return [condition = std::move(condition), inputNames = std::move(inputNames)](const std::any& message) {
    // A message of another type turns into a null pointer, which Holds treats as no message.
    return Holds(condition, std::any_cast<WorkflowMessage>(&message), inputNames);
  };
}

}  // namespace modules::chat
