/*
 * Presents one dataset as a header, an optional drift warning and two tabs. Show copies the
 * dataset, flattens its field tree into fields_ and lays the page out. The schema pane reads that
 * same vector by reference, so a row must be both an entry in fields_ and a child of the pane. The
 * Record tab does not depend on Show: its text is set once in the constructor, and CopyRecord
 * reads it back from the view. Going back is only announced through backRequested_, for a listener
 * to act on.
 */
#include "modules/datafactory/screens/DatasetDetailPage.h"

#include <algorithm>

#include "modules/datafactory/services/ListItems.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/editor/JsonView.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/Breadcrumb.h"

namespace modules::datafactory {

using tirsane::gfx::Rect;

namespace {

constexpr float FieldPitch = 30;
constexpr float IndentPerDepth = 16;

}  // namespace

const std::string DatasetDetailPage::SampleRecord =
    "{\n"
    "  \"id\": \"a41f\",\n"
    "  \"captured_at\": \"2026-08-26T02:15:00Z\",\n"
    "  \"payload\": { \"amount\": 1284.50, \"currency\": \"EUR\" }\n"
    "}";

// The Schema tab: one row per field, indented by its depth.
class DatasetDetailPage::SchemaPane final : public tirsane::Panel {
 public:
  explicit SchemaPane(const std::vector<FieldRow>& fields) : fields_(fields) {}

  // Position comes from the order of fields_, indent from Depth. In a pane 400 wide, a row of
  // depth 2 starts 16 + 32 = 48 from the left and is 400 - 32 - 32 = 336 wide. The width stops at
  // 0 once the indent uses up the pane.
  void Layout() override {
    const Rect box = Bounds();
    float y = box.Top + 16;
    for (const FieldRow& row : fields_) {
      const float indent = IndentPerDepth * static_cast<float>(row.Depth);
      Place(*row.Text,
            Rect::FromXYWH(box.Left + 16 + indent, y, std::max(0.0f, box.Width() - 32 - indent), FieldPitch));
      y += FieldPitch;
    }
    Panel::Layout();
  }

 private:
  // The page's own vector, so rows added by Show need no handing over; it must outlive each layout
  // of this pane.
  const std::vector<FieldRow>& fields_;
};

// The Record tab: the sample record over its copy button.
class DatasetDetailPage::RecordPane final : public tirsane::Panel {
 public:
  RecordPane(std::shared_ptr<tirsane::JsonView> view, std::shared_ptr<tirsane::Button> copy)
      : view_(std::move(view)), copy_(std::move(copy)) {
    AddChild(view_);
    AddChild(copy_);
  }

  void Layout() override {
    const Rect box = Bounds();
    // The 58 is 10 above the view, 10 between, 28 for the button and 10 below. In a pane 300 high
    // the view ends at 252 and the button starts at 262.
    Place(*view_, Rect::FromXYWH(box.Left + 10, box.Top + 10, std::max(0.0f, box.Width() - 20),
                                 std::max(0.0f, box.Height() - 58)));
    Place(*copy_, Rect::FromXYWH(box.Left + 10, box.Bottom - 10 - 28, 130, 28));
    Panel::Layout();
  }

