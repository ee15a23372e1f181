/*
 * Shows text blocks, text boxes, pagination, lists and trees on one page and saves it once per
 * theme as text-lists-dark.png and text-lists-light.png. Build creates the controls in their
 * resting states and returns the ones needed later. Render draws two frames, then plays a fixed
 * sequence of pointer, scroll and keyboard steps, with further frames between and after them,
 * before it saves. Each step acts on the state left by the earlier ones, so their order decides
 * the picture.
 */
#include <memory>
#include <string>
#include <vector>

#include "Sheet.h"
#include "tirsane/controls/AutoCompleteBox.h"
#include "tirsane/controls/ListBox.h"
#include "tirsane/controls/Pagination.h"
#include "tirsane/controls/PasswordBox.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/ListView.h"
#include "tirsane/data/ListViewTestApi.h"
#include "tirsane/data/TreeView.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;

constexpr int kWidth = 960;
constexpr int kHeight = 700;

template <class T>
std::shared_ptr<T> At(const std::shared_ptr<Panel>& page, float x, float y, float w, float h) {
  auto element = std::make_shared<T>();
  element->SetBounds(gfx::Rect::FromXYWH(x, y, w, h));
  page->AddChild(element);
  return element;
}

std::shared_ptr<TextBlock> Caption(const std::shared_ptr<Panel>& page, const std::string& text, float x,
                                   float y) {
  auto caption = At<TextBlock>(page, x, y, 280, 16);
  caption->SetText(text);
  caption->SetFontSize(11);
  caption->SetBold(true);
  return caption;
}

std::shared_ptr<TreeNode> Node(std::string text, std::vector<std::shared_ptr<TreeNode>> children = {}) {
  auto node = std::make_shared<TreeNode>(std::move(text));
  node->Children() = std::move(children);
  // Reads the node's own list because the parameter has been moved from by now. A node with
  // children therefore starts expanded and a leaf does not.
  node->SetIsExpanded(!node->Children().empty());
  return node;
}

struct Page {
  std::shared_ptr<Panel> Root = std::make_shared<Panel>();
  std::shared_ptr<AutoCompleteBox> Ports;
  std::shared_ptr<ListView> Containers;
  std::shared_ptr<TreeView> Tree;
};

