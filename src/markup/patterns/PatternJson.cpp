/*
 * Reads a pattern document from JSON and writes one back, both through a single shared
 * JsonTypeInfo. Read wraps the root in a LenientObject and fills the document member by member,
 * and ReadGrid, ReadRegion and ReadResizableTrack do the same for the nested objects. A grid
 * without rows or columns is refused, whatever else the document holds. Write walks the same
 * structure in a fixed order and leaves out optional values that are empty. The member names on
 * the two sides have to stay in step for a document to survive a round trip.
 */
#include "markup/patterns/PatternJson.h"

#include <array>

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/Text.h"
#include "markup/documents/LenientObject.h"

namespace markup {

namespace {

using base::JsonValue;
using base::JsonValueKind;

// The position of a word is the number of its enumeration member: Kind casts the index to the
// enumeration and Write indexes the array with the member. "VIEW" and 1 both read as member 1, so
// reordering the array alone would change what documents mean.
constexpr std::array<std::string_view, 3> kKinds{"form", "view", "dialog"};
// Exactly three words here too, since Kind takes an array of that size and names three in its
// message.
constexpr std::array<std::string_view, 3> kRegionKinds{"slot", "component", "code"};

// A name in any letter case, or the member's number.
template <class E>
void Kind(const LenientObject& o, const std::array<std::string_view, 3>& names, E& target) {
  const JsonValue* value = o.Find("kind");
  // Without the member the target keeps the value it came with, such as PatternKind::Form in a
  // fresh document.
  if (value == nullptr) return;
  if (value->Kind() == JsonValueKind::String) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (base::EqualsOrdinalIgnoreCase(value->GetString(), names[i])) {
        target = static_cast<E>(i);
        return;
      }
  }
  // A word that matched nothing also arrives here, fails the Number test and ends in the
  // exception. The range is tested before the cast, so 3 or -1 cannot become a member that would
  // later index past the names when written.
  std::int32_t number = -1;
  if (value->Kind() == JsonValueKind::Number && value->TryGetInt32(number) && number >= 0 &&
      number < static_cast<std::int32_t>(names.size())) {
    target = static_cast<E>(number);
    return;
  }
  throw base::JsonException("'kind' must be one of " + std::string(names[0]) + ", " + std::string(names[1]) +
                            ", " + std::string(names[2]) + " or their numbers 0 to 2.");
}

// A JSON null in place of a track text is kept, to be reported when the tracks are read.
void Tracks(const LenientObject& o, std::string_view name, std::vector<std::optional<std::string>>& target) {
  const JsonValue* value = o.Find(name);
  if (value == nullptr) return;
  // An absent member returns before this and leaves the target alone, while a null one empties it.
  target.clear();
  if (value->IsNull()) return;
  // Keeping null entries preserves positions: ["auto", null, "*"] gives three tracks, the middle
  // one none, so the last is still at index 2.
  for (const auto& item : LenientObject::Array(name, *value))
    target.push_back(item.IsNull() ? std::nullopt : std::optional(LenientObject::String(name, item)));
}

template <class T>
void Objects(const LenientObject& o, std::string_view name, std::vector<T>& target,
             T (*read)(const JsonValue&)) {
  std::optional<std::vector<T>> items;
  o.List<T>(name, items, read);
  // If the member is present but List produced nothing, the target becomes an empty list; if the
  // member is absent, the target is not touched.
  if (o.Find(name) != nullptr) target = items.value_or(std::vector<T>{});
}

// Passed to Objects as a function pointer, which fixes its signature; every entry starts from a
// default track.
PatternResizableTrack ReadResizableTrack(const JsonValue& value) {
  LenientObject o = LenientObject::Member("resizable", value);
  PatternResizableTrack track;
  o.Int32("column", track.Column);
  o.Int32("row", track.Row);
  o.Float("min", track.Min);
  o.Float("max", track.Max);
  o.Text("note", track.Note);
  return track;
}

// Passed to Objects in the same way. A member added here needs its counterpart in WriteRegion, or
// it is lost when the document is written.
PatternRegion ReadRegion(const JsonValue& value) {
  LenientObject o = LenientObject::Member("regions", value);
  PatternRegion region;
  o.Text("name", region.Name);
  Kind(o, kRegionKinds, region.Kind);
  o.Int32("row", region.Row);
  o.Int32("column", region.Column);
  o.Int32("rowSpan", region.RowSpan);
  o.Int32("columnSpan", region.ColumnSpan);
  o.TextList("accepts", region.Accepts);
  o.Int32("min", region.Min);
  o.Int32("max", region.Max);
  o.Text("layout", region.Layout);
  o.Text("note", region.Note);
  o.Float("padding", region.Padding);
  o.Float("paddingTop", region.PaddingTop);
  o.Float("paddingHorizontal", region.PaddingHorizontal);
  o.Float("paddingBottom", region.PaddingBottom);
  o.Text("component", region.Component);
  o.Text("mount", region.Mount);
  o.TextMap("inputs", region.Inputs);
  o.Bool("scroll", region.Scroll);
  return region;
}

std::optional<PatternGrid> ReadGrid(const JsonValue& value) {
  // None lets Read refuse a null grid with the same message as a grid without tracks.
  if (value.IsNull()) return std::nullopt;
  LenientObject o = LenientObject::Member("grid", value);
  PatternGrid grid;
  Tracks(o, "rows", grid.Rows);
  Tracks(o, "columns", grid.Columns);
  o.Float("gap", grid.Gap);
  Objects<PatternResizableTrack>(o, "resizable", grid.Resizable, ReadResizableTrack);
  if (const JsonValue* breakpoints = o.Find("breakpoints");
      breakpoints != nullptr && !breakpoints->IsNull()) {
    // Called for its check of the value alone; the wrapper is dropped and the members are read
    // directly below.
    LenientObject::Member("breakpoints", *breakpoints);
    // Breakpoint names match exactly, unlike member names; the later of two equal names wins.
    for (const auto& member : breakpoints->Members()) {
      std::int32_t count = 0;
      // The kind is tested first, so a quoted "2" or a null is refused, and the message carries
      // the breakpoint's own name.
      if (member.Value.Kind() != JsonValueKind::Number || !member.Value.TryGetInt32(count))
        throw base::JsonException("'" + member.Name + "' must be a whole number within the 32-bit range.");
      grid.Breakpoints[member.Name] = count;
    }
  }
  return grid;
}

PatternDocument Read(const JsonValue& value) {
  if (value.IsNull()) throw base::JsonException("The document is not a pattern.");
  LenientObject o(value, "The document is not a pattern.");
  PatternDocument document;
  o.Int32("version", document.Version);
  o.Text("id", document.Id);
  o.Text("label", document.Label);
  Kind(o, kKinds, document.Kind);
  o.Text("derivedFrom", document.DerivedFrom);
  // Starting from an empty grid makes a missing member end in the refusal below, because its Rows
  // and Columns are empty.
  std::optional<PatternGrid> grid = PatternGrid{};
  if (const JsonValue* g = o.Find("grid")) grid = ReadGrid(*g);
  Objects<PatternRegion>(o, "regions", document.Regions, ReadRegion);
  o.TextList("rules", document.Rules);
  // The test for a missing grid must come first, as the others dereference it. Regions and rules
  // have been read by now, so an error in them is reported before this one.
  if (!grid || grid->Rows.empty() || grid->Columns.empty())
    throw base::JsonException("The document is not a pattern: it has no grid rows or columns.");
  document.Grid = std::move(*grid);
  return document;
}

// Writes nothing for an empty optional, so an absent value stays absent instead of turning into
// null. The branch is chosen at compile time: text, float widened to double, and any other type
// passed to WriteNumber as it is.
template <class T>
void Member(base::JsonWriter& w, std::string_view name, const std::optional<T>& value) {
  if (!value) return;
  w.WritePropertyName(name);
  if constexpr (std::is_same_v<T, std::string>)
    w.WriteString(*value);
  else if constexpr (std::is_same_v<T, float>)
    w.WriteNumber(static_cast<double>(*value));
  else
    w.WriteNumber(*value);
}

// Unlike Member, this writes the name even when there is nothing to list, giving an empty array.
void Texts(base::JsonWriter& w, std::string_view name, const std::vector<std::string>& values) {
  w.WritePropertyName(name);
  w.WriteStartArray();
  for (const auto& value : values) w.WriteString(value);
  w.WriteEndArray();
}

// The reverse of Tracks: a track that is none goes out as null, so the tracks after it keep their
// index when read again.
void WriteTracks(base::JsonWriter& w, std::string_view name,
                 const std::vector<std::optional<std::string>>& tracks) {
  w.WritePropertyName(name);
  w.WriteStartArray();
  for (const auto& track : tracks)
    if (track)
      w.WriteString(*track);
    else
      w.WriteNull();
  w.WriteEndArray();
}

void WriteRegion(base::JsonWriter& w, const PatternRegion& r) {
  w.WriteStartObject();
  w.WritePropertyName("name");
  w.WriteString(r.Name);
  w.WritePropertyName("kind");
  // The member's number is used as an index without a check, so r.Kind must be one of the three
  // members.
  w.WriteString(kRegionKinds[static_cast<std::size_t>(r.Kind)]);
  for (auto [name, number] : {std::pair{"row", r.Row}, std::pair{"column", r.Column},
                              std::pair{"rowSpan", r.RowSpan}, std::pair{"columnSpan", r.ColumnSpan}}) {
    w.WritePropertyName(name);
    w.WriteNumber(number);
  }
  Texts(w, "accepts", r.Accepts);
  Member(w, "min", r.Min);
  // Max is a plain number and is written each time, whereas an empty Min is left out.
  w.WritePropertyName("max");
  w.WriteNumber(r.Max);
  Member(w, "layout", r.Layout);
  Member(w, "note", r.Note);
  Member(w, "padding", r.Padding);
  Member(w, "paddingTop", r.PaddingTop);
  Member(w, "paddingHorizontal", r.PaddingHorizontal);
  Member(w, "paddingBottom", r.PaddingBottom);
  Member(w, "component", r.Component);
  Member(w, "mount", r.Mount);
  w.WritePropertyName("inputs");
  w.WriteStartObject();
  for (const auto& [key, text] : r.Inputs) {
    w.WritePropertyName(key);
    w.WriteString(text);
  }
  w.WriteEndObject();
  // Written just when true, so a region that does not scroll has no such member.
  if (r.Scroll) {
    w.WritePropertyName("scroll");
    w.WriteBoolean(true);
  }
  w.WriteEndObject();
}

// The order of these calls is the order of members in the output; Read finds members by name and
// does not depend on it.
void Write(base::JsonWriter& w, const PatternDocument& d) {
  w.WriteStartObject();
  w.WritePropertyName("version");
  w.WriteNumber(d.Version);
  w.WritePropertyName("id");
  w.WriteString(d.Id);
  w.WritePropertyName("label");
  w.WriteString(d.Label);
  w.WritePropertyName("kind");
  w.WriteString(kKinds[static_cast<std::size_t>(d.Kind)]);
  Member(w, "derivedFrom", d.DerivedFrom);
  w.WritePropertyName("grid");
  w.WriteStartObject();
  WriteTracks(w, "rows", d.Grid.Rows);
  WriteTracks(w, "columns", d.Grid.Columns);
  w.WritePropertyName("gap");
  w.WriteNumber(static_cast<double>(d.Grid.Gap));
  w.WritePropertyName("resizable");
  w.WriteStartArray();
  for (const auto& track : d.Grid.Resizable) {
    w.WriteStartObject();
    Member(w, "column", track.Column);
    Member(w, "row", track.Row);
    w.WritePropertyName("min");
    w.WriteNumber(static_cast<double>(track.Min));
    w.WritePropertyName("max");
    w.WriteNumber(static_cast<double>(track.Max));
    Member(w, "note", track.Note);
    w.WriteEndObject();
  }
  w.WriteEndArray();
  w.WritePropertyName("breakpoints");
  w.WriteStartObject();
  // The map iterates in key order, so breakpoints come out sorted by name: tablet, desktop, phone
  // is written as desktop, phone, tablet.
  for (const auto& [name, count] : d.Grid.Breakpoints) {
    w.WritePropertyName(name);
    w.WriteNumber(count);
  }
  w.WriteEndObject();
  w.WriteEndObject();
  w.WritePropertyName("regions");
  w.WriteStartArray();
  for (const auto& region : d.Regions) WriteRegion(w, region);
  w.WriteEndArray();
  Texts(w, "rules", d.Rules);
  w.WriteEndObject();
}

}  // namespace

const base::JsonTypeInfo<PatternDocument>& PatternJson::Info() {
  // Made on the first call and shared by later ones; initialisation of a local static is
  // thread-safe.
  static const base::JsonTypeInfo<PatternDocument> info{"PatternDocument", &Write, &Read};
  return info;
}

PatternDocument PatternJson::Deserialize(std::string_view json) {
  // Parsing finishes before Read starts, so malformed JSON is reported ahead of any complaint
  // about the pattern's content.
  return Info().Read(base::JsonReader::Parse(json));
}

}  // namespace markup
