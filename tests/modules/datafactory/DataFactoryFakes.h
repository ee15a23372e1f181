#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Task.h"
#include "modules/datafactory/contracts/IAlertCommands.h"
#include "modules/datafactory/contracts/IAlertStoreReads.h"
#include "modules/datafactory/contracts/IDatasetStoreReads.h"
#include "modules/datafactory/contracts/ILinkedServiceStoreReads.h"
#include "modules/datafactory/contracts/IMonitoringStoreReads.h"
#include "modules/datafactory/contracts/INotebookStore.h"
#include "modules/datafactory/contracts/IPipelineCommands.h"
#include "modules/datafactory/contracts/IPipelineStoreReads.h"
#include "modules/datafactory/contracts/ITriggerCommands.h"
#include "modules/datafactory/contracts/ITriggerStoreReads.h"

// Port doubles answering from lists set by the test and noting each call ("Port.Method arg") in one log.
namespace modules::datafactory::testing {

using Log = std::shared_ptr<std::vector<std::string>>;

// Each fake keeps a shared pointer to the log, so it lives as long as any fake using it. A fresh
// one per test keeps entries from mixing.
inline Log NewLog() {
  return std::make_shared<std::vector<std::string>>();
}

// The entry is written during the call, not when the task is awaited, so the log shows the order
// in which calls were made. T is deduced from the value; where the answer is nullopt, the caller
// must name the optional type, as nullopt alone would deduce its own type.
template <class T>
base::Task<T> Answer(const Log& log, std::string call, T value) {
  log->push_back(std::move(call));
  return base::FromResult(std::move(value));
}

// The counterpart of Answer for calls that return no value.
inline base::Task<> Done(const Log& log, std::string call) {
  log->push_back(std::move(call));
  return base::Task<>::CompletedTask();
}

// Keeps a missing argument apart from an empty one in the log: a null id ends the entry with
// (null), an empty id with nothing after the blank.
inline std::string Arg(const std::optional<std::string>& text) {
  return text.value_or("(null)");
}

struct FakePipelineStore : IPipelineStoreReads {
  // The parameter hides the member of the same name in the initialiser's brackets, so this moves
  // the argument into the member.
  explicit FakePipelineStore(Log log) : log(std::move(log)) {}
  Log log;
  // Starts as an empty list, not a null one, so a test that sets nothing still gets a list it can
  // walk.
  base::wire::List<PipelineSummary> rows = base::wire::EmptyList<PipelineSummary>();
  // Set independently of rows: nothing here checks that a dirty id belongs to a listed pipeline.
  base::wire::List<std::string> dirty = base::wire::EmptyList<std::string>();

  base::Task<base::wire::List<PipelineSummary>> ListAsync(base::CancellationToken) override {
    return Answer(log, "Pipelines.List", rows);
  }
  base::Task<std::optional<PipelineDetail>> DetailAsync(std::optional<std::string> id,
                                                        base::CancellationToken) override {
    // Details are never found, whatever rows holds; a test can check the id that was asked for
    // through the log.
    return Answer<std::optional<PipelineDetail>>(log, "Pipelines.Detail " + Arg(id), std::nullopt);
  }
  base::Task<base::wire::List<std::string>> DirtyAsync(base::CancellationToken) override {
    return Answer(log, "Pipelines.Dirty", dirty);
  }
};

// Create, publish and delete answer at once and go to the log. Graph saves are held open instead,
// which lets a test look at the state between two saves.
struct FakePipelineCommands : IPipelineCommands {
  explicit FakePipelineCommands(Log log) : log(std::move(log)) {}
  Log log;
  // Graph saves complete when the test says so. They may arrive on a pool thread, hence the lock.
  std::mutex mutex;
  // Grows in step with saves under the same lock, so an index means the same save in both lists.
  std::vector<std::string> savedIds;
  std::vector<base::TaskCompletionSource<void>> saves;

