// The sound manager against the recording output: music by name and its restarts, the indexed
// effects, a short effect list, the by-name pooled effect and its hold time, the kept volume.
#include <gtest/gtest.h>

#include "content/sound/Effects.h"
#include "content/sound/SoundSetup.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/ObjectPool.h"
#include "game/match/GameManager.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

using namespace engine;
using Kind = NullAudioOutput::Kind;

namespace {

constexpr float kDt = 1 / 60.f;
constexpr const char* kAudioObject = "@AudioObject";

// Samples are stored per channel, so the buffer holds frames times kChannels floats. The vector's
// constructor sets them to zero, which makes the clip silent while its length stays real.
AudioClipPtr clip(std::string name, float seconds) {
    size_t frames = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>(frames * AudioClip::kChannels));
}

// Short silent clips under the game's names; the coin lasts 2 s for the hold-time cases.
sound::SoundBank smallBank() {
    sound::SoundBank bank;
    // A null name becomes a null clip instead of being skipped, so that every later effect keeps
    // its index. The null test must come before the string_view, which may not be built from a
    // null pointer.
    for (const char* name : sound::kEffectNames)
        bank.effects.push_back(name ? clip(name, std::string_view(name) == "Coin_Get" ? 2.0f : 0.1f) : nullptr);
    // These are the two names the tests expect BGM_Title and BGM_Game to play; "battle" is left
    // out, which makes it the unknown name.
    bank.music = {clip("title", 1), clip("game", 1)};
    return bank;
}

// Every indexed effect operation with the clip its entry plays.
struct EffectOp {
    void (*play)(SoundManager&);
    const char* clip;
};
// There are 14 rows for a list of 15 entries: index 4 has no operation and so no row. The first
// three rows must stay the operations of entries 0 to 2, because the short-list test expects
// exactly those to sound.
const EffectOp kEffectOps[] = {
    {[](SoundManager& s) { s.Effect_Button(); }, "Button"},
    {[](SoundManager& s) { s.Effect_Machin(); }, "Machin"},
    {[](SoundManager& s) { s.Effect_Attack(); }, "Attack"},
    {[](SoundManager& s) { s.Effect_Skill_UP(); }, "Skill_UP"},
    {[](SoundManager& s) { s.Effect_Destroy_EnemyFlight(); }, "Destroy_EnemyFlight"},
    {[](SoundManager& s) { s.Effect_Flight_UnLock(); }, "Flight_UnLock"},
    {[](SoundManager& s) { s.Effect_MenuWindow_Pop(); }, "MenuWindow_Pop"},
    {[](SoundManager& s) { s.Effect_Skill_HPHeal(); }, "Skill_HPHeal"},
    {[](SoundManager& s) { s.Effect_Skill_Laser(); }, "Skill_Laser"},
    {[](SoundManager& s) { s.Effect_Skill_Summon(); }, "Skill_Summon"},
    {[](SoundManager& s) { s.Effect_Skill_Shield(); }, "Skill_Shield"},
    {[](SoundManager& s) { s.Effect_Skill_Dash(); }, "Skill_Dash"},
    {[](SoundManager& s) { s.Effect_Skill_Bomb(); }, "Skill_Bomb"},
    {[](SoundManager& s) { s.Effect_Coin_Get(); }, "Coin_Get"},
};

struct SoundManagerTest : ::testing::Test {
    SoundManagerTest() {
        // The recorder is attached before the manager exists, so nothing the manager plays can be
        // missed.
        scene.service<AudioSystem>().setOutput(&out);
        scene.createObject("Camera").addComponent<AudioListener>();
        scene.createObject("GameManager").addComponent<GameManager>(services);
        scene.createObject("ObjectPool").addComponent<ObjectPool>();
        // The template must be registered before CreatePool looks it up, and under the same name
        // that audioInUse() counts by.
        TemplateLibrary::instance().add(kAudioObject, [](SceneObject& root) { root.addComponent<AudioSource>(); });
        ObjectPool::CreatePool<AudioSource>(TemplateLibrary::instance().find(kAudioObject), 1, false);
        manager = &sound::CreateSoundManager(scene, smallBank());
    }
    // Detached while both are still alive, so that taking the scene apart records nothing more.
    ~SoundManagerTest() override { scene.service<AudioSystem>().setOutput(nullptr); }

    // Names come back in play order with repeats kept. Comparing the whole list therefore also
    // catches an extra play or a missing one.
    std::vector<std::string> played(Kind kind) const {
        std::vector<std::string> names;
        for (const auto& e : out.events())
            if (e.kind == kind) names.push_back(e.clip);
        return names;
    }
    size_t audioInUse() { return ObjectPool::instance()->InUseCount(kAudioObject); }

    FreshClassState classState;  // the saved-state store with it: no effect volume kept yet
    // Declared before the scene, and so destroyed after it: the audio system holds a plain pointer
    // to this object.
    NullAudioOutput out;
    TestServices services;
    Scene scene;
    SoundManager* manager = nullptr;
};

}  // namespace

