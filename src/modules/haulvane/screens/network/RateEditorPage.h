#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/haulvane/contracts/rates/Rate.h"
#include "modules/haulvane/contracts/rows/RateChoices.h"
#include "modules/haulvane/contracts/rows/RateEndpointNames.h"
#include "modules/haulvane/screens/frame/EditorPage.h"

namespace markup {
class ScaleTable;
}
namespace tirsane {
class DatePicker;
}

namespace modules::haulvane {

class IRateCommands;
class IRateQueries;

// Composes one rate: tariff, charge code, validity, both ends, where the empty goes and the price on
// one of three bases. While the person picks, the header says what the rate will be (draft, blocked,
// duplicate or its end kinds) and read-only rows explain the ends, the rate kind and the empty leg.
class RateEditorPage : public EditorPage {
 public:
  static constexpr const char* FormFileName = "rates.form.json";

  RateEditorPage(std::shared_ptr<IRateQueries> service, std::optional<Rate> rate,
                 std::optional<std::string> presetTariff, std::shared_ptr<IRateCommands> saves);
  ~RateEditorPage() override;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  void Fill(const std::optional<Rate>& rate);
  Rate Read() const;
  // Refreshes the header and the read-only rows from what the form holds now.
  void ShowDerived();

  // The lookup of an end of that type ("origin.zone"); none for a city or a contract without it.
  std::shared_ptr<tirsane::LookupBox> EndLookup(const std::string& prefix, RateEndpointType type) const;
  // An amount as typed: "1,200" is 1200; none for blank or unreadable text.
  static std::optional<base::Decimal> Amount(const std::string& text);

  const std::string& Status() const { return status_; }
  const std::string& Title() const { return title_; }
  const std::string& Subline() const { return subline_; }
  const std::optional<std::string>& PresetTariff() const { return presetTariff_; }
  // The text of a read-only row, or none when the form has no such row.
  std::optional<std::string> RowText(const std::string& section, const std::string& label) const;

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;
  void OnRefused() override { ShowDerived(); }

 private:
  std::optional<RateEndpoint> ReadEnd(const std::string& prefix) const;
  void FillEnd(const std::string& prefix, const std::optional<RateEndpoint>& end);
  std::string LabelOf(const RateEndpoint& end) const;
  std::string EndPort(const std::optional<RateEndpoint>& end) const;
  void SetRow(const std::string& section, const std::string& label, const std::string& text);
  std::shared_ptr<tirsane::TextBlock> CachedRow(const std::string& section, const std::string& label) const;
  std::shared_ptr<tirsane::DatePicker> Day(const std::string& key) const;
  std::shared_ptr<markup::ScaleTable> Scale() const;

  std::shared_ptr<IRateQueries> service_;
  std::shared_ptr<IRateCommands> saves_;
  std::optional<Rate> rate_;
  std::optional<std::string> presetTariff_;
  RateChoices choices_;
  base::wire::RecordList<Rate> all_;
  std::optional<RateEndpointNames> names_;
  std::string status_;
  std::string title_;
  std::string subline_;
  // The read-only rows, found once each: the header follows every pick of twelve fields.
  mutable std::map<std::pair<std::string, std::string>, std::shared_ptr<tirsane::TextBlock>> rows_;
};

}  // namespace modules::haulvane
