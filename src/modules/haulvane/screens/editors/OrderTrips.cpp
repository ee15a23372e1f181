/*
 * Converts trips to string-keyed lines for the form and back to drafts, and compares the edited
 * lines with the loaded ones. TripValues writes the keys that Draft, TripCell and ChangesOf later
 * read, so a key renamed in one place has to be renamed in the others. The functions keep no
 * state: labels, choices and loaded rows are passed in on each call. A line's "ref" decides
 * whether ChangesOf sees a stored trip or a new one.
 */
#include "modules/haulvane/screens/editors/OrderTrips.h"

#include <algorithm>
#include <array>

#include "base/DateOnly.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/trips/TripRules.h"
#include "modules/haulvane/contracts/trips/Trips.h"
#include "modules/haulvane/screens/frame/EditorPage.h"

namespace modules::haulvane {

namespace {

// These are the keys Draft reads. A key added to Draft but not here would go unsaved when it is
// the only one changed, because ChangesOf would see no edit.
constexpr std::array<const char*, 7> TripEditableKeys = {
    "type", "from", "to", "window.date", "window.start", "window.end", "driverId"};
// TypeOf finds only the types listed here. A type left out would still be written as its label by
// TripValues but would read back as none.
constexpr std::array<TripType, 4> TripTypes = {TripType::PullFromTerminal, TripType::DeliverToConsignee,
                                               TripType::EmptyReturn, TripType::RailHaulvane};

// A missing key and a key without a value both give none, so ChangesOf treats them as equal. An
// empty string stays distinct from none.
std::optional<std::string> TripValueOf(const OrderTrips::Line& line, const std::string& key) {
  const auto found = line.find(key);
  return found == line.end() ? std::nullopt : found->second;
}

}  // namespace

OrderTrips::Line OrderTrips::TripValues(const Trip& trip) {
  Line line;
  line["seq"] = std::to_string(trip.Seq);
  line["type"] = Trips::Label(trip.Type);
  // The end text is both the stored value and the key into EndLabels, so the name to show is
  // looked up from it later.
  line["from"] = trip.From ? std::optional(TripRules::EndText(*trip.From)) : std::nullopt;
  line["to"] = trip.To ? std::optional(TripRules::EndText(*trip.To)) : std::nullopt;
  // The date and time formats must stay the ones Draft can parse: an ISO date, and the
  // five-character time that Time accepts.
  line["window.date"] = trip.Date ? std::optional(trip.Date->ToString("yyyy-MM-dd")) : std::nullopt;
  line["window.start"] = trip.Start ? std::optional(trip.Start->ToString("HH:mm")) : std::nullopt;
  line["window.end"] = trip.End ? std::optional(trip.End->ToString("HH:mm")) : std::nullopt;
  line["driverId"] = trip.DriverId;
  // Any status other than Completed is shown as Pending.
  line["status"] = trip.Status == TripStatus::Completed ? "Completed" : "Pending";
  line["ref"] = trip.Ref;
  return line;
}

std::optional<TripType> OrderTrips::TypeOf(const std::optional<std::string>& label) {
  if (!label) return std::nullopt;
  for (const TripType type : TripTypes)
    if (Trips::Label(type) == *label) return type;
  return std::nullopt;
}

std::optional<base::TimeOnly> OrderTrips::Time(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string trimmed = base::Trim(*text);
  // The length is checked first, which keeps the fixed positions read below within the string.
  // "7:45" has four characters and gives none.
  if (trimmed.size() != 5 || trimmed[2] != ':') return std::nullopt;
  for (const int at : {0, 1, 3, 4})
    if (trimmed[at] < '0' || trimmed[at] > '9') return std::nullopt;
  // "07:45" gives 0 * 10 + 7 = 7 and 4 * 10 + 5 = 45.
  const int hour = (trimmed[0] - '0') * 10 + (trimmed[1] - '0');
  const int minute = (trimmed[3] - '0') * 10 + (trimmed[4] - '0');
  // "24:00" has the right shape but its hour is above 23, so it gives none.
  if (hour > 23 || minute > 59) return std::nullopt;
  return base::TimeOnly(hour, minute);
}

// Text that cannot be read leaves its field of the draft empty instead of throwing; only a null
// line throws.
TripDraft OrderTrips::Draft(const Line* line) {
  if (!line) throw base::ArgumentNullException("line");
  TripDraft draft;
  draft.Type = TypeOf(TripValueOf(*line, "type"));
  draft.From = TripRules::EndOf(TripValueOf(*line, "from"));
  draft.To = TripRules::EndOf(TripValueOf(*line, "to"));
  if (const auto date = TripValueOf(*line, "window.date")) draft.Date = base::DateOnly::TryParseIso(*date);
  draft.Start = Time(TripValueOf(*line, "window.start"));
  draft.End = Time(TripValueOf(*line, "window.end"));
  draft.DriverId = TripValueOf(*line, "driverId");
  return draft;
}

OrderTrips::EndLabels OrderTrips::EndLabelsOf(const TripChoices& choices, const std::vector<TripRow>& rows) {
  EndLabels labels;
  const auto add = [&labels](const base::wire::RecordList<TripChoice>& list, TripEndKind kind) {
    if (!list) return;
    for (const auto& choice : *list) {
      if (!choice) continue;
      TripEnd end;
      end.Kind = kind;
      end.Id = choice->Id;
      // Assignment lets the last choice win when two give the same end text.
      labels[TripRules::EndText(end)] = base::wire::TextOf(choice->Name);
    }
  };
  add(choices.Terminals, TripEndKind::Terminal);
  add(choices.Ports, TripEndKind::Port);
  add(choices.Sites, TripEndKind::Site);
  add(choices.Yards, TripEndKind::Yard);
  for (const auto& row : rows) {
    if (!row.Trip) continue;
    // emplace does not overwrite, so a name from the choices stands and the rows only add ends the
    // choices lack.
    if (row.Trip->From) labels.emplace(TripRules::EndText(*row.Trip->From), base::wire::TextOf(row.From));
    if (row.Trip->To) labels.emplace(TripRules::EndText(*row.Trip->To), base::wire::TextOf(row.To));
  }
  return labels;
}

std::optional<std::string> OrderTrips::TripCell(const Line& line,
                                                const markup::RecordFormCollectionColumn& column,
                                                const EndLabels& labels, const TripChoices& choices,
                                                const std::vector<TripRow>& rows) {
  const std::string& key = column.Key;
  if (key == "route") {
    const auto name = [&](const char* end) -> std::string {
      const auto text = TripValueOf(line, end);
      if (!text || text->empty()) return "\u2014";
      const auto found = labels.find(*text);
      // An end without a label shows its raw text, so the cell still tells which end is meant.
      return found != labels.end() ? found->second : *text;
    };
    return name("from") + " \u2192 " + name("to");
  }
  if (key == "window") {
    const auto start = Time(TripValueOf(line, "window.start"));
    const auto end = Time(TripValueOf(line, "window.end"));
    // Both times are needed: a start of 08:00 without a readable end shows a dash, not half a
    // window.
    if (!start || !end) return "\u2014";
    return start->ToString("HH:mm") + "\u2013" + end->ToString("HH:mm");
  }
  if (key == "driverId") {
    const auto id = TripValueOf(line, "driverId");
    if (!id || id->empty()) return column.WhenEmpty.value_or("\u2014");
    if (choices.Drivers)
      for (const auto& driver : *choices.Drivers)
        if (driver && driver->Id == *id) return base::wire::TextOf(driver->Name);
    // A driver who is not among the choices may still be named by a loaded row; failing that, the
    // bare id is shown.
    for (const auto& row : rows)
      if (row.Trip && row.Trip->DriverId == *id) return base::wire::TextOf(row.Driver);
    return *id;
  }
  if (key == "status") {
    const auto status = TripValueOf(line, "status");
    return !status || status->empty() ? std::string("Pending") : *status;
  }
  // None means the column is not one of the computed ones.
  return std::nullopt;
}

// With T-1 and T-2 loaded, and current lines of an altered T-1 and one without a reference, the
// result is T-2 removed, one draft raised and T-1 edited.
OrderTrips::Changes OrderTrips::ChangesOf(const std::vector<Line>& current,
                                          const std::vector<TripRow>& loadedRows,
                                          const std::map<std::string, Line>& loadedLines) {
  Changes changes;
  std::vector<std::string> kept;
  for (const auto& line : current)
    if (const auto ref = TripValueOf(line, "ref")) kept.push_back(*ref);
  for (const auto& row : loadedRows) {
    if (!row.Trip) continue;
    const std::string& ref = base::wire::TextOf(row.Trip->Ref);
    if (std::find(kept.begin(), kept.end(), ref) == kept.end()) changes.Removed.push_back(ref);
  }
  for (const auto& line : current) {
    const auto ref = TripValueOf(line, "ref");
    // A line without a reference has never been stored, so its whole content goes out as a new
    // draft.
    if (!ref || ref->empty()) {
      changes.Raised.push_back(Draft(&line));
      continue;
    }
    const auto loaded = loadedLines.find(*ref);
    // A reference that was not loaded has nothing to be compared with, so its line is passed over.
    if (loaded == loadedLines.end()) continue;
    const bool edited = std::any_of(TripEditableKeys.begin(), TripEditableKeys.end(), [&](const char* key) {
      return TripValueOf(line, key) != TripValueOf(loaded->second, key);
    });
    if (!edited) continue;
    TripEdit edit;
    edit.Ref = *ref;
    edit.Draft = Draft(&line);
    changes.Edited.push_back(std::move(edit));
  }
  return changes;
}

// Lines "1", "3" and "x" give 4, and no lines give 1. Gaps are not filled, so a new trip sorts
// after the existing ones.
std::int32_t OrderTrips::NextSeq(const std::vector<Line>& lines) {
  std::int32_t highest = 0;
  for (const auto& line : lines) {
    const auto seq = TripValueOf(line, "seq");
    const auto value = seq ? EditorPage::WholeNumber(*seq) : std::nullopt;
    highest = std::max(highest, value.value_or(0));
  }
  return highest + 1;
}

}  // namespace modules::haulvane
