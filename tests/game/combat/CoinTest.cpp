// Coins: the pick-up by the player's fighter and by an AI fighter, the reappearance 10 s later,
// and the placing of the 70 coins once per run.
#include <set>

#include "tests/game/combat/CombatFixture.h"
#include "tests/support/ScopedTemplate.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/CoinObjectControl.h"
#include "game/combat/CoinObjectManager.h"
#include "game/core/ObjectPool.h"
#include "game/ui/GameSceneManager.h"

namespace {

// Builds the template that the pool copies its coins from, with the component pointers wired by
// hand.
void BuildCoin(engine::SceneObject& root) {
    root.setTag("Coin");
    CoinObjectControl& coin = root.addComponent<CoinObjectControl>();
    coin.mCollider = &root.addComponent<engine::CircleCollider>(0.5f);
    coin.mSprite = &root.addComponent<engine::SpriteRenderer>();
    engine::AnimationPlayer& ani = root.addComponent<engine::AnimationPlayer>();
    // The clip has just a name and a length, so the pick-up test sets the scale and colour that a
    // real clip would leave behind.
    ani.addClip("GetCoin", 0.5f);
    coin.mGetCoin_Ani = &ani;
}

// The scene object and the template are members, so they exist before the constructor body needs
// them for the manager and the pool.
struct CoinArena : CombatFixture {
    engine::SceneObject& inGame = scene.createObject("InGame");
    ScopedTemplate coinTemplate{"@CoinObject", BuildCoin};

    CoinArena() {
        managers.addComponent<ObjectPool>();
        managers.addComponent<GameSceneManager>().mInGameSceneObject = &inGame;
        ObjectPool::CreatePool<CoinObjectControl>(coinTemplate.get(), CoinObjectManager::kCoinCount, false);
        Frames(1);  // the scene flow's launch arrangement, before any case adds a coin manager
    }

    // Also registers the fighter as the player's data, a static of GameManager, so the coin count
    // can be read from a known fighter.
    Flight_User& Player() {
        Flight_User& player = Fighter<Flight_User>(0, 100);
        GameManager::mPlayerData = &player;
        return player;
    }

    // Both coordinates must lie within 148 of the centre, measured in the parent's space.
    static void ExpectOnTheArena(const engine::Transform& t) {
        EXPECT_LE(std::abs(t.localPosition().x), 148);
        EXPECT_LE(std::abs(t.localPosition().y), 148);
    }
};

struct PickUpCase {
    const char* name;
    int32_t side;
    int32_t coinsGained;
};

class PickUp : public CoinArena, public testing::WithParamInterface<PickUpCase> {};

// Any fighter takes the coin away for 10 s; only the player's gains it.
TEST_P(PickUp, TakesTheCoinAwayForTenSecondsAndPaysOnlyThePlayer) {
    const PickUpCase& c = GetParam();
    Flight_User& player = Player();
    // The cast gives both branches one common type; the two fighter classes are siblings and would
    // not convert to each other. In the AI case the player still exists, but stands 20 units away
    // from the coin.
    FlightObjectControl& toucher = c.side == 0 ? static_cast<FlightObjectControl&>(player) : Fighter(c.side, 100);
    CrashShape(toucher);
    // Spawned right on the toucher, so the very next frame brings the contact.
    CoinObjectControl& coin = *ObjectPool::Spawn<CoinObjectControl>("@CoinObject", toucher.transform().position());

    Frames(1);

    EXPECT_EQ(player.mGetTotalCoin, c.coinsGained);
    EXPECT_FALSE(coin.mCollider->enabled());
    EXPECT_TRUE(coin.mGetCoin_Ani->isPlaying());

    // What the pick-up clip leaves behind.
    coin.transform().setLocalScale({0.2f, 0.2f, 1});
    coin.mSprite->color = engine::colors::clear;
    // Together with the frame above this stays just short of 10 s, and the next 0.2 s goes past
    // it, so the return is pinned to a narrow window.
    Seconds(9.9f);
    EXPECT_FALSE(coin.mCollider->enabled());
    Seconds(0.2f);
    EXPECT_TRUE(coin.mCollider->enabled());
    EXPECT_EQ(coin.transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(coin.mSprite->color, engine::colors::white);
    // The coin comes back at a newly chosen place and not where it was taken.
    EXPECT_EQ(coin.transform().localPosition().xy(), coin.mRandomVec);
    ExpectOnTheArena(coin.transform());
    // Coming back pays nothing; the count is still that of the single pick-up.
    EXPECT_EQ(player.mGetTotalCoin, c.coinsGained);
}

INSTANTIATE_TEST_SUITE_P(Sides, PickUp,
                         testing::Values(PickUpCase{"ThePlayersFighter", 0, 1}, PickUpCase{"AnAIFighter", 5, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CoinArena, SeventyCoinsArePlacedOnceTwoSecondsApart) {
    CoinObjectManager& coins = managers.addComponent<CoinObjectManager>();
    coins.FirstSpawn_Coin();
    coins.FirstSpawn_Coin();  // before the first coin lands: still one round
    Seconds(1.9f);
    EXPECT_TRUE(coins.mCoinList.empty());
    Seconds(0.2f);
    ASSERT_EQ(coins.mCoinList.size(), 1u);
    EXPECT_EQ(coins.mCoinList[0]->transform().parent(), &inGame.transform());

    coins.FirstSpawn_Coin();  // the coins are already on their way: no second round
    // 1400 steps of 0.1 s are 140 s, and with the 2.1 s already run they cover the 70th coin, due
    // at 70 x 2 = 140 s. The coarse step saves thousands of frames. An extra round would show as
    // more than 70 coins.
    for (int i = 0; i < 1400; ++i) scene.frame(0.1f);

    EXPECT_EQ(coins.mCoinList.size(), 70u);
    // The list could reach 70 with one coin entered twice; the set rules that out.
    std::set<CoinObjectControl*> distinct;
    for (const auto& ref : coins.mCoinList) {
        ASSERT_TRUE(ref);
        distinct.insert(ref.get());
        ExpectOnTheArena(ref->transform());
        EXPECT_TRUE(ref->mCollider->enabled());
    }
    EXPECT_EQ(distinct.size(), 70u);
}

}  // namespace
