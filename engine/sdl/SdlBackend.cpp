// The desktop backend on SDL2 (what it offers is in SdlBackend.h).
//
// Sections: helpers (key and pad button maps, the stick with its dead zone); the event state
// (window, finger, text and other events into input); creation (process set-up, window,
// renderer and audio); frame (polling, the capped frame delta, present, full screen).
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/app/Application.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlSoftwareRenderer.h"
#include "engine/sdl/SdlTextInput.h"

namespace engine {

namespace {

constexpr int kAudioRate = 48000;
constexpr int kAudioChannels = 2;
constexpr int kAudioBufferSamples = 512;
constexpr float kStickDeadZone = 0.2f;
constexpr float kLongestFrameSeconds = 1.0f / 3.0f;  // a stall is not played back as one huge step
constexpr size_t kMaxFingers = 10;
// The end of a capped frame is waited out awake. The main thread's timer slack is cut to a
// microsecond when the window opens, so its sleeps end close to when they were asked to.
constexpr double kFrameSpinSeconds = 0.0001;
#ifdef __linux__
constexpr unsigned long kTimerSlackNanoseconds = 1000;
#endif

// Mesa's software rasteriser (llvmpipe: what Xvfb and a desktop without a GPU give) starts a
// thread per core and wakes every one of them for each frame. Each extra thread costs CPU of its
// own (waking, and textures fetched into one more core's caches): at 1280 x 720 one thread draws
// the game at well over twice the frame cap for about two thirds of the CPU four threads spend.
// So the window gets one thread per this many pixels, up to four. A GPU's driver ignores the
// setting; a value the player set in the environment is kept.
constexpr double kPixelsPerRasterizerThread = 1.2e6;
constexpr int kMostRasterizerThreads = 4;

#ifdef __EMSCRIPTEN__
// The window is the page's canvas: it follows the page's size and the screen's pixel density.
constexpr bool kBrowser = true;
constexpr Uint32 kPlatformWindowFlags = SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr bool kBrowser = false;
constexpr Uint32 kPlatformWindowFlags = 0;
#endif

// Whether the system has a GPU its OpenGL could drive: a direct rendering device (Linux). Without
// one, OpenGL would be Mesa's software rasteriser, and the game's own draws the same frames in far
// less memory and CPU. LIBGL_ALWAYS_SOFTWARE asks for Mesa's software rasteriser as well.
bool hasGpu() {
    if (kBrowser) return true;
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::string_view(soft) != "0")
        return false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
}

bool useOpenGl(RendererChoice choice) {
    if (choice == RendererChoice::Automatic) return hasGpu();
    return choice == RendererChoice::OpenGl;
}

bool readable(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

std::optional<Key> keyOf(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_F3: return Key::F3;
    case SDL_SCANCODE_F11: return Key::F11;
    case SDL_SCANCODE_F12: return Key::F12;
    case SDL_SCANCODE_1: return Key::Num1;
    case SDL_SCANCODE_2: return Key::Num2;
    case SDL_SCANCODE_3: return Key::Num3;
    case SDL_SCANCODE_4: return Key::Num4;
    case SDL_SCANCODE_5: return Key::Num5;
    case SDL_SCANCODE_6: return Key::Num6;
    case SDL_SCANCODE_7: return Key::Num7;
    case SDL_SCANCODE_8: return Key::Num8;
    default: return std::nullopt;
    }
}

std::optional<PadButton> padButtonOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    default: return std::nullopt;
    }
}

// Radial dead zone, rescaled so the stick still reaches 1 at its rim. y up.
Vec2 stickOf(SDL_GameController* pad) {
    Vec2 raw{SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f,
             -SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f};
    float length = raw.length();
    if (length <= kStickDeadZone) return {};
    float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
    return raw * (scaled / length);
}

}  // namespace

struct SdlBackend::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<SdlWindowRenderer> renderer;
    SdlTextInput textInput;
    SDL_GameController* pad = nullptr;
    SDL_JoystickID padId = -1;
    bool sdlStarted = false, ttfStarted = false, imgStarted = false, audioOpen = false;
    bool mouseDown = false;
    bool backgrounded = false;
    Uint64 lastFrame = 0;
    bool fixedStep = false;
    // Touchscreen fingers by slot; the game sees slot + 1 (0 is the mouse).
    std::array<SDL_FingerID, kMaxFingers> fingers{};
    std::array<bool, kMaxFingers> fingerDown{};

    ~State() {
        if (pad) SDL_GameControllerClose(pad);
        if (audioOpen) Mix_CloseAudio();
        renderer.reset();  // its textures go while their context is still there
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (imgStarted) IMG_Quit();
        if (ttfStarted) TTF_Quit();
        if (sdlStarted) SDL_Quit();
    }

    Vec2 toPixels(float windowX, float windowY) const {
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        float sx = float(pw) / float(std::max(ww, 1)), sy = float(ph) / float(std::max(wh, 1));
        return {windowX * sx, float(ph) - windowY * sy};
    }
    Vec2 fingerPixels(float nx, float ny) const {
        int pw = 1, ph = 1;
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        return {nx * float(pw), float(ph) - ny * float(ph)};
    }
    int fingerSlot(SDL_FingerID id, bool claim) {
        for (size_t i = 0; i < kMaxFingers; ++i)
            if (fingerDown[i] && fingers[i] == id) return int(i);
        if (!claim) return -1;
        for (size_t i = 0; i < kMaxFingers; ++i)
            if (!fingerDown[i]) {
                fingerDown[i] = true;
                fingers[i] = id;
                return int(i);
            }
        return -1;
    }

    void openFirstPad() {
        for (int i = 0; i < SDL_NumJoysticks() && !pad; ++i) {
            if (!SDL_IsGameController(i)) continue;
            pad = SDL_GameControllerOpen(i);
            if (pad) padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        }
    }
    void background(BackendEvents& ev) {
        if (backgrounded) return;
        backgrounded = true;
        ev.paused = true;
    }
    void foreground(BackendEvents& ev) {
        if (!backgrounded) return;
        backgrounded = false;
        ev.resumed = true;
    }

    void handle(const SDL_Event& e, Input& input, BackendEvents& ev, SdlBackend& backend);
    void handleWindow(const SDL_WindowEvent& w, BackendEvents& ev);
    void handleFinger(const SDL_TouchFingerEvent& f, Input& input);
};

