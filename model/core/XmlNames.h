#pragma once
// The numbers of the element and attribute names that the record readers
// switch on: the document vocabulary of the current layout (501 and up) and
// the open table's fixed lower-case names of the old layout (1 to 164). Both
// come from the order of the base library's name tables; a test holds them
// to it.
namespace DocName {
constexpr int kPage = 515;
constexpr int kLayer = 516;
constexpr int kTableCells = 539;
constexpr int kTraits = 541;
constexpr int kGanttDate = 545;
constexpr int kGanttTasks = 546;
constexpr int kGanttColumns = 547;
constexpr int kGanttLinks = 548;
constexpr int kVersion = 569;
constexpr int kPageProps = 577;
constexpr int kZoom = 580;
constexpr int kZoomUI = 581;
constexpr int kUnit = 582;
constexpr int kPrePaper = 591;
constexpr int kConnects = 597;
constexpr int kTransform = 605;
constexpr int kConPoints = 615;
constexpr int kAlignment = 620;
constexpr int kType = 629;
constexpr int kName = 630;
constexpr int kNameU = 631;
constexpr int kID = 632;
constexpr int kLayout = 639;
constexpr int kBackground = 640;
constexpr int kNote = 650;
constexpr int kAttachment = 651;
constexpr int kCPoints = 652;
constexpr int kVariants = 655;
constexpr int kNumbers = 657;
constexpr int kControls = 659;
constexpr int kActions = 667;
constexpr int kHyperLinks = 673;
constexpr int kProperties = 681;
constexpr int kTexts = 687;
constexpr int kProtection = 691;
constexpr int kMisc = 709;
constexpr int kEvents = 718;
constexpr int kGroupProps = 721;
constexpr int kShapeLayout = 743;
constexpr int kShapeFormat = 757;
constexpr int kVariables = 787;
constexpr int kConnections = 788;
constexpr int kUserDefs = 789;
}  // namespace DocName

namespace OldName {
constexpr int kId = 25;
constexpr int kGPinX = 26;
constexpr int kGPinY = 27;
constexpr int kLPinX = 28;
constexpr int kLPinY = 29;
constexpr int kAngle = 30;
constexpr int kWidth = 31;
constexpr int kHeight = 32;
constexpr int kProtection = 33;
constexpr int kMisc = 34;
constexpr int kFlipX = 35;
constexpr int kFlipY = 36;
constexpr int kName = 75;
constexpr int kClass = 76;
constexpr int kBackColor = 77;
constexpr int kZoom = 78;
constexpr int kPaperIndex = 79;
constexpr int kOrient = 80;
constexpr int kUnit = 81;
constexpr int kConBeginId = 93;
constexpr int kConBeginAnchor = 94;
constexpr int kConEndId = 95;
constexpr int kConEndAnchor = 96;
constexpr int kBeginX = 99;
constexpr int kEndX = 100;
constexpr int kBeginY = 101;
constexpr int kEndY = 102;
}  // namespace OldName
