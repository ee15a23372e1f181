#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/datafactory/contracts/DatasetDetail.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Breadcrumb;
class Button;
class InfoBar;
class JsonView;
class TabControl;
class TextBlock;
}  // namespace tirsane

namespace modules::datafactory {

// One dataset opened: its schema as an indented tree of fields, a bar when the schema drifted, and a
// sample record. Read-only.
class DatasetDetailPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  struct FieldRow {
    std::shared_ptr<tirsane::TextBlock> Text;
    std::int32_t Depth = 0;
    bool HasChildren = false;
  };

  // The same record for every dataset until the install serves real samples.
  static const std::string SampleRecord;

  DatasetDetailPage();
  ~DatasetDetailPage() override;

  // Replaces everything on the page with `dataset`.
  void Show(const DatasetDetail& dataset);
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // "▾ name   type   nullable" for a field with children, three spaces in place of the chevron else.
  static std::string FieldText(const SchemaField& field);

  // Any crumb.
  base::Event<>& BackRequested() { return backRequested_; }

  const std::optional<DatasetDetail>& Shown() const { return shown_; }
  const std::vector<FieldRow>& Fields() const { return fields_; }
  const std::shared_ptr<tirsane::Breadcrumb>& Crumbs() const { return crumbs_; }
  const std::shared_ptr<tirsane::TextBlock>& Title() const { return title_; }
  const std::shared_ptr<tirsane::InfoBar>& Drift() const { return drift_; }
  const std::shared_ptr<tirsane::TabControl>& Tabs() const { return tabs_; }
  const std::shared_ptr<tirsane::JsonView>& Record() const { return record_; }
  const std::shared_ptr<tirsane::Button>& CopyButton() const { return copy_; }

  void Layout() override;

 private:
  class SchemaPane;
  class RecordPane;

  void AddFields(const std::vector<SchemaField>& fields);
  void CopyRecord();

  // Before the schema pane, which lays these out.
  std::vector<FieldRow> fields_;
  std::shared_ptr<tirsane::Breadcrumb> crumbs_;
  std::shared_ptr<tirsane::TextBlock> title_;
  std::shared_ptr<tirsane::InfoBar> drift_;
  std::shared_ptr<tirsane::TabControl> tabs_;
  std::shared_ptr<SchemaPane> schema_;
  std::shared_ptr<RecordPane> recordPane_;
  std::shared_ptr<tirsane::JsonView> record_;
  std::shared_ptr<tirsane::Button> copy_;
  std::optional<DatasetDetail> shown_;
  float collapseWidth_ = 0;
  std::vector<base::EventSubscription> subscriptions_;
  base::Event<> backRequested_;
};

}  // namespace modules::datafactory
