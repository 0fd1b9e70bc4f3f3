// The window's renderer on OpenGL 2.1 (its rules are in SdlRenderer.h).
//
// Sections: the shaders and colour helpers; creation (the renderer and its shader programs);
// textures (handles, uploads, render targets); frame (draw space, the triangle batch and its
// flushes, presenting, screenshots).
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/render/Raster.h"

namespace engine {
namespace {

constexpr size_t kBatchReserve = 16384;  // vertices; a match frame needs a few thousand
constexpr size_t kUploadScratchKept = 256 * 256;  // texels

constexpr GLuint kPositionAttribute = 0, kUvAttribute = 1, kColorAttribute = 2;

// The shaders' language header: GLSL 1.20 on desktop OpenGL, GLSL ES 1.00 (which wants a default
// precision for floats in fragment shaders) on OpenGL ES 2 and WebGL 1. The bodies are the same.
constexpr const char* kDesktopShaderHeader = "#version 120\n";
constexpr const char* kEsShaderHeader = "#version 100\nprecision mediump float;\n";

// Vertices arrive in the pixels of what is drawn into, from its top-left corner; uToClip maps
// them to clip space (the window's rows run up, a target's run down: see setDrawSpace).
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uToClip;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition * uToClip.xy + uToClip.zw, 0.0, 1.0);
}
)";
// Only the sampled-only shader may take the software rasteriser's copy-speed path for upright
// quads: on that path Mesa 22 tints some quads wrongly (a faded render target's half-transparent
// texels come out too bright). The clamps, a no-op on these colours, keep the tinted and the
// solid shader off it.
constexpr const char* kTintedShader = R"(
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = clamp(texture2D(uTexture, vUv) * vColor, 0.0, 1.0); }
)";
constexpr const char* kSampledShader = R"(
uniform sampler2D uTexture;
varying vec2 vUv;
void main() { gl_FragColor = texture2D(uTexture, vUv); }
)";
constexpr const char* kSolidShader = R"(
varying vec4 vColor;
void main() { gl_FragColor = clamp(vColor, 0.0, 1.0); }
)";

uint8_t channel(float v) { return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f); }

// The red and blue bytes of a 32-bit pixel swapped: BGRA bytes to RGBA bytes and back.
uint32_t swappedRedBlue(uint32_t p) { return (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16); }

GLuint compileShader(const GlFunctions& gl, bool es, GLenum kind, const char* body, std::string& error) {
    GLuint shader = gl.CreateShader(kind);
    const char* parts[] = {es ? kEsShaderHeader : kDesktopShaderHeader, body};
    gl.ShaderSource(shader, 2, parts, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[512] = {};
    gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("a shader does not compile: ") + log;
    gl.DeleteShader(shader);
    return 0;
}

}  // namespace

// --- Creation -----------------------------------------------------------------------------------

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, std::string fontPath, std::string boldFontPath,
                                                 std::string& error) {
    GlFunctions gl;
    std::string missing;
    if (!gl.load(missing)) {
        error = "the OpenGL driver lacks " + missing + " (OpenGL 2.1 with framebuffer objects is needed)";
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer(window, gl, std::move(fontPath), std::move(boldFontPath)));
    if (!renderer->buildPrograms(error)) return nullptr;
    return renderer;
}

SdlRenderer::SdlRenderer(SDL_Window* window, const GlFunctions& gl, std::string fontPath, std::string boldFontPath)
    : SdlWindowRenderer(std::move(fontPath), std::move(boldFontPath)), window_(window), gl_(gl) {
    const auto* version = reinterpret_cast<const char*>(gl_.GetString(GL_VERSION));
    es_ = version && std::string_view(version).find("OpenGL ES") != std::string_view::npos;
    batchVertices_.reserve(kBatchReserve);
    batchIndices_.reserve(kBatchReserve * 3 / 2);
    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.EnableVertexAttribArray(kPositionAttribute);
    gl_.EnableVertexAttribArray(kUvAttribute);
    gl_.EnableVertexAttribArray(kColorAttribute);
    gl_.GenBuffers(1, &vertexBuffer_);
    gl_.GenBuffers(1, &indexBuffer_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
}

SdlRenderer::~SdlRenderer() {
    slots_.forEach([&](Slot& s) {
        if (s.framebuffer) gl_.DeleteFramebuffers(1, &s.framebuffer);
        gl_.DeleteTextures(1, &s.texture);
    });
    for (ProgramState& p : programs_)
        if (p.id) gl_.DeleteProgram(p.id);
    if (vertexBuffer_) gl_.DeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) gl_.DeleteBuffers(1, &indexBuffer_);
}

