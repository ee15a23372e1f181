/*
 * Renders one fixed Markdown document through a MarkdownView in a UiScene and saves it twice, as
 * markdown-dark.png and markdown-light.png. The registration at the end ties the name "markdown"
 * to the sheet function, which calls Render once per theme. Render makes its theme current before
 * it builds a single element and puts the previous theme back at the end, so the theme change does
 * not carry over to whatever is drawn next.
 */
#include "Sheet.h"
#include "tirsane/markdown/MarkdownView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;

namespace {

constexpr int kWidth = 624;
constexpr int kHeight = 830;

// Adjacent literals join into one string, so the line breaks Markdown depends on come only from
// the \n escapes. The ordered list starts at 3, and a full stop follows the second bare address,
// so both cases can be checked in the picture.
const char* kAnswer =
    "# Heading one\n"
    "## Heading two\n"
    "### Heading three\n"
    "#### Heading four\n"
    "##### Heading five\n"
    "###### Heading six\n"
    "A paragraph with **bold**, *italic*, **_bold italic_**, ~~struck~~, `inline code` and a "
    "[link to the yard](https://example.org/yard); bare addresses such as https://example.org/legs. "
    "work too, and the paragraph wraps at the view's width.\n"
    "\n"
    "- Containers on the quay\n"
    "  - 45HC, *reefer*\n"
    "  - 22G1 with `hazmat`\n"
    "- Trucks at the gate\n"
    "\n"
    "3. Book the slot\n"
    "4. Confirm the **ETA**\n"
    "\n"
    "> Quoted from the terminal: the crane is back in service.\n"
    ">\n"
    "> A second quoted paragraph.\n"
    "\n"
    "```python\n"
    "def eta(leg):\n"
    "    return leg.due - 2  # hours\n"
    "```\n"
    "\n"
    "| Container | Terminal | Weight (kg) | State | Booked by | Remarks on the leg |\n"
    "|:----------|:--------:|------------:|-------|-----------|--------------------|\n"
    "| QXRU 123456-7 | Rotterdam | 28450.5 | **open** | planning desk | reefer plugged in at the quay |\n"
    "| QXRU 765432-1 | Venlo | 12040 | `closed` | [gate](https://example.org/gate) | customs released |\n"
    "\n"
    "---\n"
    "\n"
    "The end of the answer.";

void Render(const std::string& outDir, const std::shared_ptr<ThemeData>& theme, const std::string& name) {
  auto previous = Theme::Current();
  Theme::SetCurrent(theme);
  {
    auto root = std::make_shared<Panel>();
    root->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));
    auto card = std::make_shared<Panel>();
    card->SetBounds(gfx::Rect::FromXYWH(16, 50, kWidth - 32, kHeight - 66));
    card->SetBackground(theme->Colors.Surface);
    card->SetCornerRadius(8);
    root->AddChild(card);
    auto view = std::make_shared<MarkdownView>();
    // The card spans x 16 to 608, so a left edge of 32 and a width of 560 leave 16 on either side.
    view->SetBounds(gfx::Rect::FromXYWH(32, 58, 560, 1));
    view->SetMarkdown(kAnswer);
    root->AddChild(view);
    UiScene scene;
    scene.SetRoot(root);
    Sheet sheet(kWidth, kHeight, theme->Colors.AppBackground, theme->Colors.Text);
    for (int i = 0; i < 3; ++i) scene.Render(sheet.Canvas(), 0.1f);
    // Drawn after the scene's frames, which would otherwise paint over it.
    sheet.Label(std::string("Markdown view (") + name + ")", 16, 14, 16, std::nullopt, false, true);
    sheet.Save(outDir, "markdown-" + name + ".png");
  }
  // The block above has ended by now, so the scene, its elements and the sheet were destroyed
  // while their own theme was still current.
  Theme::SetCurrent(previous);
}

void MarkdownSheet(const std::string& outDir) {
  Render(outDir, ThemeData::Dark(), "dark");
  Render(outDir, ThemeData::Light(), "light");
}

const SheetRegistration registered("markdown", &MarkdownSheet);

}  // namespace

}  // namespace gallery
