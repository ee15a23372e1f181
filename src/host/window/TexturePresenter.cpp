/*
 * Shows a canvas image in the window by uploading it to one texture and drawing that over the
 * framebuffer as a single quad. Construction resolves the OpenGL functions and builds the program,
 * so a context must be current then and in every later call, the destructor included. Present and
 * PresentArea both go through Begin, Upload and Draw; the second limits clearing and drawing to
 * one rectangle. The remembered texture size decides whether an upload can reuse the storage.
 * Swapping the buffers is left to the caller.
 */
#include "host/window/TexturePresenter.h"

#define GLFW_INCLUDE_NONE
#include <GL/glcorearb.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>

#include "base/Exceptions.h"

namespace host {

// The OpenGL functions the presenter calls, resolved through GLFW while its context is current: the
// window's few calls need no loader library of their own, whose thousands of symbols every start would
// pay for before main.
struct GlFunctions {
  PFNGLACTIVETEXTUREPROC ActiveTexture = nullptr;
  PFNGLATTACHSHADERPROC AttachShader = nullptr;
  PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
  PFNGLBINDTEXTUREPROC BindTexture = nullptr;
  PFNGLBINDVERTEXARRAYPROC BindVertexArray = nullptr;
  PFNGLBLENDFUNCPROC BlendFunc = nullptr;
  PFNGLCLEARPROC Clear = nullptr;
  PFNGLCLEARCOLORPROC ClearColor = nullptr;
  PFNGLCOMPILESHADERPROC CompileShader = nullptr;
  PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
  PFNGLCREATESHADERPROC CreateShader = nullptr;
  PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
  PFNGLDELETESHADERPROC DeleteShader = nullptr;
  PFNGLDELETETEXTURESPROC DeleteTextures = nullptr;
  PFNGLDELETEVERTEXARRAYSPROC DeleteVertexArrays = nullptr;
  PFNGLDISABLEPROC Disable = nullptr;
  PFNGLDRAWARRAYSPROC DrawArrays = nullptr;
  PFNGLENABLEPROC Enable = nullptr;
  PFNGLFINISHPROC Finish = nullptr;
  PFNGLGENTEXTURESPROC GenTextures = nullptr;
  PFNGLGENVERTEXARRAYSPROC GenVertexArrays = nullptr;
  PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
  PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
  PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
  PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
  PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
  PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
  PFNGLPIXELSTOREIPROC PixelStorei = nullptr;
  PFNGLREADBUFFERPROC ReadBuffer = nullptr;
  PFNGLREADPIXELSPROC ReadPixels = nullptr;
  PFNGLSCISSORPROC Scissor = nullptr;
  PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
  PFNGLTEXIMAGE2DPROC TexImage2D = nullptr;
  PFNGLTEXPARAMETERIPROC TexParameteri = nullptr;
  PFNGLTEXSUBIMAGE2DPROC TexSubImage2D = nullptr;
  PFNGLUNIFORM1IPROC Uniform1i = nullptr;
  PFNGLUSEPROGRAMPROC UseProgram = nullptr;
  PFNGLVIEWPORTPROC Viewport = nullptr;
};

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

// The colour passes through untouched, still premultiplied by its alpha, which is what the blend
// function in Draw expects.
constexpr const char* kFragmentShader = R"(#version 330 core
uniform sampler2D image;
in vec2 uv;
out vec4 color;
void main() {
  color = texture(image, uv);
}
)";

