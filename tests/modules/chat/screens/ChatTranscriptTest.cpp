#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/TimeProvider.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/ChatPaneFixture.h"
#include "modules/chat/screens/ChatToolLine.h"
#include "modules/chat/screens/StickScrollView.h"
#include "modules/chat/screens/Thumbnail.h"
#include "support/PictureBytes.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/markdown/MarkdownView.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

using namespace pane_test;
using std::chrono::milliseconds;

Bytes PngOf(int width, int height) {
  auto surface = tirsane::gfx::Surface::Create(width, height);
  surface->Canvas().Clear(tirsane::gfx::Color(0xFF3574F0));
  auto png = surface->EncodePng();
  return std::make_shared<const std::vector<std::uint8_t>>(png.begin(), png.end());
}

// Only a PNG's signature and header: a picture as large as the header says, with no pixels to decode.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (std::uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  for (std::uint8_t rest : {8, 6, 0, 0, 0, 0, 0, 0, 0}) bytes.push_back(rest);
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

std::vector<ChatToolLine*> ToolLines(const BubbleRow& row) {
  std::vector<ChatToolLine*> lines;
  for (const auto& child : row.Body()->Children())
    if (auto* line = dynamic_cast<ChatToolLine*>(child.get())) lines.push_back(line);
  return lines;
}

TEST(ChatTranscriptTest, TwoToolCallsAreInlineLinesAThirdBecomesTheActivityBlock) {
  auto pane = std::make_shared<ChatPanel>();
  ScriptedStreamer script{{Text("Looking."), Tool("read_file", ChatToolPhase::Started, "a.cs"),
                           Tool("read_file", ChatToolPhase::Completed, "a.cs"), Text("Next."),
                           Tool("grep", ChatToolPhase::Started), Tool("grep", ChatToolPhase::Failed)},
                          true};
  pane->SetStreamer(script.AsStreamer());
  pane->Send("q");
  ASSERT_TRUE(FramesUntil(*pane, [&] { return pane->StreamingRow()->Tracked().size() == 2; }));
  auto row = pane->StreamingRow();
  auto lines = ToolLines(*row);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->Text(), "● read_file — a.cs");
  EXPECT_EQ(lines[1]->Text(), "× grep");
  EXPECT_FALSE(row->ActivityReplacedLines());
  pane->Stop();
  ASSERT_TRUE(FramesUntilIdle(*pane));

  // A third call: the block stands where the first line stood and no lines are left.
  ScriptedStreamer three{{Tool("a", ChatToolPhase::Started), Tool("a", ChatToolPhase::Completed), Text("x"),
                          Tool("b", ChatToolPhase::Started), Tool("b", ChatToolPhase::Completed),
                          Tool("c", ChatToolPhase::Started)},
                         true};
  pane->SetStreamer(three.AsStreamer());
  pane->Send("again");
  ASSERT_TRUE(FramesUntil(*pane, [&] { return pane->StreamingRow()->Tracked().size() == 3; }));
  row = pane->StreamingRow();
  EXPECT_TRUE(row->ActivityReplacedLines());
  EXPECT_TRUE(ToolLines(*row).empty());
  ASSERT_TRUE(row->Activity());
  // Body: the block where line "a" stood, above the reply's one segment of text.
  ASSERT_EQ(row->Body()->Children().size(), 2u);
  EXPECT_EQ(row->Body()->Children()[0], row->Activity());
  EXPECT_EQ(row->Body()->Children()[1], row->Segments().front());
  EXPECT_EQ(row->Activity()->ToolUses, 3);
  EXPECT_EQ(row->Activity()->Title, "Using tools");
  EXPECT_TRUE(row->Activity()->Running);
  pane->Stop();
  ASSERT_TRUE(FramesUntilIdle(*pane));
  EXPECT_FALSE(row->Activity()->Running);
  EXPECT_TRUE(row->Activity()->Stopped);
  EXPECT_EQ(row->Activity()->Title, "Used tools");
}

