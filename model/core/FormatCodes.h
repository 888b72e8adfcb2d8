#pragma once
// The codes of the item format commands (DGItem::SetFormat and the family
// setters): each names the part of a source format that a command takes.
namespace FormatCodes {

constexpr unsigned kWholeAsIs = 5;  // every part, locks on fill and shadow ignored
constexpr unsigned kWhole = 6;      // every part the item's locks leave open
constexpr unsigned kWholeToo = 7;
constexpr unsigned kEffect = 10;  // the whole shadow; 11 to 18 its single fields
constexpr unsigned kLine = 100;   // the whole line; 101 to 160 its single parts
constexpr unsigned kFill = 200;   // the whole fill; 201 to 251 its single parts

constexpr bool IsWhole(unsigned code) { return code == kWhole || code == kWholeToo; }
constexpr bool IsEffectCode(unsigned code) { return code >= 10 && code <= 99; }
constexpr bool IsLineCode(unsigned code) { return code >= 100 && code <= 199; }
constexpr bool IsFillCode(unsigned code) { return code >= 200 && code <= 299; }

}  // namespace FormatCodes
