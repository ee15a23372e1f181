/*
 * Pins how the chat value types compare and print, and how an approval is answered. Strings and
 * enums compare by content, while lists, bytes, approvals and actions compare by the object
 * pointed to, so the tests share one pointer where they expect equality and make a second one
 * where they do not. The approval test lets a coroutine wait for the decision while the test
 * thread gives it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/ThreadPool.h"
#include "modules/chat/contracts/ChatCommand.h"
#include "modules/chat/contracts/ChatDelta.h"
#include "modules/chat/contracts/ChatMessage.h"

namespace modules::chat {
namespace {

// Every call allocates a new buffer, so two results hold equal bytes and still compare as
// different.
Bytes Png() {
  return std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'});
}

TEST(ChatValues, ListsBytesApprovalsAndActionsCompareByIdentity) {
  const ChatMessage plain{ChatRole::User, "hi", nullptr};
  EXPECT_EQ(plain.Images, nullptr);
  EXPECT_EQ(plain, (ChatMessage{ChatRole::User, "hi", nullptr}));
  const auto bytes = Png();
  // Both messages hold the same image, but in separately made lists, which is enough to make them
  // unequal.
  const ChatMessage a{ChatRole::User, "hi", base::wire::MakeList<ChatImage>({{bytes, "image/png"}})};
  const ChatMessage b{ChatRole::User, "hi", base::wire::MakeList<ChatImage>({{bytes, "image/png"}})};
  EXPECT_NE(a, b);
  EXPECT_EQ(a, (ChatMessage{ChatRole::User, "hi", a.Images}));
  EXPECT_NE((ChatImage{bytes, "image/png"}), (ChatImage{Png(), "image/png"}));

  EXPECT_EQ(ChatDelta{}, ChatDelta{});
  const auto approval = std::make_shared<ChatApproval>("Delete it?");
  EXPECT_EQ((ChatDelta{.Approval = approval}), (ChatDelta{.Approval = approval}));
  EXPECT_NE((ChatDelta{.Approval = approval}),
            (ChatDelta{.Approval = std::make_shared<ChatApproval>("Delete it?")}));
  EXPECT_EQ((ChatDelta{.Tool = ChatToolEvent{"read_file", "a.txt", ChatToolPhase::Completed, nullptr}}),
            (ChatDelta{.Tool = ChatToolEvent{"read_file", "a.txt", ChatToolPhase::Completed, nullptr}}));

  // Two std::function objects cannot be compared with each other; the shared pointer around the
  // action gives the command something to compare.
  const auto run = std::make_shared<const std::function<void()>>([] {});
  EXPECT_EQ((ChatCommand{"models", "switch the model", run}),
            (ChatCommand{"models", "switch the model", run}));
  EXPECT_NE(
      (ChatCommand{"models", "switch the model", run}),
      (ChatCommand{"models", "switch the model", std::make_shared<const std::function<void()>>([] {})}));
}

TEST(ChatValues, TextForms) {
  // A null list prints as nothing, which leaves the two spaces before the closing brace.
  EXPECT_EQ((ChatMessage{ChatRole::Assistant, "ok", nullptr}).ToString(),
            "ChatMessage { Role = Assistant, Text = ok, Images =  }");
  EXPECT_EQ((ChatToolEvent{"run_shell", "ls", ChatToolPhase::Failed, nullptr}).ToString(),
            "ChatToolEvent { Name = run_shell, Detail = ls, Phase = Failed, ImagePng =  }");
  EXPECT_EQ(ChatDelta{.TextDelta = "a"}.ToString(),
            "ChatDelta { TextDelta = a, FinishReason = , Tool = , Approval =  }");
}

TEST(ChatApproval, TheFirstAnswerStandsAndTheWaiterResumesOnThePool) {
  ChatApproval approval("Run 'ls'? (read-only)");
  EXPECT_FALSE(approval.Decided());
  EXPECT_FALSE(approval.Approved());
  EXPECT_FALSE(approval.Decision().IsCompleted());

  std::thread::id resumedOn;
  bool poolThread = false;
  // The coroutine uses the lambda's captures and a reference to the question, so the lambda and
  // the approval must outlive it; waiting for the result below ensures that.
  auto wait = [&](ChatApproval& question) -> base::Task<bool> {
    const bool answer = co_await question.Decision();
    resumedOn = std::this_thread::get_id();
    poolThread = base::ThreadPool::IsThreadPoolThread();
    co_return answer;
  };
  base::Task<bool> waiting = wait(approval);

  approval.Deny();
  approval.Approve();
  // Blocks until the coroutine has finished, so the two locals it writes can be read afterwards
  // without a race.
  EXPECT_FALSE(waiting.Result());
  EXPECT_NE(resumedOn, std::this_thread::get_id());
  EXPECT_TRUE(poolThread);
  // The later answer changes nothing: the flags tell what the waiter was told.
  EXPECT_TRUE(approval.Decided());
  EXPECT_FALSE(approval.Approved());

  ChatApproval yes("Write 'a.txt'?");
  yes.Approve();
  EXPECT_TRUE(yes.Decided());
  EXPECT_TRUE(yes.Approved());
  // A decision asked for only after the answer still yields that answer.
  EXPECT_TRUE(yes.Decision().Result());
}

}  // namespace
}  // namespace modules::chat
