/*
 * Keeps a kind box and a record lookup in step with one held value. Values set from code go
 * through Show, which fills both boxes under a Quiet guard so that nothing is raised; the user's
 * picks arrive in OnKindPicked and OnRecordPicked, which change value_ and raise ValueChanged.
 * refusal_ is set while the held kind is not among kinds_, and it blocks record picks until a kind
 * is picked or a new value or list of kinds resolves it. Update turns that state into the error
 * borders and the line's text, which Layout then makes room for.
 */
#include "tirsane/controls/EndpointPicker.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

// Sets the quiet flag for a scope and clears it on the way out, also when the work throws.
class EndpointPicker::Quiet {
 public:
  // The earlier flag is remembered because guards nest: SetKinds holds one while Show takes
  // another, and the inner one must leave the flag set when it ends.
  explicit Quiet(EndpointPicker& picker) : picker_(picker), previous_(picker.changingBoxes_) {
    picker.changingBoxes_ = true;
  }
  ~Quiet() { picker_.changingBoxes_ = previous_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  EndpointPicker& picker_;
  bool previous_;
};

EndpointPicker::EndpointPicker()
    : kindBox_(std::make_shared<HeldKindBox>()),
      lookup_(std::make_shared<LookupBox>()),
      line_(std::make_shared<TextBlock>()) {
  kindBox_->SetPlaceholder("Kind");
  // There are no records to choose from until Swap is given a kind, and Swap then enables the
  // lookup.
  lookup_->SetIsEnabled(false);
  line_->SetFontSize(11.5f);
  line_->SetIsVisible(false);
  line_->SetIsHitTestVisible(false);
  AddChild(kindBox_);
  AddChild(lookup_);
  AddChild(line_);
  kindBox_->SelectionChanged.Subscribe([this](int index) { OnKindPicked(index); });
  lookup_->SelectionChanged.Subscribe([this](int) { OnRecordPicked(); });
}

const std::string& EndpointPicker::KindPlaceholder() const {
  return kindBox_->Placeholder();
}

void EndpointPicker::SetKindPlaceholder(std::string value) {
  CheckDrawThread();
  kindBox_->SetPlaceholder(std::move(value));
}

const std::string& EndpointPicker::Placeholder() const {
  return lookup_->Placeholder();
}

void EndpointPicker::SetPlaceholder(std::string value) {
  CheckDrawThread();
  lookup_->SetPlaceholder(std::move(value));
}

void EndpointPicker::SetValue(std::optional<EndpointValue> value) {
  CheckDrawThread();
  value_ = value && !value->Kind.empty() ? value : std::nullopt;
  Show();
}

LookupBox::Row EndpointPicker::SelectedRow() const {
  if (refusal_) return nullptr;
  const int index = lookup_->SelectedIndex();
  if (index < 0 || index >= static_cast<int>(lookup_->Rows().size())) return nullptr;
  return lookup_->Rows()[static_cast<size_t>(index)];
}

void EndpointPicker::SetKinds(std::vector<std::shared_ptr<EndpointKind>> kinds) {
  CheckDrawThread();
  // Checked before anything changes, so a throw leaves the old kinds and boxes as they were.
  if (std::any_of(kinds.begin(), kinds.end(), [](const auto& kind) { return !kind; })) {
    throw base::ArgumentNullException("kinds");
  }
  Quiet quiet(*this);
  kinds_ = std::move(kinds);
  // The selection goes before the items do, so the index never points into an emptied list.
  kindBox_->SetSelectedIndex(-1);
  kindBox_->Items().clear();
  for (const auto& kind : kinds_) kindBox_->Items().push_back(kind->Label());
  Show();
}

void EndpointPicker::SetRows(const std::string& kindKey, std::vector<LookupBox::Row> rows) {
  CheckDrawThread();
  auto kind = KindOf(kindKey);
  if (!kind) return;
  // Copied here and moved below: the kind keeps its own rows, which Swap reads when the kind is
  // shown again.
  kind->Rows() = rows;
  if (!value_ || value_->Kind != kindKey) return;
  Quiet quiet(*this);
  lookup_->Rows() = std::move(rows);
  lookup_->SetSelectedId(value_->Id);
}

std::shared_ptr<EndpointKind> EndpointPicker::KindOf(const std::optional<std::string>& key) const {
  if (!key) return nullptr;
  for (const auto& kind : kinds_) {
    if (base::EqualsOrdinalIgnoreCase(kind->Key(), *key)) return kind;
  }
  return nullptr;
}

// Ends in one of three states: no value clears both boxes; a known kind is selected with its rows
// and the held id; an unknown kind is shown as held text with a refusal, while the lookup is
// emptied and disabled.
void EndpointPicker::Show() {
  Quiet quiet(*this);
  if (!value_) {
    refusal_.reset();
    kindBox_->SetHeldText(std::nullopt);
    kindBox_->SetSelectedIndex(-1);
    Swap(nullptr);
    return;
  }
  if (auto kind = KindOf(value_->Kind)) {
    refusal_.reset();
    kindBox_->SetHeldText(std::nullopt);
    // The box's items were added in the order of kinds_, so a position in one is an index in the
    // other.
    const auto at = std::find(kinds_.begin(), kinds_.end(), kind) - kinds_.begin();
    kindBox_->SetSelectedIndex(static_cast<int>(at));
    Swap(kind);
    lookup_->SetSelectedId(value_->Id);
    return;
  }
  if (kinds_.empty()) {
    refusal_ = "'" + value_->Kind + "' cannot be shown — this field offers no kinds yet.";
  } else {
    std::string labels;
    for (const auto& kind : kinds_) labels += (labels.empty() ? "" : ", ") + kind->Label();
    // With kinds labelled Port and Site, a held "depot" gives "'depot' is not a kind this field
    // offers (Port, Site)."
    refusal_ = "'" + value_->Kind + "' is not a kind this field offers (" + labels + ").";
  }
  kindBox_->SetSelectedIndex(-1);
  kindBox_->SetHeldText(value_->Kind);
  Swap(nullptr);
  lookup_->SetSelectedId(value_->Id);
}

// Loads a kind's template, id field and rows into the lookup, or empties and disables it for null.
// Callers hold a Quiet guard, since dropping the selection here would otherwise be taken for a
// user's pick.
void EndpointPicker::Swap(const std::shared_ptr<EndpointKind>& kind) {
  lookup_->SetSelectedIndex(-1);
  lookup_->Rows().clear();
  if (kind) {
    lookup_->SetDisplayTemplate(kind->DisplayTemplate());
    lookup_->SetIdField(kind->IdField());
    lookup_->Rows() = kind->Rows();
  }
  lookup_->Sync();
  lookup_->SetIsEnabled(kind != nullptr);
}

void EndpointPicker::OnKindPicked(int index) {
  if (changingBoxes_ || index < 0 || index >= static_cast<int>(kinds_.size())) return;
  const auto& picked = kinds_[static_cast<size_t>(index)];
  // Picking the held kind again returns early, which keeps the chosen id.
  if (value_ && value_->Kind == picked->Key() && !refusal_) return;
  refusal_.reset();
  kindBox_->SetHeldText(std::nullopt);
  {
    // The guard covers only the swap; its scope ends before ValueChanged, so handlers run with the
    // flag restored.
    Quiet quiet(*this);
    Swap(picked);
  }
  // The id named a record of the former kind, so a new kind starts without one.
  value_ = EndpointValue{picked->Key(), std::nullopt};
  ValueChanged.Invoke(value_);
}

void EndpointPicker::OnRecordPicked() {
  if (changingBoxes_ || !value_ || refusal_) return;
  const auto id = lookup_->SelectedId();
  // A pick that leaves the id as it was raises nothing.
  if (id == value_->Id) return;
  value_->Id = id;
  ValueChanged.Invoke(value_);
}

void EndpointPicker::Update(float elapsedSeconds) {
  const bool error = isError_ || refusal_.has_value();
  kindBox_->SetIsError(error);
  lookup_->SetIsError(error);
  // A refusal takes the place of the page's own line until it is resolved.
  const std::string& text = refusal_ ? *refusal_ : derivedText_;
  line_->SetText(text);
  line_->SetIsVisible(!text.empty());
  line_->SetIsHitTestVisible(!text.empty());
  line_->SetColor(refusal_ ? std::optional<gfx::Color>(Theme::Current()->Colors.StatusFail) : std::nullopt);
  UiElement::Update(elapsedSeconds);
}

void EndpointPicker::Layout() {
  const bool lineShows = line_->IsVisible();
  if (autoSize_ && !IsStowed()) {
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), 28 + (lineShows ? 20.0f : 0.0f)));
  }
  const gfx::Rect& b = Bounds();
  const float boxHeight = std::min(28.0f, b.Height());
  // The kind box gives way so that the gap of 8 still fits. At the default width of 110, a picker
  // 300 wide gives the lookup 182; one 60 wide leaves 52 for the kind box and 0 for the lookup.
  const float kindWidth = std::min(kindWidth_, std::max(0.0f, b.Width() - 8));
  const float lookupLeft = b.Left + kindWidth + 8;
  Place(*kindBox_, gfx::Rect::FromXYWH(b.Left, b.Top, kindWidth, boxHeight));
  Place(*lookup_, gfx::Rect::FromXYWH(lookupLeft, b.Top, std::max(0.0f, b.Right - lookupLeft), boxHeight));
  Place(*line_, gfx::Rect::FromXYWH(b.Left, b.Top + boxHeight + 4, b.Width(), 16));
  kindBox_->SetPlacedThisFrame(true);
  lookup_->SetPlacedThisFrame(true);
  line_->SetPlacedThisFrame(true);
  UiElement::Layout();
}

void EndpointPicker::OnDraw(gfx::Canvas&) {}

}  // namespace tirsane
