// The desktop backend: an SDL2 window with its renderer, the frame cap, input from mouse, touch,
// keyboard and gamepad, and the audio device. The only backend that shows pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/Backend.h"

namespace engine {

// How the window draws: through OpenGL, or on the CPU by the game's own rasteriser. Automatic
// takes the CPU where OpenGL would itself only be a software rasteriser (no GPU to drive).
enum class RendererChoice : uint8_t { Automatic, OpenGl, Software };

struct SdlOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;  // fullscreen-desktop
    bool audio = true;        // open the audio device (a failure only makes the game silent)
    // Every frame advances the game by one frame of the cap (1/60 s), however long it really
    // took, as the headless clock does: a scripted run then plays the same on every machine.
    bool fixedStep = false;
    RendererChoice renderer = RendererChoice::Automatic;
};

// Fonts the game's text is drawn with: Korean and Latin; the second serves Latin only.
inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Bold faces for headings, used when present.
inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";
inline constexpr const char* kFallbackBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class SdlBackend final : public Backend {
public:
    // Process-wide settings the window of these options wants from the system's graphics driver,
    // which reads them from the environment. Call before any other thread starts.
    static void prepareProcess(const SdlOptions& options);
    // Opens the window. On failure returns nullptr and says in `error` what is missing and how
    // to get it (no font, no display, no renderer).
    static std::unique_ptr<SdlBackend> create(const SdlOptions& options, std::string& error);
    ~SdlBackend() override;

    BackendEvents poll(Input& input) override;
    float frameDelta() override;
    Renderer& renderer() override;
    void present() override;
    bool visible() const override;  // false while minimised or hidden

    bool audioOpen() const;
    // Whether the window draws through OpenGL (else on the CPU).
    bool drawsWithOpenGl() const;
    void toggleFullscreen();
    // Opens url in the system's browser (without a shell); false when the system could not.
    static bool openUrl(const std::string& url);
    // The system's clipboard, the one text fields copy to and paste from.
    static Clipboard& systemClipboard();

    struct State;  // SDL objects, kept out of this header

private:
    explicit SdlBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
