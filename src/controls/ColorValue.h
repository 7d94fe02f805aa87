#pragma once
// Colours are kept as 0x00BBGGRR integers; a negative value names a system
// colour. The helpers here never touch the toolkit.
#include <cstdint>

namespace ColorValue {

// System colours (0x80000000 | index, read as a signed integer).
constexpr int clScrollBar = -16777216;
constexpr int clWindow = -16777211;
constexpr int clWindowText = -16777208;
constexpr int clBtnFace = -16777201;
constexpr int clBtnShadow = -16777200;
constexpr int clBtnHighlight = -16777196;
constexpr int cl3DDkShadow = -16777195;
constexpr int cl3DLight = -16777194;

constexpr int clBlack = 0x000000;
constexpr int clWhite = 0xFFFFFF;

constexpr bool IsSystem(int c) { return c < 0; }
constexpr int Red(int c) { return c & 0xFF; }
constexpr int Green(int c) { return (c >> 8) & 0xFF; }
constexpr int Blue(int c) { return (c >> 16) & 0xFF; }
constexpr int Rgb(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

}   // namespace ColorValue
