#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "application/agents/IAgentToolSource.h"

namespace modules::datafactory {

class AlertService;
class IRunStarter;
class LinkedServiceService;
class MonitoringService;
class PipelineService;
struct Alert;
struct PipelineSummary;
struct RunSummary;

// Data Factory's tools for the chat agents: list pipelines and one pipeline's runs, list and
// acknowledge alerts, start a run, test a linked service. Each answers plain text lines and works
// through the module's services and ports; the toolset keeps nothing but them and its tool list.
class DataFactoryToolset final : public application::IAgentToolSource {
 public:
  DataFactoryToolset(std::shared_ptr<PipelineService> pipelines,
                     std::shared_ptr<MonitoringService> monitoring, std::shared_ptr<AlertService> alerts,
                     std::shared_ptr<LinkedServiceService> linkedServices,
                     std::shared_ptr<IRunStarter> starter);

  const std::string& ModuleId() const override;
  const std::string& Scope() const override;
  bool Available() const override { return true; }
  // Built on the first read, then the same list every time.
  const std::vector<application::AgentToolDescriptor>& Tools() const override;

  // "sales  erp → lake  trigger nightly  [Succeeded]  last run 2025-03-14 01:15:00Z".
  static std::string Row(const PipelineSummary& pipeline);
  // "r1  [Failed] started 2025-03-14 06:40:00Z · 300s · 1200 rows · <error>".
  static std::string Row(const RunSummary& run);
  // "a1  [Error] invoice-ingest — invoice-ingest failed: <why> · ack".
  static std::string Row(const Alert& alert);

 private:
  std::vector<application::AgentToolDescriptor> Build() const;

  std::shared_ptr<PipelineService> pipelines_;
  std::shared_ptr<MonitoringService> monitoring_;
  std::shared_ptr<AlertService> alerts_;
  std::shared_ptr<LinkedServiceService> linkedServices_;
  std::shared_ptr<IRunStarter> starter_;
  mutable std::once_flag built_;
  mutable std::vector<application::AgentToolDescriptor> tools_;
};

}  // namespace modules::datafactory
