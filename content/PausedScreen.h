// What a window still in sight shows while the app is in the background: the held frame,
// dimmed, with "PAUSED" across it in the HUD's lettering.
#pragma once

namespace engine {
class Renderer;
}

// Draws over the frame already drawn this frame, before it ends.
void DrawPausedScreen(engine::Renderer& tRenderer);
