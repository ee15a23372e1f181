/*
 * Holds the text of the skills compiled into the program and decides which agents get them.
 * BuildControls assembles a skill from the string constants, All() keeps one built copy for the
 * life of the program, and Controls() returns the first entry of that list. AppliesTo is the
 * filter to apply before a skill is offered, since the controls skill makes sense only beside the
 * design tools.
 */
#include "modules/chat/agents/skills/BuiltInSkills.h"

#include <algorithm>

namespace modules::chat {
namespace {

// This text tells the model which tools to call and which resources to read, by name. The resource
// names must match the keys in BuildControls exactly, or the model will ask for a resource that is
// not found.
constexpr const char* ControlsInstructions =
    R"(Tirsane screens are built from a fixed control library and rendered off screen, so you can look at what you built before you call it done.

1. Call `list_controls` first, every time. It is the only authority on which control and property names exist in this solution, the solution's own components included; a write that names anything else is refused.
2. Author with `create_form`, then `add_element` and `set_property`.
3. Call `render_form` and look at the image. Never report a screen done without rendering it.
4. Call `render_form_widths` and check a narrow and a wide width: right-anchored elements overdraw left-anchored ones and fixed-width cards collapse, and neither shows at the default width.
5. When something looks wrong, read the `layout-traps` resource before changing anything.

Read `layout-traps` when a render is wrong, and `fluent-conventions` when deciding spacing, corners or surface treatment. Read neither before you need it.
)";

// Served as the resource "layout-traps", apart from the instructions, so a model spends context on
// it only when a render looks wrong.
constexpr const char* LayoutTraps = R"(# Layout traps — the causes that actually recur

## An emptied text control still draws
Blanking a label's text leaves its box, padding and background in place. Remove it from `Children` instead.

## Parked controls keep painting
Content you swapped out but did not unmount still paints underneath. Unmount the old content.

## A fixed-pitch font is not guaranteed
A missing font family silently falls back to a proportional face, and columns stop lining up. Check the font that was actually resolved.

## Full-frame diffs cannot see small elements
A chip, badge or highlight changes too few pixels to register in a whole-screen diff. Render it in a frame of its own.

## Collapse breaks in both directions
Check narrow and wide widths. Clip left-hand groups before right-anchored blocks, stack side-by-side cards below a breakpoint, drop non-essential right-hand labels, and clip card bodies.

## Scroll content settles on the second pass
Scrolling surfaces measure their content on the first layout and place it on the second. Render them twice.
)";

constexpr const char* FluentConventions = R"(# Tirsane Fluent conventions

## Surface taxonomy
Inline surfaces sit flush and unrounded. Overlay surfaces (dialogs, popovers, menus) are rounded and have a clear edge. Overlay treatment on an inline surface is the commonest drift.

## Spacing
Use the 4 px ramp: 4, 8, 12, 16, 24, 32, and nothing between the rungs. Related things sit one rung apart; unrelated things two or more.

## Chrome
Toggles, mode switches and affordances stay visually subordinate to the content they act on.
)";

}  // namespace

// Makes a fresh skill on each call; All() is the way to the shared one. The front matter's Body
// stays unset because the text goes straight into Instructions.
AgentSkill BuiltInSkills::BuildControls() {
  AgentSkill skill;
  skill.Frontmatter.Name = "tirsane-controls";
  // A model sees the description before it loads the skill and chooses by it, so it must say when
  // to use the skill as well as what it does.
  skill.Frontmatter.Description =
      "Build and render screens with the Tirsane control library. Use when asked to create, edit, lay out or "
      "review a form, screen, dialog or component in a Tirsane solution, or when a render looks wrong.";
  skill.Instructions = ControlsInstructions;
  skill.Resources = {{"layout-traps", LayoutTraps}, {"fluent-conventions", FluentConventions}};
  return skill;
}

const AgentSkill& BuiltInSkills::Controls() {
  // Relies on the controls skill being first in All(); another built-in skill has to be added
  // after it.
  return All().front();
}

const std::vector<AgentSkill>& BuiltInSkills::All() {
  static const std::vector<AgentSkill> all{BuildControls()};
  return all;
}

bool BuiltInSkills::AppliesTo(const AgentSkill& skill, std::span<const std::string> toolNames) {
  // The name must equal the one set in BuildControls. If only one of them were changed, the skill
  // would count as "other" and apply to every agent.
  if (skill.Name() != "tirsane-controls") return true;
  // The instructions begin with a call to "list_controls", so an agent without that tool could not
  // follow them. The match is exact, and an empty tool list gives false.
  return std::find(toolNames.begin(), toolNames.end(), "list_controls") != toolNames.end();
}

}  // namespace modules::chat
