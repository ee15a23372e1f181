/*
 * Converts column entries into MainViewColumn values and tests whether the list is wide enough
 * wherever a column appears. ReadColumn judges one entry by itself and takes its floor and layout
 * track from Track. CheckFit runs once all columns are read, because the width one column needs
 * depends on the floors of the others. Nothing is kept between calls; broken rules are appended to
 * the caller's vector and reading goes on.
 */
#include "markup/contracts/MainViewColumnReader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/Regex.h"
#include "markup/contracts/ContractJson.h"

namespace markup {
namespace {

using base::JsonValue;

// Anchored at both ends, so the whole width must match: "120px" and "12.5px" do, ".5px" and "-3px"
// do not. The pattern is built on the first call and reused.
const base::Regex& PixelPattern() {
  static const base::Regex pattern(R"(^(\d+(?:\.\d+)?)px$)");
  return pattern;
}

const base::Regex& MinMaxPattern() {
  static const base::Regex pattern(R"(^minmax\((\d+(?:\.\d+)?)px,(\d+(?:\.\d+)?)fr\)$)");
  return pattern;
}

// The patterns admit only ASCII digits with an optional fraction; too many of them read as infinity,
// as the system's parser gives.
float ReadFloat(std::string_view digits) {
  float value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // On this error from_chars leaves value untouched, so the digits must tell overflow from
  // underflow. A whole part of nothing but zeros means too small and gives 0; a 1 followed by
  // forty zeros gives infinity.
  if (result.ec == std::errc::result_out_of_range) {
    const auto whole = digits.substr(0, digits.find('.'));
    const bool tiny = whole.find_first_not_of('0') == std::string_view::npos;
    return tiny ? 0.0f : std::numeric_limits<float>::infinity();
  }
  return value;
}

// A width as a whole number, midpoints away from zero.
std::string Whole(float value) {
  if (std::isinf(value)) return "\u221E";
  // Rounding first turns 2.5 into 3, so the format has no half left to settle by its own rule.
  return fmt::format("{:.0f}", std::round(static_cast<double>(value)));
}

}  // namespace

// Spaces are removed before matching, so "minmax(96px, 1fr)" gives a floor of 96 and a star track
// of weight 1. Tabs are not removed and make the width fail.
std::optional<MainViewColumnReader::TrackWidth> MainViewColumnReader::Track(std::string_view width) {
  std::string compact;
  compact.reserve(width.size());
  for (char c : width)
    if (c != ' ') compact += c;
  if (auto match = PixelPattern().Match(compact)) {
    // A fixed width is its own floor: "120px" counts as 120 in CheckFit.
    const float pixels = ReadFloat(match->Group(1));
    return TrackWidth{pixels, tirsane::GridLength{pixels, tirsane::GridUnitType::Pixel}};
  }
  if (auto match = MinMaxPattern().Match(compact)) {
    // The floor travels with the track, so whoever lays the track out keeps it: a list that cannot give
    // every floor drops or scrolls, it never squeezes a column to nothing.
    const float floor = ReadFloat(match->Group(1));
    tirsane::GridLength track = tirsane::GridLength::Star(ReadFloat(match->Group(2)));
    track.Min = floor;
    return TrackWidth{floor, track};
  }
  return std::nullopt;
}

MainViewColumn MainViewColumnReader::ReadColumn(const JsonValue& entry, const std::string& path,
                                                std::vector<std::string>& problems) {
  const JsonValue& object = ContractJson::RequireObject(entry);
  MainViewColumn column;
  column.Key = ContractJson::TextOr(object, "key", "");
  column.Width = ContractJson::TextOr(object, "width", "");
  if (auto track = Track(column.Width)) {
    column.Floor = track->Floor;
    column.Track = track->Track;
  } else {
    problems.push_back(path + ".width: '" + column.Width + "' (" + column.Key +
                       ") is not a track — a px width or minmax(floor,fr); a bare fr has no floor to keep");
    // The column stays in the list with a zero-wide track and a Floor of 0, so it adds nothing to
    // the sums in CheckFit.
    column.Track = tirsane::GridLength{0, tirsane::GridUnitType::Pixel};
  }
  column.Keep = ContractJson::Bool(object, "keep");
  // A "from" that is not a number, such as "400" in quotes, is treated as missing, which the
  // droppable-column check below then reports.
  if (const JsonValue* from = object.Find("from"); from && from->Kind() == base::JsonValueKind::Number)
    column.From = from->GetInt32();  // a fraction or an out-of-range number is a FormatException
  // A column must have exactly one of "keep" and "from"; both and neither are each reported, and
  // the values stay as read.
  if (column.Keep && column.From)
    problems.push_back(path + ".from: " + column.Key +
                       " is keep — a kept column never drops, so it has no width to appear from");
  else if (!column.Keep && !column.From)
    problems.push_back(path + ".from: " + column.Key + " may drop but says no list width it appears from");
  const std::string align = ContractJson::TextOr(object, "align", "left");
  if (align != "left" && align != "right")
    problems.push_back(path + ".align: '" + align + "' is not left or right");
  // An unknown alignment is reported above and falls back to left.
  column.Right = align == "right";
  column.Mono = ContractJson::Bool(object, "mono");
  // Mono is not switched on here; the contract has to say it.
  if (column.Right && !column.Mono)
    problems.push_back(path + ": " + column.Key + " is right-aligned, and right implies mono");
  if (const JsonValue* value = ContractJson::ObjectMember(object, "value"))
    column.Dot = ContractJson::Text(*value, "dot");
  column.Label = ContractJson::TextOr(object, "label", "");
  return column;
}

// For each droppable column, adds up the floors present at the width where it appears. With ticks,
// a kept floor of 120 and two columns from 400 with floors 96 and 200, each needs 32 + 120 + 296 =
// 448, so both are reported.
void MainViewColumnReader::CheckFit(const std::vector<MainViewColumn>& columns, bool hasTicks,
                                    std::vector<std::string>& problems) {
  const float tick = hasTicks ? 32.0f : 0.0f;
  float kept = 0;
  for (const auto& column : columns)
    if (column.Keep) kept += column.Floor;
  for (const auto& column : columns) {
    // Kept columns are already in the kept sum, and a column without From has no width to test.
    if (column.Keep || !column.From) continue;
    float dropping = 0;
    for (const auto& other : columns)
      if (!other.Keep && other.From && *other.From <= *column.From) dropping += other.Floor;
    const float need = tick + kept + dropping;
    if (need > static_cast<float>(*column.From))
      problems.push_back("columns." + column.Key + ".from: " + std::to_string(*column.From) +
                         " is below the " + Whole(need) +
                         " its floors need — the fit rule (tick + kept + dropping at or before it)");
  }
}

}  // namespace markup
