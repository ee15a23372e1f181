#pragma once

#include <span>
#include <utility>
#include <vector>

#include "tirsane/catalog/ControlRow.h"
#include "tirsane/catalog/EnumValuesRow.h"
#include "tirsane/catalog/InspectableProperty.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/catalog/PropertyRow.h"

namespace markup {
class AnimationView;
class ControlRegistry;
struct AnimationDocument;
class Form;
class ComponentInstance;
class MountPlaceholder;
class BladeSummary;
class BladeEmptyState;
class CollectionTab;
class PartiesTab;
class ReadOnlyTable;
class RecordForm;
class ScaleTable;
class MainView;
class MainViewContract;
class MainViewFrame;
class IBladeComponentFactory;
}  // namespace markup

namespace tirsane::reveal {
class FormReveal;
enum class WipeDirection : std::int32_t;
enum class WipeStyle : std::int32_t;
}  // namespace tirsane::reveal

namespace tirsane {
template <>
const TypeDescriptor& TypeOf<markup::Form>();
template <>
const TypeDescriptor& TypeOf<markup::AnimationView>();
template <>
const TypeDescriptor& TypeOf<markup::AnimationDocument>();
template <>
const TypeDescriptor& TypeOf<markup::ControlRegistry>();
template <>
const TypeDescriptor& TypeOf<reveal::FormReveal>();
template <>
const TypeDescriptor& TypeOf<reveal::WipeDirection>();
template <>
const TypeDescriptor& TypeOf<reveal::WipeStyle>();
template <>
const TypeDescriptor& TypeOf<markup::ComponentInstance>();
template <>
const TypeDescriptor& TypeOf<markup::MountPlaceholder>();
template <>
const TypeDescriptor& TypeOf<markup::BladeSummary>();
template <>
const TypeDescriptor& TypeOf<markup::BladeEmptyState>();
template <>
const TypeDescriptor& TypeOf<markup::CollectionTab>();
template <>
const TypeDescriptor& TypeOf<markup::PartiesTab>();
template <>
const TypeDescriptor& TypeOf<markup::ReadOnlyTable>();
template <>
const TypeDescriptor& TypeOf<markup::RecordForm>();
template <>
const TypeDescriptor& TypeOf<markup::ScaleTable>();
template <>
const TypeDescriptor& TypeOf<markup::MainView>();
template <>
const TypeDescriptor& TypeOf<markup::MainViewContract>();
template <>
const TypeDescriptor& TypeOf<markup::MainViewFrame>();
template <>
const TypeDescriptor& TypeOf<markup::IBladeComponentFactory>();
}  // namespace tirsane

namespace markup {

// The markup layer's own controls in the catalogue's shapes: the controls documents may name, the
// property rows markup reads and writes, and what the inspector shows of them. Built together on the
// first read and never changed. Controls of the layer that are not built yet have no rows.
class MarkupControlTable {
 public:
  MarkupControlTable() = delete;

  static std::span<const tirsane::ControlRow> Controls();
  static std::span<const tirsane::PropertyRow> Properties();
  static std::span<const tirsane::InspectableProperty> Inspectable();
  static std::span<const std::pair<const tirsane::TypeDescriptor*, tirsane::InspectableTypes::Factory>>
  Models();
  static std::span<const std::pair<const tirsane::TypeDescriptor*, std::vector<tirsane::DynamicValue>>>
  EnumValues();

  // The element classes the markup layer adds, most derived first.
  static std::span<const tirsane::TypeDescriptor* const> Classes();
};

}  // namespace markup
