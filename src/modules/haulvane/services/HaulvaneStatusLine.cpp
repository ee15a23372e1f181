/*
 * Builds one status text from optional sources. A read takes its own hold on the inputs, awaits
 * the figures for the yard, adds the ledger's name and joins the parts it found; with none, the
 * text is empty.
 */
#include "modules/haulvane/services/HaulvaneStatusLine.h"

#include <optional>
#include <utility>
#include <vector>

namespace modules::haulvane {

HaulvaneStatusLine::HaulvaneStatusLine(std::shared_ptr<IOperationsStatus> status,
                                       std::shared_ptr<YardSelection> yardSelection,
                                       std::shared_ptr<IPostingLedger> postingLedger)
    : status_(std::move(status)),
      yardSelection_(std::move(yardSelection)),
      postingLedger_(std::move(postingLedger)) {}

std::string HaulvaneStatusLine::DriversOnDuty(std::int32_t count) {
  // Only exactly 1 is singular, so 0 gives "0 drivers on duty".
  return std::to_string(count) + (count == 1 ? " driver" : " drivers") + " on duty";
}

base::Task<std::string> HaulvaneStatusLine::ReadAsync(base::wire::NullableText yardId,
                                                      base::CancellationToken cancellation) const {
  // Held here, so a read in flight keeps its inputs whatever happens to the bundle.
  const std::shared_ptr<IOperationsStatus> port = status_;
  const std::shared_ptr<YardSelection> selection = yardSelection_;
  const std::shared_ptr<IPostingLedger> ledger = postingLedger_;
  std::vector<std::string> parts;
  if (port) {
    // The yard last opened travels along with the requested one; without a selection it is null.
    base::wire::NullableText lastOpened = selection ? selection->LastOpenedYardId() : std::nullopt;
    auto reading = port->ReadAsync(std::move(yardId), std::move(lastOpened), std::move(cancellation));
    const std::optional<OperationsStatus> status = co_await std::move(reading);
    if (status) {
      if (status->Yard && !status->Yard->empty()) parts.push_back(*status->Yard);
      // Presence is tested, not the value, so a count of 0 is still shown.
      if (status->OnDuty) parts.push_back(DriversOnDuty(*status->OnDuty));
      if (status->WithoutDriver)
        parts.push_back(std::to_string(*status->WithoutDriver) + " current trips without a driver");
    }
  }
  if (ledger) {
    const base::wire::NullableText name = ledger->Name();
    if (name && !name->empty()) parts.push_back("ledger: " + *name);
  }
  std::string text;
  for (const std::string& part : parts) {
    // The separator goes before each part but the first: yard "North", 3 on duty and 0 trips
    // without a driver give "North · 3 drivers on duty · 0 current trips without a driver".
    if (!text.empty()) text += " \u00b7 ";
    text += part;
  }
  co_return text;
}

}  // namespace modules::haulvane
