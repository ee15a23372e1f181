/*
 * Maps each step kind to a factory that turns a step's settings into executors. CreateDefault
 * fills a registry with the built-in kinds, Default shares one such registry, and Create looks up
 * the step's kind and calls its factory. Factories read settings through the two helpers below,
 * which decide what a missing setting becomes.
 */
#include "modules/chat/workflows/WorkflowRegistry.h"

#include "base/Text.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowNodeKind.h"
#include "modules/chat/workflows/WorkflowBuildException.h"
#include "modules/chat/workflows/WorkflowMessage.h"
#include "modules/chat/workflows/executors/AgentNodeExecutor.h"
#include "modules/chat/workflows/executors/ApprovalExecutors.h"
#include "modules/chat/workflows/executors/FanInExecutor.h"
#include "modules/chat/workflows/executors/ToolNodeExecutor.h"
#include "modules/chat/workflows/executors/WorkflowStepExecutors.h"

namespace modules::chat {
namespace registry_settings {

// A step setting that is a JSON string; anything else counts as missing.
std::optional<std::string> Setting(const WorkflowNode& node, std::string_view name) {
  // The text is copied into a string of its own, so the result does not depend on how long the
  // node lives.
  auto text = node.Properties.Text(name);
  return text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
}

// The fallback stands in only for a setting that Setting reports as missing; an empty string it
// returns is kept.
std::string SettingOr(const WorkflowNode& node, std::string_view name, std::string fallback) {
  return Setting(node, name).value_or(std::move(fallback));
}

using Executors = std::vector<std::shared_ptr<WorkflowExecutor>>;

}  // namespace registry_settings

// The last registration of a kind wins, so a caller can start from CreateDefault and swap single
// factories.
void WorkflowRegistry::Register(std::string kind, WorkflowNodeFactory factory) {
  factories_.insert_or_assign(std::move(kind), std::move(factory));
}

std::vector<std::shared_ptr<WorkflowExecutor>> WorkflowRegistry::Create(
    const WorkflowNode& node, const WorkflowBuildContext& context, const WorkflowDocument& document) const {
  auto found = factories_.find(node.Kind);
  // Throwing stops the build at once, where returning an empty list would leave the step without
  // any executor.
  if (found == factories_.end())
    throw WorkflowBuildException(
        "internal: no executor is registered for step type '" + node.Kind +
        "'. Every executor kind in WorkflowNodeKind must have a factory here — a kind "
        "without one is the workflow equivalent of a dead button.");
  return found->second(node, context, document);
}

std::shared_ptr<WorkflowRegistry> WorkflowRegistry::CreateDefault() {
  using registry_settings::Executors;
  using registry_settings::Setting;
  using registry_settings::SettingOr;
  auto registry = std::make_shared<WorkflowRegistry>();
  registry->Register(
      std::string(WorkflowNodeKind::Agent),
      [](const WorkflowNode& node, const WorkflowBuildContext& context, const WorkflowDocument&) {
        // A missing agentId becomes empty text, while a missing prompt stays an empty optional, so
        // the executor can tell no prompt from a blank one.
        return Executors{std::make_shared<AgentNodeExecutor>(node.Id, SettingOr(node, "agentId", ""),
                                                             Setting(node, "prompt"), context)};
      });
  registry->Register(
      std::string(WorkflowNodeKind::Tool),
      [](const WorkflowNode& node, const WorkflowBuildContext& context, const WorkflowDocument&) {
        return Executors{std::make_shared<ToolNodeExecutor>(node.Id, SettingOr(node, "tool", ""),
                                                            Setting(node, "input"), context)};
      });
  registry->Register(std::string(WorkflowNodeKind::SetVariable),
                     [](const WorkflowNode& node, const WorkflowBuildContext&, const WorkflowDocument&) {
                       // The last argument is true only when "as" is "word" in any letter case; a
                       // missing "as" gives false.
                       return Executors{std::make_shared<SetVariableExecutor>(
                           node.Id, SettingOr(node, "name", ""), Setting(node, "value"),
                           base::EqualsOrdinalIgnoreCase(SettingOr(node, "as", ""), "word"))};
                     });
  registry->Register(
      std::string(WorkflowNodeKind::SubWorkflow),
      [](const WorkflowNode& node, const WorkflowBuildContext&, const WorkflowDocument&) {
        // This executor can be made, but WorkflowRun refuses documents with such a step before it
        // builds anything.
        return Executors{std::make_shared<SubWorkflowExecutor>(node.Id, SettingOr(node, "workflowId", ""))};
      });
  registry->Register(std::string(WorkflowNodeKind::Output),
                     [](const WorkflowNode& node, const WorkflowBuildContext&, const WorkflowDocument&) {
                       return Executors{std::make_shared<OutputExecutor>(node.Id)};
                     });
  registry->Register(
      std::string(WorkflowNodeKind::FanIn),
      [](const WorkflowNode& node, const WorkflowBuildContext&, const WorkflowDocument& document) {
        // The merge learns at build time how many connections lead to it: three incoming
        // connections give 3. This is why factories receive the whole document and not just the
        // node.
        const int expected = static_cast<int>(document.EdgesTo(node.Id).size());
        return Executors{std::make_shared<FanInExecutor>(node.Id, expected)};
      });
  registry->Register(std::string(WorkflowNodeKind::Approval), [](const WorkflowNode& node,
                                                                 const WorkflowBuildContext&,
                                                                 const WorkflowDocument&) {
    // The order of this list is the binding order: ask, then port, then resume. Without a question
    // setting, the ask executor gets the default question but the resume executor gets empty text.
    return Executors{std::make_shared<ApprovalAskExecutor>(
                         node.Id, SettingOr(node, "question", ApprovalAskExecutor::DefaultQuestion)),
                     WorkflowRequestPort::Create<WorkflowApprovalRequest, WorkflowApprovalResponse>(node.Id),
                     std::make_shared<ApprovalResumeExecutor>(node.Id, SettingOr(node, "question", ""))};
  });
  return registry;
}

std::shared_ptr<const WorkflowRegistry> WorkflowRegistry::Default() {
  // Initialised once even when threads race for it. The pointer is to const, so callers that share
  // the registry cannot register kinds through it.
  static const std::shared_ptr<const WorkflowRegistry> registry = CreateDefault();
  return registry;
}

}  // namespace modules::chat
