/*
 * Places the markers anew each frame from the ranking in GameManager::mUserList: entry 0 is the
 * leader, and the rest take the player marker, the skull or the next free cursor. Cursors belong
 * to no particular fighter; mNum counts those handed out, and the remainder are parked.
 */
#include "game/presentation/MiniMap.h"

#include "engine/ui/RectTransform.h"
#include "game/combat/FlightObjectControl.h"
#include "game/combat/Flight_User.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"

void MiniMap::onUpdate() {
    if (!GameManager::mIsInGamePlaying) return;
    const auto& fighters = GameManager::mUserList;
    // The player and killer pointers are only compared with the list's entries, so either may be
    // null.
    const FlightObjectControl* player = GameManager::mPlayerData.get();
    CachedManager* cached = CachedManager::instance();
    const FlightObjectControl* killer = cached ? cached->mUserKilledByAI.get() : nullptr;

    // The leader: the player's own marker when the player leads, else the crown. A killer that
    // leads wears the crown, and the skull stays where it was last placed.
    if (!fighters.empty()) {
        if (const FlightObjectControl* leader = fighters[0].get()) {
            if (leader == player) {
                Mark(mMiniMapPlayer, leader->transform());
                // The player's marker stands in for the crown, which would otherwise stay at the
                // previous leader's place.
                Park(mMiniMapCrown);
            } else {
                Mark(mMiniMapCrown, leader->transform());
            }
        }
    }

    mNum = 0;
    // Starts at 1 because rank 0 was handled above; a leader would otherwise get a second marker.
    for (size_t k = 1; k < fighters.size(); ++k) {
        const FlightObjectControl* f = fighters[k].get();
        if (!f) continue;
        if (f == player) {
            Mark(mMiniMapPlayer, f->transform());
        } else if (f == killer) {
            Mark(mMiniMapSkull, f->transform());
        } else if (static_cast<size_t>(mNum) < mMiniMapCurser.size()) {
            // Fighters beyond the last cursor get no marker. An empty entry uses up no cursor, so
            // the used ones stay contiguous from 0.
            Mark(mMiniMapCurser[static_cast<size_t>(mNum)], f->transform());
            ++mNum;
        }
    }
    if (!killer) Park(mMiniMapSkull);
    // With 3 cursors placed, indices 3 to 24 are parked, which also clears those left from a frame
    // with more fighters.
    for (size_t i = static_cast<size_t>(mNum); i < mMiniMapCurser.size(); ++i) Park(mMiniMapCurser[i]);
}

void MiniMap::Mark(const engine::Ref<engine::RectTransform>& tMarker, const engine::Transform& tFighter) {
    if (engine::RectTransform* marker = tMarker.get()) marker->anchoredPosition = tFighter.localPosition().xy() * kMapScale;
}

void MiniMap::Park(const engine::Ref<engine::RectTransform>& tMarker) {
    if (engine::RectTransform* marker = tMarker.get()) marker->anchoredPosition = kParkedPosition;
}
