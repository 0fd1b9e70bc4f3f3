// The OpenGL entry points the window's renderer uses, fetched from the driver when its context
// is current (SDL_GL_GetProcAddress), so the game links no OpenGL library of its own. OpenGL 2.1
// with framebuffer objects: what every desktop driver and Mesa's software rasteriser offer; the
// same calls are the WebGL 1 a browser gives. Internal to engine/sdl.
#pragma once

#include <SDL_opengl.h>

#include <string>

namespace engine {

struct GlFunctions {
    // Fills every pointer from the current context. False, naming the first one the driver lacks.
    bool load(std::string& missing);

    decltype(&glActiveTexture) ActiveTexture = nullptr;
    decltype(&glBindTexture) BindTexture = nullptr;
    decltype(&glBlendFunc) BlendFunc = nullptr;
    decltype(&glClear) Clear = nullptr;
    decltype(&glClearColor) ClearColor = nullptr;
    decltype(&glDeleteTextures) DeleteTextures = nullptr;
    decltype(&glDisable) Disable = nullptr;
    decltype(&glDrawElements) DrawElements = nullptr;
    decltype(&glEnable) Enable = nullptr;
    decltype(&glFinish) Finish = nullptr;
    decltype(&glGenTextures) GenTextures = nullptr;
    decltype(&glGetError) GetError = nullptr;
    decltype(&glGetString) GetString = nullptr;
    decltype(&glPixelStorei) PixelStorei = nullptr;
    decltype(&glReadPixels) ReadPixels = nullptr;
    decltype(&glTexImage2D) TexImage2D = nullptr;
    decltype(&glTexParameteri) TexParameteri = nullptr;
    decltype(&glTexSubImage2D) TexSubImage2D = nullptr;
    decltype(&glViewport) Viewport = nullptr;

    PFNGLATTACHSHADERPROC AttachShader = nullptr;
    PFNGLBINDBUFFERPROC BindBuffer = nullptr;
    PFNGLBUFFERDATAPROC BufferData = nullptr;
    PFNGLDELETEBUFFERSPROC DeleteBuffers = nullptr;
    PFNGLGENBUFFERSPROC GenBuffers = nullptr;
    PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation = nullptr;
    PFNGLCOMPILESHADERPROC CompileShader = nullptr;
    PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
    PFNGLCREATESHADERPROC CreateShader = nullptr;
    PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
    PFNGLDELETESHADERPROC DeleteShader = nullptr;
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;
    PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog = nullptr;
    PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
    PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog = nullptr;
    PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
    PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
    PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
    PFNGLUNIFORM1IPROC Uniform1i = nullptr;
    PFNGLUNIFORM4FPROC Uniform4f = nullptr;
    PFNGLUSEPROGRAMPROC UseProgram = nullptr;
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;

    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
};

}  // namespace engine
