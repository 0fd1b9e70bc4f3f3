// Reads the achievement identifier table (content/data/games_service.json), the games service's
// configuration of the game's achievements and its leaderboard:
//   {"achievements": {"achievement_first_shoot_down": {"id": "...", "title": "...",
//                                                       "description": "..."}, ...},
//    "leaderboards": {"leaderboard_best_score": {"id": "...", "title": "...", "description": "..."}}}
// Every key of AchievementTable must be there exactly once, with a non-empty identifier used by
// no other entry, and no other key may appear. The first problem is reported as one line naming
// the file, the place in it and what was expected.
#pragma once

#include <string>
#include <string_view>

#include "game/match/AchievementTable.h"

// False with tError set on the first problem; tOut is only written on success.
bool LoadAchievementTable(const std::string& tFilePath, AchievementTable& tOut, std::string& tError);
bool ParseAchievementTable(std::string_view tText, const std::string& tFileName, AchievementTable& tOut,
                           std::string& tError);

// The identifier file of the content folder.
std::string DefaultAchievementTablePath();
