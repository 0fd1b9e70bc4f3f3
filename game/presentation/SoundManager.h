// Music and sound effects of the game. Music plays by name on one looping source; the effects
// play by a fixed index into a list of preloaded effect players, one operation per effect; a
// third path plays an effect clip by name on a pooled one-shot source. Whether anything is heard
// at all is up to the camera's audio listener, which the sound option switches.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EffectPlayer.h"
#include "game/core/Singleton.h"

class SoundManager : public Singleton<SoundManager> {
public:
    using ClipList = std::vector<engine::AudioClipPtr>;
    using ClipMap = std::map<std::string, engine::AudioClipPtr, std::less<>>;

    explicit SoundManager(engine::SceneObject& owner);

    // Starts the named piece from its beginning (also when it already plays). A name that no
    // music clip has leaves the music that plays alone.
    static void PlayBGMSound(std::string_view tBGMName, bool tLoop);
    static void StopBGMSound();
    // Plays an effect clip by name on a pooled one-shot source at EffectVolume.
    static void PlayEffectSound(std::string_view tEffectName);
    static void BGM_Title();  // the menu music, looped
    static void BGM_Game();   // the match music, looped

    // Volume of the by-name effects, kept in the saved state under "EffectVolume" (1 when absent).
    static float EffectVolume();
    static void EffectVolume(float value);

    // The indexed effects; each plays its entry of mEffectList when the list has it.
    // 0: any UI button; tPan -1 .. +1 where across the screen the button sits.
    void Effect_Button(float tPan = 0);
    void Effect_Machin();               // 1: the player's fighter reaches a new grade
    void Effect_Attack();               // 2: the player's fighter takes damage and survives
    void Effect_Skill_UP();             // 3: a skill point is spent
    void Effect_Destroy_EnemyFlight();  // 5: the player shoots down a fighter
    void Effect_Flight_UnLock();        // 6: a fighter type is unlocked
    void Effect_MenuWindow_Pop();       // 7: a menu window has opened
    void Effect_Skill_HPHeal();         // 8..13: the player's special skills
    void Effect_Skill_Laser();
    void Effect_Skill_Summon();
    void Effect_Skill_Shield();
    void Effect_Skill_Dash();
    void Effect_Skill_Bomb();
    void Effect_Coin_Get();             // 14: the player picks up a coin

    void onCreate() override;

    // Scene data, set up before the creation handler runs. Entry 4 of the effect list is never
    // played; an empty entry is a silent effect.
    std::vector<engine::Ref<engine::EffectPlayer>> mEffectList;
    ClipList mBGMAudioClipList;
    ClipList mEffectAudioClipList;
    // Where the clip lists are filled from.
    std::string mBGMFolder;
    std::string mEffectFolder;

    // Built from the clip lists at creation, each clip under its own name.
    ClipMap m_BGMTotalAudioClipData;
    ClipMap m_EffectTotalAudioClipData;

    // The music source: the one on this object, fetched (or added) on first use.
    engine::AudioSource* BGMAudioSource();

    // A by-name effect's source goes back to the pool after the clip's length scaled by the
    // game speed, and never sooner than this share of it.
    static constexpr float kMinHoldScale = 0.01f;

private:
    void PlayIndexed(size_t index, float tPan = 0);
    static void FillMap(const ClipList& list, ClipMap& map, const char* what);

    engine::Ref<engine::AudioSource> m_BGMAudioSource;
};
