// The UI world (what it keeps and does is in UiWorld.h).
//
// Sections: registration; projection (world and window pixels); layout (this frame's graphics in
// draw order, world-space canvases culled); pointers (raycasts, presses and the frame's input);
// focus and typing; drawing (queued labels, cached groups and their pictures).
#include "engine/ui/UiWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

constexpr double kCaretBlinkSeconds = 0.53;

float pixelsPerUnit(const Affine2& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

}  // namespace

UiWorld::UiWorld(Scene& scene) : scene_(scene) {
    nodes_.reserve(2048);
    canvases_.reserve(32);
    buttons_.reserve(128);
    items_.reserve(1024);
    cacheSpans_.reserve(32);
    retiredPictures_.reserve(32);
    presses_.reserve(10);
    labels_.reserve(4);
    scene.addFrameBeginHook(&UiWorld::frameBegin);
}

void UiWorld::frameBegin(Scene& scene) { scene.service<UiWorld>().processInput(scene.input()); }

// ---------------------------------------------------------------------------------------------
// Registration

UiWorld::Node& UiWorld::node(const SceneObject& object) {
    uint32_t i = object.id().index;
    if (i >= nodes_.size()) nodes_.resize(i + 1);
    return nodes_[i];
}

const UiWorld::Node* UiWorld::findNode(const SceneObject& object) const {
    uint32_t i = object.id().index;
    return i < nodes_.size() ? &nodes_[i] : nullptr;
}

void UiWorld::addCanvas(Canvas& canvas) {
    canvas.order_ = nextCanvasOrder_++;
    canvases_.push_back(&canvas);
}

void UiWorld::removeCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }
void UiWorld::addButton(Button& button) { buttons_.push_back(&button); }
void UiWorld::removeButton(Button& button) { std::erase(buttons_, &button); }

void UiWorld::retirePicture(TextureHandle picture) {
    if (picture) retiredPictures_.push_back(picture);
}

// ---------------------------------------------------------------------------------------------
// Projection

Vec2 UiWorld::worldToScreen(Vec2 world) const {
    bool live = projection_.worldToScreen && (projection_.owner.empty() || Object::resolve(projection_.owner));
    return live ? projection_.worldToScreen(projection_.context, world) : world;
}

Vec2 UiWorld::screenToWorld(Vec2 pixels) const {
    bool live = projection_.screenToWorld && (projection_.owner.empty() || Object::resolve(projection_.owner));
    return live ? projection_.screenToWorld(projection_.context, pixels) : pixels;
}

Affine2 UiWorld::projectionMatrix() const {
    if (layingOut_) return layoutProjection_;
    Vec2 o = worldToScreen({0, 0});
    Vec2 x = worldToScreen({1, 0}) - o;
    Vec2 y = worldToScreen({0, 1}) - o;
    return {x.x, x.y, y.x, y.y, o.x, o.y};
}

// ---------------------------------------------------------------------------------------------
// Layout: this frame's graphics in draw order

void UiWorld::layout(Vec2 screenSize) {
    laidOutForDraw_ = false;  // a cover found earlier may not match this layout
    items_.clear();
    cacheSpans_.clear();
    auto drawOrder = [](const Canvas* a, const Canvas* b) {
        bool aScreen = a->renderMode == RenderMode::ScreenSpace, bScreen = b->renderMode == RenderMode::ScreenSpace;
        if (aScreen != bScreen) return bScreen;
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->order_ < b->order_;
    };
    // Orders rarely change, so the list is nearly always in order already.
    if (!std::is_sorted(canvases_.begin(), canvases_.end(), drawOrder))
        std::sort(canvases_.begin(), canvases_.end(), drawOrder);
    // The camera stands still while one layout runs: its projection is worked out once for all the
    // world-space canvases.
    layoutProjection_ = projectionMatrix();
    layingOut_ = true;
    for (const Canvas* canvas : canvases_) {
        if (!canvas->activeInHierarchy()) continue;
        RectFrame root = canvas->rootFrame();
        if (canvas->renderMode == RenderMode::WorldSpace && culled(*canvas, root, screenSize)) continue;
        visit(canvas->sceneObject(), root, Group{}, pixelsPerUnit(root.toScreen));
    }
    layingOut_ = false;
}

// A world-space canvas well off the screen (by more than its own size) is skipped: most fighters
// of the arena are out of view at any time.
bool UiWorld::culled(const Canvas&, const RectFrame& root, Vec2 screen) const {
    auto [lo, hi] = screenBoundsOf(root);
    Vec2 margin = hi - lo;
    return hi.x + margin.x < 0 || hi.y + margin.y < 0 || lo.x - margin.x > screen.x || lo.y - margin.y > screen.y;
}

