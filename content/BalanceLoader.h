// Reads the balance tables (content/data/balance.json) into BalanceTables and checks every
// shape the game relies on: 6 fighter types, 8 skill levels, 4 grades, 5 score-object kinds,
// 45 level thresholds, every value within the range the game's arithmetic allows (see the
// ranges in BalanceLoader.cpp), attack cooldowns of at least 20 ms, thresholds that start at 0 and rise.
// The first problem is reported as one line naming the file, the JSON path in it and what was
// expected, e.g. "balance.json: /FlightStats/2/MaxHP: expected an array of 8 integers, got 7".
#pragma once

#include <string>
#include <string_view>

#include "game/combat/StatData.h"

// False with tError set on the first problem; tOut is only written on success.
bool LoadBalanceTables(const std::string& tFilePath, BalanceTables& tOut, std::string& tError);
bool ParseBalanceTables(std::string_view tText, const std::string& tFileName, BalanceTables& tOut,
                        std::string& tError);

// Loads the file into the scene's StatData (unchanged on failure).
bool LoadStatData(const std::string& tFilePath, StatData& tStatData, std::string& tError);

// The balance file of the content folder.
std::string DefaultBalancePath();
