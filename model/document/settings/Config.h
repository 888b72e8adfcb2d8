#pragma once
// The application settings record. One global instance exists from the moment
// the library is loaded; the program fills it from "settings.xml" at start-up.
// Only the settings the model reads so far are members yet. Distances are
// screen pixels; the page turns them into page units at its zoom.
#include <string>

class Config {
 public:
  // Every later record starts with the global record's font name; the global
  // one itself starts with an empty name.
  Config();

  float MouseSensitive = 1.5f;
  float GridSnapDist = 6;
  float VertexSnapeDist = 8;
  float ConnectSnapeDist = 10;
  float GuideLineSnapDist = 10;
  float AidsSnapDist = 10;
  float AidsDisplayDist = 8;
  float MinValidDist = 5;
  float MinValidSize = 8;
  float Angle15SnapDist = 80;
  float Angle10SnapDist = 120;
  float Angle5SnapDist = 160;
  float Angle1SnapDist = 220;
  float SmartPointDist = 2;  // not stored in the settings file
  float ConLineMinDis = 6;
  float HideCptsMinSize = 21;
  std::wstring FontName;
  unsigned PageUnit = 10001;  // mm
  unsigned PaperSizeIndex = 13;  // A4
  unsigned PaperColor = 0xFFFFFFFF;
  unsigned PaperBkColor = 0xFFE6E8ED;
  unsigned PageGridColor = 0xFFB4B4B4;
  float CtrlPointPickDist = 6;  // not stored in the settings file
  float LineHitWidth = 6;       // not stored in the settings file
};

Config& GetGlobalConfig();
// A copy of the global record's font name; empty until the settings give one.
std::wstring GetDefaultFontName();