 private:
  std::shared_ptr<tirsane::JsonView> view_;
  std::shared_ptr<tirsane::Button> copy_;
};

DatasetDetailPage::DatasetDetailPage()
    : crumbs_(std::make_shared<tirsane::Breadcrumb>()),
      title_(std::make_shared<tirsane::TextBlock>()),
      drift_(std::make_shared<tirsane::InfoBar>()),
      tabs_(std::make_shared<tirsane::TabControl>()),
      schema_(std::make_shared<SchemaPane>(fields_)),
      record_(std::make_shared<tirsane::JsonView>()),
      copy_(std::make_shared<tirsane::Button>()) {
  crumbs_->SetFontSize(13.5f);
  subscriptions_.push_back(
      crumbs_->ItemClicked().SubscribeScoped([this](std::int32_t) { backRequested_.Invoke(); }));
  title_->SetFontSize(17);
  title_->SetBold(true);
  drift_->SetSeverity(tirsane::InfoBarSeverity::Warning);
  drift_->SetTitle("Schema drift");
  drift_->SetWrapMessage(true);
  drift_->SetIsClosable(false);
  drift_->SetIsOpen(false);

  record_->SetShowFolding(true);
  record_->SetText(SampleRecord);
  copy_->SetText("Copy record");
  copy_->SetVariant(tirsane::ButtonVariant::Secondary);
  subscriptions_.push_back(copy_->Clicked.SubscribeScoped([this] { CopyRecord(); }));
  recordPane_ = std::make_shared<RecordPane>(record_, copy_);

  tabs_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Schema", schema_));
  tabs_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Record", recordPane_));
  subscriptions_.push_back(tabs_->SelectionChanged.SubscribeScoped([this](int) { Layout(); }));

  AddChild(crumbs_);
  AddChild(title_);
  AddChild(drift_);
  AddChild(tabs_);
}

DatasetDetailPage::~DatasetDetailPage() = default;

std::string DatasetDetailPage::FieldText(const SchemaField& field) {
  return (field.HasChildren() ? "\u25BE " : "   ") + field.Name + "   " + field.Type + "   " +
         (field.Nullable ? "nullable" : "required");
}

void DatasetDetailPage::Show(const DatasetDetail& dataset) {
  CheckDrawThread();
  shown_ = dataset;
  crumbs_->SetItems({"Datasets", dataset.Source});
  title_->SetText(dataset.Id);
  // Presence alone opens the bar: a note that is there but empty opens it without a message.
  drift_->SetIsOpen(dataset.DriftNote.has_value());
  drift_->SetMessage(dataset.DriftNote.value_or(""));
  // The old rows leave the pane before the vector is cleared, since fields_ supplies the pointers
  // to remove. Cleared first, the texts would stay in the pane with nothing placing them.
  for (const FieldRow& row : fields_) schema_->RemoveChild(row.Text.get());
  fields_.clear();
  AddFields(ItemsOf(dataset.Schema));
  Layout();
}

// Appends depth first, so a parent stands directly above its children: payload holding amount and
// currency, followed by id, gives payload, amount, currency, id. The indent follows the field's
// own Depth, not the level of recursion.
void DatasetDetailPage::AddFields(const std::vector<SchemaField>& fields) {
  for (const SchemaField& field : fields) {
    auto text = std::make_shared<tirsane::TextBlock>();
    text->SetFontSize(12.5f);
    text->SetText(FieldText(field));
    schema_->AddChild(text);
    fields_.push_back({.Text = std::move(text), .Depth = field.Depth, .HasChildren = field.HasChildren()});
    AddFields(ItemsOf(field.Children));
  }
}

// Does nothing while the page is in no scene or the scene has no clipboard.
void DatasetDetailPage::CopyRecord() {
  tirsane::UiScene* scene = Scene();
  if (scene && scene->Clipboard()) scene->Clipboard()->SetText(record_->Text());
}

void DatasetDetailPage::Layout() {
  const Rect box = Bounds();
  const float inner = std::max(0.0f, box.Width() - 32);
  Place(*crumbs_, Rect::FromXYWH(box.Left + 16, box.Top + 16, inner, 20));
  Place(*title_, Rect::FromXYWH(box.Left + 16, box.Top + 46, inner, 24));
  // With the bar closed the tabs start 80 below the top; an open bar 40 high moves them to 80 + 40
  // + 10 = 130.
  float top = box.Top + 80;
  if (drift_->IsOpen()) {
    const float height = drift_->MeasuredHeight(inner);
    Place(*drift_, Rect::FromXYWH(box.Left + 16, top, inner, height));
    top += height + 10;
  } else {
    // Takes away the area the bar had while it was open.
    Place(*drift_, Rect());
  }
  // On a page shorter than its header the bottom is raised to the top edge, giving height 0
  // instead of a negative one.
  Place(*tabs_, Rect::FromLTRB(box.Left, top, box.Right, std::max(top, box.Bottom)));
  Panel::Layout();
}

}  // namespace modules::datafactory
