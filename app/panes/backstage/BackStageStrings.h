/*
 * Names, as compile-time constants, the ids under which the language table keeps the backstage
 * view's texts. An id is the only link to its text, so a number changed here alone asks for a
 * different entry. The first group is scattered over the table, while the program's own texts sit
 * in ranges from 66200 and from 67350.
 */
#pragma once
// The language table's texts of the backstage view by id.
namespace BackStageStrings {

inline constexpr unsigned kTitle = 8822;
inline constexpr unsigned kShare = 609;
inline constexpr unsigned kRecent = 608;
inline constexpr unsigned kHomeDownloadPage = 4613;
inline constexpr unsigned kHomeNewsPage = 4695;
inline constexpr unsigned kRecentTemplates = 4239;
inline constexpr unsigned kTemplatesGroup = 2282;
inline constexpr unsigned kSearchPrompt = 1223;
// Our own texts.
inline constexpr unsigned kExamplesGroup = 66200;
inline constexpr unsigned kCreate = 66201;
inline constexpr unsigned kUnitMetric = 66202;
inline constexpr unsigned kUnitUS = 66203;
inline constexpr unsigned kUnitOther = 66204;
inline constexpr unsigned kAddExample = 66205;
inline constexpr unsigned kRemoveExample = 66206;
inline constexpr unsigned kMoveExampleUp = 66207;
inline constexpr unsigned kMoveExampleDown = 66208;
inline constexpr unsigned kSaveExamples = 66209;
inline constexpr unsigned kImportButton = 66210;
inline constexpr unsigned kCopies = 66211;
inline constexpr unsigned kCollated = 66212;
inline constexpr unsigned kUncollated = 66213;
inline constexpr unsigned kPortrait = 66214;
inline constexpr unsigned kLandscape = 66215;
inline constexpr unsigned kPaper = 66216;
inline constexpr unsigned kPrinterSetup = 66217;
inline constexpr unsigned kPrintButton = 66218;
// The own ids have gaps, here from 66218 to 66220 and then to 66230, so a new id cannot be taken
// by counting on from its neighbour.
inline constexpr unsigned kBack = 66220;
inline constexpr unsigned kPinRecent = 66230;
inline constexpr unsigned kPdfOfPictures = 67350;
inline constexpr unsigned kOfficeDocuments = 67351;
inline constexpr unsigned kOfficeExportOptions = 67352;

}  // namespace BackStageStrings