void UiWorld::visit(const SceneObject& object, const RectFrame& parent, Group group, float ppu) {
    const Node* node = findNode(object);
    const bool opensCache = node && node->cache && !inCache_;
    const size_t span = cacheSpans_.size();
    if (opensCache) {
        cacheSpans_.push_back({node->cache, items_.size(), items_.size()});
        inCache_ = true;
    }
    RectFrame frame = parent;
    if (node && node->rect && !node->canvas) frame = node->rect->frameIn(parent);
    if (node && node->group) {
        group.alpha *= node->group->alpha;
        group.interactable = group.interactable && node->group->interactable;
        group.blocksRaycasts = group.blocksRaycasts && node->group->blocksRaycasts;
    }
    if (node && node->graphic && node->graphic->enabled) {
        Color tint{1, 1, 1, group.alpha};
        if (node->selectable && node->selectable->tintGraphic) tint = tint * node->selectable->stateTint(group.interactable);
        items_.push_back({node->graphic, GraphicDraw{frame, tint, ppu}, node->graphic->raycastTarget && group.blocksRaycasts});
    }
    const auto& children = object.transform().children();
    for (const Transform* child : children) {
        const SceneObject& c = child->sceneObject();
        if (!c.activeInHierarchy()) continue;
        const Node* cn = findNode(c);
        if (cn && cn->canvas) continue;  // a nested canvas draws as a root of its own
        visit(c, frame, group, ppu);
    }
    if (opensCache) {
        cacheSpans_[span].end = items_.size();
        inCache_ = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Pointers

Graphic* UiWorld::raycast(Vec2 pixels) {
    for (size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        if (!item.raycast || !item.graphic->activeInHierarchy()) continue;
        const RectFrame& f = item.how.frame;
        if (f.rect.contains(f.toScreen.inverse().apply(pixels))) return item.graphic;
    }
    return nullptr;
}

Component* UiWorld::handlerAt(Vec2 pixels) {
    Graphic* hit = raycast(pixels);
    if (!hit) return nullptr;
    for (const Transform* t = &hit->transform(); t; t = t->parent()) {
        const SceneObject& object = t->sceneObject();
        for (const auto& c : object.components())
            if (dynamic_cast<PointerHandler*>(c.get())) return c.get();
        const Node* node = findNode(object);
        if (node && node->canvas) break;
    }
    return nullptr;
}

UiWorld::Press* UiWorld::press(int fingerId) {
    for (Press& p : presses_)
        if (p.fingerId == fingerId) return &p;
    return nullptr;
}

void UiWorld::pointerDown(const Touch& touch) {
    Component* handler = handlerAt(touch.position);
    InputField* field = focused_.get();
    if (field && handler != field) focus(nullptr);  // pressing elsewhere ends the edit
    Press record{touch.fingerId, Ref<Component>(handler), touch.position, touch.position};
    if (Press* p = press(touch.fingerId))
        *p = record;
    else
        presses_.push_back(record);
    if (auto* h = dynamic_cast<PointerHandler*>(handler))
        h->onPointerDown({touch.fingerId, touch.position, touch.position, {}});
}

void UiWorld::pointerMoved(const Touch& touch) {
    Press* p = press(touch.fingerId);
    if (!p) return;
    PointerEvent event{touch.fingerId, touch.position, p->pressPosition, touch.position - p->lastPosition};
    p->lastPosition = touch.position;
    Component* c = p->handler.get();
    if (c && c->activeInHierarchy())
        if (auto* h = dynamic_cast<PointerHandler*>(c)) h->onDrag(event);
}

// Up goes to the pressed handler wherever the finger is; click only when it lifts over it.
bool UiWorld::pointerUp(const Touch& touch) {
    Press* p = press(touch.fingerId);
    if (!p) return false;
    Press record = *p;
    std::erase_if(presses_, [&](const Press& q) { return q.fingerId == touch.fingerId; });
    Component* c = record.handler.get();
    if (!c || !c->activeInHierarchy()) return false;
    auto* h = dynamic_cast<PointerHandler*>(c);
    PointerEvent event{touch.fingerId, touch.position, record.pressPosition, touch.position - record.lastPosition};
    h->onPointerUp(event);
    if (record.handler.get() != c || !c->activeInHierarchy() || handlerAt(touch.position) != c) return false;
    h->onPointerClick(event);
    return true;
}

void UiWorld::dropLostPresses(const Input& input) {
    std::erase_if(presses_, [&](const Press& p) { return input.touch(p.fingerId) == nullptr; });
}

bool UiWorld::processInput(Input& input) {
    caretClock_ += scene_.unscaledDeltaTime();
    labelCount_ = 0;  // labels live for one frame, drawn or not
    pointerOverUi_ = false;
    const auto& touches = input.touches();
    // Only fingers are tested against the layout; without one it waits for the drawing.
    if (!touches.empty()) layout(scene_.screenSize());
    for (size_t i = 0; i < touches.size(); ++i) {
        const Touch touch = touches[i];
        switch (touch.phase) {
            case TouchPhase::Began: pointerDown(touch); break;
            case TouchPhase::Moved: pointerMoved(touch); break;
            case TouchPhase::Ended: pointerUp(touch); break;
            case TouchPhase::Stationary: break;
        }
        if (raycast(touch.position)) pointerOverUi_ = true;
    }
    dropLostPresses(input);
    editFocused(input);
    return pointerOverUi_;
}

// ---------------------------------------------------------------------------------------------
// Focus and typing

InputField* UiWorld::focusedField() const { return focused_.get(); }

// A listener of the field that lost focus may focus another; that one then keeps it.
void UiWorld::focus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) return;
    focused_ = {};
    if (old) old->focusLost();
    if (field && !focused_.get()) {
        focused_ = field;
        caretClock_ = 0;
        field->focusGained();
    }
    giveKeyboard(scene_.input());
}

