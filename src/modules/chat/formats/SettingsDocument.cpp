/*
 * Turns the chat settings record into an editable JSON document and back, driven by one table that
 * ties a section and key to a member of the record. ToJson walks the sections and asks each
 * entry's Get for a value; Parse walks the same table, reads each value by its kind and applies it
 * through Set to a copy of the current settings. Names the table does not hold travel in `extras`:
 * Parse fills it, and handing it to the next ToJson writes them back. Parse reports bad input as a
 * list of problems instead of throwing for it.
 */
#include "modules/chat/formats/SettingsDocument.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "base/wire/Kinds.h"
#include "modules/chat/formats/SettingsValueJsonContext.h"

namespace modules::chat {

namespace {

using base::JsonMember;
using base::JsonValue;
using base::JsonValueKind;
using Field = SettingsDocument::Field;
using Value = SettingsDocument::Value;
using SettingKind = SettingsDocument::ValueKind;

// Maps a member's C++ type to the kind that Write, Read, Friendly and MayBeAbsent switch on. A
// member of a type not listed here needs a branch of its own before it can enter the table.
template <class T>
constexpr SettingKind KindFor() {
  if constexpr (std::is_same_v<T, bool>) return SettingKind::Boolean;
  if constexpr (std::is_same_v<T, std::optional<bool>>) return SettingKind::OptionalBoolean;
  if constexpr (std::is_same_v<T, std::int32_t>) return SettingKind::WholeNumber;
  if constexpr (std::is_same_v<T, float>) return SettingKind::Number;
  if constexpr (std::is_same_v<T, std::optional<float>>) return SettingKind::OptionalNumber;
  if constexpr (std::is_same_v<T, NullableText>) return SettingKind::Text;
  if constexpr (std::is_same_v<T, TextList>) return SettingKind::List;
}

// A field over one member of the record: a value of another kind given to Set leaves the record as it was.
template <class T>
Field F(std::string property, T ChatSettingsData::*member) {
  // The kind is taken from the member's type and not passed in, so a table row cannot pair a
  // member with the wrong kind.
  Field field{std::move(property), KindFor<T>(), nullptr, nullptr};
  field.Get = [member](const ChatSettingsData& settings) -> std::optional<Value> {
    const T& value = settings.*member;
    if constexpr (std::is_same_v<T, TextList>) {
      if (!value) return std::nullopt;
      return Value(value);
    } else if constexpr (std::is_same_v<T, NullableText> || std::is_same_v<T, std::optional<bool>> ||
                         std::is_same_v<T, std::optional<float>>) {
      // The optional is unwrapped, so a Value holds a plain bool, float or string; "not set" is
      // told only by the missing Value.
      if (!value) return std::nullopt;
      return Value(*value);
    } else {
      return Value(value);
    }
  };
  field.Set = [member](const ChatSettingsData& settings, const std::optional<Value>& value) {
    ChatSettingsData copy = settings;
    if constexpr (std::is_same_v<T, TextList>) {
      if (!value)
        copy.*member = nullptr;
      else if (const auto* list = std::get_if<TextList>(&*value))
        copy.*member = *list;
    } else if constexpr (std::is_same_v<T, NullableText> || std::is_same_v<T, std::optional<bool>> ||
                         std::is_same_v<T, std::optional<float>>) {
      using U = typename T::value_type;
      // No value clears the member here, whereas for the plain types below it changes nothing.
      if (!value)
        copy.*member = std::nullopt;
      else if (const auto* held = std::get_if<U>(&*value))
        copy.*member = *held;
    } else {
      // A plain bool, int or float has no unset state, so a missing value is ignored without a
      // word. Parse therefore reports a null for these kinds before it gets this far.
      if (value)
        if (const auto* held = std::get_if<T>(&*value)) copy.*member = *held;
    }
    return copy;
  };
  return field;
}

using S = ChatSettingsData;

// Row order within a section is the order of the keys in the written document. The first column
// must be spelled as in Sections(): ToJson and Parse visit a row only while they handle its
// section, so a row under another name would be neither written nor read.
std::vector<SettingsDocument::Entry> BuildTable() {
  std::vector<SettingsDocument::Entry> table;
  auto add = [&table](std::string section, std::string key, Field field) {
    table.push_back({std::move(section), std::move(key), std::move(field)});
  };
  add("appearance", "theme", F("Theme", &S::Theme));
  add("appearance", "fontScale", F("FontScale", &S::FontScale));
  add("appearance", "lineHeight", F("LineHeight", &S::LineHeight));
  add("appearance", "paragraphSpacing", F("ParagraphSpacing", &S::ParagraphSpacing));
  add("appearance", "listItemSpacing", F("ListItemSpacing", &S::ListItemSpacing));
  add("appearance", "messageSpacing", F("MessageSpacing", &S::MessageSpacing));
  add("appearance", "readingWidth", F("ReadingWidth", &S::ReadingWidth));
  add("appearance", "expandActivityWhileRunning",
      F("ExpandActivityWhileRunning", &S::ExpandActivityWhileRunning));
  add("appearance", "reduceMotion", F("ReduceMotion", &S::ReduceMotion));
  add("appearance", "railExpanded", F("RailExpanded", &S::RailExpanded));
  add("composer", "sendKey", F("ComposerSendKey", &S::ComposerSendKey));
  add("composer", "maxLines", F("ComposerMaxLines", &S::ComposerMaxLines));
  add("composer", "placeholder", F("ComposerPlaceholder", &S::ComposerPlaceholder));
  add("composer", "restoreDraftOnReopen", F("RestoreDraftOnReopen", &S::RestoreDraftOnReopen));
  add("composer", "parkDraftOnStagedRestore", F("ParkDraftOnStagedRestore", &S::ParkDraftOnStagedRestore));
  add("composer", "showStage", F("ShowStageButton", &S::ShowStageButton));
  add("composer", "showAttach", F("ShowAttachButton", &S::ShowAttachButton));
  add("composer", "showLinkFolders", F("ShowLinkFoldersButton", &S::ShowLinkFoldersButton));
  add("composer", "showModelChip", F("ShowModelChip", &S::ShowModelChip));
  add("composer", "showDictate", F("ShowDictateButton", &S::ShowDictateButton));
  add("composer", "sendDictationImmediately", F("SendDictationImmediately", &S::SendDictationImmediately));
  add("composer", "openDrawerOnSlash", F("OpenDrawerOnSlash", &S::OpenDrawerOnSlash));
  add("composer", "visibleSlashCommands", F("VisibleSlashCommands", &S::VisibleSlashCommands));
  add("agents", "defaultMode", F("DefaultInteractionMode", &S::DefaultInteractionMode));
  add("agents", "autoApproveReadOnly", F("AutoApproveReadOnly", &S::AutoApproveReadOnly));
  add("agents", "rememberApprovals", F("RememberApprovals", &S::RememberApprovals));
  add("agents", "maxToolCalls", F("MaxToolCalls", &S::MaxToolCalls));
  add("agents", "toolTimeoutSeconds", F("ToolTimeoutSeconds", &S::ToolTimeoutSeconds));
  add("agents", "grants", F("EnabledToolGrants", &S::EnabledToolGrants));
  add("data", "grounding", F("GroundingEnabled", &S::GroundingEnabled));
  add("data", "syncToLudrin", F("SyncToLudrin", &S::SyncToLudrin));
  add("data", "keepSessionDays", F("KeepSessionDays", &S::KeepSessionDays));
  add("data", "attachmentCacheMb", F("AttachmentCacheMb", &S::AttachmentCacheMb));
  add("data", "historyBudgetChars", F("HistoryBudgetChars", &S::HistoryBudgetChars));
  add("data", "defaultModel", F("DefaultModel", &S::DefaultModel));
  add("data", "systemPrompt", F("SystemPrompt", &S::SystemPrompt));
  add("advanced", "logRawTraffic", F("LogRawTraffic", &S::LogRawTraffic));
  add("advanced", "keepStreamTimings", F("KeepStreamTimings", &S::KeepStreamTimings));
  add("advanced", "logLevel", F("LogLevel", &S::LogLevel));
  add("advanced", "keepLogsDays", F("KeepLogsDays", &S::KeepLogsDays));
  add("advanced", "requestTimeoutSeconds", F("RequestTimeoutSeconds", &S::RequestTimeoutSeconds));
  add("advanced", "serverProbeSeconds", F("ServerProbeSeconds", &S::ServerProbeSeconds));
  add("advanced", "trustPinnedLudrinCertificate",
      F("TrustPinnedLudrinCertificate", &S::TrustPinnedLudrinCertificate));
  add("advanced", "experimentSplitView", F("ExperimentSplitView", &S::ExperimentSplitView));
  add("advanced", "experimentInlineFormRendering",
      F("ExperimentInlineFormRendering", &S::ExperimentInlineFormRendering));
  add("advanced", "experimentVoiceInput", F("ExperimentVoiceInput", &S::ExperimentVoiceInput));
  return table;
}

// Replaces the value of a member of that name in place, else appends it.
void Put(JsonValue& object, const std::string& name, JsonValue value) {
  // Replacing in place keeps the member's position and the name single. A second member of the
  // same name would make Parse reject the document when it is read again.
  for (JsonMember& member : object.Members())
    if (member.Name == name) {
      member.Value = std::move(value);
      return;
    }
  object.Members().push_back({name, std::move(value)});
}

// The first name an object of the document holds twice; the reader keeps repeats, so they are found here.
std::optional<std::string> RepeatedName(const JsonValue& root) {
  // The walk keeps its own stack instead of calling itself, so deep nesting costs no call depth.
  // The pointers stay valid because the tree is not changed meanwhile.
  std::vector<const JsonValue*> pending{&root};
  while (!pending.empty()) {
    const JsonValue* value = pending.back();
    pending.pop_back();
    if (value->Kind() == JsonValueKind::Array) {
      for (const JsonValue& item : value->Items()) pending.push_back(&item);
    } else if (value->Kind() == JsonValueKind::Object) {
      const auto& members = value->Members();
      // Each name is compared with those before it in the same object: in {"a", "b", "a"} the
      // third matches the first and "a" is returned. The same name in two different objects is no
      // repeat.
      for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
          if (members[j].Name == members[i].Name) return members[i].Name;
        pending.push_back(&members[i].Value);
      }
    }
  }
  return std::nullopt;
}

std::string Quoted(const std::string& path) {
  return "\"" + path + "\"";
}

SettingsProblem Error(std::string message, std::int32_t line = 0) {
  return SettingsProblem{line, std::move(message), true};
}

SettingsProblem Warning(std::string message) {
  return SettingsProblem{0, std::move(message), false};
}

// Throws a JsonException when the value does not fit T; Read turns that into an empty result.
template <class T>
T ReadAs(const JsonValue& json) {
  T value{};
  SettingsValueJsonContext::Default().ReadInto(json, base::wire::KindOf<T>(), &value);
  return value;
}

// Goes through text and back, so the value in the tree takes the form the settings context gives
// it, and ToJson can place it among other nodes.
template <class T>
JsonValue WriteAs(const T& value) {
  return base::JsonReader::Parse(SettingsValueJsonContext::Default().Serialize(value));
}

}  // namespace

