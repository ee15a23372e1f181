#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "markup/frames/RowRecords.h"
#include "modules/haulvane/contracts/zones/Zone.h"
#include "modules/haulvane/contracts/zones/ZoneListing.h"
#include "modules/haulvane/contracts/zones/ZoneRow.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class IZoneCommands;
class IZoneQueries;

// The rate zones with their postal codes and the lanes that name them, over the fallback zone that
// catches everything unzoned. "Delete" sends at once, one zone at a time, and the install decides; the
// fallback and zones lanes still name are refused before, and never take part in a bulk delete.
class ZonesPage : public ListPageOf<ZoneRow, Zone> {
 public:
  // The listing last shown, which the figures under the list read: the install's own counts.
  struct Shown {
    ZoneListing Listing;
  };

  // The cells, pairs, figures and refusals of "zones.view.json".
  class ZoneRecords : public RowRecords<ZoneRow> {
   public:
    static constexpr const char* FallbackSummary =
        "The system’s floor, rank 9 — not a zone anyone edits. Whatever no zone, city or county covers "
        "resolves here, prices per mile, and lands in the unpriced-lane queue as a worklist item.";
    static constexpr const char* RatesElsewhere =
        "A rate into a zone is added on Rates with New rate. Opening the rate editor from a zone is not "
        "drawn "
        "yet.";

    explicit ZoneRecords(std::shared_ptr<const Shown> shown)
        : RowRecords("zones.view.json", "r"), shown_(shown) {}

    static std::string Count(std::int64_t value);

    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;

   protected:
    std::optional<std::string> CellOf(const ZoneRow& row, std::string_view key) const override;
    bool MatchesRow(const ZoneRow& row, std::string_view query) const override;
    std::string SummaryOf(const ZoneRow& row) const override;
    std::string StatusOf(const ZoneRow& row) const override;

   private:
    std::shared_ptr<const Shown> shown_;
  };

  ZonesPage(std::shared_ptr<IZoneQueries> queries, std::shared_ptr<IZoneCommands> commands);
  ~ZonesPage() override;

  static std::string KindLabel(ZoneKind kind);

  const ZoneListing& Listing() const { return shown_->Listing; }
  // A null listing is an ArgumentNullException naming "listing".
  void Show(const ZoneListing* listing);

 protected:
  base::Task<base::wire::RecordList<ZoneRow>> ListAsync(base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> DeleteOneAsync(const ZoneRow& row,
                                                        base::CancellationToken cancellation) override;
  Zone RecordOf(const ZoneRow& row) const override { return row.Zone.value_or(Zone{}); }
  std::string TitleOf(const ZoneRow& row) const override;
  bool DeletesWithoutQuestion() const override { return true; }

 private:
  ZonesPage(std::shared_ptr<IZoneQueries> queries, std::shared_ptr<IZoneCommands> commands,
            std::shared_ptr<Shown> shown);

  std::shared_ptr<IZoneQueries> queries_;
  std::shared_ptr<IZoneCommands> commands_;
  std::shared_ptr<Shown> shown_;
};

}  // namespace modules::haulvane