// Text is appended to the current segment only: a long text-only reply is one Markdown view, its
// paragraphs a paragraph's spacing apart (a second segment would stand the body's 6 apart).
TEST(ChatTranscriptTest, ALongTextOnlyReplyStaysOneSegment) {
  auto pane = std::make_shared<ChatPanel>();
  std::string paragraph(300, 'x');
  std::vector<ChatDelta> deltas;
  std::string whole;
  for (int i = 0; i < 12; ++i) {
    deltas.push_back(Text("Para " + paragraph + "\n\n"));
    whole += "Para " + paragraph + "\n\n";
  }
  ScriptedStreamer script{deltas, true};
  script.Pace = std::chrono::milliseconds(1);
  pane->SetStreamer(script.AsStreamer());
  pane->Send("q");
  ASSERT_TRUE(FramesUntil(*pane, [&] { return pane->StreamingRow()->TextForTest() == whole; }));
  ASSERT_EQ(pane->StreamingRow()->Segments().size(), 1u);
  EXPECT_EQ(pane->StreamingRow()->Segments()[0]->Markdown(), whole);
  LayOut(*pane, 800, 2400);
  const auto bounds = pane->StreamingRow()->Segments()[0]->BlockBoundsForTest();
  ASSERT_EQ(bounds.size(), 12u);
  for (std::size_t i = 1; i < bounds.size(); ++i)
    EXPECT_NEAR(bounds[i].Top - bounds[i - 1].Bottom, pane->Density().ParagraphSpacing, 0.01f) << i;
  pane->Stop();
  ASSERT_TRUE(FramesUntilIdle(*pane));
  EXPECT_EQ(pane->Messages().back()->Text, whole + " (stopped)");
}

TEST(ChatTranscriptTest, UserImagesShrinkByCount) {
  auto pane = std::make_shared<ChatPanel>();
  LayOut(*pane, 900, 700);
  for (auto [count, height] : std::vector<std::pair<int, float>>{{1, 130}, {2, 110}, {3, 92}}) {
    std::vector<ChatImage> images;
    for (int i = 0; i < count; ++i) images.push_back({PngOf(40, 30), "image/png"});
    pane->LoadTranscript({{ChatRole::User, "look", base::wire::MakeList(images)}});
    pane->Layout();
    const auto& thumbnails = pane->Rows()[0]->Thumbnails();
    ASSERT_EQ(thumbnails.size(), static_cast<std::size_t>(count));
    for (const auto& thumbnail : thumbnails) EXPECT_FLOAT_EQ(thumbnail->Bounds().Height(), height) << count;
  }
  // A narrow bubble scales three pictures and their gaps together.
  std::vector<ChatImage> wide(3, ChatImage{PngOf(400, 100), "image/png"});
  pane->LoadTranscript({{ChatRole::User, "wide", base::wire::MakeList(wide)}});
  LayOut(*pane, 300, 700);
  const auto& thumbnails = pane->Rows()[0]->Thumbnails();
  EXPECT_LT(thumbnails[0]->Bounds().Height(), 92);
  EXPECT_LE(thumbnails[2]->Bounds().Right,
            pane->Rows()[0]->Bounds().Left + 0.86f * pane->Rows()[0]->Bounds().Width());
}

