#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TimeOnly.h"
#include "markup/contracts/RecordFormCollectionColumn.h"
#include "markup/frames/CollectionTab.h"
#include "modules/haulvane/contracts/trips/Trip.h"
#include "modules/haulvane/contracts/trips/TripChoices.h"
#include "modules/haulvane/contracts/trips/TripDraft.h"
#include "modules/haulvane/contracts/trips/TripEdit.h"
#include "modules/haulvane/contracts/trips/TripRow.h"
#include "modules/haulvane/contracts/trips/TripType.h"

namespace modules::haulvane {

// How an order's trips travel through the order editor's "Trips" tab: a trip as a line, a line back as
// a draft, the computed cells and the trips a save removes, raises and edits.
class OrderTrips {
 public:
  using Line = markup::CollectionTab::Line;
  // End text ("terminal:T-1") → the name to show.
  using EndLabels = std::map<std::string, std::string>;

  static constexpr const char* CompletedWhen = "status != 'Pending'";

  static Line TripValues(const Trip& trip);
  static TripDraft Draft(const Line* line);
  // The type whose label is the text; none when no label matches.
  static std::optional<TripType> TypeOf(const std::optional<std::string>& label);
  // Exactly "HH:mm" after trimming; none otherwise.
  static std::optional<base::TimeOnly> Time(const std::optional<std::string>& text);
  static EndLabels EndLabelsOf(const TripChoices& choices, const std::vector<TripRow>& rows);
  static std::optional<std::string> TripCell(const Line& line,
                                             const markup::RecordFormCollectionColumn& column,
                                             const EndLabels& labels, const TripChoices& choices,
                                             const std::vector<TripRow>& rows);
  // The removed references, raised drafts and edits of the current lines against the loaded ones.
  struct Changes {
    std::vector<std::string> Removed;
    std::vector<TripDraft> Raised;
    std::vector<TripEdit> Edited;
  };
  static Changes ChangesOf(const std::vector<Line>& current, const std::vector<TripRow>& loadedRows,
                           const std::map<std::string, Line>& loadedLines);
  // One more than the highest "seq" of the lines; a missing or unreadable one counts as 0.
  static std::int32_t NextSeq(const std::vector<Line>& lines);
};

}  // namespace modules::haulvane