void SdlBackend::State::handleWindow(const SDL_WindowEvent& w, BackendEvents& ev) {
    switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE: ev.quit = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: background(ev); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: foreground(ev); break;
    default: break;
    }
}

void SdlBackend::State::handleFinger(const SDL_TouchFingerEvent& f, Input& input) {
    const Vec2 at = fingerPixels(f.x, f.y);
    const int slot = fingerSlot(f.fingerId, f.type == SDL_FINGERDOWN);
    if (slot < 0) return;
    if (f.type == SDL_FINGERDOWN) input.touchDown(slot + 1, at);
    if (f.type == SDL_FINGERMOTION) input.touchMove(slot + 1, at);
    if (f.type == SDL_FINGERUP) {
        input.touchUp(slot + 1, at);
        fingerDown[size_t(slot)] = false;
    }
}

void SdlBackend::State::handle(const SDL_Event& e, Input& input, BackendEvents& ev, SdlBackend& backend) {
    switch (e.type) {
    case SDL_QUIT: ev.quit = true; break;
    case SDL_WINDOWEVENT: handleWindow(e.window, ev); break;
    case SDL_APP_WILLENTERBACKGROUND: background(ev); break;
    case SDL_APP_DIDENTERFOREGROUND: foreground(ev); break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
        mouseDown = true;
        input.touchDown(0, toPixels(float(e.button.x), float(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown && e.motion.which != SDL_TOUCH_MOUSEID)
            input.touchMove(0, toPixels(float(e.motion.x), float(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
        mouseDown = false;
        input.touchUp(0, toPixels(float(e.button.x), float(e.button.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(e.tfinger, input); break;
    case SDL_KEYDOWN:
        SdlTextInput::feedKey(e.key, input);
        if (e.key.repeat) break;
        if (e.key.keysym.scancode == SDL_SCANCODE_F11) backend.toggleFullscreen();
        if (auto k = keyOf(e.key.keysym.scancode)) input.keyDown(*k);
        break;
    case SDL_KEYUP:
        if (auto k = keyOf(e.key.keysym.scancode)) input.keyUp(*k);
        break;
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT: SdlTextInput::feedText(e, input); break;
    case SDL_CONTROLLERDEVICEADDED:
        if (!pad) openFirstPad();
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (pad && e.cdevice.which == padId) {
            SDL_GameControllerClose(pad);
            pad = nullptr;
            padId = -1;
            openFirstPad();
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (pad && e.cbutton.which == padId)
            if (auto b = padButtonOf(e.cbutton.button)) input.padDown(*b);
        break;
    default: break;
    }
}

// --- Creation -----------------------------------------------------------------------------------

void SdlBackend::prepareProcess(const SdlOptions& options) {
    double pixels = double(options.width) * double(options.height);
    SDL_DisplayMode desktop{};
    // A fullscreen window takes the display's size. Video stays up for the window's own start.
    if (options.fullscreen && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        pixels = double(desktop.w) * double(desktop.h);
    const int threads = std::clamp(int(std::ceil(pixels / kPixelsPerRasterizerThread)), 1, kMostRasterizerThreads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlOptions& options, std::string& error) {
    std::string fontPath = kFontPath, boldPath = kBoldFontPath;
    if (!readable(kFontPath)) {
        if (!readable(kFallbackFontPath)) {
            error = std::string("font not found: ") + kFontPath + " (install fonts-nanum)";
            return nullptr;
        }
        logLine(std::string("text: ") + kFontPath + " not found (install fonts-nanum); Korean text will not show, using " +
                kFallbackFontPath);
        fontPath = kFallbackFontPath;
        boldPath = kFallbackBoldFontPath;
    }
    if (!readable(boldPath.c_str())) boldPath = fontPath;

    auto state = std::make_unique<State>();
    state->fixedStep = options.fixedStep;
#ifdef __linux__
    prctl(PR_SET_TIMERSLACK, kTimerSlackNanoseconds);
#endif
    // A finger is a finger and the mouse is the mouse: no synthesised copies of either.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SdlTextInput::prepareHints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError() +
                " (a desktop session or Xvfb is needed; --headless runs without a window)";
        return nullptr;
    }
    state->sdlStarted = true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        logLine(std::string("input: gamepads unavailable: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError() + " (install libsdl2-ttf-2.0-0)";
        return nullptr;
    }
    state->ttfStarted = true;
    state->imgStarted = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!state->imgStarted) logLine(std::string("screenshots: PNG support unavailable: ") + IMG_GetError());

    const bool openGl = useOpenGl(options.renderer);
    if (openGl) {
        // A 2D view wants colour only: no depth or stencil buffer (less memory, and the software
        // rasteriser then takes its simpler paths).
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    } else {
        // The window's own pixels as the windowing system shows them (shared memory on X11), not
        // SDL's default of a texture drawn through a renderer, which would load OpenGL after all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Uint32 flags = (openGl ? SDL_WINDOW_OPENGL : 0) | SDL_WINDOW_RESIZABLE | kPlatformWindowFlags |
                   (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state->window = SDL_CreateWindow("Skyraid", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                     options.height, flags);
    if (!state->window) {
        error = std::string("cannot open a window: ") + SDL_GetError() +
                " (is DISPLAY set? run under a desktop or xvfb-run, or use --headless)";
        return nullptr;
    }
    if (openGl) {
        state->context = SDL_GL_CreateContext(state->window);
        if (!state->context) {
            error = std::string("cannot create an OpenGL context: ") + SDL_GetError() + " (install libgl1-mesa-dri)";
            return nullptr;
        }
        SDL_GL_SetSwapInterval(Application::vSyncCount > 0 ? 1 : 0);
        state->renderer = SdlRenderer::create(state->window, fontPath, boldPath, error);
    } else {
        state->renderer = SdlSoftwareRenderer::create(state->window, fontPath, boldPath, error);
        if (!state->renderer) {
            // A windowing system without pixels of its own (SDL2 on Wayland) shows them through
            // SDL's texture instead.
            logLine("renderer: " + error + "; showing the frame through SDL's texture");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
            state->renderer = SdlSoftwareRenderer::create(state->window, fontPath, boldPath, error);
        }
    }
    if (!state->renderer) {
        error = "cannot draw: " + error;
        return nullptr;
    }

    if (options.audio) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kAudioRate, MIX_DEFAULT_FORMAT, kAudioChannels, kAudioBufferSamples) == 0) {
            state->audioOpen = true;
        } else {
            logLine(std::string("audio: cannot open the audio device (") + Mix_GetError() + "); the game runs silent");
        }
    }
    state->openFirstPad();
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(state)));
}

SdlBackend::SdlBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlBackend::~SdlBackend() = default;

// --- Frame --------------------------------------------------------------------------------------

BackendEvents SdlBackend::poll(Input& input) {
    BackendEvents ev;
    input.setClipboard(&systemClipboard());
    state_->textInput.sync(input, state_->window);
    SDL_Event e;
    while (SDL_PollEvent(&e)) state_->handle(e, input, ev, *this);
    if (state_->pad)
        input.setPad(true, stickOf(state_->pad));
    else
        input.setPad(false, {});
    return ev;
}

// Holds the frame cap: sleeps most of the way to the next frame, then spins the last stretch,
// since a sleep can still wake a little late.
float SdlBackend::frameDelta() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const int fps = Application::targetFrameRate;
    Uint64 now = SDL_GetPerformanceCounter();
    if (state_->lastFrame == 0) {
        state_->lastFrame = now;
        return 1.0f / float(fps > 0 ? fps : 60);
    }
    // In a browser the page's own frame clock paces the frames: the frame must return to it.
    if (fps > 0 && !kBrowser) {
        const Uint64 due = state_->lastFrame + freq / Uint64(fps);
        if (now < due) {
            const double secondsLeft = double(due - now) / double(freq);
            if (secondsLeft > kFrameSpinSeconds)
                std::this_thread::sleep_for(std::chrono::duration<double>(secondsLeft - kFrameSpinSeconds));
            while ((now = SDL_GetPerformanceCounter()) < due) {
            }
        }
    }
    const float delta = float(double(now - state_->lastFrame) / double(freq));
    state_->lastFrame = now;
    if (state_->fixedStep) return 1.0f / float(fps > 0 ? fps : 60);
    return std::min(delta, kLongestFrameSeconds);
}

Renderer& SdlBackend::renderer() { return *state_->renderer; }

void SdlBackend::present() { state_->renderer->present(); }

bool SdlBackend::visible() const {
    return (SDL_GetWindowFlags(state_->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool SdlBackend::audioOpen() const { return state_->audioOpen; }

bool SdlBackend::drawsWithOpenGl() const { return state_->context != nullptr; }

void SdlBackend::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(state_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(state_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlBackend::openUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

Clipboard& SdlBackend::systemClipboard() { return SdlTextInput::systemClipboard(); }

}  // namespace engine