// Resolves the table in the calling thread's current context. GLFW loads the OpenGL library when it
// starts and lets it go when it ends, so a table lasts as long as the presenter that holds it.
GlFunctions ResolveGl() {
  GlFunctions functions;
  const char* missing = nullptr;
  // Keeps the first name that fails to resolve and carries on, so the check after the list can
  // name it. Each pointer takes its type from the table's field, so a name paired with the wrong
  // field would still compile.
  auto load = [&missing](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(glfwGetProcAddress(name));
    if (!function && !missing) missing = name;
  };
  load(functions.ActiveTexture, "glActiveTexture");
  load(functions.AttachShader, "glAttachShader");
  load(functions.BindFramebuffer, "glBindFramebuffer");
  load(functions.BindTexture, "glBindTexture");
  load(functions.BindVertexArray, "glBindVertexArray");
  load(functions.BlendFunc, "glBlendFunc");
  load(functions.Clear, "glClear");
  load(functions.ClearColor, "glClearColor");
  load(functions.CompileShader, "glCompileShader");
  load(functions.CreateProgram, "glCreateProgram");
  load(functions.CreateShader, "glCreateShader");
  load(functions.DeleteProgram, "glDeleteProgram");
  load(functions.DeleteShader, "glDeleteShader");
  load(functions.DeleteTextures, "glDeleteTextures");
  load(functions.DeleteVertexArrays, "glDeleteVertexArrays");
  load(functions.Disable, "glDisable");
  load(functions.DrawArrays, "glDrawArrays");
  load(functions.Enable, "glEnable");
  load(functions.Finish, "glFinish");
  load(functions.GenTextures, "glGenTextures");
  load(functions.GenVertexArrays, "glGenVertexArrays");
  load(functions.GetProgramInfoLog, "glGetProgramInfoLog");
  load(functions.GetProgramiv, "glGetProgramiv");
  load(functions.GetShaderInfoLog, "glGetShaderInfoLog");
  load(functions.GetShaderiv, "glGetShaderiv");
  load(functions.GetUniformLocation, "glGetUniformLocation");
  load(functions.LinkProgram, "glLinkProgram");
  load(functions.PixelStorei, "glPixelStorei");
  load(functions.ReadBuffer, "glReadBuffer");
  load(functions.ReadPixels, "glReadPixels");
  load(functions.Scissor, "glScissor");
  load(functions.ShaderSource, "glShaderSource");
  load(functions.TexImage2D, "glTexImage2D");
  load(functions.TexParameteri, "glTexParameteri");
  load(functions.TexSubImage2D, "glTexSubImage2D");
  load(functions.Uniform1i, "glUniform1i");
  load(functions.UseProgram, "glUseProgram");
  load(functions.Viewport, "glViewport");
  if (missing)
    throw base::InvalidOperationException(std::string("The window's OpenGL driver has no ") + missing + ".");
  return functions;
}

// Returns a shader the caller must delete. On failure the log is read before the shader is
// deleted, since it goes with it; a log longer than the buffer is cut short and still ends in a
// null.
GLuint CompileShader(const GlFunctions& gl, GLenum kind, const char* source) {
  GLuint shader = gl.CreateShader(kind);
  gl.ShaderSource(shader, 1, &source, nullptr);
  gl.CompileShader(shader);
  GLint ok = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    gl.DeleteShader(shader);
    throw base::InvalidOperationException(std::string("The window's shader did not compile: ") + log);
  }
  return shader;
}

}  // namespace

// The destructor does not run when a constructor throws, so each failure below has to delete the
// OpenGL objects made so far.
TexturePresenter::TexturePresenter() : gl_(std::make_unique<const GlFunctions>(ResolveGl())) {
  const GlFunctions& gl = *gl_;
  GLuint vertex = CompileShader(gl, GL_VERTEX_SHADER, kVertexShader);
  GLuint fragment = 0;
  try {
    fragment = CompileShader(gl, GL_FRAGMENT_SHADER, kFragmentShader);
  } catch (...) {
    gl.DeleteShader(vertex);
    throw;
  }
  program_ = gl.CreateProgram();
  gl.AttachShader(program_, vertex);
  gl.AttachShader(program_, fragment);
  gl.LinkProgram(program_);
  // A shader attached to a program is only marked for deletion here and lives until the program
  // goes, so the program's destructor call is enough to free all three.
  gl.DeleteShader(vertex);
  gl.DeleteShader(fragment);
  GLint ok = GL_FALSE;
  gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    gl.GetProgramInfoLog(program_, sizeof log, nullptr, log);
    gl.DeleteProgram(program_);
    throw base::InvalidOperationException(std::string("The window's shader did not link: ") + log);
  }
  imageUniform_ = gl.GetUniformLocation(program_, "image");
  // The vertex array holds no attributes, as the shader works from gl_VertexID alone, but a core
  // profile refuses to draw without one bound.
  gl.GenVertexArrays(1, &vertexArray_);
  gl.GenTextures(1, &texture_);
  gl.BindTexture(GL_TEXTURE_2D, texture_);
  // One texel per pixel: nearest sampling keeps every pixel exactly as the canvas drew it.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Clamping keeps samples at the border from wrapping round to the opposite edge.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The texture, vertex array and program belong to the context, which must still be current here;
