#include "host/window/TexturePresenter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "base/Exceptions.h"

namespace host {

namespace {

// One quad from the vertex index alone. Texture row 0 is the image's top row, which OpenGL puts at the
// bottom, so V is flipped here.
constexpr const char* kVertexShader = R"(#version 330 core
out vec2 uv;
void main() {
  vec2 p = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
  uv = vec2(p.x, 1.0 - p.y);
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D image;
in vec2 uv;
out vec4 color;
void main() {
  color = texture(image, uv);
}
)";

GLuint CompileShader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw base::InvalidOperationException(std::string("The window's shader did not compile: ") + log);
  }
  return shader;
}

}  // namespace

TexturePresenter::TexturePresenter() {
  GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
  GLuint fragment = 0;
  try {
    fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    glDeleteProgram(program_);
    throw base::InvalidOperationException(std::string("The window's shader did not link: ") + log);
  }
  imageUniform_ = glGetUniformLocation(program_, "image");
  glGenVertexArrays(1, &vertexArray_);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // One texel per pixel: nearest sampling keeps every pixel exactly as the canvas drew it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

TexturePresenter::~TexturePresenter() {
  glDeleteTextures(1, &texture_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_);
}

void TexturePresenter::Present(const tirsane::gfx::Surface::PixelView& pixels, int framebufferWidth,
                               int framebufferHeight) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, framebufferWidth, framebufferHeight);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!pixels.Data || pixels.Width <= 0 || pixels.Height <= 0) return;

  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.RowBytes / 4);
  if (pixels.Width != textureWidth_ || pixels.Height != textureHeight_) {
    AllocateTexture(pixels.Width, pixels.Height, pixels.Data);
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.Width, pixels.Height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    pixels.Data);
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  Draw();
}

void TexturePresenter::Prepare(int framebufferWidth, int framebufferHeight) {
  if (framebufferWidth <= 0 || framebufferHeight <= 0) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, framebufferWidth, framebufferHeight);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  AllocateTexture(framebufferWidth, framebufferHeight, nullptr);
  Draw();
  glFinish();
}

void TexturePresenter::AllocateTexture(int width, int height, const void* pixels) {
  // Cairo's words are premultiplied ARGB in native order: B, G, R, A bytes on little-endian.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
  textureWidth_ = width;
  textureHeight_ = height;
}

void TexturePresenter::Draw() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform1i(imageUniform_, 0);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  glUseProgram(0);
}

std::vector<std::uint32_t> TexturePresenter::ReadFramebuffer(int width, int height) {
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (rows.empty()) return rows;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
  // OpenGL reads bottom row first.
  std::vector<std::uint32_t> top(rows.size());
  for (int y = 0; y < height; ++y)
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                top.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
  return top;
}

}  // namespace host
