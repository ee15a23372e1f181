/*
 * Holds the fixed wording that DataFactoryToolset attaches to its tools when it builds their
 * descriptors.
 */
#pragma once

namespace modules::datafactory {

// What a model reads of the Data Factory tools: their descriptions and the one approval question.
struct DataFactoryToolTexts {
  static constexpr const char* ListPipelines = "Lists pipelines: source, sink, trigger, state, last run.";
  static constexpr const char* PipelineRuns = "The runs of one pipeline, by pipeline id.";
  // The names and the default repeat what ReadFilter and ListAlertsAsync accept in the toolset, so
  // a new filter has to be added in both places.
  static constexpr const char* ListAlerts =
      "Data Factory alerts. Optional filter: firing, acknowledged, all. Default firing.";
  static constexpr const char* AcknowledgeAlert = "Marks one alert as seen, by id. Reversible bookkeeping.";
  // Names the pipeline_runs tool, so renaming that tool means changing this text too.
  static constexpr const char* TriggerPipeline =
      "Starts a run of one pipeline, by id, and reports the run it started. The run executes in the "
      "background; follow it with pipeline_runs.";
  static constexpr const char* TestLinkedService =
      "Tests one linked service's connectivity, by id: opens a TCP connection to its endpoint and records "
      "the "
      "result (health, reason, time) on the service.";
  static constexpr const char* TriggerQuestion = "Trigger a pipeline run \u2014 allow trigger_pipeline?";
};

}  // namespace modules::datafactory