// Built on the first call and kept for the life of the program, so references to its entries stay
// valid.
const std::vector<SettingsDocument::Entry>& SettingsDocument::Table() {
  static const std::vector<Entry> table = BuildTable();
  return table;
}

// The order here is the order of the sections in the written document and that in which Parse
// reports their problems.
const std::vector<std::string>& SettingsDocument::Sections() {
  static const std::vector<std::string> sections{"appearance", "composer", "agents", "data", "advanced"};
  return sections;
}

// Worded to end the sentence Parse builds: WholeNumber gives "... is not a valid whole number."
std::string SettingsDocument::Friendly(SettingKind kind) {
  switch (kind) {
    case SettingKind::Boolean:
    case SettingKind::OptionalBoolean:
      return "true or false";
    case SettingKind::WholeNumber:
      return "whole number";
    case SettingKind::Number:
    case SettingKind::OptionalNumber:
      return "number";
    case SettingKind::Text:
      return "string";
    case SettingKind::List:
      return "list";
  }
  return "value";
}

// The kinds whose Set takes a missing value as "clear it"; for these a null in the document is
// accepted.
bool SettingsDocument::MayBeAbsent(SettingKind kind) {
  return kind == SettingKind::OptionalBoolean || kind == SettingKind::OptionalNumber ||
         kind == SettingKind::Text || kind == SettingKind::List;
}

