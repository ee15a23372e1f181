#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/workflows/WorkflowFixture.h"

// Large workflows of the shapes whose validation once cost fan-outs × steps, sized by their number of
// steps; shared by the validator's tests and its benchmark.
namespace modules::chat::workflow_shapes {

inline std::string Name(const char* stem, std::size_t i) {
  return std::string(stem) + "_" + std::to_string(i);
}

// The agent step every shape is made of, with its agent chosen so that it raises nothing.
inline WorkflowNode Work(std::string id) {
  return workflow_test::With(workflow_test::Step(std::move(id), "agent"), "agentId", "known");
}

// A loop through `units` fan-outs (3 steps each, and the start and the output): fan-out i leads to a
// step that goes on to fan-out i + 1 (the last back to the first) and to one that ends at the output,
// every 100th of them an approval, so that every fan-out of a large ring reaches several (WF025).
inline WorkflowDocument Ring(std::size_t steps) {
  using namespace workflow_test;
  const std::size_t units = steps > 5 ? (steps - 2) / 3 : 1;
  WorkflowDocument document;
  document.Start = "start";
  document.Nodes.push_back(Work("start"));
  document.Nodes.push_back(Step("out", "output"));
  std::size_t edge = 0;
  auto link = [&](std::string from, std::string to, std::optional<std::string> when = std::nullopt) {
    document.Edges.push_back(Link(Name("e", edge++), std::move(from), std::move(to), std::move(when)));
  };
  link("start", Name("fan", 0));
  for (std::size_t i = 0; i < units; ++i) {
    document.Nodes.push_back(Step(Name("fan", i), "fanOut"));
    document.Nodes.push_back(Work(Name("on", i)));
    const bool gate = i % 100 == 0;
    document.Nodes.push_back(gate ? Step(Name("off", i), "approval") : Work(Name("off", i)));
    link(Name("fan", i), Name("on", i));
    link(Name("fan", i), Name("off", i));
    link(Name("on", i), Name("fan", (i + 1) % units));
    if (gate) {
      link(Name("off", i), "out", "approve");
      link(Name("off", i), "out", "deny");
    } else {
      link(Name("off", i), "out");
    }
  }
  return document;
}

// A sound chain of `units` fan-out → two branches → merge → step units (5 steps each), between an
// approval that starts it and an approval that ends it: every fan-out reaches the last one only, so
// nothing is reported. 4,000 units are the 20,002 steps of the profile.
inline WorkflowDocument Chain(std::size_t steps) {
  using namespace workflow_test;
  const std::size_t units = steps > 7 ? (steps - 2) / 5 : 1;
  WorkflowDocument document;
  document.Start = "start";
  document.Nodes.push_back(Step("start", "approval"));
  document.Nodes.push_back(Step("out", "output"));
  std::size_t edge = 0;
  auto link = [&](std::string from, std::string to, std::optional<std::string> when = std::nullopt) {
    document.Edges.push_back(Link(Name("e", edge++), std::move(from), std::move(to), std::move(when)));
  };
  link("start", Name("fan", 0), "approve");
  link("start", "out", "deny");
  for (std::size_t i = 0; i < units; ++i) {
    const bool last = i + 1 == units;
    document.Nodes.push_back(Step(Name("fan", i), "fanOut"));
    document.Nodes.push_back(Work(Name("left", i)));
    document.Nodes.push_back(Work(Name("right", i)));
    document.Nodes.push_back(Step(Name("merge", i), "fanIn"));
    document.Nodes.push_back(last ? Step(Name("then", i), "approval") : Work(Name("then", i)));
    link(Name("fan", i), Name("left", i));
    link(Name("fan", i), Name("right", i));
    link(Name("left", i), Name("merge", i));
    link(Name("right", i), Name("merge", i));
    link(Name("merge", i), Name("then", i));
    if (last) {
      link(Name("then", i), "out", "approve");
      link(Name("then", i), "out", "deny");
    } else {
      link(Name("then", i), Name("fan", i + 1));
    }
  }
  return document;
}

// Fan-outs nested `levels` deep (5 steps a level): fan-out i leads to a step and to a step that leads to
// fan-out i + 1; the innermost fan-out's two steps merge, and each merge goes on through a step to the
// merge of the level outside it. Every 20th level's first branch is an approval.
inline WorkflowDocument Nested(std::size_t steps) {
  using namespace workflow_test;
  const std::size_t levels = steps > 7 ? (steps - 2) / 5 : 1;
  WorkflowDocument document;
  document.Start = "start";
  document.Nodes.push_back(Work("start"));
  document.Nodes.push_back(Step("out", "output"));
  std::size_t edge = 0;
  auto link = [&](std::string from, std::string to) {
    document.Edges.push_back(Link(Name("e", edge++), std::move(from), std::move(to)));
  };
  link("start", Name("fan", 0));
  for (std::size_t i = 0; i < levels; ++i) {
    document.Nodes.push_back(Step(Name("fan", i), "fanOut"));
    document.Nodes.push_back(i % 20 == 0 ? Step(Name("first", i), "approval") : Work(Name("first", i)));
    document.Nodes.push_back(Work(Name("second", i)));
    document.Nodes.push_back(Step(Name("merge", i), "fanIn"));
    document.Nodes.push_back(Work(Name("after", i)));
    link(Name("fan", i), Name("first", i));
    link(Name("fan", i), Name("second", i));
    link(Name("first", i), Name("merge", i));
    if (i + 1 < levels)
      link(Name("second", i), Name("fan", i + 1));
    else
      link(Name("second", i), Name("merge", i));
    link(Name("merge", i), Name("after", i));
    link(Name("after", i), i == 0 ? std::string("out") : Name("merge", i - 1));
  }
  return document;
}

// The shape as a user lays it out on the designer's canvas, each step near those it joins: its steps in
// document order on a grid of 100 columns, 200 apart across and 100 down from (60, 60), the output
// steps after every other.
inline WorkflowDocument LaidOut(WorkflowDocument document) {
  std::vector<WorkflowNode*> order;
  for (auto& node : document.Nodes)
    if (node.Kind != "output") order.push_back(&node);
  for (auto& node : document.Nodes)
    if (node.Kind == "output") order.push_back(&node);
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i]->X = 60.0 + 200.0 * static_cast<double>(i % 100);
    order[i]->Y = 60.0 + 100.0 * static_cast<double>(i / 100);
  }
  return document;
}

// Every step at 0, 0, as a document written without places opens on the canvas.
inline WorkflowDocument Stacked(WorkflowDocument document) {
  for (auto& node : document.Nodes) node.X = node.Y = 0;
  return document;
}

}  // namespace modules::chat::workflow_shapes
