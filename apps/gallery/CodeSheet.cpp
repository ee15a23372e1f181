/*
 * Renders syntax-coloured samples and a JSON view as two columns in a scene, and saves one PNG for
 * dark and one for light. Render switches the shared current theme first, turns each entry of
 * kSamples into a captioned CodeView, adds the JSON view at the end of the right column and runs a
 * few frames onto the sheet. Its inner block ends the controls, scene and sheet before the
 * previous theme comes back.
 */
#include "Sheet.h"
#include "tirsane/controls/Label.h"
#include "tirsane/editor/CodeView.h"
#include "tirsane/editor/JsonView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/code/CodeLexers.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;

namespace {

constexpr int kWidth = 1180;
constexpr int kHeight = 1010;

// The language string is the key for both the caption and the lexer. An entry without a third
// value does not wrap.
struct Sample {
  const char* language;
  const char* code;
  bool wrap = false;
};

// Order matters: the first six entries fill the left column and the other five the right.
const Sample kSamples[] = {
    {"csharp",
     "public record Order(int Id);\nvar o = new Order(1); // first\n/* booked */ Save(o, @\"C:\\x\");"},
    {"python", "def eta(leg):\n    return leg.due - 2  # hours\nprint('late')"},
    {"typescript",
     "export const ports: string[] = [`RTM`, \"HAM\"];\nfunction go(n: number) { return n * 2.5; }"},
    {"sql", "SELECT id, eta FROM legs -- open legs\nWHERE state = 'open' ORDER BY eta;"},
    {"go", "func main() {\n\tfmt.Println(\"yard\", 42)\n}"},
    {"rust", "fn total(v: &[u32]) -> u32 { v.iter().sum() }"},
    {"shell", "git commit -m 'fix' > out/log.txt  # save\nexport TZ=UTC && ls -la /srv"},
    {"yaml", "yard:\n  - name: west # main\n    slots: 480\n    open: true"},
    {"xml", "<leg id=\"7\">\n  <!-- booked -->\n  <eta>14:30</eta>\n</leg>"},
    {"json", "{ \"id\": 12, \"ok\": true, \"eta\": null }"},
    {"javascript",
     "const route = legs.filter(l => l.state === 'open').map(l => l.container + ' via ' + "
     "l.terminal).join(', ');",
     true},
};

const char* kJson =
    "{\n"
    "  \"order\": \"QX-20417\",\n"
    "  \"containers\": [\n"
    "    { \"id\": \"QXRU 123456-7\", \"type\": \"45HC\", \"weight\": 28450.5 },\n"
    "    { \"id\": \"QXRU 765432-1\", \"type\": \"22G1\", \"weight\": 12040 }\n"
    "  ],\n"
    "  \"hazardous\": false,\n"
    "  \"legs\": [\n"
    "    { \"from\": \"Rotterdam\", \"to\": \"Venlo\", \"km\": 182 },\n"
    "    { \"from\": \"Venlo\", \"to\": \"Duisburg\", \"km\": 74 }\n"
    "  ],\n"
    "  \"note\": null\n"
    "}";

std::shared_ptr<Label> Caption(const std::string& text) {
  auto label = std::make_shared<Label>();
  label->SetText(text);
  label->SetFontSize(12);
  label->SetBold(true);
  label->SetAutoSize(true);
  return label;
}

void Render(const std::string& outDir, const std::shared_ptr<ThemeData>& theme, const std::string& name) {
  auto previous = Theme::Current();
  Theme::SetCurrent(theme);
  {
    auto root = std::make_shared<Panel>();
    root->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));
    // Adds the new stack to root before returning it, so the caller only has to fill it.
    auto column = [&](float left, float width) {
      auto stack = std::make_shared<StackPanel>();
      stack->SetBounds(gfx::Rect::FromXYWH(left, 50, width, kHeight - 60));
      stack->SetSpacing(4);
      stack->SetStretchCross(true);
      stack->SetPadding(8);
      stack->SetBackground(theme->Colors.Surface);
      stack->SetCornerRadius(8);
      root->AddChild(stack);
      return stack;
    };
    // The left column ends at 576 and the right at 1164, which leaves 16 between them and 16 at
    // the right edge of the 1180 page.
    auto left = column(16, 560);
    auto right = column(592, 572);
    int n = 0;
    for (const auto& sample : kSamples) {
      // The old value of n is compared, so 0 to 5 go left and 6 onwards right.
      auto& stack = n++ < 6 ? left : right;
      stack->AddChild(Caption(CodeLexers::DisplayName(sample.language) + (sample.wrap ? " (wrapped)" : "")));
      auto view = std::make_shared<CodeView>();
      view->SetLines(CodeLexers::Tokenize(sample.language, sample.code));
      view->SetWrap(sample.wrap);
      stack->AddChild(view);
    }

    right->AddChild(Caption("JSON view: line numbers, a folded region, custom key colour"));
    auto json = std::make_shared<JsonView>();
    json->SetBounds(gfx::Rect::FromXYWH(0, 0, 540, 250));
    json->SetShowFolding(true);
    json->SetKeyColor(0xFFE0457B);
    json->SetText(kJson);
    json->ToggleFold(7);
    right->AddChild(json);

    UiScene scene;
    scene.SetRoot(root);
    Sheet sheet(kWidth, kHeight, theme->Colors.AppBackground, theme->Colors.Text);
    // The frames are drawn over one another on one canvas, and the title goes on after them so
    // that it lies on top.
    for (int i = 0; i < 3; ++i) scene.Render(sheet.Canvas(), 0.1f);
    sheet.Label(std::string("Code and JSON views (") + name + ")", 16, 14, 16, std::nullopt, false, true);
    sheet.Save(outDir, "code-" + name + ".png");
  }
  Theme::SetCurrent(previous);
}

void CodeSheet(const std::string& outDir) {
  Render(outDir, ThemeData::Dark(), "dark");
  Render(outDir, ThemeData::Light(), "light");
}

const SheetRegistration registered("code", &CodeSheet);

}  // namespace

}  // namespace gallery