// `value` must hold the type that belongs to `kind`, as one from the same field's Get does;
// otherwise std::get throws std::bad_variant_access.
JsonValue SettingsDocument::Write(SettingKind kind, const Value& value) {
  switch (kind) {
    case SettingKind::Boolean:
    case SettingKind::OptionalBoolean:
      return WriteAs(std::get<bool>(value));
    case SettingKind::WholeNumber:
      return WriteAs(std::get<std::int32_t>(value));
    case SettingKind::Number:
    case SettingKind::OptionalNumber:
      return WriteAs(std::get<float>(value));
    case SettingKind::Text:
      return WriteAs(NullableText(std::get<std::string>(value)));
    case SettingKind::List:
      return WriteAs(std::get<TextList>(value));
  }
  return JsonValue();
}

// An empty result means that the value does not fit the kind, not that it is unset. Callers handle
// null first, as Parse does, since Text is read as a plain string here.
std::optional<Value> SettingsDocument::Read(SettingKind kind, const JsonValue& json) {
  try {
    switch (kind) {
      case SettingKind::Boolean:
      case SettingKind::OptionalBoolean:
        return Value(ReadAs<bool>(json));
      case SettingKind::WholeNumber:
        return Value(ReadAs<std::int32_t>(json));
      case SettingKind::Number:
      case SettingKind::OptionalNumber:
        return Value(ReadAs<float>(json));
      case SettingKind::Text:
        return Value(ReadAs<std::string>(json));
      case SettingKind::List:
        return Value(ReadAs<TextList>(json));
    }
  } catch (const base::JsonException&) {
  }
  return std::nullopt;
}

