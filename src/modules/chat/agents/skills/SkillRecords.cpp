/*
 * Turns skill drafts, entries and issues into text through base::RecordText, and derives the label
 * that tells where an entry comes from.
 */
#include <filesystem>

#include "base/RecordText.h"
#include "base/Text.h"
#include "modules/chat/agents/skills/SkillDraft.h"
#include "modules/chat/agents/skills/SkillEntry.h"
#include "modules/chat/agents/skills/SkillFiles.h"
#include "modules/chat/agents/skills/SkillIssue.h"

namespace modules::chat {
namespace {

std::string SkillListText(const std::vector<std::string>& values) {
  return "[" + base::Join(", ", values) + "]";
}

}  // namespace

std::string SkillDraft::ToString() const {
  // An absent license or compatibility is written as empty text, so the output does not tell it
  // from one set to empty.
  return base::RecordText("SkillDraft")
      .Add("Name", Name)
      .Add("Description", Description)
      .Add("License", License.value_or(""))
      .Add("Compatibility", Compatibility.value_or(""))
      .Add("Body", Body)
      .Build();
}

std::string SkillEntry::SourceLabel() const {
  if (Source == SkillSource::BuiltIn) return "Built-in";
  // A trailing separator would make parent_path give the skill's own folder, so it goes first:
  // /u/skills/pdf/ becomes /u/skills/pdf, whose parent's name, skills, is the label.
  const std::string path = SkillFiles::WithoutTrailingSeparators(FolderPath.value_or(""));
  return std::filesystem::path(path).parent_path().filename().string();
}

std::string SkillEntry::ToString() const {
  return base::RecordText("SkillEntry")
      .Add("Name", Name)
      .Add("Description", Description)
      .Add("Source", Source == SkillSource::BuiltIn ? "BuiltIn" : "Folder")
      .Add("FolderPath", FolderPath.value_or(""))
      .Add("Resources", SkillListText(Resources))
      .Add("Scripts", SkillListText(Scripts))
      .Add("ReadOnly", ReadOnly)
      .Build();
}

std::string SkillIssue::ToString() const {
  // Any kind other than Shadowed reads Invalid, so a new enumerator needs its own case here.
  return base::RecordText("SkillIssue")
      .Add("FolderPath", FolderPath)
      .Add("Kind", Kind == SkillIssueKind::Shadowed ? "Shadowed" : "Invalid")
      .Add("Message", Message)
      .Build();
}

}  // namespace modules::chat