// A picture is decoded on the pool, not on the frame that builds its row, and shrunk as it is read: the
// thumbnail holds what it shows and the opened view a bounded picture. One that states more pixels than
// the limit is refused from its header, saying so.
TEST(ChatTranscriptTest, PicturesAreDecodedOffTheFrameAndBounded) {
  auto pane = std::make_shared<ChatPanel>();
  tirsane::UiScene scene;
  scene.SetDispatcher(std::make_shared<tirsane::FrameDispatcher>());
  scene.SetRoot(pane);
  pane->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 900, 700));
  auto target = tirsane::gfx::Surface::Create(900, 700);
  scene.Render(target->Canvas(), 0.016f);
  // A stored picture cut short, and a progressive one larger than its decoder holds: each says why it is
  // not shown, in place of "Open" over an empty box.
  const Bytes whole = PngOf(40, 30);
  const auto cut =
      std::make_shared<const std::vector<std::uint8_t>>(whole->begin(), whole->begin() + whole->size() / 2);
  const auto progressive = test_support::ProgressiveJpegHeader(12000);
  std::vector<ChatImage> images{
      {PngOf(4000, 500), "image/png"},
      {PngHeader(20000, 20000), "image/png"},
      {cut, "image/png"},
      {std::make_shared<const std::vector<std::uint8_t>>(progressive), "image/jpeg"}};
  pane->LoadTranscript({{ChatRole::User, "look", base::wire::MakeList(images)}});
  const auto thumbnails = pane->Rows()[0]->Thumbnails();
  ASSERT_EQ(thumbnails.size(), 4u);
  EXPECT_FALSE(thumbnails[0]->HasImage());
  EXPECT_FLOAT_EQ(thumbnails[0]->Aspect(), 8);  // from the header, before any pixel
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  const auto landed = [&] {
    return thumbnails[0]->HasImage() && !thumbnails[2]->Refusal().empty() &&
           !thumbnails[3]->Refusal().empty();
  };
  while (!landed() && std::chrono::steady_clock::now() < deadline) {
    scene.Render(target->Canvas(), 0.016f);
    std::this_thread::sleep_for(milliseconds(1));
  }
  ASSERT_TRUE(thumbnails[0]->HasImage());
  EXPECT_EQ(thumbnails[0]->Bitmap()->Width(), Thumbnail::ShownWidth);
  EXPECT_EQ(thumbnails[0]->Bitmap()->Height(), Thumbnail::ShownWidth / 8);
  std::shared_ptr<const tirsane::gfx::Image> opened;
  thumbnails[0]->Opened.Subscribe([&](auto image) { opened = std::move(image); });
  thumbnails[0]->OnClick();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Width(), Thumbnail::OpenedSide);

  EXPECT_FALSE(thumbnails[1]->HasImage());
  EXPECT_EQ(thumbnails[1]->Refusal(),
            "The image is 20,000 \u00D7 20,000 pixels, more than the 268 megapixels an image may have.");
  EXPECT_EQ(thumbnails[2]->Refusal(), Thumbnail::UndecodedSentence);
  EXPECT_EQ(
      thumbnails[3]->Refusal(),
      "The image is a progressive JPEG of 12,000 \u00D7 12,000 pixels, more than the 67 megapixels such a "
      "picture may have.");
  for (const auto& refused : {thumbnails[1], thumbnails[2], thumbnails[3]}) {
    EXPECT_FALSE(refused->HasImage());
    EXPECT_EQ(refused->Tooltip(), refused->Refusal());
  }
}

TEST(ChatTranscriptTest, ActivityNumbersAndCounts) {
  struct Row {
    std::int64_t tokens;
    const char* summary;
    const char* task;
  };
  for (const auto& r : std::vector<Row>{
           {999, "999", "999"}, {1500, "1k", "1.5k"}, {1000000, "1M", "1.0M"}, {2500000, "2.5M", "2.5M"}}) {
    EXPECT_EQ(ChatActivityBlock::CompactTokens(r.tokens), r.summary) << r.tokens;
    EXPECT_EQ(ChatActivityBlock::TaskTokens(r.tokens), r.task) << r.tokens;
  }
  EXPECT_EQ(ChatActivityBlock::Duration(milliseconds(65000)), "1m 05s");
  EXPECT_EQ(ChatActivityBlock::Duration(milliseconds(7000)), "0m 07s");

  ChatActivityBlock block;
  block.ToolUses = 1;
  EXPECT_EQ(block.Summary(), "1 tool use");
  block.ToolUses = 2;
  block.Tokens = 1500;
  block.Tasks = {{"a"}, {"b"}};
  EXPECT_EQ(block.Summary(), "2 tasks · 2 tool uses · 1k tokens");
  block.FixedElapsed = milliseconds(65000);
  EXPECT_EQ(block.Summary(), "2 tasks · 2 tool uses · 1k tokens · 1m 05s");
  EXPECT_EQ(ChatActivityBlock::TaskRow::Detail({"t", 1, 1500}), "1 tool use · 1.5k");
  EXPECT_EQ(ChatActivityBlock::TaskRow::Detail({"t", 0, 0}), "");

  EXPECT_EQ(ChatActivityBlock::Fit("anything", 11, 1), "");
  const std::string cut = ChatActivityBlock::Fit("a rather long summary that cannot fit", 11, 60);
  EXPECT_FALSE(cut.empty());
  EXPECT_EQ(cut.substr(cut.size() - 3), "…");
}

