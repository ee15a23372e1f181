#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "markup/catalog/MarkupCatalog.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/BladeSummary.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/communications/screens/FramedPage.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/KeyValueGrid.h"

// What a Communications list page shows in its frame, read back the way the user sees it.
namespace communications_test {

// The frames build their parts from markup's catalogue, which the program installs at start-up: a test
// fixture's first member, so the page built after it finds the catalogue.
struct MarkupInstalled {
  MarkupInstalled() { markup::MarkupCatalog::Install(); }
};

class FrameTexts {
 public:
  explicit FrameTexts(const modules::communications::FramedPage& page) : frame_(*page.Frame()) {}

  std::string Title() const { return Header<tirsane::Label>("titleLabel")->Text(); }
  std::string Counts() const { return Header<tirsane::Label>("countsLabel")->Text(); }
  std::string BladeTitle() const { return Blade<tirsane::Label>("identLabel")->Text(); }
  std::string Meta() const { return frame_.Summary()->Text(); }
  // The frame's empty state as drawn while nothing is selected: its title and its line under it, or
  // empty texts when it is not shown.
  std::string EmptyTitle() const { return EmptyShown() ? frame_.EmptyStateIfMade()->Title()->Text() : ""; }
  std::string EmptyBody() const { return EmptyShown() ? frame_.EmptyStateIfMade()->Body()->Text() : ""; }
  // "Label: value" per section row.
  std::vector<std::string> Sections() const {
    std::vector<std::string> rows;
    auto grid = Blade<tirsane::KeyValueGrid>("sectionsGrid");
    if (!grid->IsVisible()) return rows;
    for (const auto& row : grid->Rows()) rows.push_back(row->Key + ": " + row->Value);
    return rows;
  }
  std::string Body() const {
    auto text = Blade<tirsane::TextBlock>("bodyText");
    return text->IsVisible() ? text->Text() : std::string();
  }
  std::shared_ptr<tirsane::InfoBar> Notice() const { return Blade<tirsane::InfoBar>("noticeBar"); }
  // "name|label" for enabled actions, "name|label (off)" for disabled ones.
  std::vector<std::string> Actions() const { return Keys(*frame_.BladeActions()); }
  std::vector<std::string> Commands() const { return Keys(*frame_.HeaderCommands()); }
  std::string RuleNote() const {
    const auto& note = frame_.RuleNote();
    return note ? note->Text() : std::string();
  }

 private:
  bool EmptyShown() const {
    const auto& empty = frame_.EmptyStateIfMade();
    return empty && empty->IsVisible();
  }

  template <class T>
  std::shared_ptr<T> Header(std::string_view name) const {
    return frame_.Frame()->Components().at("header")->Component().Find<T>(name);
  }
  template <class T>
  std::shared_ptr<T> Blade(std::string_view name) const {
    return frame_.Frame()->Components().at("blade")->Component().Find<T>(name);
  }
  static std::vector<std::string> Keys(const tirsane::CommandBar& bar) {
    std::vector<std::string> keys;
    for (const auto& item : bar.PrimaryItems())
      keys.push_back(item->Key() + "|" + item->Text + (item->IsEnabled ? "" : " (off)"));
    return keys;
  }

  const markup::MainViewFrame& frame_;
};

}  // namespace communications_test