// Writes "$schema", "scope", the sections in their fixed order and then the unknown top-level
// names. `extras` may be null; anything but an object is ignored.
std::string SettingsDocument::ToJson(const ChatSettingsData& settings, const JsonValue* extras) {
  const bool haveExtras = extras && extras->Kind() == JsonValueKind::Object;
  JsonValue root = JsonValue::Object();
  root.Members().push_back({"$schema", JsonValue::String(std::string(Schema))});
  root.Members().push_back({"scope", JsonValue::String("user")});
  for (const std::string& section : Sections()) {
    JsonValue object = JsonValue::Object();
    for (const Entry& entry : Table()) {
      if (entry.Section != section) continue;
      const std::optional<Value> value = entry.Setting.Get(settings);
      // An unset setting still gets its key, so the document shows the user each setting there is.
      object.Members().push_back({entry.Key, value ? Write(entry.Setting.Type, *value) : JsonValue()});
    }
    // Unknown keys of a section go behind the known ones. Put lets an extra win over a known key
    // of the same name, but the extras Parse makes hold no such key.
    if (haveExtras)
      if (const JsonValue* kept = extras->Find(section); kept && kept->Kind() == JsonValueKind::Object)
        for (const JsonMember& member : kept->Members()) Put(object, member.Name, member.Value);
    root.Members().push_back({section, std::move(object)});
  }
  if (haveExtras)
    for (const JsonMember& member : extras->Members()) {
      // Sections were merged above, and putting one again would replace the finished object with
      // its extras alone. A kept "scope" of "team" does pass, and replaces the "user" written at
      // the start.
      const auto& sections = Sections();
      if (std::find(sections.begin(), sections.end(), member.Name) == sections.end())
        Put(root, member.Name, member.Value);
    }
  return base::JsonWriter::Serialize(
      root, {.Indented = true, .NewLine = "\r\n", .Escaping = base::JsonEscaping::Default});
}

