#pragma once
// The ids of the language library's texts that a Gantt chart shows or
// writes: the column header names and the labels of the shape-data rows of
// a task (GetLanguageText gives each one's text).
namespace GanttTextIds {

constexpr unsigned kID = 3025;
constexpr unsigned kTaskName = 3026;
constexpr unsigned kStart = 3027;
constexpr unsigned kFinish = 3028;
constexpr unsigned kDuration = 3029;
constexpr unsigned kComplete = 3030;
constexpr unsigned kResource = 3031;
constexpr unsigned kCost = 3032;
constexpr unsigned kPriority = 3033;
constexpr unsigned kHyperlink = 3034;
constexpr unsigned kSymbols = 3035;
constexpr unsigned kRealStart = 3036;
constexpr unsigned kRealFinish = 3037;
constexpr unsigned kRealDuration = 3038;
constexpr unsigned kCustomText = 3039;
constexpr unsigned kCustomDate = 3040;
constexpr unsigned kCustomDuration = 3041;
constexpr unsigned kCustomNumber = 3042;
constexpr unsigned kCustomCurrency = 3043;
constexpr unsigned kCustomPercent = 3044;
constexpr unsigned kLeftLabel = 3045;
constexpr unsigned kRightLabel = 3046;
constexpr unsigned kLevel = 3047;
// The column of a task's predecessors in an imported table.
constexpr unsigned kPredecessors = 3049;

}  // namespace GanttTextIds
