#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "modules/chat/workflows/engine/WorkflowStreamingRun.h"

namespace modules::chat {
namespace {

using ::testing::ElementsAre;

// Appends its id to the text it takes; keeps "<key>" in the "test" scope when given one.
class Appender : public TypedWorkflowExecutor<std::string, std::string> {
 public:
  explicit Appender(std::string id, std::optional<std::string> key = std::nullopt)
      : TypedWorkflowExecutor(std::move(id)), key_(std::move(key)) {}
  base::Task<std::string> HandleAsync(std::string text, IWorkflowContext& context,
                                      base::CancellationToken cancellation) override {
    if (key_) {
      base::Task<> kept = context.QueueStateUpdateAsync(*key_, text, "test", cancellation);
      co_await kept;
    }
    co_return text + Id();
  }

 private:
  std::optional<std::string> key_;
};

std::shared_ptr<WorkflowExecutor> AppendNode(std::string id, std::optional<std::string> key = std::nullopt) {
  return std::make_shared<Appender>(std::move(id), std::move(key));
}

// The events as lines; requests are answered with `answer` unless it is empty.
std::vector<std::string> EventLines(const std::shared_ptr<WorkflowStreamingRun>& run,
                                    std::string answer = "") {
  std::vector<std::string> lines;
  while (auto event = run->ReadEventAsync().Result()) {
    switch (event->Type) {
      case WorkflowEvent::Kind::ExecutorInvoked:
        lines.push_back("invoked " + event->ExecutorId);
        break;
      case WorkflowEvent::Kind::ExecutorCompleted:
        lines.push_back("completed " + event->ExecutorId);
        break;
      case WorkflowEvent::Kind::ExecutorFailed: {
        std::string message;
        try {
          std::rethrow_exception(event->Error);
        } catch (const std::exception& failure) {
          message = failure.what();
        }
        lines.push_back("failed " + event->ExecutorId + ": " + message);
        break;
      }
      case WorkflowEvent::Kind::RequestInfo:
        lines.push_back("request " + std::any_cast<std::string>(event->Request->Data));
        if (!answer.empty()) run->SendResponse(*event->Request, answer);
        break;
      case WorkflowEvent::Kind::Output:
        lines.push_back("output " + std::any_cast<std::string>(event->Data));
        break;
      case WorkflowEvent::Kind::SuperStepCompleted:
        lines.push_back("step " + std::to_string(event->Step));
        break;
    }
  }
  return lines;
}

TEST(WorkflowEngine, RunsInLockStepThroughSwitchesPortsAndOutputs) {
  auto a = AppendNode("a"), b = AppendNode("b"), c = AppendNode("c"), out = AppendNode("out");
  auto port = WorkflowRequestPort::Create<std::string, std::string>("ask");
  auto workflow =
      WorkflowBuilder(a)
          .AddSwitch(a, {{[](const std::any& m) { return std::any_cast<std::string>(m) == "x"; }, c}}, b)
          .AddEdge(b, port)
          .AddEdge(port, out)
          .AddEdge(c, out)
          .WithOutputFrom({out})
          .Build();
  EXPECT_THAT(
      EventLines(WorkflowStreamingRun::Start(workflow, std::string(">"), {}), "yes"),
      ElementsAre("invoked a", "completed a", "step 1", "invoked b", "completed b", "step 2", "invoked ask",
                  "request >ab", "completed ask", "step 3", "invoked ask", "completed ask", "step 4",
                  "invoked out", "output yesout", "completed out", "step 5"));
}

TEST(WorkflowEngine, ReleasesAFanInOnceEverySourceSent) {
  auto s = AppendNode("s"), x = AppendNode("x"), y = AppendNode("y"), m = AppendNode("m");
  auto workflow =
      WorkflowBuilder(s).AddFanOutEdge(s, {x, y}).AddFanInEdge({x, y}, m).WithOutputFrom({m}).Build();
  std::vector<std::string> outputs;
  for (const std::string& line : EventLines(WorkflowStreamingRun::Start(workflow, std::string(""), {})))
    if (line.starts_with("output")) outputs.push_back(line);
  EXPECT_THAT(outputs, ::testing::UnorderedElementsAre("output sxm", "output sym"));
}

TEST(WorkflowEngine, ReportsAFailedHandlerAndGoesOn) {
  auto a = AppendNode("a"), keeps = AppendNode("keeps", ""), b = AppendNode("b");
  auto workflow = WorkflowBuilder(a).AddEdge(a, keeps).AddEdge(a, b).WithOutputFrom({b}).Build();
  const auto lines = EventLines(WorkflowStreamingRun::Start(workflow, std::string(""), {}));
  EXPECT_THAT(lines, ::testing::Contains("failed keeps: A state key must not be empty. (Parameter 'key')"));
  EXPECT_THAT(lines, ::testing::Contains("output ab"));
  auto wrongType = WorkflowStreamingRun::Start(WorkflowBuilder(a).Build(), 42, {});
  EXPECT_THAT(EventLines(wrongType),
              ::testing::Contains("failed a: The step 'a' cannot take a message of this type."));
}

TEST(WorkflowEngine, EndsAWaitingRunWhenCancelled) {
  auto a = AppendNode("a");
  auto port = WorkflowRequestPort::Create<std::string, std::string>("ask");
  auto workflow = WorkflowBuilder(a).AddEdge(a, port).AddEdge(port, AppendNode("b")).Build();
  auto run = WorkflowStreamingRun::Start(workflow, std::string(""), {});
  std::optional<WorkflowEvent> event;
  while ((event = run->ReadEventAsync().Result()) && event->Type != WorkflowEvent::Kind::RequestInfo) {
  }
  ASSERT_TRUE(event);
  const WorkflowExternalRequest request = *event->Request;
  EXPECT_THROW(run->SendResponse(request, 7), base::ArgumentException);
  run->Cancel();
  run->Completion().Wait();
  EXPECT_THROW(run->SendResponse(WorkflowExternalRequest{"nope", "ask", {}}, std::string()),
               base::InvalidOperationException);
  EXPECT_EQ(run->ReadEventAsync().Result(), std::nullopt);
}

// A start that fans out to 100,000 steps, each leading into one collector, makes a super step of
// 100,000 deliveries. Cancelled a second in, the run ends well within the bound (tens to hundreds of
// milliseconds); one that groups its deliveries quadratically, or looks at the token only between
// super steps, takes some fifteen seconds.
TEST(WorkflowEngine, EndsAWideFanSoonAfterACancel) {
  constexpr int kFan = 100'000;
  auto start = AppendNode("start"), collect = AppendNode("collect");
  std::vector<std::shared_ptr<WorkflowExecutor>> steps;
  WorkflowBuilder builder(start);
  for (int i = 0; i < kFan; ++i) {
    steps.push_back(AppendNode("step_" + std::to_string(i)));
    builder.AddEdge(steps.back(), collect);
  }
  builder.AddFanOutEdge(start, steps);
  auto run = WorkflowStreamingRun::Start(std::move(builder).Build(), std::string(""), {});
  std::thread reader([&] {
    while (run->ReadEventAsync().Result()) {
    }
  });
  std::this_thread::sleep_for(std::chrono::seconds(1));
  run->Cancel();
  const auto cancelled = std::chrono::steady_clock::now();
  run->Completion().Wait();
  const auto took = std::chrono::steady_clock::now() - cancelled;
  reader.join();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
  RecordProperty("cancel_to_end_ms", std::to_string(ms));
  EXPECT_LT(took, std::chrono::seconds(5)) << ms << " ms";
}

// A merge fed by 100,000 branches is put together in tens of milliseconds; a builder that looks for each
// source among those before it takes some twenty seconds. A source named twice counts once.
TEST(WorkflowEngine, PutsAMergeOfManyBranchesTogetherInLinearTime) {
  constexpr int kFan = 100'000;
  auto start = AppendNode("start"), merge = AppendNode("merge");
  std::vector<std::shared_ptr<WorkflowExecutor>> steps;
  for (int i = 0; i < kFan; ++i) steps.push_back(AppendNode("step_" + std::to_string(i)));
  std::vector<std::shared_ptr<WorkflowExecutor>> sources = steps;
  sources.push_back(steps.front());
  WorkflowBuilder builder(start);
  builder.AddFanOutEdge(start, steps);
  const auto began = std::chrono::steady_clock::now();
  builder.AddFanInEdge(sources, merge);
  const auto took = std::chrono::steady_clock::now() - began;
  auto workflow = std::move(builder).Build();
  ASSERT_EQ(workflow->Barriers().size(), 1u);
  EXPECT_EQ(workflow->Barriers()[0].Sources.size(), static_cast<std::size_t>(kFan));
  EXPECT_EQ(workflow->RoutesFrom("step_0").size(), 1u);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
  RecordProperty("fan_in_ms", std::to_string(ms));
  // Far above what the sanitizers make of the linear edge (a second or two), far below the quadratic one.
  EXPECT_LT(took, std::chrono::seconds(10)) << ms << " ms";
}

// A Stop reaches the build of a merge and the walk of the graph: each ends with the cancellation itself,
// not with a refusal of the graph.
TEST(WorkflowEngine, AStoppedBuildEndsWhileItPutsAMergeTogetherOrWalksTheGraph) {
  auto start = AppendNode("start"), x = AppendNode("x"), y = AppendNode("y"), merge = AppendNode("merge");
  base::CancellationTokenSource stop;
  WorkflowBuilder merging(start);
  merging.WithCancellation(stop.Token()).AddFanOutEdge(start, {x, y});
  stop.Cancel();
  EXPECT_THROW(merging.AddFanInEdge({x, y}, merge), base::OperationCanceledException);
  EXPECT_TRUE(merging.Build(false));
  EXPECT_THROW(merging.Build(true), base::OperationCanceledException);
}

// Sends `count` copies of the text it takes along its edges, and nothing of its own.
class Repeater : public TypedWorkflowExecutor<std::string> {
 public:
  Repeater(std::string id, int count) : TypedWorkflowExecutor(std::move(id)), count_(count) {}
  base::Task<> HandleAsync(std::string text, IWorkflowContext& context,
                           base::CancellationToken cancellation) override {
    for (int i = 0; i < count_; ++i) {
      base::Task<> sent = context.SendMessageAsync(text, cancellation);
      co_await sent;
    }
  }

