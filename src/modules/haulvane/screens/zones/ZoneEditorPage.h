#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateOnly.h"
#include "modules/haulvane/contracts/zones/Zone.h"
#include "modules/haulvane/screens/frame/EditorPage.h"
#include "modules/haulvane/screens/map/ZoneHoldingsTable.h"
#include "tirsane/maps/GeoPoint.h"
#include "tirsane/maps/MapFeatureRef.h"
#include "tirsane/maps/PostalCodeRow.h"

namespace tirsane {
class DatePicker;
class TokenBox;
class UiElement;
}  // namespace tirsane
namespace tirsane::maps {
class MapView;
class PolygonLayer;
class PostalCodePicker;
}  // namespace tirsane::maps

namespace modules::haulvane {

class ICityQueries;
class IMapQueries;
class IZoneCommands;
class IZoneQueries;
class ZoneEditCells;

// Creates or edits one rate zone: its name, basis, the date the edit takes effect, the reason, and its
// postal codes, chosen in a token list, a postal-code picker and a map of cells that stay in step.
// Each change asks the install which of the codes other zones hold; only the check started last shows.
// The fallback zone opens read-only and is never sent.
class ZoneEditorPage : public EditorPage {
 public:
  static constexpr const char* FallbackSentence =
      "The fallback is the system’s floor. It is never edited or deleted.";

  ZoneEditorPage(std::shared_ptr<IZoneQueries> service, std::optional<Zone> zone,
                 std::shared_ptr<ICityQueries> cities, std::shared_ptr<IMapQueries> map,
                 std::shared_ptr<IZoneCommands> commands);
  ~ZoneEditorPage() override;

  const std::optional<Zone>& EditedZone() const { return zone_; }
  const base::DateOnly& Today() const { return today_; }
  const std::string& HeaderState() const { return headerState_; }
  const std::optional<std::string>& AlsoHeld() const { return alsoHeld_; }
  bool IsFallback() const { return zone_ && zone_->IsFallback(); }

  std::shared_ptr<tirsane::TextBox> Name() const { return Text("name"); }
  std::shared_ptr<tirsane::TextBox> Basis() const { return Text("basis"); }
  std::shared_ptr<tirsane::TextBox> Reason() const { return Text("reason"); }
  std::shared_ptr<tirsane::DatePicker> EffectiveFrom() const;
  std::shared_ptr<tirsane::TokenBox> Codes() const;
  std::shared_ptr<tirsane::maps::PostalCodePicker> Picker() const;
  const std::shared_ptr<tirsane::maps::MapView>& Map() const { return map_; }
  const std::shared_ptr<ZoneEditCells>& Cells() const { return cells_; }

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  base::Task<> CheckAsync(base::CancellationToken cancellation = {});
  base::Task<std::vector<tirsane::maps::PostalCodeRow>> PickRowsAsync(
      base::DateOnly date, base::CancellationToken cancellation = {});
  base::Task<> PickRowsThenCheckAsync(base::CancellationToken cancellation = {});
  // Other zones' holdings and the mean point of the service area's cities, when there are any.
  base::Task<std::pair<SharedZoneHoldings, std::optional<tirsane::maps::GeoPoint>>> MapReadsAsync(
      base::CancellationToken cancellation = {});
  // Adds or removes one code: through the picker when it knows the code, else in the token list.
  void ToggleCode(const std::string& code);

  base::DateOnly EffectiveDate() const;
  std::vector<std::string> CodeList() const;
  static std::string Date(const base::DateOnly& date);

  // Depth first through the children, and a scroll view's content.
  static std::vector<std::shared_ptr<tirsane::UiElement>> Children(const tirsane::UiElement& element);
  static std::shared_ptr<tirsane::TokenBox> FindTokens(const std::shared_ptr<tirsane::UiElement>& root);
  static std::shared_ptr<tirsane::maps::PostalCodePicker> Find(
      const std::shared_ptr<tirsane::UiElement>& root);

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;
  bool SaveAfterRefusal() const override { return !IsFallback(); }

 private:
  void StartWork(base::Task<> task);
  void PickerChanged();
  void TokensChanged();
  void MapSelected(const std::optional<tirsane::maps::MapFeatureRef>& reference);
  void Invalidate();
  void ShowFallback();
  std::string Title() const;

  std::shared_ptr<IZoneQueries> service_;
  std::shared_ptr<IZoneCommands> commands_;
  std::shared_ptr<ICityQueries> cities_;
  std::shared_ptr<IMapQueries> mapQueries_;
  std::optional<Zone> zone_;
  base::DateOnly today_;
  std::string headerState_;
  std::optional<std::string> alsoHeld_;
  bool syncing_ = false;
  // The ticket of the check started last: an older answer that lands after it is dropped.
  std::uint64_t checks_ = 0;
  std::shared_ptr<tirsane::TokenBox> tokens_;
  std::shared_ptr<tirsane::maps::PostalCodePicker> picker_;
  std::shared_ptr<tirsane::DatePicker> effFrom_;
  std::shared_ptr<ZoneEditCells> cells_;
  std::shared_ptr<tirsane::maps::MapView> map_;
};

}  // namespace modules::haulvane
