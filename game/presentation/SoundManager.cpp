/*
 * Plays sound by two routes. The by-name route finds a clip in maps filled once at creation, then
 * plays it on this object's music source or on a source taken from ObjectPool; its entry points
 * are static and do nothing without an instance. The indexed route is called on the instance and
 * goes straight to mEffectList, using neither the maps nor EffectVolume. Clips added to the lists
 * after onCreate has run do not reach the maps.
 */
#include "game/presentation/SoundManager.h"

#include "engine/app/Application.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DebugManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/ResourceNames.h"
#include "game/core/Util.h"
#include "game/match/GameManager.h"

namespace {

constexpr const char* kEffectVolumeKey = "EffectVolume";

}  // namespace

SoundManager::SoundManager(engine::SceneObject& owner)
    : Singleton(owner), mBGMFolder("Assets/Sounds/BGM"), mEffectFolder("Assets/Sounds/Effect") {}

void SoundManager::onCreate() {
    FillMap(mEffectAudioClipList, m_EffectTotalAudioClipData, "effect");
    FillMap(mBGMAudioClipList, m_BGMTotalAudioClipData, "music");
}

// emplace leaves an existing key untouched, so of two clips with one name the second is only
// logged. Empty entries are skipped before their name is read.
void SoundManager::FillMap(const ClipList& list, ClipMap& map, const char* what) {
    for (const engine::AudioClipPtr& clip : list) {
        if (!clip) continue;
        if (!map.emplace(clip->name(), clip).second)
            engine::logLine(std::string("sound: two ") + what + " clips are named \"" + clip->name() +
                            "\"; the first one plays");
    }
}

// Once the cached reference yields nothing, the component is looked up again or added, so callers
// use the result without a null check.
engine::AudioSource* SoundManager::BGMAudioSource() {
    if (engine::AudioSource* source = m_BGMAudioSource.get()) return source;
    engine::SceneObject& object = sceneObject();
    engine::AudioSource* source = object.getComponent<engine::AudioSource>();
    if (!source) source = &object.addComponent<engine::AudioSource>();
    source->setMusic(true);
    m_BGMAudioSource = source;
    return source;
}

void SoundManager::PlayBGMSound(std::string_view tBGMName, bool tLoop) {
    SoundManager* self = instance();
    if (!self) return;
    auto it = self->m_BGMTotalAudioClipData.find(tBGMName);
    if (it == self->m_BGMTotalAudioClipData.end()) {
        DebugManager::Log("BGM key name " + std::string(tBGMName) + " is not found");
        return;
    }
    engine::AudioSource* source = self->BGMAudioSource();
    source->stop();
    source->setClip(it->second);
    source->setLoop(tLoop);
    source->play();
}

void SoundManager::StopBGMSound() {
    // Stopping before any music has played still fetches or adds the source.
    if (SoundManager* self = instance()) self->BGMAudioSource()->stop();
}

void SoundManager::BGM_Title() { PlayBGMSound("title", true); }
void SoundManager::BGM_Game() { PlayBGMSound("game", true); }

void SoundManager::PlayEffectSound(std::string_view tEffectName) {
    SoundManager* self = instance();
    if (!self) return;
    auto it = self->m_EffectTotalAudioClipData.find(tEffectName);
    if (it == self->m_EffectTotalAudioClipData.end()) {
        DebugManager::Log("Effect key name " + std::string(tEffectName) + " is not found");
        return;
    }
    engine::AudioSource* audio = ObjectPool::Spawn<engine::AudioSource>(TemplateName::kAudioObject);
    if (!audio) return;
    const engine::AudioClipPtr& clip = it->second;
    audio->setClip(clip);
    audio->setVolume(EffectVolume());
    audio->play();

    // The hold follows both speeds: a 2-second clip at scene scale 1 and mTimeScale 0.5 waits for
    // 1. At scale 0 the floor makes that 0.02 rather than no wait at all.
    float scale = self->sceneObject().scene().timeScale() * GameManager::mTimeScale;
    if (scale < kMinHoldScale) scale = kMinHoldScale;
    // The source may be destroyed during the wait, so the callback keeps a reference it can test,
    // not the bare pointer.
    engine::Ref<engine::AudioSource> held(audio);
    Util::WaitForSeconds(clip->length() * scale, [held] {
        if (engine::AudioSource* a = held.get()) ObjectPool::Recycle(a);
    });
}

float SoundManager::EffectVolume() { return GameManager::SaveStore().getFloat(kEffectVolumeKey, 1.0f); }

void SoundManager::EffectVolume(float value) { GameManager::SaveStore().setFloat(kEffectVolumeKey, value); }

// An index is a position in mEffectList, so inserting an entry in the middle shifts the later
// effects onto other sounds. With a list of 8, indices 0 to 7 can play and higher ones stay
// silent.
void SoundManager::PlayIndexed(size_t index, float tPan) {
    if (mEffectList.empty() || index >= mEffectList.size()) return;
    if (engine::EffectPlayer* player = mEffectList[index].get()) player->play(tPan);
}

void SoundManager::Effect_Button(float tPan) { PlayIndexed(0, tPan); }
void SoundManager::Effect_Machin() { PlayIndexed(1); }
void SoundManager::Effect_Attack() { PlayIndexed(2); }
void SoundManager::Effect_Skill_UP() { PlayIndexed(3); }
void SoundManager::Effect_Destroy_EnemyFlight() { PlayIndexed(5); }
void SoundManager::Effect_Flight_UnLock() { PlayIndexed(6); }
void SoundManager::Effect_MenuWindow_Pop() { PlayIndexed(7); }
void SoundManager::Effect_Skill_HPHeal() { PlayIndexed(8); }
void SoundManager::Effect_Skill_Laser() { PlayIndexed(9); }
void SoundManager::Effect_Skill_Summon() { PlayIndexed(10); }
void SoundManager::Effect_Skill_Shield() { PlayIndexed(11); }
void SoundManager::Effect_Skill_Dash() { PlayIndexed(12); }
void SoundManager::Effect_Skill_Bomb() { PlayIndexed(13); }
void SoundManager::Effect_Coin_Get() { PlayIndexed(14); }