TEST(ChatTranscriptTest, ActivityBlockLayoutAndPulse) {
  auto block = std::make_shared<ChatActivityBlock>();
  block->Tasks = {{"build", 2, 1500, true}, {"test", 0, 0, false, true}, {"deploy"}};
  block->BeginRun("Running");
  block->Step = "compiling";
  block->LogLines = {"one", "two"};
  LayOut(*block, 400, 200);
  EXPECT_EQ(block->TaskList()->Children().size(), 3u);
  for (const auto& row : block->TaskList()->Children())
    EXPECT_FLOAT_EQ(row->Bounds().Width(), block->TaskList()->Bounds().Width());
  EXPECT_GT(block->BlockHeight(), 46);
  EXPECT_FLOAT_EQ(block->Bounds().Height(), block->BlockHeight());
  block->Expanded = false;
  block->Layout();
  EXPECT_FLOAT_EQ(block->BlockHeight(), 46);
  EXPECT_TRUE(block->TaskList()->Children().empty());

  struct StillClock : base::TimeProvider {
    std::chrono::system_clock::time_point now{};
    std::chrono::system_clock::time_point GetUtcNow() const override { return now; }
  };
  auto clock = std::make_shared<StillClock>();
  block->Clock = clock;
  block->BeginRun("Running");
  clock->now += milliseconds(700);
  EXPECT_NEAR(block->PulseOpacity(), 0.35f, 1e-4);
  block->ReduceMotion = true;
  EXPECT_FLOAT_EQ(block->PulseOpacity(), 1);
  block->EndRun("Done", false, false);
  EXPECT_EQ(block->Elapsed().count(), 0);
  EXPECT_FALSE(block->Expanded);
}

TEST(ChatTranscriptTest, ShortTranscriptsSitAtTheBottomAndScrollingStopsFollowing) {
  auto pane = std::make_shared<ChatPanel>();
  pane->LoadTranscript({{ChatRole::User, "hello", nullptr}, {ChatRole::Assistant, "hi **there**", nullptr}});
  LayOut(*pane, 800, 600);
  pane->Layout();
  const auto& view = pane->Transcript()->Bounds();
  EXPECT_NEAR(pane->Rows().back()->Bounds().Bottom, view.Bottom - 24, 1.0f);
  EXPECT_FALSE(pane->EmptyHint()->IsVisible());

  std::vector<ChatMessage> many;
  for (int i = 0; i < 40; ++i)
    many.push_back({i % 2 ? ChatRole::Assistant : ChatRole::User, "line " + std::to_string(i), nullptr});
  pane->LoadTranscript(many);
  pane->Layout();
  EXPECT_NEAR(pane->Rows().back()->Bounds().Bottom, view.Bottom - 24, 1.0f);
  pane->Transcript()->OnScroll(-1, 0);
  EXPECT_FALSE(pane->FollowEnd());

  auto empty = std::make_shared<ChatPanel>();
  LayOut(*empty, 800, 600);
  EXPECT_TRUE(empty->EmptyHint()->IsVisible());
}

// A long conversation whose estimates are often wrong: every seventh reply runs to many paragraphs.
std::vector<ChatMessage> LongConversation(int count) {
  std::vector<ChatMessage> messages;
  for (int i = 0; i < count; ++i) {
    std::string text = "message " + std::to_string(i);
    if (i % 7 == 3)
      for (int p = 0; p < 12; ++p)
        text += "\n\nA paragraph that wraps over a line or two of the reading column.";
    messages.push_back({i % 2 ? ChatRole::Assistant : ChatRole::User, text, nullptr});
  }
  return messages;
}

