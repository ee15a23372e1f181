#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/screens/frame/EditorPage.h"

namespace tirsane {
class ListView;
}

namespace modules::haulvane {

class IPlaceCommands;
class IPlaceQueries;

// Changes one place's own values (name, authority, country, time zone) and lists the terminals that
// stand at it. The code of a reference is not edited once it is stored, and the kind stays what the
// catalogue made it. The form is filled at construction; the load only brings the countries.
class PlaceEditorPage : public EditorPage {
 public:
  PlaceEditorPage(std::shared_ptr<IPlaceQueries> service, std::optional<haulvane::Place> place,
                  std::optional<std::vector<std::string>> terminals,
                  std::shared_ptr<IPlaceCommands> commands);
  ~PlaceEditorPage() override;

  base::Task<> LoadAsync(base::CancellationToken cancellation = {}) override;
  void Fill(const std::optional<haulvane::Place>& place);
  // The place the form describes; its kind is the edited place's.
  haulvane::Place Read() const;

  const std::optional<haulvane::Place>& Edited() const { return place_; }
  const std::shared_ptr<tirsane::ListView>& Terminals() const { return terminals_; }
  // Why the country directory could not be read at the last load; kept for whoever shows page state.
  const std::optional<std::string>& CountryProblem() const { return countryProblem_; }
  void SetCountryProblem(std::optional<std::string> value) { Assign(countryProblem_, std::move(value)); }

  std::shared_ptr<tirsane::TextBox> Locode() const { return Text("locode"); }
  std::shared_ptr<tirsane::TextBox> Name() const { return Text("name"); }
  std::shared_ptr<tirsane::TextBox> Authority() const { return Text("authority"); }
  std::shared_ptr<tirsane::TextBox> TimeZone() const { return Text("tz"); }
  std::shared_ptr<tirsane::LookupBox> Country() const { return Lookup("country"); }
  std::shared_ptr<tirsane::TextBlock> Functions() const { return ReadOnlyKey("fn"); }

 protected:
  base::Task<SaveAnswer> SendAsync(base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<IPlaceQueries> service_;
  std::shared_ptr<IPlaceCommands> commands_;
  std::optional<haulvane::Place> place_;
  std::shared_ptr<tirsane::ListView> terminals_;
  std::optional<std::string> countryProblem_;
};

}  // namespace modules::haulvane
