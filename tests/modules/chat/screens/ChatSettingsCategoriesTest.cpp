/*
 * Checks the chat settings page category by category: how connection strings are masked, how the
 * data sync, advanced and accounts columns lay out, and how the JSON view takes over from the
 * form. Most tests build a laid-out page through one helper, change a category's state through its
 * setters or by invoking a button's event, then read bounds, texts or the page's events. The page
 * relays what its categories raise, so subscriptions are made on the page while the changes are
 * made on the category. Widths of 699 and 700 sit on either side of the switch from one column to
 * two. A test that changes content after the helper has run must lay out again before it reads
 * bounds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/settings/AccountCard.h"
#include "modules/chat/screens/settings/AdvancedSettingsVersion.h"
#include "modules/chat/screens/settings/ChatAccountsSettings.h"
#include "modules/chat/screens/settings/ChatAdvancedSettings.h"
#include "modules/chat/screens/settings/ChatDataSyncSettings.h"
#include "modules/chat/screens/settings/ChatJsonSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/screens/settings/DataSyncPolicy.h"
#include "modules/chat/screens/settings/ProviderTile.h"
#include "modules/chat/screens/settings/SettingsCards.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Chip.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/editor/EditorStatusStrip.h"
#include "tirsane/editor/JsonView.h"
#include "tirsane/theme/ThemeScope.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// The page at a width whose content column is `contentWidth` (the category column 216, margins 56).
std::shared_ptr<ChatSettingsPage> PageWithContent(float contentWidth, ChatSettingsCategory category) {
  auto page = std::make_shared<ChatSettingsPage>();
  page->SetSelectedCategory(category);
  // The 272 is the category column and the margins together, so a content width of 700 needs a
  // page 972 wide. The category is chosen before this so that Layout arranges that category's
  // elements.
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, contentWidth + 272, 900));
  page->Layout();
  return page;
}

// Ids count from zero like the tiles, so "p4" belongs to tile 4 and to picker index 4. The
// selection checks depend on that match.
std::vector<ChatProviderPreset> Presets(int count) {
  std::vector<ChatProviderPreset> presets;
  for (int i = 0; i < count; ++i)
    presets.push_back({"p" + std::to_string(i), "Preset " + std::to_string(i), "", {}});
  return presets;
}

// What stays readable is the scheme, host and port, a path and the first option's name; user info,
// option values and everything after the first option turn into an ellipsis. Text that fits
// neither the URL form nor a recognised leading key becomes a single ellipsis.
TEST(DataSyncPolicy, MasksEveryCredentialOfAConnection) {
  struct Row {
    std::optional<std::string> In;
    std::string Out;
  };
  // Missing and blank input give an empty string, so an unset connection does not look like a
  // hidden one. In the mongodb row `user` goes, `tls` keeps its name but loses its value, and
  // `retryWrites` vanishes into the last ellipsis. A fragment is cut before a query is looked for,
  // so "#a?b=c" shows no `a`. A key=value text is kept only when its first key names the server:
  // "Database=chat;User=me" is hidden whole, while a URL as the value keeps its host and port.
  for (const Row& row : {
           Row{std::nullopt, ""},
           Row{"", ""},
           Row{"   ", ""},
           Row{"host:10260", "\u2026"},
           Row{"://host", "\u2026"},
           Row{"scheme://", "\u2026"},
           Row{"mongodb://user@host:10260/?tls=true&retryWrites=false",
               "mongodb://\u2026@host:10260/?tls=\u2026&\u2026"},
           Row{"scheme://host/path#section", "scheme://host/path#\u2026"},
           Row{"scheme://host/?=x", "scheme://host/?\u2026"},
           Row{"scheme://host/#a?b=c", "scheme://host/#\u2026"},
           Row{"Server=host;Database=chat", "Server=\u2026;\u2026"},
           Row{" server =host;Database=chat", "server=\u2026;\u2026"},
           Row{"AccountEndpoint=scheme://host:443/;Database=chat",
               "AccountEndpoint=scheme://host:443;\u2026"},
           Row{"Database=chat;User=me", "\u2026"},
           Row{"=x", "\u2026"},
           Row{"Host=", "\u2026"},
       }) {
    SCOPED_TRACE(row.In.value_or("(none)"));
    EXPECT_EQ(DataSyncPolicy::Mask(row.In), row.Out);
  }
  // Only the last pair is joined by "and"; an empty list gives an empty string.
  EXPECT_EQ(DataSyncPolicy::Join({"a", "b", "c"}), "a, b and c");
  EXPECT_EQ(DataSyncPolicy::Join({"a"}), "a");
  EXPECT_EQ(DataSyncPolicy::Join({}), "");
  EXPECT_EQ(
      DataSyncPolicy::SyncCaption(),
      "Sync covers transcripts, staged prompts and agent definitions. Never synced: API keys, the DocumentDB "
      "connection string and linked-folder contents.");
}

TEST(ChatDataSyncSettings, RetentionTextsColumnsAndTheEmptyCorporaCard) {
  tirsane::testing::ThemeScope theme;
  auto page = PageWithContent(699, ChatSettingsCategory::DataSync);
  ChatDataSyncSettings& data = page->DataSync();
  struct Row {
    int Days, Megabytes;
    std::string Keep, Cache;
  };
  // Zero and negative days both mean no limit. A size is shown in GB only when it is a whole
  // number of them: 2048 is 2 GB, while 1536 would be one and a half and stays in MB.
  for (const Row& row : {Row{0, 2048, "forever", "2 GB"}, Row{30, 1536, "30 days", "1536 MB"},
                         Row{-5, 512, "forever", "512 MB"}}) {
    data.ShowRetention(row.Days, row.Megabytes);
    EXPECT_EQ(data.KeepSessionsBox()->Text(), row.Keep);
    EXPECT_EQ(data.CacheLimitBox()->Text(), row.Cache);
  }
  data.ShowConnection("mongodb://me:secret@db:10260/?tls=true");
  // Only the absence of the password is checked here; the exact masked shape belongs to the
  // DataSyncPolicy rows.
  EXPECT_EQ(data.ConnectionBox()->Text().find("secret"), std::string::npos);
  page->Layout();
  // One column: the grounding section starts under the buttons, the card holds no rows.
  const Rect card = data.CorporaCard()->Bounds();
  EXPECT_FLOAT_EQ(card.Height(), 90);
  // The clear button sits left of the export button with a gap of 10, so this sum is the left edge
  // of the button row, which the card has to line up with.
  EXPECT_FLOAT_EQ(card.Left,
                  data.ExportButton()->Bounds().Left - data.ClearCacheButton()->Bounds().Width() - 10);
  EXPECT_GT(card.Top, data.ExportButton()->Bounds().Bottom);
  EXPECT_FALSE(data.RebuildButton()->IsEnabled());

  // One unit wider than the page above is enough for the second column.
  auto wide = PageWithContent(700, ChatSettingsCategory::DataSync);
  EXPECT_FLOAT_EQ(wide->DataSync().CorporaCard()->Bounds().Width(), 360);
  // The two offsets net to 18: the card starts 18 above the connection box, beside it instead of
  // below the buttons.
  EXPECT_FLOAT_EQ(wide->DataSync().CorporaCard()->Bounds().Top,
                  wide->DataSync().ConnectionBox()->Bounds().Top - 40 + 22);

  StatusLine line;
  line.SetBounds(Rect::FromXYWH(10, 0, 200, 34));
  line.SetDetail("· detail");
  // With no state the detail begins 14 in from the line's left edge of 10. A state pushes it right
  // by its own text width and one space, both measured at size 12.
  EXPECT_FLOAT_EQ(line.DetailLeft(), 24);
  line.SetState("connected");
  EXPECT_FLOAT_EQ(line.DetailLeft(), 24 + ChatTextWidth("connected", 12) + ChatTextWidth(" ", 12));
}

TEST(ChatAdvancedSettings, ExperimentsVersionsAndColumns) {
  tirsane::testing::ThemeScope theme;
  auto page = PageWithContent(700, ChatSettingsCategory::Advanced);
  ChatAdvancedSettings& advanced = page->Advanced();
  // Experiments are found by exact id. A different case or an unknown id gives nullptr, so a
  // caller has to check before using the result.
  ASSERT_EQ(advanced.Experiments().size(), 3u);
  EXPECT_EQ(advanced.ExperimentFor("splitView"), advanced.Experiments()[0]);
  EXPECT_EQ(advanced.ExperimentFor("inlineFormRendering"), advanced.Experiments()[1]);
  EXPECT_EQ(advanced.ExperimentFor("voiceInput"), advanced.Experiments()[2]);
  EXPECT_EQ(advanced.ExperimentFor("SplitView"), nullptr);
  EXPECT_EQ(advanced.ExperimentFor("teleport"), nullptr);
  EXPECT_TRUE(advanced.Experiments()[0]->IsOn());
  EXPECT_FALSE(advanced.Experiments()[2]->IsOn());
  // This count covers the whole category, so adding or removing an element there means updating
  // it.
  EXPECT_EQ(page->Advanced().AdvancedElements().size(), 21u);
  // Two columns: the right one is 360 wide; the card holds three toggles and a one-line caption.
  EXPECT_FLOAT_EQ(advanced.ExperimentsCard()->Bounds().Width(), 360);
  EXPECT_FLOAT_EQ(advanced.ExperimentsCard()->Bounds().Height(), 126);

  // One unit below the limit the card drops under the left column's last control and takes the
  // full 699.
  auto narrow = PageWithContent(699, ChatSettingsCategory::Advanced);
  EXPECT_GT(narrow->Advanced().ExperimentsCard()->Bounds().Top,
            narrow->Advanced().TrustPinned()->Bounds().Bottom);
  EXPECT_FLOAT_EQ(narrow->Advanced().ExperimentsCard()->Bounds().Width(), 699);

  // A version text wins over the number triple and is cut at the plus sign. "+abc" therefore gives
  // an empty string, not "?", which is kept for when neither source is present.
  EXPECT_EQ(AdvancedSettingsVersion::ComponentVersion("1.4.2+abc", std::nullopt), "1.4.2");
  EXPECT_EQ(AdvancedSettingsVersion::ComponentVersion("+abc", std::nullopt), "");
  EXPECT_EQ(AdvancedSettingsVersion::ComponentVersion(std::nullopt, std::array<int, 3>{2, 1, 7}), "2.1.7");
  EXPECT_EQ(AdvancedSettingsVersion::ComponentVersion(std::nullopt, std::nullopt), "?");
  // Only the beginning is compared, leaving the part after the last separator free to vary.
  EXPECT_TRUE(AdvancedSettingsVersion::VersionLine().starts_with(
      "Tirsane Chat 0.1.0 \u00B7 Tirsane.Library 0.1.0 \u00B7 "));

  int changed = 0, other = 0;
  // Each text change has to raise the advanced event once, and neither of the other two
  // categories' events may fire along with it.
  page->AdvancedChanged.Subscribe([&] { ++changed; });
  page->DataSyncChanged.Subscribe([&] { ++other; });
  page->ComposerChanged.Subscribe([&] { ++other; });
  advanced.RequestTimeoutBox()->SetText("30");
  advanced.RequestTimeoutBox()->SetText("301");
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(other, 0);
}

TEST(ChatJsonSettings, TheViewSwitchesWithTheValidatorsVerdict) {
  tirsane::testing::ThemeScope theme;
  auto page = PageWithContent(800, ChatSettingsCategory::Advanced);
  ChatJsonSettings& json = page->Json();
  int requested = 0;
  std::vector<std::string> accepted;
  // The page does not produce the JSON itself: it raises the request, and the subscriber must
  // supply the text from inside the handler.
  page->JsonRequested.Subscribe([&] {
    ++requested;
    json.SetJsonText(std::string("{ \"a\": 1 }"));
  });
  page->JsonAccepted.Subscribe([&](const std::string& text) { accepted.push_back(text); });
  json.EditAsJsonButton()->Clicked.Invoke();
  EXPECT_EQ(requested, 1);
  ASSERT_TRUE(page->ShowingJson());
  // The view is swapped by re-parenting: the JSON controls join the content panel and the form's
  // cards are detached from it. Accepting the text reverses this, as checked further down.
  EXPECT_EQ(json.FormatButton()->Parent(), page->ContentPanel().get());
  EXPECT_EQ(page->Advanced().ResetCard()->Parent(), nullptr);

  // No validator: never savable.
  EXPECT_FALSE(json.EditAsFormButton()->IsEnabled());
  EXPECT_EQ(json.EditAsFormButton()->Tooltip(), "Fix the problems before switching back");
  // Invoking the event directly goes past the disabled state of the button, so this shows that the
  // handler refuses unsavable text by itself.
  json.EditAsFormButton()->Clicked.Invoke();
  EXPECT_TRUE(accepted.empty());

  // The verdict is a valid flag and a problem count; the count feeds the status strip and the flag
  // decides whether the form can be reached. Setting the text is what brings the new verdict into
  // view.
  json.SetJsonValidator([](const std::string& text) {
    return text.find("bad") == std::string::npos ? JsonValidation{true, 0} : JsonValidation{false, 3};
  });
  json.SetJsonText(std::string("bad"));
  EXPECT_EQ(json.StatusStrip()->ProblemText(), "3 problems");
  EXPECT_FALSE(json.EditAsFormButton()->IsEnabled());

  // The host formats; a text it cannot format stays as it is.
  json.SetJsonFormatter([](const std::string&) {});
  // The formatter returns nothing and reports back by calling SetJsonText, so one that does
  // nothing leaves "bad" in place. The second formatter replaces the text, which is validated
  // again: "{}" has no problems, so the button is enabled and its tooltip cleared.
  json.FormatButton()->Clicked.Invoke();
  EXPECT_EQ(json.JsonText(), "bad");
  json.SetJsonFormatter([&](const std::string&) { json.SetJsonText(std::string("{}")); });
  json.FormatButton()->Clicked.Invoke();
  EXPECT_EQ(json.JsonText(), "{}");
  EXPECT_EQ(json.StatusStrip()->ProblemText(), "no problems");
  EXPECT_EQ(json.EditAsFormButton()->Tooltip(), "");
  json.EditAsFormButton()->Clicked.Invoke();
  // Accepting hands over the current text once and only then is the form shown again.
  EXPECT_EQ(accepted, std::vector<std::string>{"{}"});
  EXPECT_FALSE(page->ShowingJson());
  EXPECT_EQ(page->Advanced().ResetCard()->Parent(), page->ContentPanel().get());

  // Another category leaves the view without accepting; a narrow card drops the scope; the card keeps 124.
  json.EditAsJsonButton()->Clicked.Invoke();
  page->SetSelectedCategory(ChatSettingsCategory::Composer);
  EXPECT_FALSE(page->ShowingJson());
  EXPECT_EQ(accepted.size(), 1u);
  page->SetSelectedCategory(ChatSettingsCategory::Advanced);
  json.EditAsJsonButton()->Clicked.Invoke();
  json.Layout(0, 60, 260, 100);
  EXPECT_TRUE(json.ScopeLabel()->Bounds().IsEmpty());
  EXPECT_FLOAT_EQ(json.DocumentCard()->Bounds().Height(), 124);
  // Laying out wide again brings the scope label back, so its empty bounds at 260 were a result of
  // the width and not a lasting state.
  json.Layout(0, 60, 800, 700);
  EXPECT_FALSE(json.ScopeLabel()->Bounds().IsEmpty());
}

TEST(ChatAccountsSettings, TilesProvidersAndTheEditorsHeight) {
  tirsane::testing::ThemeScope theme;
  struct Row {
    int Presets, PerRow;
    float Height;
  };
  auto page = PageWithContent(900, ChatSettingsCategory::Accounts);
  ChatAccountsSettings& accounts = page->AccountsCategory();
  // Up to four tiles share a row; five and six go three to a row, so that five splits 3 and 2
  // instead of leaving one tile alone, and seven goes back to four. A row is 92 high and a second
  // adds 102, giving 194. No presets still reserve one row.
  for (const Row& row : {Row{0, 0, 92}, Row{4, 4, 92}, Row{5, 3, 194}, Row{6, 3, 194}, Row{7, 4, 194}}) {
    accounts.SetProviderPresets(Presets(row.Presets));
    EXPECT_EQ(ChatAccountsSettings::TilesPerRow(static_cast<std::size_t>(row.Presets)), row.PerRow);
    EXPECT_FLOAT_EQ(accounts.TileRowsHeight(), row.Height);
  }
  // The title breaks after a hyphen whatever the width; spaces are left for WrapTitle, which knows
  // the tile's width.
  EXPECT_EQ(ProviderTile::TitleFor("OpenAI-compatible"), "OpenAI-\ncompatible");
  EXPECT_EQ(ProviderTile::TitleFor("LM Studio"), "LM Studio");
  EXPECT_EQ(ProviderTile::TitleFor("Azure OpenAI"), "Azure OpenAI");
  // A tile too narrow for a name wraps it by words (the 1280 window's tiles are about 70 wide for it).
  const struct {
    const char* name;
    float width;
    std::vector<std::string> lines;
  } wraps[] = {
      {"OpenAI-compatible", 200, {"OpenAI-", "compatible"}},
      {"OpenAI-compatible", 70, {"OpenAI-", "compatible"}},
      {"Azure OpenAI", 200, {"Azure OpenAI"}},
      {"Azure OpenAI", 70, {"Azure", "OpenAI"}},
      {"LM Studio", 70, {"LM Studio"}},
      {"A very long provider name", 1, {"A", "very long provider name"}},
  };
  // A title has two lines at most here: at width 1 the first word stands alone and all the rest
  // shares the second line, even though it does not fit.
  for (const auto& wrap : wraps)
    EXPECT_EQ(ProviderTile::WrapTitle(ProviderTile::TitleFor(wrap.name), wrap.width), wrap.lines)
        << wrap.name << " in " << wrap.width;

  std::vector<std::string> picked;
  page->ProviderPicked.Subscribe([&](const std::string& id) { picked.push_back(id); });
  // The subscription is already in place, so `picked` also shows that replacing the presets
  // reports nothing. Choosing "p2" reports once, repeating it or clearing the selection is silent,
  // and the tile adds "p4".
  accounts.SetProviderPresets(Presets(6));
  accounts.SetSelectedProviderId("p2");
  accounts.SetSelectedProviderId("p2");
  accounts.SetSelectedProviderId(std::nullopt);
  accounts.Tiles()[4]->Picked.Invoke();
  EXPECT_EQ(picked, (std::vector<std::string>{"p2", "p4"}));
  EXPECT_TRUE(accounts.Tiles()[4]->IsSelected());
  EXPECT_EQ(accounts.ProviderPicker()->SelectedIndex(), 4);
  // An id with no tile leaves the picker where it was instead of clearing it.
  accounts.SetSelectedProviderId("unknown");
  EXPECT_EQ(accounts.ProviderPicker()->SelectedIndex(), 4);

  accounts.SetAccounts({{"a", "A", "", {}, true, true}, {"b", "B", "", {}, false, false}});
  // No account has this id, yet the first card still says "active": the chip follows the account's
  // own data and not which card is selected.
  accounts.SetSelectedAccountId("none");
  accounts.ApplySelection();
  EXPECT_EQ(accounts.Card(0)->StatusChip()->Text(), "active");
  EXPECT_EQ(accounts.Card(1)->StatusChip()->Text(), "");
  EXPECT_EQ(accounts.Card(1)->RemoveButton()->Tooltip(), "Built in · cannot be removed");

  // Wide enough for the four boxes in a row: 30 shorter than two rows; narrow ones wrap into more.
  const float oneRow = accounts.EditorHeight(2000);
  // Save sits under the card, so the card ends under the active-account switch below its last box.
  constexpr float ActiveSwitch = 34;
  // The sum comes to 416.
  EXPECT_FLOAT_EQ(oneRow, 66 + 384 - 30 - 38 + ActiveSwitch);
  // Narrow, the paired boxes stack and the card grows to hold them, down to its last box.
  for (float width : {60.0f, 320.0f, 480.0f}) {
    // EditorHeight also places the boxes, so it has to run before the bounds below are read. The
    // height is the last box's bottom plus 116: the four gaps and rows under it make 82, the
    // switch 34.
    const float height = accounts.EditorHeight(width);
    EXPECT_FLOAT_EQ(height, accounts.SystemPromptBox()->Bounds().Bottom + 12 + 18 + 34 + 18 + ActiveSwitch)
        << width;
    // The choice is made on the width inside the card, 36 less than the card's own: a 320 card
    // offers 284. Stacking moves the account name under the provider picker, while the base URL
    // lies below the picker in either arrangement.
    const bool stacked = width - 36 < ChatAccountsSettings::StackFieldsBelow;
    EXPECT_EQ(accounts.BaseUrlBox()->Bounds().Top > accounts.ProviderPicker()->Bounds().Bottom, true)
        << width;
    EXPECT_EQ(accounts.AccountNameBox()->Bounds().Top > accounts.ProviderPicker()->Bounds().Top, stacked)
        << width;
    // The box keeps at least 130 where the card has it, and otherwise all there is: 24 in a 60
    // wide card.
    EXPECT_GE(accounts.BaseUrlBox()->Bounds().Width(), std::min(width - 36, 130.0f)) << width;
  }
  // So little room is left here that the fields collapse to empty bounds, from the first box to
  // the last.
  accounts.LayoutEditorFields(10, 10, 11);
  EXPECT_TRUE(accounts.AccountNameBox()->Bounds().IsEmpty());
  EXPECT_TRUE(accounts.SystemPromptBox()->Bounds().IsEmpty());
}

}  // namespace
}  // namespace modules::chat
