/*
 * Converts shell documents to and from JSON with two mirrored sets of helpers: readers that start
 * at ReadShell and writers that start at WriteShell, joined by Info. Deserialize parses the text,
 * reads the tree through Info and then fills empty section ids; reading through Info alone leaves
 * those ids empty. A member added to the document needs a line on both sides to survive a round
 * trip. Both sides use the same member names.
 */
#include "markup/shell/ShellJson.h"

#include <algorithm>

#include "base/Guid.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "markup/documents/LenientObject.h"

namespace markup {

namespace {

using base::JsonValue;

// Also used for a null inside a list, which is reported under the list's name. Being noreturn, it
// lets callers carry on without a branch for the null case.
[[noreturn]] void NullRefused(std::string_view member) {
  throw base::JsonException("'" + std::string(member) + "' cannot be null in a shell document.");
}

// A member that is absent keeps its default; null is refused.
const JsonValue* NeverNull(const LenientObject& o, std::string_view name) {
  // The pointer is null when the member is absent, which differs from a JSON null, where the
  // pointer is set and IsNull is true.
  const JsonValue* value = o.Find(name);
  if (value != nullptr && value->IsNull()) NullRefused(name);
  return value;
}

// For plain strings, which have no way to hold "none": null is refused first, then the value is
// read. An absent member leaves the target as it was.
void Text(const LenientObject& o, std::string_view name, std::string& target) {
  if (NeverNull(o, name)) o.Text(name, target);
}

template <class T>
void List(const LenientObject& o, std::string_view name, std::vector<T>& target,
          T (*read)(const JsonValue&)) {
  const JsonValue* value = NeverNull(o, name);
  if (value == nullptr) return;
  // Items gather in a local list and replace the target at the end, so a bad item leaves the
  // target untouched. An empty array does replace it, with an empty list.
  std::vector<T> items;
  for (const auto& item : LenientObject::Array(name, *value)) {
    if (item.IsNull()) NullRefused(name);
    items.push_back(read(item));
  }
  target = std::move(items);
}

// Gives string reading the one-argument form that List takes as its reader.
std::string ReadString(const JsonValue& value) {
  return LenientObject::String("item", value);
}

// These members are read without the null check that plain text members get.
ShellTarget ReadTarget(const JsonValue& value) {
  LenientObject o = LenientObject::Member("target", value);
  ShellTarget target;
  o.Text("entity", target.Entity);
  o.Text("intent", target.Intent);
  o.Text("form", target.Form);
  o.Text("section", target.Section);
  o.Text("url", target.Url);
  return target;
}

// Three cases: an absent member gives the fallback, a null gives no target, and anything else is
// read as a target. So "target": null clears a target instead of being refused.
std::optional<ShellTarget> OptionalTarget(const LenientObject& o, std::string_view name,
                                          const std::optional<ShellTarget>& fallback) {
  const JsonValue* value = o.Find(name);
  if (value == nullptr) return fallback;
  if (value->IsNull()) return std::nullopt;
  return ReadTarget(*value);
}

// Id, glyph and text refuse null; nav, include and group are read without that check. An id may
// still be empty here, since EnsureIds runs only after the whole document is read.
ShellSection ReadSection(const JsonValue& value) {
  LenientObject o = LenientObject::Member("section", value);
  ShellSection section;
  Text(o, "id", section.Id);
  Text(o, "glyph", section.Glyph);
  Text(o, "text", section.Text);
  section.Target = OptionalTarget(o, "target", section.Target);
  o.Text("nav", section.Nav);
  o.Text("include", section.Include);
  o.Text("group", section.Group);
  return section;
}

// An action with empty "action" text is accepted here; ShellDescribe leaves it out later.
ShellAction ReadAction(const JsonValue& value) {
  LenientObject o = LenientObject::Member("action", value);
  ShellAction action;
  Text(o, "label", action.Label);
  Text(o, "glyph", action.Glyph);
  Text(o, "action", action.Action);
  return action;
}

ShellHeader ReadHeader(const JsonValue& value) {
  LenientObject o = LenientObject::Member("header", value);
  ShellHeader header;
  Text(o, "title", header.Title);
  List<std::string>(o, "badges", header.Badges, ReadString);
  List<ShellAction>(o, "actions", header.Actions, ReadAction);
  return header;
}

ShellRail ReadRail(const JsonValue& value) {
  LenientObject o = LenientObject::Member("rail", value);
  ShellRail rail;
  List<ShellAction>(o, "lead", rail.Lead, ReadAction);
  List<ShellSection>(o, "sections", rail.Sections, ReadSection);
  List<ShellSection>(o, "bottom", rail.Bottom, ReadSection);
  if (const JsonValue* contexts = NeverNull(o, "contexts")) {
    LenientObject::Member("contexts", *contexts);
    // Context names are data, not a fixed set, so the members are walked in order instead of being
    // looked up by name.
    for (const auto& member : contexts->Members()) {
      std::vector<ShellSection> sections;
      if (member.Value.IsNull()) NullRefused(member.Name);
      for (const auto& item : LenientObject::Array(member.Name, member.Value)) {
        if (item.IsNull()) NullRefused(member.Name);
        sections.push_back(ReadSection(item));
      }
      // Names compare exactly; the later of two equal names wins and keeps the first place.
      auto it = std::find_if(rail.Contexts.begin(), rail.Contexts.end(),
                             [&](const ShellRail::Context& c) { return c.first == member.Name; });
      // Given members A, B, A, the result is A with the third member's sections, then B.
      if (it != rail.Contexts.end())
        it->second = std::move(sections);
      else
        rail.Contexts.emplace_back(member.Name, std::move(sections));
    }
  }
  return rail;
}

// Reads one nested object. When absent, the target keeps its default; when present, the target is
// replaced as a whole.
template <class T>
void Section(const LenientObject& o, std::string_view name, T& target, T (*read)(const JsonValue&)) {
  if (const JsonValue* value = NeverNull(o, name)) target = read(*value);
}

ShellBody ReadBody(const JsonValue& value) {
  LenientObject o = LenientObject::Member("body", value);
  ShellBody body;
  body.Default = OptionalTarget(o, "default", body.Default);
  return body;
}

ShellFooter ReadFooter(const JsonValue& value) {
  LenientObject o = LenientObject::Member("footer", value);
  ShellFooter footer;
  List<std::string>(o, "items", footer.Items, ReadString);
  return footer;
}

// A part that is left out keeps the default from ShellDocument, such as a rail with no sections.
ShellDocument ReadShell(const JsonValue& value) {
  if (value.IsNull()) throw base::JsonException("The document is not a shell.");
  LenientObject o(value, "The document is not a shell.");
  ShellDocument document;
  o.Int32("version", document.Version);
  Text(o, "app", document.App);
  Section<ShellHeader>(o, "header", document.Header, ReadHeader);
  Section<ShellRail>(o, "rail", document.Rail, ReadRail);
  Section<ShellBody>(o, "body", document.Body, ReadBody);
  Section<ShellFooter>(o, "footer", document.Footer, ReadFooter);
  return document;
}

// Writes the member even when the text is empty.
void Name(base::JsonWriter& w, std::string_view name, const std::string& text) {
  w.WritePropertyName(name);
  w.WriteString(text);
}

// An absent text writes neither name nor value, while a present but empty one is written.
// Dereferencing selects the plain string overload above, so this does not call itself.
void Name(base::JsonWriter& w, std::string_view name, const std::optional<std::string>& text) {
  if (text) Name(w, name, *text);
}

// No target writes nothing. A target with no member set writes an empty object, so it still reads
// back as present.
void WriteTarget(base::JsonWriter& w, std::string_view name, const std::optional<ShellTarget>& target) {
  if (!target) return;
  w.WritePropertyName(name);
  w.WriteStartObject();
  Name(w, "entity", target->Entity);
  Name(w, "intent", target->Intent);
  Name(w, "form", target->Form);
  Name(w, "section", target->Section);
  Name(w, "url", target->Url);
  w.WriteEndObject();
}

// WriteList picks among the WriteItem overloads by item type, so a list of a new type needs its
// own overload.
void WriteItem(base::JsonWriter& w, const std::string& text) {
  w.WriteString(text);
}

void WriteItem(base::JsonWriter& w, const ShellAction& action) {
  w.WriteStartObject();
  Name(w, "label", action.Label);
  Name(w, "glyph", action.Glyph);
  Name(w, "action", action.Action);
  w.WriteEndObject();
}

// The id is always written, so one made by EnsureIds stays the same once the document is saved and
// read again.
void WriteItem(base::JsonWriter& w, const ShellSection& section) {
  w.WriteStartObject();
  Name(w, "id", section.Id);
  Name(w, "glyph", section.Glyph);
  Name(w, "text", section.Text);
  WriteTarget(w, "target", section.Target);
  Name(w, "nav", section.Nav);
  Name(w, "include", section.Include);
  Name(w, "group", section.Group);
  w.WriteEndObject();
}

// The owner is the type name that OmitEmptyCollections tests and does not reach the output. The
// test must come before the property name, since a name without a value would not be valid JSON.
template <class T>
void WriteList(base::JsonWriter& w, std::string_view owner, std::string_view name,
               const std::vector<T>& items) {
  if (ShellJson::OmitEmptyCollections(owner, items.size())) return;
  w.WritePropertyName(name);
  w.WriteStartArray();
  for (const auto& item : items) WriteItem(w, item);
  w.WriteEndArray();
}

// The header, rail, body and footer objects are written even when they hold nothing; only empty
// lists and absent optional values inside them are left out.
void WriteShell(base::JsonWriter& w, const ShellDocument& d) {
  w.WriteStartObject();
  w.WritePropertyName("version");
  w.WriteNumber(d.Version);
  Name(w, "app", d.App);
  w.WritePropertyName("header");
  w.WriteStartObject();
  Name(w, "title", d.Header.Title);
  WriteList(w, "ShellHeader", "badges", d.Header.Badges);
  WriteList(w, "ShellHeader", "actions", d.Header.Actions);
  w.WriteEndObject();
  w.WritePropertyName("rail");
  w.WriteStartObject();
  WriteList(w, "ShellRail", "lead", d.Rail.Lead);
  WriteList(w, "ShellRail", "sections", d.Rail.Sections);
  WriteList(w, "ShellRail", "bottom", d.Rail.Bottom);
  // Contexts form an object keyed by name, not an array, so WriteList cannot write them, but the
  // same omission rule applies.
  if (!ShellJson::OmitEmptyCollections("ShellRail", d.Rail.Contexts.size())) {
    w.WritePropertyName("contexts");
    w.WriteStartObject();
    for (const auto& [name, sections] : d.Rail.Contexts) {
      w.WritePropertyName(name);
      w.WriteStartArray();
      for (const auto& section : sections) WriteItem(w, section);
      w.WriteEndArray();
    }
    w.WriteEndObject();
  }
  w.WriteEndObject();
  w.WritePropertyName("body");
  w.WriteStartObject();
  WriteTarget(w, "default", d.Body.Default);
  w.WriteEndObject();
  w.WritePropertyName("footer");
  w.WriteStartObject();
  WriteList(w, "ShellFooter", "items", d.Footer.Items);
  w.WriteEndObject();
  w.WriteEndObject();
}

}  // namespace

// Owner names match exactly. ("ShellRail", 0) gives true, while ("ShellRail", 2) and ("ShellBody",
// 0) give false.
bool ShellJson::OmitEmptyCollections(std::string_view owner, std::size_t count) {
  return count == 0 && (owner == "ShellHeader" || owner == "ShellRail" || owner == "ShellFooter");
}

const base::JsonTypeInfo<ShellDocument>& ShellJson::Info() {
  // Built once on first use, so the returned reference stays valid until the program ends.
  static const base::JsonTypeInfo<ShellDocument> info{"ShellDocument", &WriteShell, &ReadShell};
  return info;
}

ShellDocument ShellJson::Deserialize(std::string_view json) {
  ShellDocument document = Info().Read(base::JsonReader::Parse(json));
  EnsureIds(document);
  return document;
}

// Ids already present are kept, so a second call changes nothing. An id made here is new on each
// load unless the document is written back.
void ShellJson::EnsureIds(ShellDocument& document) {
  auto fill = [](std::vector<ShellSection>& sections) {
    for (auto& section : sections)
      if (section.Id.empty()) section.Id = base::Guid::NewGuid().ToString("N");
  };
  fill(document.Rail.Sections);
  fill(document.Rail.Bottom);
  // The binding is by reference so that the stored lists are filled, not copies of them.
  for (auto& [name, sections] : document.Rail.Contexts) fill(sections);
}

}  // namespace markup
