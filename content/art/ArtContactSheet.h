// A contact sheet of the forge's pictures, for looking at the art outside the game: every
// picture (or those whose name starts with one of a comma-separated list of prefixes) laid out in rows over a sea-blue checker,
// written as a PNG file. `skyraid --sheet FILE [--sheet-filter PREFIX]` makes one. Also the
// desktop icon as a PNG file of its own.
#pragma once

#include <string>
#include <string_view>

#include "content/art/ArtForge.h"

// tScale (1..8) enlarges every picture by pixel repetition, for a close look at small ones.
engine::RgbaImage ComposeArtContactSheet(const ArtPictures& tPictures, std::string_view tPrefix = {},
                                         int tScale = 1, int tWidth = 2048);

// A plain RGBA PNG (stored, uncompressed). False with tError set when the file cannot be written.
bool WritePng(const std::string& tPath, const engine::RgbaImage& tImage, std::string& tError);

// Draws the art, composes the sheet and writes it; prints the drawing time and the picture
// count. Returns a process exit code: 0, or 2 when the file could not be written.
int WriteArtContactSheet(const std::string& tPath, std::string_view tPrefix = {}, int tScale = 1);

// Draws the art and writes its application icon, "branding/app_icon" (`skyraid --icon FILE`, run
// by the build for the install). Returns a process exit code: 0, or 2 when the file could not be
// written.
int WriteAppIcon(const std::string& tPath);
