#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatDelta.h"
#include "modules/chat/contracts/ChatStreamer.h"
#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// "/iterate <form> <goal>": the agent edits the form (draft), the form is rendered (render), a judge
// looks at the image against the goal (critique), and the rounds go on until the judge is satisfied or
// the round limit is reached. Each step is narrated as a tool event. Keeps no state between runs.
class IterateLoop {
 public:
  struct Verdict {
    std::string Critique;
    bool Done = false;
  };
  // One agent turn with the prompt; the agent's reply.
  using DraftStep = std::function<base::Task<std::string>(std::string prompt, base::CancellationToken)>;
  // The form's PNG, or null when nothing can render it.
  using RenderStep = std::function<base::Task<Bytes>(std::string form, base::CancellationToken)>;
  using CritiqueStep =
      std::function<base::Task<Verdict>(std::string goal, Bytes png, base::CancellationToken)>;

  IterateLoop(DraftStep draft, RenderStep render, CritiqueStep critique, int maxRounds)
      : draft_(std::move(draft)),
        render_(std::move(render)),
        critique_(std::move(critique)),
        maxRounds_(maxRounds) {}

  int MaxRounds() const { return maxRounds_; }
  base::AsyncGenerator<ChatDelta> RunAsync(std::string form, std::string goal,
                                           base::CancellationToken token) const;

  // A critique by a vision model behind `judge`: asked whether the render achieves the goal, it answers
  // DONE or CONTINUE on its first line. Without a judge: an empty critique, not done.
  static CritiqueStep JudgeCritique(Streamer judge, std::string model);

 private:
  DraftStep draft_;
  RenderStep render_;
  CritiqueStep critique_;
  int maxRounds_;
};

// The streamer wrapper that answers "/iterate " requests with the loop and passes every other request on.
class IterateRouting {
 public:
  static constexpr const char* UsageText =
      "Usage: `/iterate <form> <goal>` — e.g. `/iterate login give the buttons consistent spacing`";

  static Streamer Wrap(std::shared_ptr<const IterateLoop> loop, Streamer inner);
  static base::AsyncGenerator<ChatDelta> Usage();
};

}  // namespace modules::chat
