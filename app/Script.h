// Scripted play (--script FILE): one command per line, '#' starts a comment, blank lines are
// skipped. The whole file is read and checked before the game starts; the first bad line is
// reported as "FILE:LINE: what is wrong".
//
//   wait SECONDS     before the next command
//   start TYPE       start a match with fighter type 0..5, as the menu's start button does
//   steer DX DY      hold the joystick toward (DX, DY); steer release lets go of it
//   autopilot on|off fly at the nearest live score object, pass after pass, with the joystick
//                    alone (the fighter fires on its own), and let the joystick go while there
//                    is none; steer and steer release turn it off too
//   until level N S  wait until the player's fighter is at level N (1..45) or above, at most S
//                    seconds; past them the script has failed
//   until scene X S  the same for the scene X (Main or InGame) being the current one
//   until window C S the same for a window of class C ("UIWindowMain") being open
//   press HANDLER    tap the button bound to that handler name ("Btn_Skill") among those a
//                    player could press now: shown, on top and enabled
//   skill            press Btn_Skill, the special-skill button
//   upgrade N        press SkillUP_Btn_N, skill-upgrade button N (0..7)
//   type TEXT        type TEXT (UTF-8, the rest of the line, '#' included) into the nickname
//                    field as a player who selects its text, types and ends the edit
//   pause, resume    the app goes to the background and comes back
//   back             the back key
//   quit             quit the app
//
// Seconds are those of the app's frames: game time while the game runs, and the same count of
// frames while the app is in the background and the game holds (so "pause, wait 60, resume"
// spends a minute of frames away). A press taps the button's centre through the UI's own
// pointer dispatch, as a finger would. The autopilot moves the same joystick the player does,
// through the gamepad's stick, and nothing else.
//
// A failed expectation (an until not met in time, a press with nothing to press, a type with no
// nickname field a player could reach) logs "FILE:LINE: what was not met" once and quits the
// app the normal way (the quit handlers save as always); failed() then tells the launcher to
// exit with 3. A headless run whose script has ended quits after its last command, unless
// --seconds sets how long it lasts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Flight_User;
class ScoreObjectControl;

namespace app {

struct ScriptCommand {
    enum class Kind {
        Wait, Start, Steer, SteerRelease, Autopilot, UntilLevel, UntilScene, UntilWindow, Press, Type, Pause, Resume,
        Back, Die, Quit
    };
    Kind kind = Kind::Wait;
    float seconds = 0;          // Wait; UntilLevel, UntilScene, UntilWindow: the longest it waits
    bool on = false;            // Autopilot
    int level = 0;              // UntilLevel
    int type = 0;               // Start
    int scene = 0;              // UntilScene: the GameSceneManager::SceneType waited for
    engine::Vec2 direction{};   // Steer
    std::string name;           // Press: the button's handler name; UntilScene: the scene's;
                                // UntilWindow: the window's class
    std::string text;           // Type: what is typed
    int line = 0;
};

struct Script {
    std::string fileName;
    std::vector<ScriptCommand> commands;
};

// False with tError "FILE:LINE: ..." on the first line that is not a valid command.
bool ParseScript(std::string_view tText, const std::string& tFileName, Script& tOut, std::string& tError);
// The largest script file read; anything larger is refused unread.
constexpr size_t kMaxScriptBytes = 1024 * 1024;
// Reads and parses a script file; an unreadable file (a folder, a device, one larger than
// kMaxScriptBytes) is an error too.
bool LoadScript(const std::string& tPath, Script& tOut, std::string& tError);

// Plays a script in the scene, one command after another, as input of the frame it runs in. It
// must be the scene's first behaviour, so that everything reading the input (joystick, skill
// key, back key) sees it in the same frame.
class ScriptRunner final : public engine::Behaviour {
public:
    ScriptRunner(engine::SceneObject& tOwner, Script tScript);

    void onUpdate() override;
    // The script goes on while the app is in the background.
    void onBackgroundUpdate() override { onUpdate(); }

    bool finished() const { return mNext >= mScript.commands.size() && !mWaiting; }
    // Quit the app in the frame the last command has run (and any wait of it is over).
    void QuitWhenDone(bool tQuit) { mQuitWhenDone = tQuit; }
    // An expectation of the script was not met; the app has been asked to quit.
    bool failed() const { return mFailed; }

private:
    // Runs one command; false when it is a wait that has started.
    bool Run(const ScriptCommand& tCommand);
    // Whether the current wait is over; an expectation past its time fails the script.
    bool WaitIsOver();
    // Logs what tCommand expected and did not get, and quits.
    void Fail(const ScriptCommand& tCommand, const std::string& tWhat);
    // False (the script has failed) when there was no such button to press.
    bool Press(const ScriptCommand& tCommand);
    // Types into the nickname field; false (the script has failed) when there is none to reach.
    bool TypeNickName(const ScriptCommand& tCommand);
    // The frame's joystick: held toward the autopilot's target or the steer direction.
    void HoldJoystick();
    // Where the autopilot holds the joystick this frame (unit length), zero with no object to
    // go for; picks the object of each pass.
    engine::Vec2 AutopilotHeading(const Flight_User& tUser);

    Script mScript;
    size_t mNext = 0;
    bool mWaiting = false;
    double mWaitUntil = 0;  // on the app's clock
    const ScriptCommand* mExpecting = nullptr;  // the until command being waited for, if any
    bool mFailed = false;
    bool mQuitWhenDone = false;
    bool mSteering = false;
    bool mAutopilot = false;
    engine::Ref<ScoreObjectControl> mTarget;  // the autopilot's object
    bool mBreakingOff = false;  // the autopilot flies away from its object, to come back in on it
    engine::Vec2 mSteer{};
};

}  // namespace app
