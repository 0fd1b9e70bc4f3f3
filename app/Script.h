// Scripted play (--script FILE): one command per line, '#' starts a comment, blank lines are
// skipped. The whole file is read and checked before the game starts; the first bad line is
// reported as "FILE:LINE: what is wrong".
//
//   wait SECONDS     game time, before the next command
//   start TYPE       start a match with fighter type 0..5, as the menu's start button does
//   steer DX DY      hold the joystick toward (DX, DY); steer release lets go of it
//   skill            press the special-skill button
//   upgrade N        press skill-upgrade button N (0..7)
//   pause, resume    the app goes to the background and comes back
//   back             the back key
//   quit             quit the app
//
// Buttons are pressed by their handler name ("Btn_Skill", "SkillUP_Btn_3"), the way the player
// would press them: a hidden or disabled button does nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace app {

struct ScriptCommand {
    enum class Kind { Wait, Start, Steer, SteerRelease, Press, Pause, Resume, Back, Quit };
    Kind kind = Kind::Wait;
    float seconds = 0;          // Wait
    int type = 0;               // Start
    engine::Vec2 direction{};   // Steer
    std::string handler;        // Press: the button's handler name
    int line = 0;
};

struct Script {
    std::string fileName;
    std::vector<ScriptCommand> commands;
};

// False with tError "FILE:LINE: ..." on the first line that is not a valid command.
bool ParseScript(std::string_view tText, const std::string& tFileName, Script& tOut, std::string& tError);
// Reads and parses a script file; an unreadable file is an error too.
bool LoadScript(const std::string& tPath, Script& tOut, std::string& tError);

// Plays a script in the scene, one command after another, as input of the frame it runs in. It
// must be the scene's first behaviour, so that everything reading the input (joystick, skill
// key, back key) sees it in the same frame.
class ScriptRunner final : public engine::Behaviour {
public:
    ScriptRunner(engine::SceneObject& tOwner, Script tScript);

    void onUpdate() override;

    bool finished() const { return mNext >= mScript.commands.size() && !mWaiting; }

private:
    // Runs one command; false when it is a wait that has started.
    bool Run(const ScriptCommand& tCommand);
    void Press(const std::string& tHandler);

    Script mScript;
    size_t mNext = 0;
    bool mWaiting = false;
    double mWaitUntil = 0;
    bool mSteering = false;
    engine::Vec2 mSteer{};
};

}  // namespace app
