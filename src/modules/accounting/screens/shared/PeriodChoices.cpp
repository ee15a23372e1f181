#include "modules/accounting/screens/shared/PeriodChoices.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/controls/ComboBox.h"

namespace modules::accounting {

void PeriodChoices::Refill(tirsane::ComboBox& picker, const base::wire::RecordList<AccountingPeriod>& periods,
                           bool& refilling) {
  const std::optional<std::string> kept = picker.SelectedItem();
  refilling = true;
  try {
    std::vector<std::string> labels;
    if (periods)
      for (const auto& period : *periods)
        if (period) labels.push_back(base::wire::TextOf(period->Label));
    picker.Items() = std::move(labels);
    int index = picker.Items().empty() ? -1 : 0;
    if (kept) {
      const auto found = std::find(picker.Items().begin(), picker.Items().end(), *kept);
      if (found != picker.Items().end()) index = static_cast<int>(found - picker.Items().begin());
    }
    picker.SetSelectedIndex(index);
  } catch (...) {
    refilling = false;
    throw;
  }
  refilling = false;
}

}  // namespace modules::accounting
