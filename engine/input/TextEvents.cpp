/*
 * Packs the text of all events into one string and keeps offsets in the records, because views
 * into that string would dangle when it grows.
 */
#include "engine/input/TextEvents.h"

namespace engine {

void TextEventQueue::add(const TextEvent& e) {
    // Taken before the append: "ab" then "c" get offsets 0 and 2.
    const auto offset = static_cast<uint32_t>(bytes_.size());
    bytes_.append(e.text);
    records_.push_back({e.kind, e.key, e.extend, offset, static_cast<uint32_t>(e.text.size()),
                        static_cast<uint32_t>(e.cursor)});
}

void TextEventQueue::append(const TextEventQueue& other) {
    for (size_t i = 0; i < other.size(); ++i) add(other[i]);
}

void TextEventQueue::clear() {
    records_.clear();
    bytes_.clear();
}

TextEvent TextEventQueue::operator[](size_t i) const {
    const Record& r = records_[i];
    return {r.kind, r.key, r.extend, std::string_view(bytes_).substr(r.offset, r.length), r.cursor};
}

}  // namespace engine