Page Build(const ColorTokens& colors) {
  Page page;
  auto& root = page.Root;
  root->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));

  // Text blocks.
  Caption(root, "TEXT BLOCK", 20, 16);
  auto paragraph = At<TextBlock>(root, 20, 36, 280, 1);
  paragraph->SetText(
      "Containers released at the terminal are listed here.   Extra   spaces collapse, and long "
      "paragraphs wrap at spaces to the width of the block.\n\nAn empty line keeps its height.");
  paragraph->SetSelectable(true);
  auto centred = At<TextBlock>(root, 20, 150, 280, 1);
  centred->SetText("Centred caption with tracking");
  centred->SetTextAlignment(Alignment::Center);
  centred->SetTracking(1.5f);
  centred->SetColor(colors.Text);
  auto end = At<TextBlock>(root, 20, 172, 280, 1);
  end->SetText("End-aligned, bold, 15 px");
  end->SetTextAlignment(Alignment::End);
  end->SetBold(true);
  end->SetFontSize(15);

  // Text boxes.
  Caption(root, "TEXT BOXES", 20, 206);
  auto focused = At<TextBox>(root, 20, 226, 280, 28);
  focused->SetText("QXRU 123456-7 to berth 4");
  focused->OnKeyDown({Key::End, KeyModifiers::None});
  // End puts the caret after the last character, and seven Shift+Left presses then select the last
  // seven characters, "berth 4".
  for (int i = 0; i < 7; ++i) focused->OnKeyDown({Key::Left, KeyModifiers::Shift});
  // Sets the focused state on the element itself, since no scene exists while the page is built.
  // The scene's own focus goes to the auto-complete box later, in Render, so this box can be drawn
  // as focused alongside it.
  UiElementTestApi(*focused).SetIsFocused(true);
  auto placeholder = At<TextBox>(root, 20, 262, 280, 28);
  placeholder->SetPlaceholder("Container number");
  auto highlighted = At<TextBox>(root, 20, 298, 280, 28);
  highlighted->SetText("Rotterdam, Hamburg, Rotterdam port");
  highlighted->SetHighlightSpans([](const std::string&) {
    return std::vector<std::pair<int, int>>{{0, 9}, {21, 9}};
  });
  auto password = At<PasswordBox>(root, 20, 334, 136, 28);
  password->SetText("s3cret!");
  auto revealed = At<PasswordBox>(root, 164, 334, 136, 28);
  revealed->SetText("s3cret!");
  revealed->SetIsRevealed(true);
  auto search = At<SearchBox>(root, 20, 370, 136, 28);
  search->SetText("reefer");
  auto searchEmpty = At<SearchBox>(root, 164, 370, 136, 28);
  searchEmpty->SetPlaceholder("Search all terminals");
  auto disabled = At<TextBox>(root, 20, 406, 280, 28);
  disabled->SetText("Disabled box");
  disabled->SetIsEnabled(false);

  // Auto-complete, typed into below so that its popup opens over the pagination.
  Caption(root, "AUTO-COMPLETE", 20, 448);
  page.Ports = At<AutoCompleteBox>(root, 20, 468, 280, 28);
  page.Ports->Items() = {"Rotterdam", "rotterdam port", "Hamburg", "Antwerp", "Le Havre", "Bremerhaven"};

  // Pagination.
  Caption(root, "PAGINATION", 20, 600);
  auto eight = At<Pagination>(root, 20, 616, 400, 36);
  // No page size is set here, so the number of pages follows from the control's default.
  eight->SetTotalItems(400);
  eight->SetCurrentPage(4);
  auto ten = At<Pagination>(root, 20, 654, 400, 36);
  ten->SetTotalItems(500);

  // Lists.
  Caption(root, "LIST BOX", 330, 16);
  auto listBox = At<ListBox>(root, 330, 36, 280, 190);
  for (const char* item :
       {"Rotterdam", "Hamburg", "Antwerp", "Le Havre", "Bremerhaven", "Felixstowe", "Gdansk"}) {
    listBox->Items().push_back(item);
  }
  listBox->SetSelectedIndex(1);

  Caption(root, "LIST VIEW (100,000 ITEMS)", 330, 240);
  page.Containers = At<ListView>(root, 330, 260, 280, 250);
  for (int i = 0; i < 100000; ++i) page.Containers->Items().emplace_back(i);
  // Items hold plain integers and their text is made by the template: item 41236 reads "Container
  // 141236". The result of As<int>() is dereferenced without a check, so every item in this list
  // must hold an int.
  page.Containers->SetItemTemplate(ItemTemplate::Text([](const Item& item) -> std::optional<std::string> {
    return "Container " + std::to_string(100000 + *item.As<int>());
  }));

  Caption(root, "TREE VIEW", 640, 16);
  page.Tree = At<TreeView>(root, 640, 36, 300, 300);
  auto ledger = Node("Ledger", {Node("Assets", {Node("Cash"), Node("Receivables")}), Node("Liabilities")});
  ledger->Children()[0]->Children()[1]->SetBadge("12");
  ledger->Children()[1]->SetIconGlyph(IconGlyph::Search);
  ledger->SetIconGlyph(IconGlyph::Eye);
  auto api = Node("Relay calls", {Node("/containers"), Node("/containers/{id}"), Node("/bookings")});
  // Prefixes and badges are assigned by position, so the indices below must follow the order of
  // the names given above.
  api->Children()[0]->SetPrefix("GET");
  api->Children()[0]->SetPrefixColor(colors.StatusPassText);
  api->Children()[1]->SetPrefix("POST");
  api->Children()[1]->SetPrefixColor(colors.StatusWarnText);
  api->Children()[1]->SetBadge("new");
  api->Children()[1]->SetBadgeColor(colors.StatusNew);
  api->Children()[2]->SetPrefix("DEL");
  api->Children()[2]->SetPrefixColor(colors.StatusFail);
  page.Tree->SetNodes({ledger, api, Node("Archive", {Node("2023"), Node("2024")})});
  // Node expands any parent it creates, so the archive has to be collapsed again after
  // construction.
  page.Tree->Nodes()[2]->SetIsExpanded(false);

  Caption(root, "EMPTY TREE", 640, 350);
  auto empty = At<TreeView>(root, 640, 370, 300, 80);
  empty->SetEmptyMessage("No categories yet. Add one with the button above.");
  return page;
}

