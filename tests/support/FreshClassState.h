// Every class-wide field of the game at its class default, as in a new process: when a fixture
// holding it is made (before anything else of the fixture, as its first base or member) and
// again when it goes (after everything else), so no case sees or leaves another case's state.
#pragma once

#include "game/core/ResourcesManager.h"
#include "game/core/Util.h"
#include "game/match/GameManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/LanguageScript.h"
#include "game/ui/UIWindowManager.h"

struct FreshClassState {
    FreshClassState() { Reset(); }
    ~FreshClassState() { Reset(); }
    FreshClassState(const FreshClassState&) = delete;
    FreshClassState& operator=(const FreshClassState&) = delete;

    static void Reset() {
        GameManager::ResetClassState();
        GameSceneManager::ResetClassState();
        UIWindowManager::ResetClassState();
        LanguageScript::ResetClassState();
        ResourcesManager::ResetClassState();
        Util::ResetClassState();
    }
};
