#pragma once

#include "base/Event.h"
#include "tirsane/layout/StackPanel.h"

namespace modules::chat {

// One row of the projects page: a horizontal line of its name, counts and buttons that is itself a
// focus stop, so that Tab reaches the row and the list's keys move between rows. Enter or Space opens
// the project, as its Edit button does.
class ProjectListRow : public tirsane::StackPanel {
 public:
  explicit ProjectListRow(float spacing);

  base::Event<> Opened;

  bool OnKeyDown(const tirsane::KeyEvent& e) override;
};

}  // namespace modules::chat
