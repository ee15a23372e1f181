#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "../workflows/WorkflowShapes.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"

namespace modules::chat {
namespace {

// The snapshot with the `n`th step's "x" changed, as a drag of it writes.
std::string Moved(std::string text, std::size_t n, int to) {
  std::size_t at = 0;
  for (std::size_t i = 0; i <= n; ++i) at = text.find("\"x\":", at) + 4;
  const std::size_t end = text.find(',', at);
  return text.replace(at, end - at, std::to_string(to));
}

// The snapshot without the `n`th step, as a delete of it writes.
std::string Deleted(std::string text, std::size_t n) {
  std::size_t at = 0;
  for (std::size_t i = 0; i <= n; ++i) at = text.find("{\"id\":", at + 1);
  return text.erase(at, text.find('}', at) + 2 - at);
}

// Many edits of a large workflow, each its own undo step: the history holds one snapshot and the pieces
// the edits changed, not a snapshot an edit; undoing every edit gives back each text as it was.
TEST(WorkflowHistoryTest, ManyEditsOfALargeWorkflowHoldAboutOneSnapshot) {
  std::string text = WorkflowGraphSnapshot::Write(
      WorkflowDocumentMapper::ToGraph(workflow_shapes::LaidOut(workflow_shapes::Chain(1500))));
  WorkflowHistory history;
  history.Reset(text);
  std::vector<std::string> recorded{text};
  for (std::size_t edit = 0; edit < 60; ++edit) {
    text =
        edit % 3 == 2 ? Deleted(std::move(text), edit * 17) : Moved(std::move(text), edit * 23, 7000 + edit);
    history.Record(text, "edit " + std::to_string(edit));
    recorded.push_back(text);
  }
  EXPECT_EQ(history.Count(), recorded.size());
  // Each edit changes a piece or two of about 8 KB; a snapshot an edit would be 61 of them.
  EXPECT_LT(history.Bytes(), text.size() + recorded.size() * 24 * 1024)
      << "a snapshot is " << text.size() << " bytes";
  for (std::size_t back = recorded.size() - 1; back > 0; --back) {
    const auto undone = history.Undo();
    ASSERT_TRUE(undone);
    ASSERT_TRUE(*undone == recorded[back - 1]) << back;
  }
  EXPECT_FALSE(history.Undo());
  ASSERT_TRUE(history.Redo());
  EXPECT_TRUE(history.Current() == recorded[1]);
}

// Snapshots that share nothing: past the byte budget the oldest go, the current one always stays, and
// what is dropped gives its bytes back.
TEST(WorkflowHistoryTest, PastItsByteBudgetTheOldestSnapshotsGo) {
  const std::size_t size = 300 * 1024;
  WorkflowHistory history(1 << 20);
  const auto text = [&](std::size_t i) {
    std::string made(size, ' ');
    for (std::size_t j = 0; j < size; ++j)
      made[j] = static_cast<char>('a' + (j * 7 + i * 13 + j / 97 * i) % 26);
    return made;
  };
  history.Reset(text(0));
  for (std::size_t i = 1; i <= 8; ++i) history.Record(text(i), "");
  EXPECT_LE(history.Bytes(), std::size_t{1 << 20});
  EXPECT_GE(history.Count(), 2u);
  EXPECT_TRUE(history.Current() == text(8));
  const std::size_t kept = history.Count();
  for (std::size_t i = 1; i < kept; ++i) ASSERT_TRUE(history.Undo() == text(8 - i));
  EXPECT_FALSE(history.Undo());
  history.Reset("A");
  EXPECT_LT(history.Bytes(), 1024u);
}

}  // namespace
}  // namespace modules::chat
