// The texture handles a renderer gives out, each naming a slot of the renderer's own texture
// data. A handle carries its slot and the slot's generation, so a handle to a freed texture finds
// nothing instead of whatever took its slot afterwards.
//
//   TextureSlots<MyTexture> slots;
//   TextureHandle h = slots.add(MyTexture{...});
//   if (MyTexture* t = slots.find(h)) ...;
//   slots.remove(h);  // later finds of h give null
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

template <class T>
class TextureSlots {
public:
    explicit TextureSlots(size_t reserve = 1024) { entries_.reserve(reserve); }

    // A slot for `value` (a freed one when there is one) and the handle that finds it.
    TextureHandle add(T value);
    // The live value a handle names, or null.
    T* find(TextureHandle handle);
    const T* find(TextureHandle handle) const { return const_cast<TextureSlots*>(this)->find(handle); }
    // Frees the handle's slot and gives its value back (to let go of what it holds); a handle
    // that finds nothing gives nothing.
    bool remove(TextureHandle handle, T& removed);
    // Every live value.
    template <class F>
    void forEach(F&& visit);

private:
    static constexpr uint32_t kSlotBits = 20;
    static constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
    static constexpr uint32_t kGenerationMask = (1u << (32 - kSlotBits)) - 1;

    struct Entry {
        T value{};
        uint32_t generation = 1;
        bool live = false;
    };
    Entry* entryOf(TextureHandle handle);

    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
};

// --- Details ------------------------------------------------------------------------------------

template <class T>
TextureHandle TextureSlots<T>::add(T value) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = uint32_t(entries_.size());
        assert(index < kSlotMask);
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e.value = std::move(value);
    e.live = true;
    return TextureHandle{(e.generation << kSlotBits) | (index + 1)};
}

template <class T>
typename TextureSlots<T>::Entry* TextureSlots<T>::entryOf(TextureHandle handle) {
    const uint32_t index = (handle.id & kSlotMask) - 1;
    if (!handle || index >= entries_.size()) return nullptr;
    Entry& e = entries_[index];
    return e.live && e.generation == (handle.id >> kSlotBits) ? &e : nullptr;
}

template <class T>
T* TextureSlots<T>::find(TextureHandle handle) {
    Entry* e = entryOf(handle);
    return e ? &e->value : nullptr;
}

template <class T>
bool TextureSlots<T>::remove(TextureHandle handle, T& removed) {
    Entry* e = entryOf(handle);
    if (!e) return false;
    removed = std::move(e->value);
    e->value = T{};
    e->live = false;
    e->generation = (e->generation + 1) & kGenerationMask;
    if (e->generation == 0) e->generation = 1;
    free_.push_back(uint32_t(e - entries_.data()));
    return true;
}

template <class T>
template <class F>
void TextureSlots<T>::forEach(F&& visit) {
    for (Entry& e : entries_)
        if (e.live) visit(e.value);
}

}  // namespace engine