// gl_ outlives this body, so the function table is still there to call.
TexturePresenter::~TexturePresenter() {
  const GlFunctions& gl = *gl_;
  gl.DeleteTextures(1, &texture_);
  gl.DeleteVertexArrays(1, &vertexArray_);
  gl.DeleteProgram(program_);
}

// The area limits only what is uploaded: the whole framebuffer is cleared and the whole texture
// drawn. Outside the area the texture must therefore already hold the right pixels from earlier
// uploads.
void TexturePresenter::Present(const tirsane::gfx::Surface::PixelView& pixels, int framebufferWidth,
                               int framebufferHeight, const std::optional<tirsane::gfx::Rect>& area) {
  Begin(framebufferWidth, framebufferHeight);
  // Cleared before the image is checked, so an empty image leaves a fully transparent framebuffer
  // and not an old picture.
  gl_->Clear(GL_COLOR_BUFFER_BIT);
  if (!pixels.Data || pixels.Width <= 0 || pixels.Height <= 0) return;
  Upload(pixels, area);
  Draw();
}

// Pixels outside the area keep what the framebuffer already holds, so the caller must know that
// the back buffer has a picture worth keeping there.
void TexturePresenter::PresentArea(const tirsane::gfx::Surface::PixelView& pixels, int framebufferWidth,
                                   int framebufferHeight, const tirsane::gfx::Rect& area) {
  const GlFunctions& gl = *gl_;
  // A texture of another size has no earlier content to build on, so the whole image is uploaded
  // and drawn instead.
  if (!pixels.Data || pixels.Width != textureWidth_ || pixels.Height != textureHeight_) {
    Present(pixels, framebufferWidth, framebufferHeight);
    return;
  }
  Begin(framebufferWidth, framebufferHeight);
  // The framebuffer's rows count from the bottom.
  gl.Enable(GL_SCISSOR_TEST);
  // In a framebuffer 600 high, an area from top 100 to bottom 150 starts at 600 - 150 = 450 and is
  // 50 rows high. The casts drop fractions, so the area is expected in whole pixels.
  gl.Scissor(static_cast<int>(area.Left), framebufferHeight - static_cast<int>(area.Bottom),
             static_cast<int>(area.Width()), static_cast<int>(area.Height()));
  // The scissor test bounds clears as well as draws. Without this clear, translucent pixels would
  // blend over the previous frame's.
  gl.Clear(GL_COLOR_BUFFER_BIT);
  Upload(pixels, area);
  Draw();
  gl.Disable(GL_SCISSOR_TEST);
}

// Sets the state that clearing and drawing depend on. The scissor test goes off first because a
// leftover rectangle would also cut down the clear in Present.
void TexturePresenter::Begin(int framebufferWidth, int framebufferHeight) {
  const GlFunctions& gl = *gl_;
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl.Viewport(0, 0, framebufferWidth, framebufferHeight);
  gl.Disable(GL_SCISSOR_TEST);
  gl.Disable(GL_DEPTH_TEST);
  gl.Disable(GL_STENCIL_TEST);
  gl.ClearColor(0, 0, 0, 0);
}

