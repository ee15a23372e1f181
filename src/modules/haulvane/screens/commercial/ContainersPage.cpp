/*
 * Ties the containers list to its words, its records and its two ports, and starts it with no
 * rows. What the user does on a row leaves as an event carrying plain values, so the subscriber
 * opens the editor or the appointment.
 */
#include "modules/haulvane/screens/commercial/ContainersPage.h"

#include <utility>

#include "modules/haulvane/contracts/ports/IContainerCommands.h"
#include "modules/haulvane/contracts/ports/IContainerQueries.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"

namespace modules::haulvane {

ContainersPage::ContainersPage(std::shared_ptr<IContainerQueries> queries,
                               std::shared_ptr<IContainerCommands> commands)
    : CommercialListPage(
          HaulvaneList::Words("containers.view.json", "container", "containers"),
          "Accounting is not composed in this host, so containers cannot show their lines and consignees.",
          std::make_shared<ContainerRecords>(), std::move(queries), std::move(commands)) {
  ShowRows({});
}

ContainersPage::~ContainersPage() = default;

base::wire::NullableText ContainersPage::ReferenceOf(const ContainerRow& row) const {
  return row.Container ? row.Container->Num : std::nullopt;
}

std::optional<ListPage::Notice> ContainersPage::RowNotice(const ContainerRow& row) const {
  // The count must be negative to warn: 0 gives no notice, -1 does. A row without a count gives
  // none either.
  if (!row.LfdDays || *row.LfdDays >= 0) return std::nullopt;
  const base::Decimal perDiem = row.Container ? row.Container->PerDiem : base::Decimal();
  return Notice{"Past its last free day", "Per diem is running at " + Money(perDiem) + " a day.",
                tirsane::InfoBarSeverity::Warning};
}

std::string ContainersPage::Money(const base::Decimal& value) {
  return CommercialText::Money(value);
}

void ContainersPage::RequestEditor(const Row* row) {
  if (!EditorRequested.HasSubscribers()) return;
  // A null row and a row without a container both send an empty optional, so a subscriber cannot
  // tell them apart.
  EditorRequested.Invoke(row == nullptr ? std::nullopt : Of(*row).Container);
}

void ContainersPage::OnAction(const std::string& action, const Row& selected) {
  if (action != "action-1") return;
  const ContainerRow& row = Of(selected);
  // A held container ends the action silently, before any event is raised.
  if (row.Container && row.Container->Status == ContainerStatus::Held) return;
  AppointmentRequested.Invoke(base::wire::TextOf(ReferenceOf(row)));
}

}  // namespace modules::haulvane
