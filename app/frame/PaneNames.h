#pragma once
// The names under which the docking panes join the main frame's pane
// manager. The frame's pane commands find a pane by its name, so a pane
// works with them as soon as it is added under its name.
namespace PaneNames {

constexpr const char* kHelp = "help";
constexpr const char* kLibrary = "library";
constexpr const char* kManage = "manage";
constexpr const char* kProperties = "properties";
constexpr const char* kRestore = "restore";
constexpr const char* kShapeSheet = "shapesheet";

// The panes hidden at start, which the frame makes when first needed.
constexpr const char* kMadeWhenNeeded[] = {kProperties, kHelp, kShapeSheet, kManage, kRestore, kLibrary};

}  // namespace PaneNames
