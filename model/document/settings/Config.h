#pragma once
// The application settings record: snap and pick distances of the tools,
// autosave and undo depth, recent-file counts, drawing quality, the default
// font, page unit, paper and colours, the default sizes of the drawing
// tools' shapes, export options and the org-chart and mind-map layout
// defaults. One global instance exists from the moment the library is
// loaded; the program fills it from "settings.xml" at start-up and writes
// it back at exit. Distances are screen pixels; the page turns them into
// page units at its zoom. Members are in their declared order.
#include <string>

#include <rapidxml/rapidxml.hpp>

class Config {
 public:
  // Every later record starts with the global record's font name; the global
  // one itself starts with an empty name.
  Config();

  // Appends one child element per stored key, in the file's order. An empty
  // font name becomes "Arial" first, in the record too. Nothing without a
  // node inside a document.
  void SaveTo(rapidxml::xml_node<>* node);
  // Applies the node's child elements by name; unknown names and empty
  // values are skipped. False only for a null node.
  bool LoadFrom(const rapidxml::xml_node<>* node);
  // The whole settings file. The new content replaces the old file in one
  // step, so a crash while saving never leaves a half-written file.
  bool Save(const std::wstring& path);
  // Applies every top-level "Settings" element of the file in order; false,
  // with the record unchanged, when the file cannot be read, is no XML or
  // has no such element.
  bool Load(const std::wstring& path);

  unsigned SnapFlags = 0x30FF;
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
  unsigned AutoSaveElapse = 600;  // seconds; 0: no autosave
  int UndoLevel = 60;
  int RecentFiles = 4;
  int RecentTemplates = 16;
  std::wstring FontName;
  int FontSize = 10;
  bool AntiAlias = true;
  bool TextAntiAlias = true;
  bool SpellCheck = true;
  bool CheckForUpdatesAtStart = true;
  unsigned MetricUnits = 1;  // 1 metric, 2 imperial
  bool HideFloatButton = false;
  unsigned PageUnit = 10001;     // mm
  unsigned PaperSizeIndex = 13;  // A4
  unsigned PrintPaperSizeIndex = 13;
  unsigned PaperColor = 0xFFFFFFFF;
  unsigned PaperBkColor = 0xFFE6E8ED;
  unsigned PageGridColor = 0xFFB4B4B4;
  unsigned FullScreenBkColor = 0xFF000000;
  int DefaultTheme = 0;
  float RectWidth = 140;
  float RectHeight = 140;
  float RoundRectWidth = 140;
  float RoundRectHeight = 140;
  float RoundRadius = 16;
  float EllipseWidth = 140;
  float EllipseHeight = 140;
  float PolygonRadius = 70;
  int PolygonEageNum = 5;
  float StarInterRadius = 35;
  float StarOuterRadius = 70;
  int StarVertexNum = 5;
  bool HelixClockWise = true;
  float HelixDecreasePer = 0.8f;
  float HelixRadius = 70;
  int HelixSegNum = 10;
  float ArcRate = 0.55f;
  float ArcWidth = 70;
  float ArcHeight = 70;
  bool ArcClosed = false;
  float LineLength = 140;
  float LineAngle = 45;
  float CtrlPointPickDist = 6;  // not stored in the settings file
  float LineHitWidth = 6;       // not stored in the settings file
  int ExpSize = 0;
  int ExpZoom = 2;
  int ExpShapes = 0;
  int ExpSolution = 0;
  int ExpSolutionX = 96;
  int ExpSolutionY = 96;
  int mmMajor = 20;
  int mmMinor = 10;
  bool mmAutoLayout = true;
  bool OrgAutoLayout = false;
  int OrgVerDist = 16;
  int OrgHorDist = 16;
  int OrgHorAss = 8;
  bool OfficeExpAsGroup = true;
  bool OfficeExpAllPages = true;
  bool OfficeExpBkgrd = false;
  int OfficeExpZoom = 76;  // percent
  int WordExpZoom = 60;
  int ExcelExpZoom = 100;
};

Config& GetGlobalConfig();
// A copy of the global record's font name; empty until the settings give one.
std::wstring GetDefaultFontName();