void TexturePresenter::Upload(const tirsane::gfx::Surface::PixelView& pixels,
                              const std::optional<tirsane::gfx::Rect>& area) {
  const GlFunctions& gl = *gl_;
  gl.ActiveTexture(GL_TEXTURE0);
  gl.BindTexture(GL_TEXTURE_2D, texture_);
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // OpenGL counts the row length in pixels, at four bytes each: rows of 1024 bytes give 256, even
  // if the image is only 250 wide. Without it, the padding would be read as pixels and slant the
  // picture.
  gl.PixelStorei(GL_UNPACK_ROW_LENGTH, pixels.RowBytes / 4);
  // New storage has to be filled whole, so a change of size overrides the area.
  if (pixels.Width != textureWidth_ || pixels.Height != textureHeight_) {
    AllocateTexture(pixels.Width, pixels.Height, pixels.Data);
  } else if (area) {
    const auto x = static_cast<int>(area->Left), y = static_cast<int>(area->Top);
    // The area's first pixel: with 1024 bytes a row, x = 10 and y = 2 give 2 * 1024 + 10 * 4 =
    // 2088 bytes in. The row length set above then steps from row to row of the full image.
    const std::uint8_t* first =
        pixels.Data + static_cast<std::ptrdiff_t>(y) * pixels.RowBytes + static_cast<std::ptrdiff_t>(x) * 4;
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, static_cast<int>(area->Width()),
                     static_cast<int>(area->Height()), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, first);
  } else {
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.Width, pixels.Height, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, pixels.Data);
  }
  // The row length is context state and would skew later uploads whose rows are packed tightly.
  gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Draws once with an empty texture of the framebuffer's size and waits for the driver to finish,
// so that allocation and the program's first use are done before a real frame. What it draws is
// undefined and should not be shown. An image of the same size then reuses the storage.
void TexturePresenter::Prepare(int framebufferWidth, int framebufferHeight) {
  const GlFunctions& gl = *gl_;
  if (framebufferWidth <= 0 || framebufferHeight <= 0) return;
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl.Viewport(0, 0, framebufferWidth, framebufferHeight);
  gl.ActiveTexture(GL_TEXTURE0);
  gl.BindTexture(GL_TEXTURE_2D, texture_);
  AllocateTexture(framebufferWidth, framebufferHeight, nullptr);
  Draw();
  gl.Finish();
}

// Works on whichever texture is bound, so callers bind texture_ first. A null pointer reserves
// storage with undefined contents, to be uploaded before it is shown. The recorded size must match
// the storage, as Upload relies on it to choose a partial update.
void TexturePresenter::AllocateTexture(int width, int height, const void* pixels) {
  const GlFunctions& gl = *gl_;
  // Cairo's words are premultiplied ARGB in native order: B, G, R, A bytes on little-endian.
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
  textureWidth_ = width;
  textureHeight_ = height;
}

void TexturePresenter::Draw() {
  const GlFunctions& gl = *gl_;
  gl.Enable(GL_BLEND);
  // The source factor is one because the colours already carry their alpha; multiplying again
  // would darken translucent edges. Over a framebuffer cleared to zero the result is the image
  // itself, alpha included.
  gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl.UseProgram(program_);
  gl.Uniform1i(imageUniform_, 0);
  gl.BindVertexArray(vertexArray_);
  // Indices 0 to 3 give the corners (0,0), (1,0), (0,1) and (1,1), which as a strip make two
  // triangles covering the viewport.
  gl.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  gl.BindVertexArray(0);
  gl.UseProgram(0);
}

// Resolves a table of its own, being static, and so needs a current context but no presenter. The
// result has its top row first, with each pixel as a native ARGB word.
std::vector<std::uint32_t> TexturePresenter::ReadFramebuffer(int width, int height) {
  const GlFunctions gl = ResolveGl();
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (rows.empty()) return rows;
  gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The frame is read from the back buffer, so this has to come before the swap, after which its
  // contents are undefined.
  gl.ReadBuffer(GL_BACK);
  gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
  gl.PixelStorei(GL_PACK_ROW_LENGTH, 0);
  gl.ReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
  // OpenGL reads bottom row first.
  std::vector<std::uint32_t> top(rows.size());
  // With three rows, row 0 as read lands in row 2, row 1 stays and row 2 becomes the top.
  for (int y = 0; y < height; ++y)
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                top.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
  return top;
}

}  // namespace host
