#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "tirsane/catalog/AccessTarget.h"
#include "tirsane/catalog/ControlRow.h"
#include "tirsane/catalog/InspectableProperty.h"
#include "tirsane/catalog/ItemFactoryRow.h"
#include "tirsane/catalog/PropertyRow.h"

// The catalogue's rows as the build generates them, constant data from the description files under
// src/tirsane/catalog (scripts/catalog). ToolkitControlTable is their one reader.
namespace tirsane::generated {

std::span<const ControlRow> ControlRows();
std::span<const PropertyRow> PropertyRows();
std::span<const InspectableProperty> InspectableRows();
std::span<const ItemFactoryRow> ItemFactoryRows();
// The enumerations that have a value list, in list order.
std::span<const TypeDescriptor* const> Enumerations();
// Every catalogued element class, for finding an element's nearest catalogued class.
std::span<const TypeDescriptor* const> ElementClasses();

}  // namespace tirsane::generated
