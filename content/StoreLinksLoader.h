// Reads the store links (content/data/links.json):
// {"app": URL, "maker": URL, "house_ad": [[URL, URL], [URL, URL], [URL, URL]]}, every URL an
// http or https address. The first problem is one line naming the file, the JSON path and what
// was expected, e.g. "links.json: /house_ad/2/1: expected an http(s) address, got a number".
#pragma once

#include <string>
#include <string_view>

#include "game/services/StoreLinks.h"

// False with tError set on the first problem; tOut is only written on success.
bool LoadStoreLinks(const std::string& tFilePath, StoreLinks& tOut, std::string& tError);
bool ParseStoreLinks(std::string_view tText, const std::string& tFileName, StoreLinks& tOut, std::string& tError);

// The store links of the content folder.
std::string DefaultStoreLinksPath();
