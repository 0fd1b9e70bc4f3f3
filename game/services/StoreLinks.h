// The store links the game opens or shares: its own store page, the maker's page and the two
// app buttons of each of the three house-advertisement pictures. Configuration
// (content/data/links.json); an empty link is one the game has not been given.
#pragma once

#include <array>
#include <string>

struct StoreLinks {
    std::string app;    // this game's page: shared by the share button, opened by the review
    std::string maker;  // the maker's page of games: the "more games" buttons
    // [picture 0..2][app button 0..1]
    std::array<std::array<std::string, 2>, 3> houseAd;
};
