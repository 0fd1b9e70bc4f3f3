// The window's renderer on OpenGL 2.1: textures and tinted triangles batched into as few draw
// calls as texture changes allow, render targets as framebuffer objects, screenshots of the back
// buffer (text is SdlWindowRenderer's). Internal to engine/sdl.
//
// Every colour is kept premultiplied by alpha (textures, targets, vertex colours) and blended as
// source + destination x (1 - source alpha): filtered edges stay clean and a target draws back
// exactly as its layers would. Textures are stored as the window's own BGRA layout and a triangle
// run whose vertices are all plain white is drawn by a shader that only samples: the software
// rasteriser (Mesa's llvmpipe, as under Xvfb) has copy-speed paths for such upright quads.
//
// The same renderer draws in a browser on WebGL 1 (OpenGL ES 2), found when it is created: the
// shaders get that language's header, and textures are uploaded as RGBA, since ES takes no BGRA.
// Batches go to the driver through vertex and index buffers on both.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextureSlots.h"
#include "engine/sdl/GlFunctions.h"
#include "engine/sdl/SdlWindowRenderer.h"

namespace engine {

class SdlRenderer final : public SdlWindowRenderer {
public:
    // Made for the window's current OpenGL context. Null, with the reason in `error`, when the
    // driver lacks an entry point or a shader does not build. The paths must name readable
    // TrueType fonts (checked by the backend before this).
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window, std::string fontPath, std::string boldFontPath,
                                               std::string& error);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Vec2 outputSize() const override;
    TextureHandle createTexture(int width, int height, const uint32_t* rgba) override;
    void updateTexture(TextureHandle texture, const uint32_t* rgba) override;
    void updateTextureRegion(TextureHandle texture, int x, int y, int width, int height, const uint32_t* rgba) override;
    uint64_t textureRevision() const override { return textureRevision_; }
    TextureHandle createTarget(int width, int height) override;
    void releaseTexture(TextureHandle handle) override;
    void beginTarget(TextureHandle target, Vec2 origin) override;
    void endTarget() override;
    void beginFrame(Color clear) override;
    void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;
    void present() override;

    // Sends what is batched to the driver.
    void flush();

protected:
    TextureHandle textTexture(int width, int height, uint32_t* pixels) override;

private:
    struct Slot {
        GLuint texture = 0;
        GLuint framebuffer = 0;  // render targets only
        int width = 0, height = 0;
    };
    // What one draw call shares: the program picks tinted, sampled-only or solid colour.
    enum class Program : uint8_t { Tinted, Sampled, Solid };
    struct ProgramState {
        GLuint id = 0;
        GLint toClip = -1;
        uint64_t toClipRevision = 0;
    };
    struct BatchVertex {
        float x, y;  // pixels of what is drawn into, from its top-left corner
        float u, v;
        uint8_t rgba[4];  // premultiplied
    };

    SdlRenderer(SDL_Window* window, const GlFunctions& gl, std::string fontPath, std::string boldFontPath);
    bool buildPrograms(std::string& error);
    TextureHandle addTexture(GLuint texture, GLuint framebuffer, int width, int height);
    // Pixels in the upload layout (uploadLayout): BGRA on desktop OpenGL, RGBA on ES.
    GLuint newTexture(int width, int height, const void* pixels, bool nearest);
    GLenum uploadLayout() const;
    void setDrawSpace(int width, int height, bool intoTarget);
    void useProgram(Program program);

    SDL_Window* window_;
    GlFunctions gl_;
    bool es_ = false;  // OpenGL ES 2 (WebGL 1) rather than desktop OpenGL
    GLuint vertexBuffer_ = 0, indexBuffer_ = 0;
    TextureSlots<Slot> slots_;  // a dropped text image's handle then draws nothing
    std::vector<uint32_t> uploadScratch_;  // BGRA texels on their way to a texture

    ProgramState programs_[3];
    Program currentProgram_ = Program::Tinted;
    bool programBound_ = false;
    std::vector<BatchVertex> batchVertices_;
    std::vector<GLuint> batchIndices_;
    GLuint batchTexture_ = 0;
    Program batchProgram_ = Program::Tinted;

    uint64_t textureRevision_ = 0;
    // Pixels of what is drawn into and how they map to clip space; bumped on every change.
    float toClip_[4] = {1, 1, 0, 0};
    uint64_t toClipRevision_ = 1;
    int frameHeight_ = 0;
    // Window pixels (y up) to the pixels of what is drawn into (y down): x - left, top - y.
    float drawLeft_ = 0, drawTop_ = 0;
    bool inTarget_ = false;
};

}  // namespace engine