std::vector<BubbleRow*> RowsInView(const ChatPanel& pane) {
  std::vector<BubbleRow*> shown;
  for (const auto& child : pane.Transcript()->Content()->Children())
    shown.push_back(dynamic_cast<BubbleRow*>(child.get()));
  return shown;
}

TEST(ChatTranscriptTest, ALongConversationBuildsAndPlacesOnlyTheRowsInView) {
  auto pane = std::make_shared<ChatPanel>();
  pane->LoadTranscript(LongConversation(10000));
  EXPECT_EQ(pane->BuiltRowCount(), 0u);
  LayOut(*pane, 800, 600);
  const auto view = pane->Transcript()->Bounds();
  const float spacing = pane->Density().MessageSpacing;
  EXPECT_LT(pane->BuiltRowCount(), 40u);
  auto shown = RowsInView(*pane);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back()->Message().Text.substr(0, 13), "message 9999\n");
  EXPECT_NEAR(shown.back()->Bounds().Bottom, view.Bottom - 24, 1.0f);

  // Wheel steps up through rows never measured: the rows stay one gap apart and fill the viewport,
  // and a row already in view moves by the step alone, however wrong the estimates above it were.
  for (int step = 0; step < 150; ++step) {
    BubbleRow* kept = RowsInView(*pane).back();
    const float before = kept->Bounds().Top;
    pane->Transcript()->OnScroll(1, 0);
    pane->Layout();
    shown = RowsInView(*pane);
    ASSERT_FALSE(shown.empty());
    // Only a gap between two rows may stand at an edge of the viewport.
    EXPECT_LE(shown.front()->Bounds().Top, view.Top + spacing + 1) << step;
    EXPECT_GE(shown.back()->Bounds().Bottom, view.Bottom - spacing - 1) << step;
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
      EXPECT_NEAR(shown[i + 1]->Bounds().Top, shown[i]->Bounds().Bottom + spacing, 0.5f) << step;
    if (std::find(shown.begin(), shown.end(), kept) != shown.end()) {
      EXPECT_NEAR(kept->Bounds().Top, before + 40, 0.5f) << step;
    }
  }
  EXPECT_FALSE(pane->FollowEnd());
  EXPECT_LT(pane->BuiltRowCount(), 400u);

  // Finding a message far up builds its row and brings it into view: its top, as it is taller than the
  // viewport.
  pane->RunFind("message 10\n");
  pane->Layout();
  shown = RowsInView(*pane);
  auto found = std::find_if(shown.begin(), shown.end(), [](BubbleRow* row) { return row->Highlighted(); });
  ASSERT_NE(found, shown.end());
  EXPECT_EQ((*found)->Message().Text.substr(0, 11), "message 10\n");
  EXPECT_GE((*found)->Bounds().Top, view.Top - 0.5f);
  EXPECT_LT((*found)->Bounds().Top, view.Bottom);
}

// A user's message that carries a text file of two megabytes, as Add puts it in the message.
std::string AttachedFile(std::size_t bytes) {
  std::string file;
  for (int line = 1; file.size() < bytes; ++line)
    file += "line " + std::to_string(line) + ": the quick brown fox jumps over the lazy dog\n";
  return "Please read this.\n\n`notes.txt`:\n```\n" + file + "\n```";
}

// The same message as its bubble reads: the file under its name, without its fences.
std::string Shown(const std::string& attached) {
  const std::size_t head = std::string("Please read this.\n\n`notes.txt`:\n```\n").size();
  return "Please read this.\n\nAttached: notes.txt\n" + attached.substr(head, attached.size() - head - 4);
}

// The bubble's own children: its text block and its buttons.
template <class T>
std::vector<T*> BubbleParts(const BubbleRow& row) {
  std::vector<T*> parts;
  for (const auto& child : row.Children())
    if (auto* part = dynamic_cast<T*>(child.get())) parts.push_back(part);
  return parts;
}

