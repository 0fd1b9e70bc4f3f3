/*
 * Looks up OpenGL functions by name through SDL and stores their addresses in the GlFunctions
 * members. load() hands each member and its name to fetch(), which casts the address to the
 * member's type and records the first name not found, while one flag gathers the results.
 */
#include "engine/sdl/GlFunctions.h"

#include <SDL.h>

namespace engine {
namespace {

template <class Fn>
bool fetch(Fn& fn, const char* name, std::string& missing) {
    fn = reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
    // Once missing holds a name, later failures leave it alone.
    if (!fn && missing.empty()) missing = name;
    return fn != nullptr;
}

}  // namespace

bool GlFunctions::load(std::string& missing) {
    // Text left from an earlier call would stop fetch() from recording a name.
    missing.clear();
    bool ok = true;
// fetch() stands left of && so that it runs even after a failure. If glClear and glFinish are both
// absent, missing is "glClear", ok stays false and the rest are still fetched.
#define SKYRAID_GL(member, name) ok = fetch(member, name, missing) && ok
    SKYRAID_GL(ActiveTexture, "glActiveTexture");
    SKYRAID_GL(BindTexture, "glBindTexture");
    SKYRAID_GL(BlendFunc, "glBlendFunc");
    SKYRAID_GL(Clear, "glClear");
    SKYRAID_GL(ClearColor, "glClearColor");
    SKYRAID_GL(DeleteTextures, "glDeleteTextures");
    SKYRAID_GL(Disable, "glDisable");
    SKYRAID_GL(DrawElements, "glDrawElements");
    SKYRAID_GL(Enable, "glEnable");
    SKYRAID_GL(Finish, "glFinish");
    SKYRAID_GL(GenTextures, "glGenTextures");
    SKYRAID_GL(GetError, "glGetError");
    SKYRAID_GL(GetString, "glGetString");
    SKYRAID_GL(PixelStorei, "glPixelStorei");
    SKYRAID_GL(ReadPixels, "glReadPixels");
    SKYRAID_GL(TexImage2D, "glTexImage2D");
    SKYRAID_GL(TexParameteri, "glTexParameteri");
    SKYRAID_GL(TexSubImage2D, "glTexSubImage2D");
    SKYRAID_GL(Viewport, "glViewport");
    SKYRAID_GL(AttachShader, "glAttachShader");
    SKYRAID_GL(BindBuffer, "glBindBuffer");
    SKYRAID_GL(BufferData, "glBufferData");
    SKYRAID_GL(DeleteBuffers, "glDeleteBuffers");
    SKYRAID_GL(GenBuffers, "glGenBuffers");
    SKYRAID_GL(BindAttribLocation, "glBindAttribLocation");
    SKYRAID_GL(CompileShader, "glCompileShader");
    SKYRAID_GL(CreateProgram, "glCreateProgram");
    SKYRAID_GL(CreateShader, "glCreateShader");
    SKYRAID_GL(DeleteProgram, "glDeleteProgram");
    SKYRAID_GL(DeleteShader, "glDeleteShader");
    SKYRAID_GL(EnableVertexAttribArray, "glEnableVertexAttribArray");
    SKYRAID_GL(GetProgramInfoLog, "glGetProgramInfoLog");
    SKYRAID_GL(GetProgramiv, "glGetProgramiv");
    SKYRAID_GL(GetShaderInfoLog, "glGetShaderInfoLog");
    SKYRAID_GL(GetShaderiv, "glGetShaderiv");
    SKYRAID_GL(GetUniformLocation, "glGetUniformLocation");
    SKYRAID_GL(LinkProgram, "glLinkProgram");
    SKYRAID_GL(ShaderSource, "glShaderSource");
    SKYRAID_GL(Uniform1i, "glUniform1i");
    SKYRAID_GL(Uniform4f, "glUniform4f");
    SKYRAID_GL(UseProgram, "glUseProgram");
    SKYRAID_GL(VertexAttribPointer, "glVertexAttribPointer");
    // Looked up without an EXT suffix, so a driver that has framebuffer objects under the EXT
    // names alone fails the load.
    SKYRAID_GL(BindFramebuffer, "glBindFramebuffer");
    SKYRAID_GL(CheckFramebufferStatus, "glCheckFramebufferStatus");
    SKYRAID_GL(DeleteFramebuffers, "glDeleteFramebuffers");
    SKYRAID_GL(FramebufferTexture2D, "glFramebufferTexture2D");
    SKYRAID_GL(GenFramebuffers, "glGenFramebuffers");
#undef SKYRAID_GL
    // On false, the pointers that were found stay set and the others are null.
    return ok;
}

}  // namespace engine