bool SdlRenderer::buildPrograms(std::string& error) {
    const char* fragments[] = {kTintedShader, kSampledShader, kSolidShader};
    GLuint vertex = compileShader(gl_, es_, GL_VERTEX_SHADER, kVertexShader, error);
    if (!vertex) return false;
    bool ok = true;
    for (size_t i = 0; i < std::size(fragments) && ok; ++i) {
        GLuint fragment = compileShader(gl_, es_, GL_FRAGMENT_SHADER, fragments[i], error);
        if (!fragment) {
            ok = false;
            break;
        }
        GLuint program = gl_.CreateProgram();
        gl_.AttachShader(program, vertex);
        gl_.AttachShader(program, fragment);
        gl_.BindAttribLocation(program, kPositionAttribute, "aPosition");
        gl_.BindAttribLocation(program, kUvAttribute, "aUv");
        gl_.BindAttribLocation(program, kColorAttribute, "aColor");
        gl_.LinkProgram(program);
        gl_.DeleteShader(fragment);
        GLint linked = GL_FALSE;
        gl_.GetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            char log[512] = {};
            gl_.GetProgramInfoLog(program, sizeof log, nullptr, log);
            error = std::string("a shader program does not link: ") + log;
            gl_.DeleteProgram(program);
            ok = false;
            break;
        }
        programs_[i].id = program;
        programs_[i].toClip = gl_.GetUniformLocation(program, "uToClip");
        gl_.UseProgram(program);
        if (GLint sampler = gl_.GetUniformLocation(program, "uTexture"); sampler >= 0) gl_.Uniform1i(sampler, 0);
    }
    gl_.DeleteShader(vertex);
    return ok;
}

Vec2 SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

// --- Textures -----------------------------------------------------------------------------------

TextureHandle SdlRenderer::addTexture(GLuint texture, GLuint framebuffer, int width, int height) {
    return slots_.add({texture, framebuffer, width, height});
}

void SdlRenderer::releaseTexture(TextureHandle handle) {
    const Slot* s = slots_.find(handle);
    if (!s) return;
    if (batchTexture_ == s->texture) flush();  // the batch still samples it
    Slot gone;
    slots_.remove(handle, gone);
    if (gone.framebuffer) gl_.DeleteFramebuffers(1, &gone.framebuffer);
    gl_.DeleteTextures(1, &gone.texture);
}

// Unsized RGBA with BGRA bytes: the driver keeps the window's own layout, no swizzle per texel.
// ES has no BGRA upload: there the bytes come as RGBA.
GLenum SdlRenderer::uploadLayout() const { return es_ ? GL_RGBA : GL_BGRA; }

