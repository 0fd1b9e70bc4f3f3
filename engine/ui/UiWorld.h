// The UI of one scene: its canvases, the pointer dispatch and the drawing.
//
// Input: at the start of every frame, before any handler runs, UiWorld reads the touches. A
// finger going down is raycast against the active raycast targets, top-most first in draw
// order, and the first PointerHandler on the hit object or its ancestors receives down; that
// handler then receives drags and, when the finger lifts, up, then click when the finger lifted
// over that same handler. A finger going down anywhere but on the focused input field ends its
// edit; then the focused field takes this frame's typing, in order.
//
// Drawing: world-space canvases first, then screen-space ones by sort order; inside a canvas,
// parents before children and siblings in order, each element's colour multiplied by the alpha
// of every CanvasGroup above it; then this frame's immediate labels. A CachedGroup's subtree is
// drawn in its place in that order, from its picture while it does not change.
#pragma once

#include <cassert>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Callback.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImmediateLabel.h"
#include "engine/ui/UiBatch.h"

namespace engine {

class Button;
class CachedGroup;
class Canvas;
class CanvasGroup;
class InputField;
class Renderer;
class Selectable;

// How world units map to window pixels: the game camera, set by whoever owns it.
struct ScreenProjection {
    Vec2 (*worldToScreen)(const void* context, Vec2 world) = nullptr;
    Vec2 (*screenToWorld)(const void* context, Vec2 pixels) = nullptr;
    const void* context = nullptr;
    ObjectId owner{};  // when set, the projection lapses once this engine object is destroyed
};

class UiWorld final : public SceneService {
public:
    explicit UiWorld(Scene& scene);

    // This frame's pointer events and typing (run by the scene at frame start). True when a
    // finger is over a raycast target.
    bool processInput(Input& input);
    bool pointerOverUi() const { return pointerOverUi_; }
    // Lays out this frame's UI for the draw that follows and tells whether an opaque rectangle
    // over the whole window hides everything drawn before it, the game's world included: then
    // that is not drawn at all (a full-screen ad card, the fade cover at its darkest).
    bool hidesWorld();
    void draw(Renderer& renderer);

    // World <-> window pixels; without a projection world units are window pixels.
    void setProjection(const ScreenProjection& projection) { projection_ = projection; }
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 pixels) const;

    // The top-most raycast target under a window point, or nullptr.
    Graphic* raycast(Vec2 pixels);

    // The first active button with this handler name, or nullptr.
    Button* findButton(std::string_view handlerName) const;
    // Taps, as a finger would, the centre of the button bound to handlerName that a player could
    // press now: active, interactable, and the top-most thing there as the UI stands this
    // moment. The tap takes the pointer dispatch a finger's takes. False when no such button
    // was there to take the click.
    bool tapButton(std::string_view handlerName);
    // Whether a finger at the centre of tHandler's rectangle would reach it now: active,
    // interactable, and the top-most thing there as the UI stands this moment.
    bool reachable(const Selectable& tHandler);

    // The input field taking typed text, or nullptr. Focusing another (or none) ends the edit
    // of the one that had it.
    InputField* focusedField() const;
    void focus(InputField* field);

    // Draws a text over everything, this frame only.
    void drawLabel(const ImmediateLabel& label, std::string_view text);

    // Fired by every click of every button of the scene, before the button's own listeners:
    // what all buttons do alike (their press sound) is set here once.
    CallbackList onButtonClick;
    // The centre of the button that was clicked, in window pixels, while onButtonClick runs: for
    // a press sound heard from where the button sits.
    Vec2 buttonClickAt;

    // --- Engine side: the UI components of each scene object register here ---
    struct Node {
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        Selectable* selectable = nullptr;
        CachedGroup* cache = nullptr;
    };
    Node& node(const SceneObject& object);
    const Node* findNode(const SceneObject& object) const;
    // A component takes its kind's place in its object's node (`slot`) when made and leaves it
    // when destroyed; an object has at most one of each kind.
    template <class T>
    void attach(const SceneObject& object, T* Node::*slot, T& component) {
        T*& entry = node(object).*slot;
        assert(!entry && "one UI component of each kind per object");
        entry = &component;
    }
    template <class T>
    void detach(const SceneObject& object, T* Node::*slot) {
        node(object).*slot = nullptr;
    }
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    void addButton(Button& button);
    void removeButton(Button& button);
    // A cached group's picture to release at the next draw (the renderer is known there).
    void retirePicture(TextureHandle picture);
    // The world-to-pixels mapping as a matrix (the camera is orthographic, so it is affine).
    Affine2 projectionMatrix() const;

private:
    struct Item {
        Graphic* graphic;
        GraphicDraw how;
        bool raycast;
    };
    struct Press {
        int fingerId;
        Ref<Component> handler;  // may be empty: the finger went down on no handler
        Vec2 pressPosition;
        Vec2 lastPosition;
    };
    struct Group {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The items [first, end) of a cached group's subtree.
    struct CacheSpan {
        CachedGroup* group;
        size_t first, end;
    };
    struct QueuedLabel {
        ImmediateLabel label;
        std::string text;
    };

    static void frameBegin(Scene& scene);
    void layout(Vec2 screenSize);
    void findCover(Vec2 screenSize);
    void visit(const SceneObject& object, const RectFrame& parent, Group group, float pixelsPerUnit);
    bool culled(const Canvas& canvas, const RectFrame& root, Vec2 screenSize) const;
    void pointerDown(const Touch& touch);
    void pointerMoved(const Touch& touch);
    bool pointerUp(const Touch& touch);  // true when it clicked
    void dropLostPresses(const Input& input);
    Press* press(int fingerId);
    Component* handlerAt(Vec2 pixels);
    void editFocused(Input& input);
    void giveKeyboard(Input& input) const;
    void drawCached(Renderer& renderer, const CacheSpan& span);
    bool paint(Renderer& renderer, CachedGroup& group);

    Scene& scene_;
    std::vector<Node> nodes_;  // by scene object slot
    std::vector<Canvas*> canvases_;
    std::vector<Button*> buttons_;
    std::vector<Item> items_;  // this frame's graphics in draw order
    std::vector<CacheSpan> cacheSpans_;  // in draw order
    size_t firstDrawn_ = 0;       // items before it are hidden under an opaque cover
    bool covered_ = false;        // an opaque cover fills the window
    bool laidOutForDraw_ = false; // hidesWorld laid out the draw of frame laidOutFrame_
    uint64_t laidOutFrame_ = 0;
    std::vector<TextureHandle> retiredPictures_;
    bool inCache_ = false;  // the layout is inside a cached group
    std::vector<Press> presses_;
    std::vector<QueuedLabel> labels_;
    size_t labelCount_ = 0;
    UiBatch batch_;
    ScreenProjection projection_;
    Affine2 layoutProjection_{};  // the projection while a layout runs
    bool layingOut_ = false;
    Ref<InputField> focused_;
    uint32_t nextCanvasOrder_ = 0;
    double caretClock_ = 0;
    bool pointerOverUi_ = false;
};

}  // namespace engine