// Text that is not JSON, a root that is no object and a repeated name end the parse at once, with
// Settings not assigned and `extras` empty. Later problems are collected, and Settings is assigned
// even when some are errors, so a caller must look at Problems before using it.
SettingsParse SettingsDocument::Parse(std::string_view text, const ChatSettingsData& current,
                                      JsonValue& extras) {
  // Emptied first, so an early return does not leave the extras of an earlier document behind.
  extras = JsonValue::Object();
  SettingsParse parse;
  JsonValue root;
  try {
    // Hand-edited text may hold comments and trailing commas. Comments do not enter the tree, so a
    // later ToJson does not bring them back.
    root = base::JsonReader::Parse(
        text, {.AllowTrailingCommas = true, .CommentHandling = base::JsonCommentHandling::Skip});
  } catch (const base::JsonException& e) {
    const std::int64_t line = e.LineNumber() ? *e.LineNumber() + 1 : 1;
    parse.Problems.push_back(Error(e.Message(), static_cast<std::int32_t>(line)));
    return parse;
  }
  if (root.Kind() != JsonValueKind::Object) {
    parse.Problems.push_back(Error("The settings document must be a JSON object.", 1));
    return parse;
  }
  // Checked over the whole tree, unknown parts included, because a lookup by name could not tell
  // which of two values was meant.
  if (const std::optional<std::string> name = RepeatedName(root)) {
    parse.Problems.push_back(
        Error("The document has a duplicate key. An object holds the name '" + *name + "' more than once."));
    return parse;
  }

  // Starting from the current settings means that a section or key left out of the document keeps
  // its present value.
  ChatSettingsData settings = current;
  // "$schema" counts as known from the start, so it is neither kept nor warned about; ToJson
  // writes its own.
  std::vector<std::string> listed{"$schema"};
  for (const std::string& section : Sections()) {
    // Listed before the checks below, so a section of the wrong kind gets its error and is not
    // reported again as unknown.
    listed.push_back(section);
    const JsonValue* object = root.Find(section);
    if (!object) continue;
    if (object->Kind() != JsonValueKind::Object) {
      parse.Problems.push_back(Error(Quoted(section) + " should be an object."));
      continue;
    }
    std::vector<std::string> keys;
    for (const Entry& entry : Table()) {
      if (entry.Section != section) continue;
      // Noted whether or not the document holds the key: the list is what tells known members from
      // unknown ones below.
      keys.push_back(entry.Key);
      const JsonValue* json = object->Find(entry.Key);
      if (!json) continue;
      const std::string path = Quoted(section + "." + entry.Key);
      const SettingKind kind = entry.Setting.Type;
      // Null clears a setting that may be absent, while a missing key leaves it alone.
      if (json->IsNull()) {
        if (MayBeAbsent(kind))
          settings = entry.Setting.Set(settings, std::nullopt);
        else
          parse.Problems.push_back(Error(path + " cannot be null."));
        continue;
      }
      const std::optional<Value> value = Read(kind, *json);
      if (!value) {
        parse.Problems.push_back(Error(path + " is not a valid " + Friendly(kind) + "."));
        continue;
      }
      // A number can fit the JSON grammar and still exceed a float: 1e39 is above the largest,
      // about 3.4e38. An infinity must not reach the settings, as JSON has no way to write it.
      if (const auto* number = std::get_if<float>(&*value); number && !std::isfinite(*number)) {
        parse.Problems.push_back(Error(path + " is not a finite number."));
        continue;
      }
      // Set returns a changed copy, so the result has to be assigned for the entries to add up.
      settings = entry.Setting.Set(settings, value);
    }
    JsonValue kept = JsonValue::Object();
    for (const JsonMember& member : object->Members()) {
      if (std::find(keys.begin(), keys.end(), member.Name) != keys.end()) continue;
      kept.Members().push_back(member);
      parse.Problems.push_back(Warning(Quoted(section + "." + member.Name) +
                                       " is not a setting this build knows. It is kept, not discarded."));
    }
    // Added only when something was kept, so `extras` has no empty sections.
    if (!kept.Members().empty()) extras.Members().push_back({section, std::move(kept)});
  }
  for (const JsonMember& member : std::as_const(root).Members()) {
    if (std::find(listed.begin(), listed.end(), member.Name) != listed.end()) continue;
    extras.Members().push_back(member);
    // ToJson writes "scope" itself, so it is no unknown section; "user" is what ToJson writes
    // anyway and brings no warning.
    if (member.Name == "scope") {
      if (member.Value.Kind() == JsonValueKind::String && member.Value.GetString() != "user")
        parse.Problems.push_back(Warning("\"scope\" is kept as " +
                                         Quoted(std::string(member.Value.GetString())) +
                                         ", but this build does not act on it."));
    } else {
      parse.Problems.push_back(
          Warning(Quoted(member.Name) + " is not a section this build knows. It is kept, not discarded."));
    }
  }
  // Settings whose value was refused still hold what `current` had.
  parse.Settings = std::move(settings);
  return parse;
}

}  // namespace modules::chat