// Input hides the game's keys while a field has the keyboard; the window's IME places its
// candidate window at the field.
void UiWorld::giveKeyboard(Input& input) const {
    const InputField* field = focused_.get();
    const RectTransform* rect = field ? RectTransform::of(field->sceneObject()) : nullptr;
    input.setTextInput(field != nullptr, rect ? rect->screenRect() : Rect{});
}

void UiWorld::editFocused(Input& input) {
    InputField* field = focused_.get();
    if (field && (!field->activeInHierarchy() || !field->isInteractable())) {
        focus(nullptr);
        return;
    }
    if (!field) {
        if (input.textInputActive()) giveKeyboard(input);  // the field was destroyed
        return;
    }
    const TextEventQueue& events = input.textEvents();
    for (size_t i = 0; i < events.size() && focused_.get() == field; ++i) {
        field->handle(events[i], input);
        caretClock_ = 0;  // the caret shows steadily while the player types
    }
    if (focused_.get() != field) return;
    field->refreshLabels(std::fmod(caretClock_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds);
    giveKeyboard(input);  // the field may move (a window opening)
}

Button* UiWorld::findButton(std::string_view handlerName) const {
    for (Button* b : buttons_)
        if (b->handlerName == handlerName && b->activeInHierarchy()) return b;
    return nullptr;
}

bool UiWorld::tapButton(std::string_view handlerName) {
    // A finger of its own, apart from the mouse (0) and the touchscreen's (1 on).
    constexpr int kTappingFinger = -1;
    for (Button* b : buttons_) {
        if (b->handlerName != handlerName || !reachable(*b)) continue;
        const Vec2 at = RectTransform::of(b->sceneObject())->screenRect().center();
        pointerDown({kTappingFinger, at, TouchPhase::Began});
        return pointerUp({kTappingFinger, at, TouchPhase::Ended});
    }
    return false;
}

bool UiWorld::reachable(const Selectable& tHandler) {
    if (!tHandler.activeInHierarchy() || !tHandler.isInteractable()) return false;
    const RectTransform* rect = RectTransform::of(tHandler.sceneObject());
    if (!rect) return false;
    layout(scene_.screenSize());  // windows opened or closed earlier in this frame count
    // Under another window, or not a target at all, it is out of reach.
    return handlerAt(rect->screenRect().center()) == &tHandler;
}

// ---------------------------------------------------------------------------------------------
// Drawing

void UiWorld::drawLabel(const ImmediateLabel& label, std::string_view text) {
    if (labelCount_ == labels_.size()) labels_.emplace_back();
    QueuedLabel& q = labels_[labelCount_++];
    q.label = label;
    q.text.assign(text);
}

bool UiWorld::hidesWorld() {
    layout(scene_.screenSize());
    findCover(scene_.screenSize());
    laidOutForDraw_ = true;
    laidOutFrame_ = scene_.frameCount();
    return covered_;
}

// The last item that paints the whole window opaque; a cached group is drawn whole or not at all,
// so a cover inside one starts the drawing at the group.
void UiWorld::findCover(Vec2 screen) {
    firstDrawn_ = 0;
    covered_ = false;
    for (size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        const Affine2& m = item.how.frame.toScreen;
        if (m.b != 0 || m.c != 0 || !item.graphic->paintsOpaque(item.how)) continue;
        const auto [lo, hi] = screenBoundsOf(item.how.frame);
        if (lo.x > 0 || lo.y > 0 || hi.x < screen.x || hi.y < screen.y) continue;
        firstDrawn_ = i;
        covered_ = true;
        break;
    }
    for (const CacheSpan& span : cacheSpans_)
        if (span.first < firstDrawn_ && firstDrawn_ < span.end) firstDrawn_ = span.first;
}

void UiWorld::draw(Renderer& renderer) {
    for (TextureHandle picture : retiredPictures_) renderer.releaseTexture(picture);
    retiredPictures_.clear();
    if (!laidOutForDraw_ || laidOutFrame_ != scene_.frameCount()) {
        layout(scene_.screenSize());
        findCover(scene_.screenSize());
    }
    laidOutForDraw_ = false;
    batch_.begin(renderer);
    size_t nextSpan = 0;
    while (nextSpan < cacheSpans_.size() && cacheSpans_[nextSpan].first < firstDrawn_) ++nextSpan;
    for (size_t i = firstDrawn_; i < items_.size();) {
        if (nextSpan < cacheSpans_.size() && cacheSpans_[nextSpan].first == i) {
            const CacheSpan& span = cacheSpans_[nextSpan++];
            drawCached(renderer, span);
            i = span.end;
            continue;
        }
        items_[i].graphic->draw(batch_, items_[i].how);
        ++i;
    }
    for (size_t i = 0; i < labelCount_; ++i) {
        const QueuedLabel& q = labels_[i];
        GraphicDraw how{RectFrame{Affine2{}, q.label.rect}, colors::white, 1};
        drawText(batch_, q.text, q.label.pixelSize, q.label.alignment, q.label.color, how);
    }
    batch_.flush();
    labelCount_ = 0;
}

}  // namespace engine

