#include <gtest/gtest.h>

#include <string>

#include "modules/chat/screens/BubbleText.h"

namespace modules::chat {
namespace {

// A message reads in its bubble with each attached file under its name and without its fences; every
// start of that reading is the same text, however long the message.
TEST(BubbleTextTest, AMessageReadsWithItsFilesUnderTheirNames) {
  const struct {
    const char* name;
    std::string message;
    std::string shown;
  } cases[] = {
      {"no file", "Plan the lanes.", "Plan the lanes."},
      {"fences of its own but no file", "Look:\n```\ncode\n```", "Look:\n```\ncode\n```"},
      {"one file", "Read this.\n\n`notes.txt`:\n```\nline 1\nline 2\n```",
       "Read this.\n\nAttached: notes.txt\nline 1\nline 2"},
      {"two files", "Hi\n\n`a.txt`:\n```\nA\n```\n\n`b.txt`:\n```\nB\n```",
       "Hi\n\nAttached: a.txt\nA\n\nAttached: b.txt\nB"},
      {"a file with fences inside", "Look\n\n`a.md`:\n```\nintro\n```\ncode\n```\nend\n```",
       "Look\n\nAttached: a.md\nintro\n```\ncode\n```\nend"},
      {"a name that cannot be one", "x\n\n`a`b`:\n```\nA\n```", "x\n\n`a`b`:\n```\nA\n```"},
      {"an empty file", "\n\n`e.txt`:\n```\n\n```", "\n\nAttached: e.txt\n"},
  };
  for (const auto& c : cases) {
    const BubbleText::Shown shown = BubbleText::Displayed(c.message);
    EXPECT_EQ(shown.Size(), c.shown.size()) << c.name;
    for (std::size_t bytes :
         {std::size_t{0}, std::size_t{3}, std::size_t{12}, c.shown.size(), c.shown.size() + 5})
      EXPECT_EQ(shown.Head(bytes), c.shown.substr(0, bytes)) << c.name << " to " << bytes;
  }
}

}  // namespace
}  // namespace modules::chat
