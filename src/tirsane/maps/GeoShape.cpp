/*
 * Holds a geometry in three lists, of which the constructor leaves none null, so the other methods
 * dereference them unchecked. The pointers inside the lists are not checked and must not be null
 * either. AllPoints flattens the lists, and Bounds and ToString build on it anew at each call.
 */
#include "tirsane/maps/GeoShape.h"

#include "base/RecordText.h"

namespace tirsane::maps {

GeoShape::GeoShape(std::string type, PointList points, LineList lines, PolygonList polygons)
    : type_(std::move(type)),
      points_(points ? std::move(points) : NoPoints()),
      lines_(lines ? std::move(lines) : NoLines()),
      polygons_(polygons ? std::move(polygons) : NoPolygons()) {}

const GeoShape::PointList& GeoShape::NoPoints() {
  static const PointList empty = std::make_shared<const std::vector<GeoPoint>>();
  return empty;
}

const GeoShape::LineList& GeoShape::NoLines() {
  static const LineList empty = std::make_shared<const std::vector<PointList>>();
  return empty;
}

// Created on first use and then shared, so the unused lists of two shapes are the same object and
// pass the identity test in operator==.
const GeoShape::PolygonList& GeoShape::NoPolygons() {
  static const PolygonList empty = std::make_shared<const std::vector<LineList>>();
  return empty;
}

std::vector<GeoPoint> GeoShape::AllPoints() const {
  std::vector<GeoPoint> all(points_->begin(), points_->end());
  for (const PointList& line : *lines_) all.insert(all.end(), line->begin(), line->end());
  for (const LineList& polygon : *polygons_)
    for (const PointList& ring : *polygon) all.insert(all.end(), ring->begin(), ring->end());
  return all;
}

// A shape without positions gives the inverted box of GeoBounds::Empty, not the point 0, 0.
GeoBounds GeoShape::Bounds() const {
  return GeoBounds::Of(AllPoints());
}

// Looks down to the positions: a polygon holding only empty rings is still empty.
bool GeoShape::IsEmpty() const {
  if (!points_->empty()) return false;
  for (const PointList& line : *lines_)
    if (!line->empty()) return false;
  for (const LineList& polygon : *polygons_)
    for (const PointList& ring : *polygon)
      if (!ring->empty()) return false;
  return true;
}

bool GeoShape::operator==(const GeoShape& other) const {
  return type_ == other.type_ && points_ == other.points_ && lines_ == other.lines_ &&
         polygons_ == other.polygons_;
}

std::string GeoShape::ToString() const {
  return base::RecordText("GeoShape")
      .Add("Type", type_)
      .Add("Points", "GeoPoint[" + std::to_string(points_->size()) + "]")
      .Add("Lines", "GeoPoint[][" + std::to_string(lines_->size()) + "]")
      .Add("Polygons", "GeoPoint[][][" + std::to_string(polygons_->size()) + "]")
      .Add("AllPoints", "GeoPoint[" + std::to_string(AllPoints().size()) + "]")
      .Add("Bounds", Bounds().ToString())
      .Add("IsEmpty", IsEmpty())
      .Build();
}

}  // namespace tirsane::maps