void Render(const std::string& outDir, const std::shared_ptr<ThemeData>& theme, const std::string& name) {
  auto previous = Theme::Current();
  Theme::SetCurrent(theme);
  {
    const ColorTokens& colors = theme->Colors;
    Page page = Build(colors);
    UiScene scene;
    scene.SetRoot(page.Root);
    Sheet sheet(kWidth, kHeight, colors.AppBackground, colors.Text);
    scene.Render(sheet.Canvas(), 0.1f);
    scene.Render(sheet.Canvas(), 0.1f);

    // Select a text block range by dragging across its wrap.
    auto& paragraph = page.Root->Children()[1];
    // The paragraph is taken as child 1 of the root, right after the first caption, so inserting
    // anything before it in Build would send the drag to another element. The positions are read
    // from its bounds after two frames, and the drag ends 18 lower and 60 further left than it
    // began, which takes it to a later row.
    scene.PointerDown({{paragraph->Bounds().Left + 150, paragraph->Bounds().Top + 6}});
    scene.PointerMove({paragraph->Bounds().Left + 90, paragraph->Bounds().Top + 24});
    scene.PointerUp({{paragraph->Bounds().Left + 90, paragraph->Bounds().Top + 24}});

    // Scroll the big list and select a row; hover another.
    ListViewTestApi(*page.Containers).ScrollView()->SetScrollOffset(28.0f * 41234);
    scene.Render(sheet.Canvas(), 0.1f);
    // The index goes with the scroll offset of 28 × 41,234 = 1,154,552: at 28 a row, row 41,234 is
    // at the top and the selected one is third, well inside the 250-high list.
    page.Containers->SetSelectedIndex(41236);
    // The id used here is the node's text, the only identity that Node gives a TreeNode.
    page.Tree->SetSelectedId("/containers/{id}");

    // Type into the auto-complete and highlight a suggestion.
    scene.SetFocus(page.Ports.get());
    // Types one character at a time, as a keyboard would. No item begins with "er", but four
    // contain it: both Rotterdam entries, Antwerp and Bremerhaven.
    for (char16_t c : std::u16string(u"er")) page.Ports->OnTextInput(c);
    scene.KeyDown({Key::Down, KeyModifiers::None});
    scene.KeyDown({Key::Down, KeyModifiers::None});
    scene.KeyUp({Key::Down, KeyModifiers::None});
    // This point is 40 below the top of the list view. At 28 a row that is the second visible row,
    // 41,235, so the hovered row is next to the selected one and both states can be seen.
    scene.PointerMove({400, 300});
    for (int i = 0; i < 4; ++i) scene.Render(sheet.Canvas(), 0.1f);
    // The caret blinks: end on a frame where it shows.
    scene.Render(sheet.Canvas(), 0.6f);
    sheet.Save(outDir, "text-lists-" + name + ".png");
  }
  Theme::SetCurrent(previous);
}

void TextListSheet(const std::string& outDir) {
  Render(outDir, ThemeData::Dark(), "dark");
  Render(outDir, ThemeData::Light(), "light");
}

const SheetRegistration registered("text-lists", &TextListSheet);

}  // namespace
}  // namespace gallery
