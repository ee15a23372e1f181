/*
 * Builds one page of editor controls and a notebook, drives it through a short scripted session
 * and saves it once per theme as textarea-dark.png and textarea-light.png. Build lays out the
 * controls and fills them with sample content; Render then gives the page to a scene, draws a
 * frame, sends keys to the editor and draws again before saving. The function is reached through
 * the static registration at the end, whose constructor receives its name and address. The global
 * theme is shared state, so Render replaces it before building and restores it last.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Sheet.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/Notebook.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/editor/EditorStatusStrip.h"
#include "tirsane/editor/Minimap.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;

constexpr int kWidth = 1100;
constexpr int kHeight = 780;

// Places an element at fixed page coordinates and adds it to the page, which then holds it along
// with the returned pointer. The default argument is evaluated on each call, so a caller that
// passes no element gets a new one.
template <class T>
std::shared_ptr<T> At(const std::shared_ptr<Panel>& page, float x, float y, float w, float h,
                      std::shared_ptr<T> element = std::make_shared<T>()) {
  element->SetBounds(gfx::Rect::FromXYWH(x, y, w, h));
  page->AddChild(element);
  return element;
}

void Caption(const std::shared_ptr<Panel>& page, const std::string& text, float x, float y) {
  auto caption = At<TextBlock>(page, x, y, 400, 16);
  caption->SetText(text);
  caption->SetFontSize(11);
  caption->SetBold(true);
}

const char* const kSource =
    "{\n"
    "  \"pipeline\": \"nightly-import\",\n"
    "  \"steps\": [\n"
    "    { \"name\": \"copy containers\", \"retries\": 3 },\n"
    "    { \"name\": \"merge\", \"when\": \"after copy containers has finished and the yard feed is "
    "fresh\" }\n"
    "  ],\n"
    "  \"owner\": \"dispatch\"\n"
    "}";

// Quoted strings in the accent colour, numbers in the pass colour.
std::vector<TextSpan> Colour(const std::string& text, const ColorTokens& colors) {
  std::vector<TextSpan> spans;
  // Widens each char to one char16_t, so the span offsets count bytes. They agree with character
  // positions as long as the text is ASCII, as kSource is.
  const std::u16string t(text.begin(), text.end());
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == u'"') {
      const std::size_t end = t.find(u'"', i + 1);
      if (end == std::u16string::npos) break;
      // The span includes both quotes: "pipeline" opens at 4 and closes at 13, giving a length of
      // 10.
      spans.push_back({static_cast<int>(i), static_cast<int>(end - i + 1), colors.AccentText});
      // Continues after the closing quote. Otherwise that quote would be taken for the start of
      // another string, and digits inside strings would be coloured as numbers.
      i = end;
    } else if (t[i] >= u'0' && t[i] <= u'9') {
      spans.push_back({static_cast<int>(i), 1, colors.StatusPassText});
    }
  }
  return spans;
}

struct Page {
  std::shared_ptr<Panel> Root = std::make_shared<Panel>();
  std::shared_ptr<TextArea> Editor;
  std::shared_ptr<Notebook> Notes;
};

Page Build(const ColorTokens& colors) {
  Page page;
  auto& root = page.Root;
  root->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));

  Caption(root, "TEXT AREA", 20, 16);
  page.Editor = At<TextArea>(root, 20, 36, 520, 300);
  auto& editor = *page.Editor;
  editor.SetMonospace(true);
  editor.SetWordWrap(true);
  editor.SetShowLineNumbers(true);
  editor.SetShowIndentGuides(true);
  editor.SetRenderWhitespace(true);
  editor.SetRulerColumn(48);
  editor.SetIndentUnit("  ");
  editor.SetText(kSource);
  editor.SetBreakpointLines({1, 3});
  // Holds the colours by reference, so they must outlive the editor. Render ensures this: the
  // theme that owns them is still held when the page is destroyed.
  editor.SetHighlighter([&colors](const std::string& text) { return Colour(text, colors); });
  const std::string source = kSource;
  // Finds the first occurrence in the source, so the spans follow edits to the text. Each word
  // searched for must stay in kSource, since a failed find would be cast to -1.
  auto at = [&](const char* what) { return static_cast<int>(source.find(what)); };
  editor.SetHighlights({{at("nightly"), 7, colors.StatusNew.WithAlpha(90)}});
  // A diagnostic over a word and one at the end of the "steps" line.
  editor.SetUnderlines({{at("retries"), 7, colors.StatusFail}, {at("[") + 1, 0, colors.StatusWarnText}});
  editor.GutterClicked.Subscribe([](int) {});

  Caption(root, "PLACEHOLDER AND DIMMED", 20, 350);
  auto placeholder = At<TextArea>(root, 20, 370, 255, 64);
  placeholder->SetPlaceholder("Ask the assistant about a container");
  auto dimmed = At<TextArea>(root, 285, 370, 255, 64);
  dimmed->SetPlaceholder("Waiting for the reply…");
  dimmed->SetDimmed(true);

  Caption(root, "STATUS STRIPS", 20, 448);
  auto clean = At<EditorStatusStrip>(root, 20, 468, 520, 28);
  clean->SetLine(4);
  clean->SetColumn(17);
  auto faulty = At<EditorStatusStrip>(root, 20, 500, 520, 28);
  faulty->SetProblemCount(3);
  faulty->SetLine(12);
  faulty->SetColumn(3);
  faulty->SetIndentSpaces(4);

  Caption(root, "MINIMAP (LINES 2 AND 3 HIDDEN)", 20, 542);
  auto frame = At<Panel>(root, 20, 562, 120, 190);
  frame->SetBackground(colors.Surface);
  frame->SetCornerRadius(6);
  auto map = At<Minimap>(root, 28, 570, 104, 174);
  // Three copies of the 8-line source joined by newlines make 24 lines. The first copy has to be a
  // std::string because two char pointers cannot be added.
  map->SetText(std::string(kSource) + "\n" + kSource + "\n" + kSource);
  map->SetHiddenLines(std::set<int>{2, 3});

  Caption(root, "NOTEBOOK WITH ITS RUN QUEUE", 570, 16);
  page.Notes = At<Notebook>(root, 570, 36, 510, 420);
  auto cell = [](std::string source, NotebookCellKind kind = NotebookCellKind::Code) {
    auto c = std::make_shared<NotebookCell>();
    c->SetSource(std::move(source));
    c->SetKind(kind);
    return c;
  };
  auto intro = cell("## Yard moves per hour", NotebookCellKind::Markdown);
  auto load = cell("moves = read_table(\"yard_moves\")\nmoves.count()");
  load->SetState(NotebookCellState::Done);
  load->SetExecutionCount(7);
  load->Outputs().push_back({"18,204 rows", false});
  auto hourly = cell("hourly = moves.group_by(\"hour\")\nhourly.plot()");
  hourly->SetState(NotebookCellState::Done);
  hourly->SetExecutionCount(8);
  hourly->Outputs().push_back({"KeyError: 'hour' is not a column of moves", true});
  hourly->Outputs().push_back({"  columns: yard, block, moved_at", false});
  auto fix = cell("moves[\"hour\"] = moves.moved_at.hour");
  auto again = cell("hourly = moves.group_by(\"hour\")");
  page.Notes->Cells() = {intro, load, hourly, fix, again};
  page.Notes->Select(hourly);
  // Queues the same cell objects that the notebook already lists, not copies, so the queue and the
  // cell list refer to one state.
  page.Notes->Queue()->Enqueue({fix, again});
  return page;
}

void Render(const std::string& outDir, const std::shared_ptr<ThemeData>& theme, const std::string& name) {
  auto previous = Theme::Current();
  Theme::SetCurrent(theme);
  {
    // The inner block ends the lives of the sheet, the scene and the page before the previous
    // theme is restored, so none of them is left to see the theme change back.
    const ColorTokens& colors = theme->Colors;
    Page page = Build(colors);
    UiScene scene;
    scene.SetRoot(page.Root);
    Sheet sheet(kWidth, kHeight, colors.AppBackground, colors.Text);
    scene.Render(sheet.Canvas(), 0.1f);
    // Select from the middle of line 3 into line 5 with the pointer, as a person would.
    scene.SetFocus(page.Editor.get());
    // Source lines start at offsets 0, 2, 34 and 47, so index 52 lies in the fourth line, just
    // after its opening brace. The caret is set first because it is the anchor from which the two
    // Shift+Down presses extend the selection.
    page.Editor->SetCaretIndex(52);
    for (int i = 0; i < 2; ++i) page.Editor->OnKeyDown({Key::Down, KeyModifiers::Shift});
    for (int i = 0; i < 2; ++i) scene.Render(sheet.Canvas(), 0.1f);
    // The caret blinks; the selection shows either way.
    sheet.Save(outDir, "textarea-" + name + ".png");
  }
  Theme::SetCurrent(previous);
}

void TextAreaSheet(const std::string& outDir) {
  Render(outDir, ThemeData::Dark(), "dark");
  Render(outDir, ThemeData::Light(), "light");
}

const SheetRegistration registered("textarea", &TextAreaSheet);

}  // namespace
}  // namespace gallery
