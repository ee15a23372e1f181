/*
 * Checks the arguments and builds a gradient or an image shader. Both kinds share one class: a
 * factory fills the fields of its kind and leaves the others at their defaults, so a null image
 * marks a gradient.
 */
#include "tirsane/gfx/Shader.h"

#include <cmath>

#include "base/Exceptions.h"
#include "tirsane/gfx/Image.h"

namespace tirsane::gfx {

std::shared_ptr<const Shader> Shader::CreateLinearGradient(Point start, Point end, std::vector<Color> colors,
                                                           std::vector<float> positions, TileMode mode) {
  if (colors.size() < 2) throw base::ArgumentException("A gradient needs at least two colours.", "colors");
  if (!positions.empty() && positions.size() != colors.size()) {
    throw base::ArgumentException("A gradient needs one position per colour.", "positions");
  }
  std::shared_ptr<Shader> shader(new Shader());
  shader->start_ = start, shader->end_ = end, shader->mode_ = mode;
  float previous = 0;
  for (size_t i = 0; i < colors.size(); ++i) {
    // Three colours without positions land at 0, 0.5 and 1; the check for two colours above keeps
    // the divisor from being zero.
    float position =
        positions.empty() ? static_cast<float>(i) / static_cast<float>(colors.size() - 1) : positions[i];
    // Equal neighbours pass, which allows a hard change of colour. As previous starts at 0,
    // negative positions fail here too.
    if (!std::isfinite(position) || position < previous || position > 1) {
      throw base::ArgumentException("Gradient positions must ascend within 0 to 1.", "positions");
    }
    previous = position;
    shader->stops_.push_back({position, colors[i]});
  }
  return shader;
}

std::shared_ptr<const Shader> Shader::CreateImage(std::shared_ptr<const Image> image, const Matrix& matrix,
                                                  TileMode mode, SamplingOptions sampling) {
  if (!image) throw base::ArgumentNullException("image");
  // Inverting serves purely as a test; the matrix is stored as given.
  if (!matrix.Invert())
    throw base::ArgumentException("An image shader needs an invertible matrix.", "matrix");
  std::shared_ptr<Shader> shader(new Shader());
  shader->image_ = std::move(image);
  shader->matrix_ = matrix;
  shader->mode_ = mode;
  shader->sampling_ = sampling;
  return shader;
}

}  // namespace tirsane::gfx