GLuint SdlRenderer::newTexture(int width, int height, const void* pixels, bool nearest) {
    // Errors left over from earlier calls would be taken for this one's (a lost context keeps
    // reporting, hence the bound).
    for (int i = 0; i < 8 && gl_.GetError() != GL_NO_ERROR; ++i) {
    }
    GLuint texture = 0;
    gl_.GenTextures(1, &texture);
    gl_.BindTexture(GL_TEXTURE_2D, texture);
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, uploadLayout(), GL_UNSIGNED_BYTE, pixels);
    if (GLenum e = gl_.GetError(); e != GL_NO_ERROR) {
        logLine("renderer: cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                " texture (OpenGL error " + std::to_string(e) + ")");
        gl_.DeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

TextureHandle SdlRenderer::createTexture(int width, int height, const uint32_t* rgba) {
    if (width <= 0 || height <= 0) return {};
    std::vector<uint32_t> pixels;
    if (rgba) {
        pixels.resize(size_t(width) * size_t(height));
        std::transform(rgba, rgba + pixels.size(), pixels.begin(), premultipliedPixel);
        if (es_) std::transform(pixels.begin(), pixels.end(), pixels.begin(), swappedRedBlue);
    }
    GLuint texture = newTexture(width, height, rgba ? pixels.data() : nullptr, false);
    return texture ? addTexture(texture, 0, width, height) : TextureHandle{};
}

void SdlRenderer::updateTexture(TextureHandle texture, const uint32_t* rgba) {
    const Slot* s = slots_.find(texture);
    if (s) updateTextureRegion(texture, 0, 0, s->width, s->height, rgba);
}

void SdlRenderer::updateTextureRegion(TextureHandle texture, int x, int y, int width, int height,
                                      const uint32_t* rgba) {
    const Slot* s = slots_.find(texture);
    if (!s || !rgba || width <= 0 || height <= 0) return;
    assert(x >= 0 && y >= 0 && x + width <= s->width && y + height <= s->height);
    if (batchTexture_ == s->texture) flush();  // what is batched was drawn with the old pixels
    uploadScratch_.resize(size_t(width) * size_t(height));
    std::transform(rgba, rgba + uploadScratch_.size(), uploadScratch_.begin(), premultipliedPixel);
    if (es_) std::transform(uploadScratch_.begin(), uploadScratch_.end(), uploadScratch_.begin(), swappedRedBlue);
    gl_.BindTexture(GL_TEXTURE_2D, s->texture);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, uploadLayout(), GL_UNSIGNED_BYTE, uploadScratch_.data());
    ++textureRevision_;
    // A whole page's worth is not kept for the next small write.
    if (uploadScratch_.capacity() > kUploadScratchKept) std::vector<uint32_t>().swap(uploadScratch_);
}

TextureHandle SdlRenderer::createTarget(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    GLuint texture = newTexture(width, height, nullptr, true);
    if (!texture) return {};
    GLuint framebuffer = 0;
    gl_.GenFramebuffers(1, &framebuffer);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logLine("renderer: a render target is incomplete (status " + std::to_string(status) +
                "); drawing directly");
        gl_.DeleteFramebuffers(1, &framebuffer);
        gl_.DeleteTextures(1, &texture);
        return {};
    }
    return addTexture(texture, framebuffer, width, height);
}

void SdlRenderer::beginTarget(TextureHandle target, Vec2 origin) {
    assert(!inTarget_ && "render targets do not nest");
    const Slot* s = slots_.find(target);
    if (!s || !s->framebuffer) return;
    flush();
    gl_.BindFramebuffer(GL_FRAMEBUFFER, s->framebuffer);
    gl_.Viewport(0, 0, s->width, s->height);
    setDrawSpace(s->width, s->height, true);
    inTarget_ = true;
    drawLeft_ = origin.x;
    drawTop_ = origin.y + float(s->height);
    gl_.ClearColor(0, 0, 0, 0);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
}

void SdlRenderer::endTarget() {
    if (!inTarget_) return;
    flush();
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    const Vec2 size = outputSize();
    gl_.Viewport(0, 0, int(size.x), int(size.y));
    setDrawSpace(int(size.x), int(size.y), false);
    inTarget_ = false;
    drawLeft_ = 0;
    drawTop_ = float(frameHeight_);
}

// A target's first row is its picture's top, as with an uploaded texture, so it samples the
// same way; the window's first row is its bottom.
void SdlRenderer::setDrawSpace(int width, int height, bool intoTarget) {
    const float w = float(std::max(width, 1)), h = float(std::max(height, 1));
    toClip_[0] = 2.0f / w;
    toClip_[1] = intoTarget ? 2.0f / h : -2.0f / h;
    toClip_[2] = -1.0f;
    toClip_[3] = intoTarget ? -1.0f : 1.0f;
    ++toClipRevision_;
}

// --- Frame --------------------------------------------------------------------------------------

