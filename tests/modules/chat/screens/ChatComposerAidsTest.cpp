/*
 * These tests check the helpers around the chat composer: the stored list of staged prompts, the
 * attachment picker, the slash command table, the hold button and the preview. The store and
 * picker tests work on real files in a temporary folder of their own, through the fixture they
 * share. A picker test writes a file, has a canned dialog answer with its path, and looks at what
 * was handed on or at the refusal sentence. The remaining tests touch no files and drive their
 * objects directly.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FrameDrain.h"
#include "application/FrameReads.h"
#include "base/Files.h"
#include "modules/chat/screens/AttachmentPicker.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatPreview.h"
#include "modules/chat/screens/FileStagedPromptStore.h"
#include "modules/chat/screens/HoldButton.h"
#include "modules/chat/screens/SlashCommands.h"
#include "support/FrameReadRefusal.h"
#include "support/PictureBytes.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/markdown/MarkdownView.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiElementTestApi.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;

// The folder's name carries the process id and the running test's name, so tests running side by
// side never share files.
class AidsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("qx-chat-aids-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would otherwise leak its files into
    // this test; removing a path that doesn't exist is no error.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path Write(const std::string& name, const std::string& content) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller gets the path to read. Binary mode keeps picture bytes and line ends as given, and
    // writing to a name again replaces its content.
    std::ofstream(root_ / name, std::ios::binary) << content;
    return root_ / name;
  }
  fs::path root_;
};

// A small whole picture of each kind.
std::string Png() {
  // The pixel buffer must hold width times height values: 8 × 6 = 48.
  const auto bytes =
      tirsane::gfx::Image::FromPixels(8, 6, std::vector<uint32_t>(48, 0xFF3366CC))->EncodePng();
  return std::string(bytes.begin(), bytes.end());
}
std::string Jpeg() {
  const auto bytes = test_support::GreyJpeg(8, 6, false);
  return std::string(bytes.begin(), bytes.end());
}

// Answers at once with a finished result, so no window opens. An unset path plays the user
// cancelling the dialog.
struct OneFileDialog : tirsane::IFileDialogService {
  std::optional<std::string> path;
  int asked = 0;
  Answer OpenFileAsync(const std::string& title, const std::string&, const std::string&) override {
    ++asked;
    EXPECT_EQ(title, "Attach an image or text file");
    return base::FromResult<std::optional<std::string>>(path);
  }
  Answer SaveFileAsync(const std::string&, const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
  Answer PickFolderAsync(const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
};

// What the picker hands on once the dialog has answered, and the sentence of a file it refused.
std::optional<AttachmentPicker::Picked> PickedBy(tirsane::IFileDialogService* dialogs,
                                                 std::string* refusal = nullptr) {
  // The callbacks write to this local by reference, so the pick is waited for before returning. It
  // stays empty when the dialog is cancelled or the file is refused.
  std::optional<AttachmentPicker::Picked> handed;
  AttachmentPicker::Pick(
      dialogs, nullptr, [&](AttachmentPicker::Picked picked) { handed = std::move(picked); },
      [&](const std::string& sentence) {
        // A caller that passes no string ignores the sentence; a string passed in is left
        // untouched when nothing is refused.
        if (refusal) *refusal = sentence;
      })
      .Wait();
  return handed;
}

using StagedPromptStoreTest = AidsFolder;

TEST_F(StagedPromptStoreTest, SavesAnIndentedArrayAndLoadsItBack) {
  // The folder "new" doesn't exist yet: loading must give an empty list rather than fail, and
  // saving must create the folder.
  FileStagedPromptStore store(root_ / "new" / "staged-prompts.json");
  EXPECT_TRUE(store.Load().empty());
  store.Save({"first \"one\"", "zweite — Zeile\nzwei"});
  EXPECT_EQ(base::Files::ReadAllText(store.Path()),
            "[\n  \"first \\u0022one\\u0022\",\n  \"zweite \\u2014 Zeile\\nzwei\"\n]");
  EXPECT_EQ(store.Load(), (std::vector<std::string>{"first \"one\"", "zweite — Zeile\nzwei"}));
  // Saving no prompts writes an empty array and leaves the file in place.
  store.Save({});
  EXPECT_EQ(base::Files::ReadAllText(store.Path()), "[]");
}

TEST_F(StagedPromptStoreTest, AnythingButAnArrayOfStringsLoadsEmpty) {
  for (const std::string text : {"{\"a\": 1}", "null", "[1, 2]", "[\"open", ""}) {
    FileStagedPromptStore store(Write("staged-prompts.json", text));
    EXPECT_TRUE(store.Load().empty()) << text;
  }
}

// The file is read on the pool and lands on the frame; a prompt staged before it lands is kept after the
// file's prompts rather than written over them.
TEST_F(StagedPromptStoreTest, PaneLoadsOffTheFrameAndKeepsWhatWasStagedMeanwhile) {
  test_support::FrameReadRefusal refusal;
  Write("staged-prompts.json", "[\"kept\"]");
  auto frame = std::make_shared<tirsane::FrameDispatcher>();
  auto store = std::make_shared<FileStagedPromptStore>(root_ / "staged-prompts.json");
  auto pane = std::make_shared<ChatPanel>();
  {
    tirsane::FrameContextScope onFrame(frame);
    // The load starts first, but the dispatcher isn't drained inside this block, so the draft
    // below is staged before the file's prompts can land.
    FileStagedPromptStore::LoadThenLand(store, {frame, nullptr, "the staged prompts"});
    pane->SetStagedPrompts(store);
    pane->Composer()->SetText("meanwhile");
    pane->StageDraft();
  }
  ASSERT_TRUE(DrainUntil(*frame, [&] { return store->Loaded(); }));
  const std::vector<std::string> both{"kept", "meanwhile"};
  EXPECT_EQ(store->Load(), both);
  pane->Update(0);
  EXPECT_EQ(pane->Staged(), both);
  // Index 0 is "kept", the prompt that came from the file. Removing it in the pane must reach the
  // store too, leaving only "meanwhile".
  pane->RemoveStaged(0);
  EXPECT_EQ(store->Load(), std::vector<std::string>{"meanwhile"});
}

using AttachmentPickerTest = AidsFolder;

TEST_F(AttachmentPickerTest, PicksTextOrImageByExtension) {
  struct Case {
    std::string name;
    bool text;
    std::optional<std::string> mime;
  };
  // Extensions match whatever their case, and a name without one is taken for a picture, reported
  // as image/png.
  for (const auto& c : std::vector<Case>{{"NOTES.TXT", true, std::nullopt},
                                         {"photo.JPEG", false, "image/jpeg"},
                                         {"shot.jpg", false, "image/jpeg"},
                                         {"picture", false, "image/png"},
                                         {"data.yml", true, std::nullopt}}) {
    OneFileDialog dialog;
    // The content has to fit the name, since a picture that isn't whole is refused before it is
    // handed on.
    dialog.path = Write(c.name, c.text ? "content" : c.mime == "image/jpeg" ? Jpeg() : Png()).string();
    const auto picked = PickedBy(&dialog);
    ASSERT_TRUE(picked) << c.name;
    EXPECT_EQ(picked->Name, c.name);
    EXPECT_EQ(picked->IsText(), c.text) << c.name;
    EXPECT_EQ(picked->Mime, c.mime) << c.name;
    EXPECT_EQ(picked->Bytes == nullptr, c.text) << c.name;
  }
  // Without a dialog service there is nothing to ask, and the result is the same as a cancelled
  // dialog: nothing is picked.
  EXPECT_FALSE(PickedBy(nullptr));
  OneFileDialog cancelled;
  EXPECT_FALSE(PickedBy(&cancelled));
  OneFileDialog vanished;
  vanished.path = (root_ / "gone.txt").string();
  std::string refusal;
  EXPECT_FALSE(PickedBy(&vanished, &refusal));
  EXPECT_EQ(refusal, "Could not read '" + *vanished.path + "': no such file or directory.");
  // The cap is a request's: a file of it is attached, one byte more is refused, saying the cap.
  OneFileDialog atCap;
  // A whole picture, and what follows its end up to the cap.
  std::string padded = Png();
  // The picture stays whole because the filler comes after its end, so only the size is put to the
  // test.
  padded.resize(AttachmentPicker::MaxBytes, 'x');
  atCap.path = Write("at-cap.png", padded).string();
  ASSERT_TRUE(PickedBy(&atCap));
  EXPECT_EQ(PickedBy(&atCap)->Bytes->size(), AttachmentPicker::MaxBytes);
  OneFileDialog overCap;
  // A text file this time, so the cap is shown to hold for both kinds.
  overCap.path = Write("over-cap.txt", std::string(AttachmentPicker::MaxBytes + 1, 'x')).string();
  EXPECT_FALSE(PickedBy(&overCap, &refusal));
  EXPECT_EQ(
      refusal,
      "'over-cap.txt' can't be attached: Attachments cap at 1 MiB (1,048,576 bytes) \u2014 link a folder "
      "for bigger files.");
  // A picture is asked its pixels from its header: one that states more than the limit is refused.

  ChatPanel pane;
  // One pane receives both, so each must land in its own list: the text as a document, the picture
  // as an image.
  AttachmentPicker::DeliverTo(pane, AttachmentPicker::Read(Write("a.md", "# hi").string()));
  AttachmentPicker::DeliverTo(pane, AttachmentPicker::Read(Write("b.png", Png()).string()));
  ASSERT_EQ(pane.PendingDocuments().size(), 1u);
  EXPECT_EQ(pane.PendingDocuments()[0].Content, "# hi");
  ASSERT_EQ(pane.PendingImages().size(), 1u);
  EXPECT_EQ(pane.PendingImages()[0].MimeType, "image/png");
}

// What is attached is sent to the model and kept: a picture that cannot be shown is refused as it is
// picked, in a sentence naming the file, and nothing is handed to the pane.
TEST_F(AttachmentPickerTest, ThePicturesTable) {
  const std::string png = Png();
  std::string zeroWidth = png;
  // In a PNG the width follows the 8-byte signature and the 4-byte length and 4-byte type of the
  // first chunk, so it fills bytes 16 to 19.
  for (int i = 16; i < 20; ++i) zeroWidth[static_cast<size_t>(i)] = '\0';
  const auto progressive = test_support::ProgressiveJpegHeader(12000);
  std::string header("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x4E\x20\0\0\x4E\x20\x08\x06\0\0\0", 29);
  struct Case {
    const char* name;
    std::string bytes;
    const char* refusal;  // after "'<name>' can't be attached: "; none when attached
  };
  // The cut picture keeps its intact start, so a good header alone isn't enough. The progressive
  // one has 12,000 × 12,000 = 144 million pixels, under the general limit of 268 megapixels, so
  // only the lower progressive limit can refuse it. The huge one has 400 million and breaks the
  // general limit.
  const Case cases[] = {
      {"whole.png", png, nullptr},
      {"cut.png", png.substr(0, png.size() / 2), "it isn't a whole PNG or JPEG picture."},
      {"zero-width.png", zeroWidth, "it isn't a whole PNG or JPEG picture."},
      {"notes.gif", "GIF89a", "it isn't a whole PNG or JPEG picture."},
      {"progressive.jpg", std::string(progressive.begin(), progressive.end()),
       "The image is a progressive JPEG of 12,000 \u00D7 12,000 pixels, more than the 67 megapixels such a "
       "picture may have."},
      {"huge.png", header + std::string(4, '\0'),
       "The image is 20,000 \u00D7 20,000 pixels, more than the 268 megapixels an image may have."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneFileDialog dialog;
    dialog.path = Write(c.name, c.bytes).string();
    std::string refusal;
    const auto picked = PickedBy(&dialog, &refusal);
    EXPECT_EQ(picked.has_value(), c.refusal == nullptr);
    EXPECT_EQ(refusal, c.refusal ? "'" + std::string(c.name) + "' can't be attached: " + c.refusal : "");
  }
}

TEST(SlashCommandsTest, VisibleKeepsTableOrderAndExactNames) {
  auto names = [](const std::vector<SlashCommand>& commands) {
    std::vector<std::string> out;
    for (const auto& command : commands) out.push_back(command.Name);
    return out;
  };
  // No list gives the default commands, which leave out "/debug"; an empty list, below, gives none
  // at all.
  EXPECT_EQ(names(SlashCommands::Visible(std::nullopt)),
            (std::vector<std::string>{"/models", "/agents", "/iterate", "/clear"}));
  EXPECT_TRUE(SlashCommands::Visible(std::vector<std::string>{}).empty());
  EXPECT_TRUE(SlashCommands::Visible(std::vector<std::string>{"/Debug"}).empty());
  // Asked for in the opposite order, the commands still come back in the table's order.
  EXPECT_EQ(names(SlashCommands::Visible(std::vector<std::string>{"/debug", "/models"})),
            (std::vector<std::string>{"/models", "/debug"}));
}

TEST(HoldButtonTest, APressNeedsAnEnabledButtonAReleaseDoesNot) {
  HoldButton button;
  int pressed = 0;
  int released = 0;
  button.Pressed.Subscribe([&](const tirsane::PointerEvent&) { ++pressed; });
  button.Released.Subscribe([&](const tirsane::PointerEvent&) { ++released; });
  tirsane::PointerEvent left{};
  tirsane::PointerEvent right{{}, tirsane::PointerButton::Right};
  button.OnPointerDown(left);
  button.OnPointerUp(left);
  // A right press must not count, so the total stays at one.
  button.OnPointerDown(right);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(released, 1);
  // Once disabled, the button ignores the press but still reports the release, so a hold that
  // began while it was enabled can always end.
  tirsane::UiElementTestApi(button).SetIsEffectivelyEnabled(false);
  button.OnPointerDown(left);
  button.OnPointerUp(left);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(released, 2);
}

TEST(ChatPreviewTest, ScaleAndDensityMoveTheSample) {
  auto preview = std::make_shared<ChatPreview>();
  tirsane::UiElement::Place(*preview, tirsane::gfx::Rect::FromXYWH(0, 0, 420, 400));
  preview->Layout();
  // Height at the default scale, kept to compare with the enlarged sample.
  const float base = preview->ContentHeightForTest();
  const float replyGap = preview->Reply()->Bounds().Top - preview->Bubble()->Bounds().Bottom;
  EXPECT_FLOAT_EQ(replyGap, 18);
  preview->SetFontScale(1.6f);
  preview->Layout();
  EXPECT_FLOAT_EQ(preview->Question()->FontSize(), 13 * 1.6f);
  EXPECT_FLOAT_EQ(preview->Reply()->FontSize(), 13 * 1.6f);
  EXPECT_FLOAT_EQ(preview->ToolLine()->FontSize(), 11 * 1.6f);
  EXPECT_GT(preview->ContentHeightForTest(), base);
  // The scale goes back to 1 so that the gap, 18 before and 12 now, changes through density alone.
  preview->SetFontScale(1);
  preview->SetDensity(*ChatDensity::Preset("Compact"));
  preview->Layout();
  EXPECT_FLOAT_EQ(preview->Reply()->Bounds().Top - preview->Bubble()->Bounds().Bottom, 12);
  // Narrow: the question wraps inside a bubble of the full available width.
  tirsane::UiElement::Place(*preview, tirsane::gfx::Rect::FromXYWH(0, 0, 120, 400));
  preview->Layout();
  // The bubble gets the width less 32 in all: 120 - 32 = 88.
  EXPECT_FLOAT_EQ(preview->Bubble()->Bounds().Width(), 120 - 32);
  EXPECT_GT(preview->Question()->LineCount(), 1);
}

}  // namespace
}  // namespace modules::chat
