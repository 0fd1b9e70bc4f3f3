#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "content/QuickMatch.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/Utf8.h"
#include "game/combat/FlightStat.h"
#include "game/combat/Flight_User.h"
#include "game/combat/ScoreObjectControl.h"
#include "game/combat/ScoreObjectManager.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/GameSceneManager.h"
#include "game/ui/UIWindowManager.h"

namespace app {
namespace {

using Args = std::vector<std::string_view>;
// Fills tOut from the arguments; false with tWhy set when they do not fit.
using ParseArgs = bool (*)(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy);

struct CommandRow {
    const char* name;
    const char* usage;
    ParseArgs parse;
};

bool ToFloat(std::string_view tText, float& tOut) {
    const char* end = tText.data() + tText.size();
    auto [ptr, ec] = std::from_chars(tText.data(), end, tOut);
    return ec == std::errc() && ptr == end && std::isfinite(tOut);
}

bool ToInt(std::string_view tText, int& tOut) {
    const char* end = tText.data() + tText.size();
    auto [ptr, ec] = std::from_chars(tText.data(), end, tOut);
    return ec == std::errc() && ptr == end;
}

bool NoArgs(const Args& tArgs, ScriptCommand&, std::string& tWhy) {
    if (tArgs.empty()) return true;
    tWhy = "takes no arguments";
    return false;
}

bool ParseWait(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::Wait;
    if (tArgs.size() != 1 || !ToFloat(tArgs[0], tOut.seconds) || tOut.seconds < 0) {
        tWhy = "expects one number of seconds, 0 or more";
        return false;
    }
    return true;
}

bool ParseStart(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::Start;
    if (tArgs.size() != 1 || !ToInt(tArgs[0], tOut.type) || tOut.type < 0 || tOut.type > 5) {
        tWhy = "expects a fighter type 0..5";
        return false;
    }
    return true;
}

bool ParseSteer(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    if (tArgs.size() == 1 && tArgs[0] == "release") {
        tOut.kind = ScriptCommand::Kind::SteerRelease;
        return true;
    }
    tOut.kind = ScriptCommand::Kind::Steer;
    if (tArgs.size() != 2 || !ToFloat(tArgs[0], tOut.direction.x) || !ToFloat(tArgs[1], tOut.direction.y)) {
        tWhy = "expects a direction DX DY (two numbers) or 'release'";
        return false;
    }
    if (tOut.direction.lengthSquared() == 0) {
        tWhy = "0 0 is no direction; 'steer release' lets go of the joystick";
        return false;
    }
    return true;
}

bool ParseAutopilot(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::Autopilot;
    if (tArgs.size() != 1 || (tArgs[0] != "on" && tArgs[0] != "off")) {
        tWhy = "expects 'on' or 'off'";
        return false;
    }
    tOut.on = tArgs[0] == "on";
    return true;
}

struct SceneRow {
    const char* name;
    GameSceneManager::SceneType type;
};
// The scenes a script can wait for: those a player reaches.
constexpr SceneRow kScenes[] = {
    {"Main", GameSceneManager::SceneType::Main},
    {"InGame", GameSceneManager::SceneType::InGame},
};

bool ParseUntilLevel(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::UntilLevel;
    if (tArgs.size() != 3 || !ToInt(tArgs[1], tOut.level) || tOut.level < 1 || tOut.level > kMaxFlightLevel ||
        !ToFloat(tArgs[2], tOut.seconds) || tOut.seconds < 0) {
        tWhy = "expects a level 1.." + std::to_string(kMaxFlightLevel) + " and the seconds to wait at most, 0 or more";
        return false;
    }
    return true;
}

bool ParseUntilScene(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::UntilScene;
    const SceneRow* scene = nullptr;
    for (const SceneRow& row : kScenes)
        if (tArgs.size() > 1 && tArgs[1] == row.name) scene = &row;
    if (tArgs.size() != 3 || !scene || !ToFloat(tArgs[2], tOut.seconds) || tOut.seconds < 0) {
        tWhy = "expects a scene, Main or InGame, and the seconds to wait at most, 0 or more";
        return false;
    }
    tOut.scene = static_cast<int>(scene->type);
    tOut.name = scene->name;
    return true;
}

bool ParseUntilWindow(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::UntilWindow;
    if (tArgs.size() != 3 || !ToFloat(tArgs[2], tOut.seconds) || tOut.seconds < 0) {
        tWhy = "expects a window class and the seconds to wait at most, 0 or more";
        return false;
    }
    tOut.name = std::string(tArgs[1]);
    return true;
}

bool ParseUntil(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    if (!tArgs.empty() && tArgs[0] == "level") return ParseUntilLevel(tArgs, tOut, tWhy);
    if (!tArgs.empty() && tArgs[0] == "scene") return ParseUntilScene(tArgs, tOut, tWhy);
    if (!tArgs.empty() && tArgs[0] == "window") return ParseUntilWindow(tArgs, tOut, tWhy);
    tWhy = "waits for 'level', 'scene' or 'window'";
    return false;
}

bool ParsePress(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::Press;
    if (tArgs.size() != 1) {
        tWhy = "expects one handler name";
        return false;
    }
    tOut.name = std::string(tArgs[0]);
    return true;
}

bool ParseSkill(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::Press;
    tOut.name = "Btn_Skill";
    return NoArgs(tArgs, tOut, tWhy);
}

bool ParseUpgrade(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::Press;
    int n = 0;
    if (tArgs.size() != 1 || !ToInt(tArgs[0], n) || n < 0 || n > 7) {
        tWhy = "expects a skill-upgrade button 0..7";
        return false;
    }
    tOut.name = "SkillUP_Btn_" + std::to_string(n);
    return true;
}

// The text itself is the rest of the line: ParseScript has put it into tOut.text.
bool ParseType(const Args&, ScriptCommand& tOut, std::string&) {
    tOut.kind = ScriptCommand::Kind::Type;
    return true;
}

template <ScriptCommand::Kind K>
bool ParseBare(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = K;
    return NoArgs(tArgs, tOut, tWhy);
}

using Kind = ScriptCommand::Kind;
// One row per command. Every button is pressed by its handler name (Kind::Press): skill and
// upgrade are names for the HUD's own.
constexpr CommandRow kCommands[] = {
    {"wait", "wait SECONDS", &ParseWait},
    {"start", "start TYPE", &ParseStart},
    {"steer", "steer DX DY | steer release", &ParseSteer},
    {"autopilot", "autopilot on | autopilot off", &ParseAutopilot},
    {"until", "until level N SECONDS | until scene Main|InGame SECONDS | until window CLASS SECONDS", &ParseUntil},
    {"press", "press HANDLER", &ParsePress},
    {"skill", "skill", &ParseSkill},
    {"upgrade", "upgrade N", &ParseUpgrade},
    {"type", "type TEXT", &ParseType},
    {"pause", "pause", &ParseBare<Kind::Pause>},
    {"resume", "resume", &ParseBare<Kind::Resume>},
    {"back", "back", &ParseBare<Kind::Back>},
    {"die", "die", &ParseBare<Kind::Die>},
    {"quit", "quit", &ParseBare<Kind::Quit>},
};

// The player's fighter shot down by an AI fighter, as a volley would; nothing without both.
void ShootDownPlayer() {
    Flight_User* user = GameManager::mPlayerData.get();
    if (!user || user->mIsDestroy) return;
    for (const engine::Ref<FlightObjectControl>& f : GameManager::mUserList) {
        FlightObjectControl* killer = f.get();
        if (!killer || killer->mAllyNum == 0) continue;
        user->HitDamage(user->mCurrentHP + 1, killer->mAllyNum, killer);
        return;
    }
}

std::string CommandNames() {
    std::string names;
    for (const CommandRow& row : kCommands) {
        if (!names.empty()) names += ", ";
        names += row.name;
    }
    return names;
}

bool IsBlank(char tChar) { return tChar == ' ' || tChar == '\t' || tChar == '\r'; }

// What follows a line's first word and the blanks after it, up to the line's end (a comment
// mark included), without the line's carriage return.
std::string_view RestOfLine(std::string_view tLine) {
    if (!tLine.empty() && tLine.back() == '\r') tLine.remove_suffix(1);
    size_t i = 0;
    while (i < tLine.size() && IsBlank(tLine[i])) ++i;
    while (i < tLine.size() && !IsBlank(tLine[i])) ++i;
    while (i < tLine.size() && IsBlank(tLine[i])) ++i;
    return tLine.substr(i);
}

Args Words(std::string_view tLine) {
    Args words;
    size_t i = 0;
    while (i < tLine.size()) {
        while (i < tLine.size() && (tLine[i] == ' ' || tLine[i] == '\t' || tLine[i] == '\r')) ++i;
        size_t start = i;
        while (i < tLine.size() && tLine[i] != ' ' && tLine[i] != '\t' && tLine[i] != '\r') ++i;
        if (i > start) words.push_back(tLine.substr(start, i - start));
    }
    return words;
}

}  // namespace

bool ParseScript(std::string_view tText, const std::string& tFileName, Script& tOut, std::string& tError) {
    Script script;
    script.fileName = tFileName;
    int lineNumber = 0;
    size_t at = 0;
    while (at <= tText.size()) {
        size_t end = tText.find('\n', at);
        if (end == std::string_view::npos) end = tText.size();
        std::string_view line = tText.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const std::string_view rest = RestOfLine(line);
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        Args words = Words(line);
        if (words.empty()) continue;

        const std::string_view name = words.front();
        words.erase(words.begin());
        const CommandRow* row = nullptr;
        for (const CommandRow& r : kCommands)
            if (name == r.name) row = &r;
        const std::string where = tFileName + ":" + std::to_string(lineNumber) + ": ";
        if (!row) {
            tError = where + "unknown command '" + engine::utf8::escaped(name) + "' (the commands are " + CommandNames() + ")";
            return false;
        }
        ScriptCommand command;
        command.line = lineNumber;
        command.text = std::string(rest);  // what 'type' types
        std::string why;
        if (!row->parse(words, command, why)) {
            tError = where + "'" + row->name + "' " + why + " (" + row->usage + ")";
            return false;
        }
        script.commands.push_back(std::move(command));
    }
    tOut = std::move(script);
    return true;
}

bool LoadScript(const std::string& tPath, Script& tOut, std::string& tError) {
    std::string text;
    std::string why;
    if (!engine::readRegularFile(tPath, kMaxScriptBytes, text, why)) {
        tError = tPath + ": the script cannot be read (" + why + ")";
        return false;
    }
    return ParseScript(text, tPath, tOut, tError);
}

// ---------------------------------------------------------------------------------------------

ScriptRunner::ScriptRunner(engine::SceneObject& tOwner, Script tScript) : Behaviour(tOwner), mScript(std::move(tScript)) {}

namespace {

// The player's fighter while it flies; none before a match, after one and while it is down.
const Flight_User* FlyingPlayer() {
    const Flight_User* user = GameManager::mPlayerData.get();
    if (!user || user->mIsDead() || user->mIsDestroy) return nullptr;
    return user;
}

int PlayerLevel() {
    const Flight_User* user = GameManager::mPlayerData.get();
    return user ? user->mFlight_Level : 0;
}

// Whether what an until command waits for is there.
bool IsMet(const ScriptCommand& tUntil) {
    if (tUntil.kind == ScriptCommand::Kind::UntilLevel) return PlayerLevel() >= tUntil.level;
    if (tUntil.kind == ScriptCommand::Kind::UntilWindow) {
        const UIWindow* window = UIWindowManager::FindByClassName(tUntil.name);
        return window && window->mIsOpen == true;
    }
    return GameSceneManager::mCurrentSceneType == static_cast<GameSceneManager::SceneType>(tUntil.scene);
}

// What an until command waited for and did not see, for the failure's line.
std::string Unmet(const ScriptCommand& tUntil) {
    if (tUntil.kind == ScriptCommand::Kind::UntilLevel) return "level " + std::to_string(tUntil.level) + " not reached";
    if (tUntil.kind == ScriptCommand::Kind::UntilScene) return "scene " + tUntil.name + " not reached";
    const bool known = UIWindowManager::FindByClassName(tUntil.name) != nullptr;
    return "window " + tUntil.name + " not open" + (known ? "" : " (the game has no window of that class)");
}

std::string SecondsText(float tSeconds) {
    std::ostringstream text;
    text << tSeconds;
    return text.str();
}

bool IsLive(const ScoreObjectControl* tObject) {
    return tObject && !tObject->mIsDead() && tObject->activeInHierarchy();
}

// The live score object nearest to tFrom, in the arena's plane; none when none is up.
ScoreObjectControl* NearestScoreObject(engine::Vec2 tFrom) {
    ScoreObjectManager* manager = ScoreObjectManager::instance();
    if (!manager) return nullptr;
    ScoreObjectControl* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (int32_t kind = 0; kind < kScoreObjectKindCount; ++kind) {
        for (const engine::Ref<ScoreObjectControl>& ref : manager->ScoreObjectListOf(kind)) {
            ScoreObjectControl* object = ref.get();
            if (!IsLive(object)) continue;
            const float distance = (object->transform().position().xy() - tFrom).lengthSquared();
            if (distance >= best) continue;
            best = distance;
            nearest = object;
        }
    }
    return nearest;
}

// The body turns toward the joystick by a share of the angle left, so the last degrees take long
// and the first shots of a pass go wide. Once the nose is within 90 degrees of the object, the
// joystick is held past it by twice the angle still to go (at most 45 degrees): the nose comes
// onto it about three times sooner.
engine::Vec2 LeadTheTurn(engine::Vec2 tToward, engine::Vec2 tNose) {
    constexpr float kLeadWithin = 90;  // degrees between nose and object
    constexpr float kLeadGain = 2;
    constexpr float kMaxLead = 45;     // degrees
    if (tNose.lengthSquared() == 0) return tToward;
    const float error = engine::deltaAngle(engine::angleOf(tNose), engine::angleOf(tToward));
    if (std::abs(error) >= kLeadWithin) return tToward;
    return engine::rotate(tToward, std::clamp(error * kLeadGain, -kMaxLead, kMaxLead));
}

// Straight away from the object, except into the border: there the fighter would be held, and in
// a corner it would stop for good, so that part of the way is turned back toward the open sea.
engine::Vec2 AwayFrom(engine::Vec2 tToward, engine::Vec2 tFrom) {
    constexpr float kAtBorder = Flight_User::kBorder - 0.5f;
    engine::Vec2 away = -tToward;
    if (std::abs(tFrom.x) >= kAtBorder && away.x * tFrom.x > 0) away.x = -away.x;
    if (std::abs(tFrom.y) >= kAtBorder && away.y * tFrom.y > 0) away.y = -away.y;
    return away;
}

}  // namespace

void ScriptRunner::onUpdate() {
    if (mFailed) return;
    if (mWaiting) {
        if (!WaitIsOver()) {
            HoldJoystick();
            return;
        }
        mWaiting = false;
        mExpecting = nullptr;
    }
    while (mNext < mScript.commands.size())
        if (!Run(mScript.commands[mNext++])) break;
    HoldJoystick();
    if (mQuitWhenDone && finished()) engine::Application::quit();
}

bool ScriptRunner::WaitIsOver() {
    const bool timeUp = scene().appTime() + 1e-9 >= mWaitUntil;
    if (!mExpecting) return timeUp;
    if (IsMet(*mExpecting)) return true;
    if (timeUp) Fail(*mExpecting, Unmet(*mExpecting) + " within " + SecondsText(mExpecting->seconds) + " s");
    return false;
}

bool ScriptRunner::TypeNickName(const ScriptCommand& tCommand) {
    const CachedManager* cached = CachedManager::instance();
    engine::InputField* field = cached ? cached->mNickName_InputField.get() : nullptr;
    if (field && scene().service<engine::UiWorld>().reachable(*field) && field->typeAsPlayer(tCommand.text))
        return true;
    Fail(tCommand, field ? "the nickname field is not there for a player to type into"
                         : "the game has no nickname field to type into");
    return false;
}

void ScriptRunner::Fail(const ScriptCommand& tCommand, const std::string& tWhat) {
    engine::logLine(mScript.fileName + ":" + std::to_string(tCommand.line) + ": " + tWhat);
    mFailed = true;
    mWaiting = false;
    mExpecting = nullptr;
    engine::Application::quit();
}

// Held every frame: a real backend reads its own pad before the frame.
void ScriptRunner::HoldJoystick() {
    engine::Input& input = scene().input();
    if (mSteering) {
        input.setPad(true, mSteer);
        return;
    }
    if (!mAutopilot) return;
    const Flight_User* user = FlyingPlayer();
    const engine::Vec2 heading = user ? AutopilotHeading(*user) : engine::Vec2{};
    input.setPad(heading.lengthSquared() > 0, heading);
}

// The fighter never stops, so an object close by would be circled for ever (its guns point
// along the circle) or rammed (a crash hurts both). The autopilot makes passes instead: in
// toward the object with its guns on it, straight away from it once close, and in again from
// far enough out for the nose to settle on it while still in bullet range (~25 units).
engine::Vec2 ScriptRunner::AutopilotHeading(const Flight_User& tUser) {
    constexpr float kBreakDistance = 3;      // world units
    constexpr float kReattackDistance = 20;  // world units
    const engine::Vec2 from = tUser.transform().position().xy();
    ScoreObjectControl* target = mTarget.get();
    // Each pass goes at the object nearest when it starts; during the pass the fighter flies
    // past others without turning to them.
    const bool passDone =
        mBreakingOff && target && engine::distance(target->transform().position().xy(), from) >= kReattackDistance;
    if (passDone) mBreakingOff = false;
    if (!IsLive(target) || passDone) {
        target = NearestScoreObject(from);
        mTarget = target;
    }
    if (!target) return {};
    const engine::Vec2 toTarget = target->transform().position().xy() - from;
    const float distance = toTarget.length();
    if (distance < kBreakDistance) mBreakingOff = true;
    const engine::Vec2 nose = tUser.mLastMoveVector.xy();
    if (distance == 0) return nose;
    const engine::Vec2 toward = toTarget * (1 / distance);
    return mBreakingOff ? AwayFrom(toward, from) : LeadTheTurn(toward, nose);
}

bool ScriptRunner::Run(const ScriptCommand& tCommand) {
    engine::Scene& clock = scene();
    engine::Input& input = clock.input();
    switch (tCommand.kind) {
    case Kind::Wait:
        mWaiting = true;
        mWaitUntil = clock.appTime() + tCommand.seconds;
        return false;
    case Kind::Start:
        QuickMatch::StartWith(tCommand.type);
        return true;
    case Kind::Steer:
        mAutopilot = false;
        mSteering = true;
        mSteer = tCommand.direction.normalized();
        return true;
    case Kind::SteerRelease:
        mAutopilot = false;
        mSteering = false;
        input.setPad(false, {});
        return true;
    case Kind::Autopilot:
        mAutopilot = tCommand.on;
        mSteering = false;
        if (!mAutopilot) input.setPad(false, {});
        return true;
    case Kind::UntilLevel:
    case Kind::UntilScene:
    case Kind::UntilWindow:
        if (IsMet(tCommand)) return true;
        mWaiting = true;
        mExpecting = &tCommand;
        mWaitUntil = clock.appTime() + tCommand.seconds;
        return false;
    case Kind::Press:
        return Press(tCommand);
    case Kind::Type:
        return TypeNickName(tCommand);
    case Kind::Pause:
        engine::Application::requestPause(true);
        return true;
    case Kind::Resume:
        engine::Application::requestPause(false);
        return true;
    case Kind::Back:
        input.keyDown(engine::Key::Escape);
        input.keyUp(engine::Key::Escape);
        return true;
    case Kind::Die:
        ShootDownPlayer();
        return true;
    case Kind::Quit:
        engine::Application::quit();
        return false;
    }
    return true;
}

bool ScriptRunner::Press(const ScriptCommand& tCommand) {
    if (scene().service<engine::UiWorld>().tapButton(tCommand.name)) return true;
    Fail(tCommand, "nothing to press for '" + tCommand.name + "': no button bound to it is shown, on top and enabled");
    return false;
}

}  // namespace app