TEST_F(SoundManagerTest, EveryEntryOfTheMenuRestartsTheTitleMusic) {
    SoundManager::BGM_Title();
    SoundManager::BGM_Game();
    SoundManager::BGM_Title();
    SoundManager::BGM_Title();  // already playing: starts again from the beginning
    EXPECT_EQ(played(Kind::PlayMusic), (std::vector<std::string>{"title", "game", "title", "title"}));
    for (const auto& e : out.events()) {
        if (e.kind == Kind::PlayMusic) {
            EXPECT_TRUE(e.loop);
        }
    }
    EXPECT_EQ(out.music(), "title");
    SoundManager::StopBGMSound();
    EXPECT_EQ(out.music(), "");
}

TEST_F(SoundManagerTest, AnUnknownMusicNameLeavesTheMusicPlaying) {
    SoundManager::BGM_Game();
    // Drops the event of the game music's own start, so an empty list below means the unknown name
    // caused neither a stop nor a play.
    out.clearEvents();
    SoundManager::PlayBGMSound("battle", true);
    EXPECT_TRUE(out.events().empty());
    EXPECT_EQ(out.music(), "game");
    EXPECT_TRUE(manager->BGMAudioSource()->isPlaying());
}

TEST_F(SoundManagerTest, EachEffectOperationPlaysItsEntry) {
    for (const EffectOp& op : kEffectOps) {
        SCOPED_TRACE(op.clip);
        out.clearEvents();
        op.play(*manager);
        EXPECT_EQ(played(Kind::PlayEffect), std::vector<std::string>{op.clip});
    }
    EXPECT_EQ(manager->mEffectList.size(), 15u);
    EXPECT_FALSE(manager->mEffectList[4]);  // never played, never set
}

TEST_F(SoundManagerTest, AShortEffectListPlaysWhatItHasAndKeepsTheRestSilent) {
    // Entries 0 to 2 remain, and the other 11 operations now point past the end of the list. They
    // must stay silent rather than read there.
    manager->mEffectList.resize(3);
    for (const EffectOp& op : kEffectOps) op.play(*manager);
    EXPECT_EQ(played(Kind::PlayEffect), (std::vector<std::string>{"Button", "Machin", "Attack"}));
    out.clearEvents();
    manager->mEffectList.clear();
    manager->Effect_Button();
    EXPECT_TRUE(out.events().empty());
}

TEST_F(SoundManagerTest, ByNameEffectReturnsItsSourceToThePoolAfterTheHoldTime) {
    struct Case {
        float gameSpeed;
        float hold;  // seconds of game time for the 2 s coin clip
    };
    // The hold follows the game speed: the 2 s clip keeps its source for 2 s at speed 1. At speed
    // 0 the hold is short but not zero, so the source must still be in use after the first frame.
    for (Case c : {Case{1, 2.0f}, Case{0, 0.02f}}) {
        SCOPED_TRACE(c.gameSpeed);
        GameManager::mTimeScale = c.gameSpeed;
        out.clearEvents();
        SoundManager::PlayEffectSound("Coin_Get");
        ASSERT_EQ(played(Kind::PlayEffect), std::vector<std::string>{"Coin_Get"});
        double start = scene.time();
        // Steps only while the next frame still ends before the hold does. For 0.02 s that is one
        // frame, since 0.0167 is below 0.02 and 0.0333 is not; for 2 s it is about 119.
        while (scene.time() - start + kDt < c.hold) {
            scene.frame(kDt);
            ASSERT_EQ(audioInUse(), 1u) << "returned at " << scene.time() - start << " s";
        }
        // The loop can stop up to one frame short of the hold. The first of these frames reaches
        // its end and the second leaves room for rounding and for the frame in which the return is
        // handled.
        scene.frame(kDt);
        scene.frame(kDt);
        EXPECT_EQ(audioInUse(), 0u);
        EXPECT_EQ(out.events().back().kind, Kind::StopEffect);  // parked, and silent with it
    }
}

TEST_F(SoundManagerTest, AnUnknownEffectNamePlaysNothing) {
    SoundManager::PlayEffectSound("Whistle");
    EXPECT_TRUE(out.events().empty());
    // A source taken from the pool before the name was found missing would show up here as one in
    // use.
    EXPECT_EQ(audioInUse(), 0u);
}

TEST_F(SoundManagerTest, EffectVolumeIsKeptInTheSavedStateAndPlaysTheByNameEffects) {
    KeyValueStore& store = GameManager::SaveStore();
    EXPECT_FLOAT_EQ(SoundManager::EffectVolume(), 1.0f);
    SoundManager::EffectVolume(0.4f);
    // The fallback of -1 is no volume the test sets, so a value that was never written cannot pass
    // for a stored one.
    EXPECT_FLOAT_EQ(store.getFloat("EffectVolume", -1), 0.4f);
    // Written straight to the store, past the setter. The effect below must play at 0.25, not at
    // the 0.4 set before, which shows that the volume is taken from the store when the effect
    // plays and not from a copy kept since the setter ran.
    store.setFloat("EffectVolume", 0.25f);
    SoundManager::PlayEffectSound("Button");
    ASSERT_FALSE(out.events().empty());
    EXPECT_FLOAT_EQ(out.events().back().volume, 0.25f);
}