// A stored chat holding a two-megabyte attachment opens with a bubble that lays out the start of it and
// offers the rest: "Show more", pressed with the pointer or from the keyboard, adds a part at a time,
// and once the whole text is shown the button goes.
TEST(ChatTranscriptTest, ALongAttachedTextShowsAPartAndOffersTheRest) {
  const std::string text = AttachedFile(2 << 20);
  auto pane = std::make_shared<ChatPanel>();
  pane->LoadTranscript({{ChatRole::User, text, nullptr}, {ChatRole::Assistant, "Read it.", nullptr}});
  tirsane::UiScene scene;
  scene.SetRoot(pane);
  tirsane::UiElement::Place(*pane, tirsane::gfx::Rect::FromXYWH(0, 0, 1024, 700));
  auto surface = tirsane::gfx::Surface::Create(1024, 700);
  const auto render = [&] { scene.Render(surface->Canvas(), 0.016f); };
  render();
  render();
  BubbleRow& row = *pane->Rows().at(0);
  const auto shownText = [&] { return BubbleParts<tirsane::TextBlock>(row).at(0)->Text(); };
  const std::string first = shownText();
  // The file reads under its name, without the fences it is sent in.
  const std::string shown = Shown(text);
  EXPECT_LT(first.size(), 20000u);
  EXPECT_EQ(shown.compare(0, first.size(), first), 0) << "the start of the text, as it stands";
  EXPECT_EQ(shown[first.size()], '\n') << "cut at the end of a line";
  EXPECT_LT(row.Bounds().Height(), 2500);
  EXPECT_EQ(row.TextForTest(), text) << "the find bar still searches all of it";

  const auto more = [&]() -> tirsane::Button* {
    for (auto* button : BubbleParts<tirsane::Button>(row))
      if (button->Text().starts_with("Show more")) return button;
    return nullptr;
  };
  ASSERT_TRUE(more());
  EXPECT_EQ(more()->Text(), "Show more (2 MB left)");
  // The chat opens at its end, where the button stands under the text.
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-long-attachment.png");
  const tirsane::gfx::Rect at = more()->Bounds();
  ASSERT_TRUE(tirsane::gfx::Rect::FromXYWH(0, 0, 1024, 700).Contains(at.MidX(), at.MidY()));
  scene.PointerMove({at.MidX(), at.MidY()});
  scene.PointerDown({{at.MidX(), at.MidY()}});
  scene.PointerUp({{at.MidX(), at.MidY()}});
  render();
  const std::size_t second = shownText().size();
  EXPECT_GT(second, first.size());
  EXPECT_LT(second, 2 * first.size() + 200);

  // From the keyboard: Enter on the button, which keeps the focus while there is more.
  scene.SetFocusByKeyboard(more());
  scene.KeyDown({tirsane::Key::Enter});
  render();
  EXPECT_GT(shownText().size(), second);
  EXPECT_EQ(scene.Focused(), more());

  std::string fewer = AttachedFile(30000);
  pane->LoadTranscript({{ChatRole::User, fewer, nullptr}});
  render();
  BubbleRow& shorter = *pane->Rows().at(0);
  int presses = 0;
  for (; presses < 20; ++presses) {
    tirsane::Button* button = nullptr;
    for (auto* b : BubbleParts<tirsane::Button>(shorter))
      if (b->Text().starts_with("Show more")) button = b;
    if (!button) break;
    button->OnClick();
    render();
  }
  EXPECT_GE(presses, 3);
  EXPECT_LT(presses, 20);
  EXPECT_EQ(BubbleParts<tirsane::TextBlock>(shorter).at(0)->Text(), Shown(fewer));
}

// A text within the first part is shown whole, without the button.
TEST(ChatTranscriptTest, AShortUserTextIsShownWhole) {
  auto pane = std::make_shared<ChatPanel>();
  pane->LoadTranscript({{ChatRole::User, AttachedFile(2000), nullptr}});
  LayOut(*pane, 1024, 700);
  BubbleRow& row = *pane->Rows().at(0);
  EXPECT_EQ(BubbleParts<tirsane::TextBlock>(row).at(0)->Text(), Shown(AttachedFile(2000)));
  EXPECT_TRUE(BubbleParts<tirsane::Button>(row).empty());
}

}  // namespace
}  // namespace modules::chat