  // Returns a copy made under the lock, so the caller can compare it while further saves arrive.
  std::vector<std::string> SavedIds() {
    std::lock_guard lock(mutex);
    return savedIds;
  }
  // Waits up to a second for the save numbered `index` to arrive.
  std::optional<base::TaskCompletionSource<void>> Save(std::size_t index) {
    // 500 rounds of 2 milliseconds make up the second. The inner block ends before the sleep,
    // which frees the lock; holding it while sleeping would keep the awaited save from getting in.
    for (int i = 0; i < 500; ++i) {
      {
        std::lock_guard lock(mutex);
        // Hands out a copy because a reference into the vector could dangle once another save
        // makes it grow. Completing the copy completes the task that SaveGraphAsync returned.
        if (saves.size() > index) return saves[index];
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The save never came. Callers should assert on the result before dereferencing it.
    return std::nullopt;
  }

  base::Task<std::optional<PipelineCreateResult>> CreateAsync(std::optional<std::string> name,
                                                              std::optional<std::string> description,
                                                              base::CancellationToken) override {
    // The created pipeline takes its name as its id, or an empty id when the name is null.
    return Answer(log, "Pipelines.Create " + Arg(name) + " " + Arg(description),
                  std::optional(PipelineCreateResult{.Created = PipelineSummary{.Id = name.value_or("")}}));
  }
  base::Task<std::int32_t> PublishAllAsync(base::CancellationToken) override {
    // Reports zero pipelines published, regardless of any dirty list set on the store fake.
    return Answer(log, "Pipelines.PublishAll", 0);
  }
  base::Task<> DeleteAsync(std::optional<std::string> pipelineId, base::CancellationToken) override {
    return Done(log, "Pipelines.Delete " + Arg(pipelineId));
  }
  // Writes no log entry: the log has no lock, and this call may come from another thread. Tests
  // read SavedIds instead.
  base::Task<> SaveGraphAsync(PipelineGraph graph, base::CancellationToken) override {
    std::lock_guard lock(mutex);
    savedIds.push_back(graph.PipelineId);
    saves.emplace_back();
    // The task stays incomplete until the test calls SetResult or SetException on the matching
    // source. It is taken while the lock is held, so back() is still this call's own entry.
    return saves.back().GetTask();
  }
};

// Rows and details are unrelated here: a trigger placed in rows is listed, but its detail still
// comes back empty.
struct FakeTriggerStore : ITriggerStoreReads {
  explicit FakeTriggerStore(Log log) : log(std::move(log)) {}
  Log log;
  base::wire::List<TriggerSummary> rows = base::wire::EmptyList<TriggerSummary>();

  base::Task<base::wire::List<TriggerSummary>> ListAsync(base::CancellationToken) override {
    return Answer(log, "Triggers.List", rows);
  }
  base::Task<std::optional<TriggerDetail>> DetailAsync(std::optional<std::string> id,
                                                       base::CancellationToken) override {
    return Answer<std::optional<TriggerDetail>>(log, "Triggers.Detail " + Arg(id), std::nullopt);
  }
};

struct FakeTriggerCommands : ITriggerCommands {
  explicit FakeTriggerCommands(Log log) : log(std::move(log)) {}
  Log log;

  base::Task<std::optional<TriggerSummary>> SaveAsync(TriggerSummary trigger,
                                                      base::CancellationToken) override {
    // Echoes the trigger as saved, unchanged, and logs its id alone.
    return Answer(log, "Triggers.Save " + trigger.Id, std::optional(trigger));
  }
  base::Task<> SetEnabledAsync(std::optional<std::string> id, bool enabled,
                               base::CancellationToken) override {
    // Logs the wanted state as a word, for example "Triggers.SetEnabled nightly on".
    return Done(log, "Triggers.SetEnabled " + Arg(id) + (enabled ? " on" : " off"));
  }
  base::Task<> DeleteAsync(std::optional<std::string> id, base::CancellationToken) override {
    return Done(log, "Triggers.Delete " + Arg(id));
  }
};

// Listing is the one call here that a test can shape; the other two give fixed empty answers.
struct FakeDatasetStore : IDatasetStoreReads {
  explicit FakeDatasetStore(Log log) : log(std::move(log)) {}
  Log log;
  base::wire::List<DatasetSummary> rows = base::wire::EmptyList<DatasetSummary>();

  base::Task<base::wire::List<DatasetSummary>> ListAsync(base::CancellationToken) override {
    return Answer(log, "Datasets.List", rows);
  }
  base::Task<std::optional<DatasetDetail>> DetailAsync(std::optional<std::string> id,
                                                       base::CancellationToken) override {
    return Answer<std::optional<DatasetDetail>>(log, "Datasets.Detail " + Arg(id), std::nullopt);
  }
  base::Task<base::wire::List<std::string>> UsedInAsync(std::optional<std::string> id,
                                                        base::CancellationToken) override {
    // Answers that no pipeline uses the dataset, for any id.
    return Answer(log, "Datasets.UsedIn " + Arg(id), base::wire::EmptyList<std::string>());
  }
};

// The current time is answered from a field, so tests that depend on time need not follow the
// system clock.
struct FakeMonitoringStore : IMonitoringStoreReads {
  explicit FakeMonitoringStore(Log log) : log(std::move(log)) {}
  Log log;
  // Holds the default value until a test sets it, and does not advance by itself.
  base::DateTimeOffset clock;
  base::wire::List<RunSummary> runs = base::wire::EmptyList<RunSummary>();

  base::Task<base::DateTimeOffset> ClockAsync(base::CancellationToken) override {
    return Answer(log, "Monitoring.Clock", clock);
  }
  base::Task<base::wire::List<RunSummary>> RunsAsync(base::CancellationToken) override {
    return Answer(log, "Monitoring.Runs", runs);
  }
  base::Task<base::wire::List<DataFreshness>> FreshnessAsync(base::CancellationToken) override {
    // Freshness has no member to set, so this stays empty even when runs are given.
    return Answer(log, "Monitoring.Freshness", base::wire::EmptyList<DataFreshness>());
  }
  base::Task<std::optional<RunSummary>> RunAsync(std::optional<std::string> id,
                                                 base::CancellationToken) override {
    return Answer<std::optional<RunSummary>>(log, "Monitoring.Run " + Arg(id), std::nullopt);
  }
};

// Hands back alerts in the order given; any filtering is left to the code under test.
struct FakeAlertStore : IAlertStoreReads {
  explicit FakeAlertStore(Log log) : log(std::move(log)) {}
  Log log;
  base::wire::List<Alert> alerts = base::wire::EmptyList<Alert>();

  base::Task<base::wire::List<Alert>> ListAsync(base::CancellationToken) override {
    return Answer(log, "Alerts.List", alerts);
  }
};

struct FakeAlertCommands : IAlertCommands {
  explicit FakeAlertCommands(Log log) : log(std::move(log)) {}
  Log log;

  base::Task<> SetAcknowledgedAsync(std::optional<std::string> id, bool acknowledged,
                                    base::CancellationToken) override {
    // Changes no alert in FakeAlertStore; the call can be seen in the log alone, for example
    // "Alerts.SetAcknowledged a1 yes".
    return Done(log, "Alerts.SetAcknowledged " + Arg(id) + (acknowledged ? " yes" : " no"));
  }
};

// Notebooks and snippets come from separate lists, and the connection names are always empty.
struct FakeNotebookStore : INotebookStore {
  explicit FakeNotebookStore(Log log) : log(std::move(log)) {}
  Log log;
  base::wire::List<NotebookSummary> notebooks = base::wire::EmptyList<NotebookSummary>();
  base::wire::List<NotebookSnippet> snippets = base::wire::EmptyList<NotebookSnippet>();

  base::Task<base::wire::List<NotebookSummary>> ListAsync(base::CancellationToken) override {
    return Answer(log, "Notebooks.List", notebooks);
  }
  base::Task<base::wire::List<NotebookSnippet>> SnippetsAsync(base::CancellationToken) override {
    return Answer(log, "Notebooks.Snippets", snippets);
  }
  base::Task<base::wire::List<std::string>> ConnectionsAsync(base::CancellationToken) override {
    return Answer(log, "Notebooks.Connections", base::wire::EmptyList<std::string>());
  }
};

struct FakeLinkedServiceStore : ILinkedServiceStoreReads {
  explicit FakeLinkedServiceStore(Log log) : log(std::move(log)) {}
  Log log;
  base::wire::List<LinkedServiceSummary> services = base::wire::EmptyList<LinkedServiceSummary>();

  base::Task<base::wire::List<LinkedServiceSummary>> ListAsync(base::CancellationToken) override {
    // Entries begin with "Services", not with the port's full name, and the status strip test
    // compares against exactly that text.
    return Answer(log, "Services.List", services);
  }
  base::Task<std::optional<LinkedServiceDetail>> DetailAsync(std::optional<std::string> id,
                                                             base::CancellationToken) override {
    return Answer<std::optional<LinkedServiceDetail>>(log, "Services.Detail " + Arg(id), std::nullopt);
  }
};

}  // namespace modules::datafactory::testing