 private:
  int count_;
};

base::Task<int> CountEventsAsync(std::shared_ptr<WorkflowStreamingRun> run) {
  int events = 0;
  while (true) {
    base::Task<std::optional<WorkflowEvent>> reading = run->ReadEventAsync();
    std::optional<WorkflowEvent> event = co_await reading.Take();
    if (!event) co_return events;
    ++events;
  }
}

long SwitchesOfThisProcess() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw;
}

// One step handed 4,000 messages, read by a reader that awaits each event: the reader handles an event
// in the thread of the handler that raised it, which waits for it anyway. A run that hands every event
// and every go-ahead to another thread puts a thread to sleep and wakes another some twice an event,
// which on several processors costs more than the steps themselves.
TEST(WorkflowEngine, HandsEventsToAnAwaitingReaderWithoutWakingAnotherThread) {
  constexpr int kMessages = 4'000;
  auto start = std::make_shared<Repeater>("start", kMessages);
  auto collect = AppendNode("collect");
  auto workflow = WorkflowBuilder(start).AddEdge(start, collect).Build();
  const long before = SwitchesOfThisProcess();
  auto run = WorkflowStreamingRun::Start(workflow, std::string(""), {});
  const int events = base::Run([run] { return CountEventsAsync(run); }).Result();
  const long switches = SwitchesOfThisProcess() - before;
  EXPECT_EQ(events, 2 + 2 * kMessages + 2);
  RecordProperty("switches", std::to_string(switches));
  EXPECT_LT(switches, kMessages / 10) << switches << " threads put to sleep for " << events << " events";
}

TEST(WorkflowEngine, RefusesGraphsItCannotRun) {
  auto a = AppendNode("a"), b = AppendNode("b");
  WorkflowBuilder twice(a);
  twice.AddEdge(a, b);
  EXPECT_THROW(twice.AddEdge(a, b), base::InvalidOperationException);
  EXPECT_THROW(WorkflowBuilder(a).AddEdge(a, AppendNode("a")), base::InvalidOperationException);
  try {
    WorkflowBuilder(a).WithOutputFrom({b}).Build();
    ADD_FAILURE() << "b cannot be reached";
  } catch (const base::InvalidOperationException& refused) {
    EXPECT_EQ(std::string(refused.what()),
              "The workflow has executors that nothing reaches from the start: 'b'.");
  }
}

}  // namespace
}  // namespace modules::chat
