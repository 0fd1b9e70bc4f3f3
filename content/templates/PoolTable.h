// The pools the game fills at start-up, in creation order: which template each clones, the kind
// it hands out and how many it makes up front. The scene builder gives it to ResourcesManager.
#pragma once

#include <span>

#include "game/core/ResourcesManager.h"

std::span<const ResourcesManager::PoolRow> GamePoolTable();
