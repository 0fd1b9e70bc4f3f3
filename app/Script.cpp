#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/match/GameManager.h"
#include "game/ui/GameSceneManager.h"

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

bool ParseSkill(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::Press;
    tOut.handler = "Btn_Skill";
    return NoArgs(tArgs, tOut, tWhy);
}

bool ParseUpgrade(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = ScriptCommand::Kind::Press;
    int n = 0;
    if (tArgs.size() != 1 || !ToInt(tArgs[0], n) || n < 0 || n > 7) {
        tWhy = "expects a skill-upgrade button 0..7";
        return false;
    }
    tOut.handler = "SkillUP_Btn_" + std::to_string(n);
    return true;
}

template <ScriptCommand::Kind K>
bool ParseBare(const Args& tArgs, ScriptCommand& tOut, std::string& tWhy) {
    tOut.kind = K;
    return NoArgs(tArgs, tOut, tWhy);
}

using Kind = ScriptCommand::Kind;
// One row per command. A button of the game is pressed by its handler name (Kind::Press), so a
// command for any other button is one more row.
constexpr CommandRow kCommands[] = {
    {"wait", "wait SECONDS", &ParseWait},
    {"start", "start TYPE", &ParseStart},
    {"steer", "steer DX DY | steer release", &ParseSteer},
    {"skill", "skill", &ParseSkill},
    {"upgrade", "upgrade N", &ParseUpgrade},
    {"pause", "pause", &ParseBare<Kind::Pause>},
    {"resume", "resume", &ParseBare<Kind::Resume>},
    {"back", "back", &ParseBare<Kind::Back>},
    {"quit", "quit", &ParseBare<Kind::Quit>},
};

std::string CommandNames() {
    std::string names;
    for (const CommandRow& row : kCommands) {
        if (!names.empty()) names += ", ";
        names += row.name;
    }
    return names;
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
            tError = where + "unknown command '" + std::string(name) + "' (the commands are " + CommandNames() + ")";
            return false;
        }
        ScriptCommand command;
        command.line = lineNumber;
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
    std::ifstream in(tPath, std::ios::binary);
    if (!in) {
        tError = tPath + ": the script cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), tPath, tOut, tError);
}

// ---------------------------------------------------------------------------------------------

ScriptRunner::ScriptRunner(engine::SceneObject& tOwner, Script tScript) : Behaviour(tOwner), mScript(std::move(tScript)) {}

void ScriptRunner::onUpdate() {
    engine::Scene& clock = scene();
    if (mWaiting) {
        if (clock.time() + 1e-9 < mWaitUntil) {
            if (mSteering) clock.input().setPad(true, mSteer);
            return;
        }
        mWaiting = false;
    }
    while (mNext < mScript.commands.size())
        if (!Run(mScript.commands[mNext++])) break;
    // Held every frame: a real backend reads its own pad before the frame.
    if (mSteering) clock.input().setPad(true, mSteer);
}

bool ScriptRunner::Run(const ScriptCommand& tCommand) {
    engine::Scene& clock = scene();
    engine::Input& input = clock.input();
    switch (tCommand.kind) {
    case Kind::Wait:
        mWaiting = true;
        mWaitUntil = clock.time() + tCommand.seconds;
        return false;
    case Kind::Start:
        GameManager::mActor_FlightType = tCommand.type;
        GameSceneManager::ChangeScene(GameSceneManager::SceneType::InGame, {});
        return true;
    case Kind::Steer:
        mSteering = true;
        mSteer = tCommand.direction.normalized();
        return true;
    case Kind::SteerRelease:
        mSteering = false;
        input.setPad(false, {});
        return true;
    case Kind::Press:
        Press(tCommand.handler);
        return true;
    case Kind::Pause:
        clock.appPause(true);
        return true;
    case Kind::Resume:
        clock.appPause(false);
        return true;
    case Kind::Back:
        input.keyDown(engine::Key::Escape);
        input.keyUp(engine::Key::Escape);
        return true;
    case Kind::Quit:
        engine::Application::quit();
        return false;
    }
    return true;
}

void ScriptRunner::Press(const std::string& tHandler) {
    std::vector<engine::Button*> buttons;
    scene().findAll(buttons);
    for (engine::Button* button : buttons) {
        if (button->handlerName != tHandler || !button->activeInHierarchy() || !button->interactable) continue;
        button->onClick.invoke();
        return;
    }
}

}  // namespace app