namespace engine {

// The subtree is laid out into the group's list; the list is compared with last frame's, and
// either drawn directly (it changed) or through the picture (it held still).
void UiWorld::drawCached(Renderer& renderer, const CacheSpan& span) {
    CachedGroup& g = *span.group;
    g.current_.clear();
    batch_.capture(&g.current_);
    for (size_t i = span.first; i < span.end; ++i) items_[i].graphic->draw(batch_, items_[i].how);
    batch_.capture(nullptr);

    const uint64_t revision = renderer.textureRevision();
    const bool still = g.hasPrevious_ && revision == g.revision_ && g.current_ == g.previous_;
    std::swap(g.current_, g.previous_);
    g.hasPrevious_ = true;
    g.revision_ = revision;
    if (!still) {
        g.pictureValid_ = false;
        g.previous_.drawTo(renderer);
        return;
    }
    if (!g.pictureValid_) g.pictureValid_ = paint(renderer, g);
    if (!g.pictureValid_) {
        g.previous_.drawTo(renderer);
        return;
    }
    if (!g.onWindow_) return;
    const Vec2 lo = g.origin_, hi = lo + Vec2{float(g.width_), float(g.height_)};
    const Vertex corners[4] = {{lo, colors::white, {0, 1}},
                               {{hi.x, lo.y}, colors::white, {1, 1}},
                               {hi, colors::white, {1, 0}},
                               {{lo.x, hi.y}, colors::white, {0, 0}}};
    batch_.quad(g.picture_, corners);
}

// Paints previous_ into the picture, over the whole pixels it touches inside the window, so the
// picture lies on the pixel grid and draws texel for pixel. False when no target can be had.
bool UiWorld::paint(Renderer& renderer, CachedGroup& g) {
    const Rect b = g.previous_.bounds();
    const Vec2 screen = scene_.screenSize();
    const float x0 = std::max(0.0f, std::floor(b.x)), y0 = std::max(0.0f, std::floor(b.y));
    const float x1 = std::min(screen.x, std::ceil(b.x + b.w)), y1 = std::min(screen.y, std::ceil(b.y + b.h));
    const int width = std::max(0, int(x1 - x0)), height = std::max(0, int(y1 - y0));
    g.origin_ = {x0, y0};
    g.onWindow_ = width > 0 && height > 0;
    if (!g.onWindow_) return true;
    if (width != g.width_ || height != g.height_ || !g.picture_) {
        const bool failedAtThisSize = !g.picture_ && width == g.width_ && height == g.height_;
        if (failedAtThisSize) return false;  // asked once; the renderer has said why
        if (g.picture_) renderer.releaseTexture(g.picture_);
        g.picture_ = renderer.createTarget(width, height);
        g.width_ = width;
        g.height_ = height;
        if (!g.picture_) return false;
    }
    renderer.beginTarget(g.picture_, g.origin_);
    g.previous_.drawTo(renderer);
    renderer.endTarget();
    return true;
}

}  // namespace engine
