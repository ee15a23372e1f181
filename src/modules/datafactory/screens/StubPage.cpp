/*
 * Fills the generic placeholder with a title, a "not built yet" line and a body sentence for
 * destinations without a page.
 */
#include "modules/datafactory/screens/StubPage.h"

#include <utility>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/theme/Theme.h"

namespace modules::datafactory {

// The line comes first and the body second, because LineBlock and BodyBlock find them by index 0
// and 1.
StubPage::StubPage(std::string title, std::string body, std::optional<std::string> extra)
    : PlaceholderPage(title,
                      {{title + " is not built yet.", 60, 20}, {extra ? body + "  " + *extra : body, 86, 44}},
                      17, 24) {
  TitleBlock()->SetColor(tirsane::Theme::Current()->Colors.Text);
}

SettingsStubPage::SettingsStubPage()
    : StubPage(
          "Settings",
          "Nothing here is saved or read. Container, concurrency and timeout are per-pipeline and live in "
          "the Pipelines detail pane.") {
  SetBodyHeight(40);
}

}  // namespace modules::datafactory
