#include "content/sound/SoundSetup.h"

#include <array>

#include "content/sound/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/EffectPlayer.h"

namespace sound {

namespace {

struct PlayerSetting {
    float volume;
    int priority;  // the blasts and the grade-up win a voice over clicks and coins
};

// By effect index, as the effect list is laid out.
constexpr std::array<PlayerSetting, kEffectCount> kPlayerSettings{{
    {0.7f, 1},  // button
    {0.9f, 5},  // new grade
    {0.8f, 3},  // hit taken
    {0.8f, 2},  // skill point
    {0, 0},     // (never played)
    {0.9f, 4},  // fighter shot down
    {1.0f, 5},  // fighter unlocked
    {0.7f, 2},  // window opened
    {0.8f, 3},  // heal
    {0.8f, 3},  // laser
    {0.8f, 3},  // summon
    {0.8f, 3},  // shield
    {0.8f, 3},  // dash
    {0.9f, 4},  // bomb
    {0.7f, 1},  // coin
}};

}  // namespace

SoundManager& CreateSoundManager(engine::Scene& scene, const SoundBank& bank, engine::Transform* parent) {
    engine::Scene::BuildScope build(scene);
    engine::SceneObject& object = scene.createObject("SoundManager", parent);
    engine::AudioSource& music = object.addComponent<engine::AudioSource>();
    music.setMusic(true);
    SoundManager& manager = object.addComponent<SoundManager>();

    manager.mEffectList.resize(kEffectCount);
    for (size_t i = 0; i < bank.effects.size() && i < manager.mEffectList.size(); ++i) {
        const engine::AudioClipPtr& clip = bank.effects[i];
        if (!clip) continue;
        engine::SceneObject& holder = scene.createObject(clip->name(), &object.transform());
        engine::EffectPlayer& player = holder.addComponent<engine::EffectPlayer>();
        player.setVolume(kPlayerSettings[i].volume);
        player.setPriority(kPlayerSettings[i].priority);
        player.setSound(clip);
        manager.mEffectList[i] = &player;
        manager.mEffectAudioClipList.push_back(clip);
    }
    manager.mBGMAudioClipList = bank.music;
    // Ready on the output before the first piece is asked for.
    engine::AudioSystem& audio = scene.service<engine::AudioSystem>();
    for (const engine::AudioClipPtr& clip : bank.music) audio.handleFor(clip);
    return manager;
}

}  // namespace sound