void SdlRenderer::beginFrame(Color clear) {
    nextTextFrame();
    flush();
    const Vec2 size = outputSize();
    frameHeight_ = int(size.y);
    gl_.Viewport(0, 0, int(size.x), int(size.y));
    setDrawSpace(int(size.x), int(size.y), false);
    drawLeft_ = 0;
    drawTop_ = size.y;
    gl_.ClearColor(clamp01(clear.r), clamp01(clear.g), clamp01(clear.b), 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
}

void SdlRenderer::drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    GLuint glTexture = 0;
    if (texture) {
        const Slot* s = slots_.find(texture);
        if (!s) return;  // a dropped text image: nothing to draw
        glTexture = s->texture;
    }
    bool allWhite = true;
    for (int i = 0; i < vertexCount && allWhite; ++i) {
        const Color& c = vertices[i].color;
        allWhite = (channel(c.r) & channel(c.g) & channel(c.b) & channel(c.a)) == 0xff;
    }
    const Program program = !glTexture ? Program::Solid : allWhite ? Program::Sampled : Program::Tinted;
    if (glTexture != batchTexture_ || program != batchProgram_) flush();
    batchTexture_ = glTexture;
    batchProgram_ = program;
    const GLuint base = GLuint(batchVertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        const float a = clamp01(v.color.a);
        batchVertices_.push_back({v.position.x - drawLeft_, drawTop_ - v.position.y, v.uv.x, v.uv.y,
                                  {channel(v.color.r * a), channel(v.color.g * a), channel(v.color.b * a), channel(a)}});
    }
    for (int k = 0; k < indexCount; ++k) {
        assert(indices[k] >= 0 && indices[k] < vertexCount);
        batchIndices_.push_back(base + GLuint(indices[k]));
    }
}

void SdlRenderer::useProgram(Program program) {
    ProgramState& p = programs_[size_t(program)];
    if (!programBound_ || program != currentProgram_) {
        gl_.UseProgram(p.id);
        currentProgram_ = program;
        programBound_ = true;
    }
    if (p.toClipRevision != toClipRevision_) {
        gl_.Uniform4f(p.toClip, toClip_[0], toClip_[1], toClip_[2], toClip_[3]);
        p.toClipRevision = toClipRevision_;
    }
}

void SdlRenderer::flush() {
    if (batchIndices_.empty()) {
        batchVertices_.clear();
        return;
    }
    useProgram(batchProgram_);
    if (batchTexture_) gl_.BindTexture(GL_TEXTURE_2D, batchTexture_);
    // Each batch replaces the buffers' whole contents, so the driver never waits on the last draw.
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(batchVertices_.size() * sizeof(BatchVertex)), batchVertices_.data(),
                   GL_STREAM_DRAW);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batchIndices_.size() * sizeof(GLuint)), batchIndices_.data(),
                   GL_STREAM_DRAW);
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    gl_.VertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), at(offsetof(BatchVertex, x)));
    gl_.VertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(BatchVertex), at(offsetof(BatchVertex, u)));
    gl_.VertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BatchVertex),
                            at(offsetof(BatchVertex, rgba)));
    gl_.DrawElements(GL_TRIANGLES, GLsizei(batchIndices_.size()), GL_UNSIGNED_INT, nullptr);
    batchVertices_.clear();
    batchIndices_.clear();
}

void SdlRenderer::endFrame() { flush(); }

void SdlRenderer::present() {
    flush();
    SDL_GL_SwapWindow(window_);
}

// SDL_ttf's surfaces are BGRA bytes already; ES wants them as RGBA.
TextureHandle SdlRenderer::textTexture(int width, int height, uint32_t* pixels) {
    if (es_) std::transform(pixels, pixels + size_t(width) * size_t(height), pixels, swappedRedBlue);
    GLuint texture = newTexture(width, height, pixels, false);
    return texture ? addTexture(texture, 0, width, height) : TextureHandle{};
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    flush();
    const Vec2 size = outputSize();
    const int w = int(size.x), h = int(size.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        logLine(std::string("screenshot ") + path + " not written: " + SDL_GetError());
        return false;
    }
    // OpenGL reads bottom row first; the PNG wants the top row first. RGBA is the one layout
    // every OpenGL (ES too) reads back; the alpha is dropped.
    std::vector<uint8_t> rows(size_t(w) * size_t(h) * 4);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    auto* pixels = static_cast<uint8_t*>(shot->pixels);
    for (int y = 0; y < h; ++y) {
        const uint8_t* from = rows.data() + size_t(h - 1 - y) * size_t(w) * 4;
        uint8_t* to = pixels + size_t(y) * size_t(shot->pitch);
        for (int x = 0; x < w; ++x, from += 4, to += 3) std::copy_n(from, 3, to);
    }
    const bool written = writeScreenshot(shot, path);
    SDL_FreeSurface(shot);
    return written;
}

}  // namespace engine
