/*
 * Copies what a frame's blade currently shows into plain strings and lists that tests compare by
 * value. The constructor looks each control up by name, reads it once and keeps no pointer to it.
 * A reading therefore does not follow later changes: build a new one after each step that alters
 * the blade.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "markup/components/ComponentInstance.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/PatternFrameV2.h"
#include "tirsane/controls/Badge.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/data/ListView.h"

namespace accounting_screens_test {

// What a list page's blade shows, read from the built frame as a person would see it.
struct BladeReading {
  struct Action {
    std::string Name, Label;
    bool Enabled = true;
    std::string Rule;
    // Compares a whole action at once, so a wrong enabled state or rule text fails a test just as
    // a wrong label does.
    bool operator==(const Action&) const = default;
  };

  explicit BladeReading(const markup::MainViewFrame& frame) {
    auto& blade = frame.Frame()->Components().at("blade")->Component();
    title = blade.Find<tirsane::Label>("identLabel")->Text();
    auto badgeControl = blade.Find<tirsane::Badge>("badge");
    // Text left on a hidden control reads as empty, because a person would not see it.
    badge = badgeControl->IsVisible() ? badgeControl->Text().value_or("") : "";
    auto notice = blade.Find<tirsane::InfoBar>("noticeBar");
    noticeTitle = notice->IsVisible() ? notice->Title() : "";
    noticeText = notice->IsVisible() ? notice->Message() : "";
    for (const auto& row : blade.Find<tirsane::KeyValueGrid>("sectionsGrid")->Rows())
      facts.emplace_back(row->Key, row->Value);
    for (const auto& item : blade.Find<tirsane::ListView>("linksList")->Items())
      links.push_back(item.ToString().value_or(""));
    // A frame without an action bar leaves the list empty.
    if (auto bar = frame.BladeActions())
      for (const auto& item : bar->PrimaryItems())
        actions.push_back({item->Id, item->Text, item->IsEnabled, item->Tooltip});
  }

  std::string title, badge, noticeTitle, noticeText;
  std::vector<std::pair<std::string, std::string>> facts;
  std::vector<std::string> links;
  std::vector<Action> actions;
};

}  // namespace accounting_screens_test
