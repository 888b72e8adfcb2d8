#pragma once
// Ids of the texts in the language string tables ("lang/<language>/strings.xml")
// that the program's shell uses.
namespace ResourceIds {

constexpr unsigned kPageName = 104;             // the name of a new document's first page, before "-1"
constexpr unsigned kPageInfo = 542;             // the status bar's page: "%1" the active page's number, "%2" the count
constexpr unsigned kMousePosition = 8385;       // the status bar's mouse position: "%1" x, "%2" y in the page's unit
constexpr unsigned kReservedTitle = 2280;       // a document of this title is never written
constexpr unsigned kOpenFilter = 8262;          // the file dialog's filters when opening, all forms first
constexpr unsigned kOpenTitle = 61440;          // the file dialog's title when opening
constexpr unsigned kSaveAsTitle = 61441;        // the file dialog's title when saving
constexpr unsigned kOpenFailed = 61697;         // "%1" cannot be opened, "%2" the reason
constexpr unsigned kNoDesktopOpener = 67791;    // the reason when the desktop's opener is missing
constexpr unsigned kSaveFailed = 61698;         // "%1" cannot be saved
constexpr unsigned kSaveFailedBecause = 61769;  // "%1" cannot be saved, "%2" the system's reason
constexpr unsigned kAskToSave = 61699;          // whether to save "%1" before it closes
// An error that no command caught: "%1" the reason, with no document open;
// "%1" the document's name and "%2" the reason, with the offer to save a
// copy; the name proposed for the copy ("%1" the document's file name
// without its extension); the reason of an error of unknown kind.
constexpr unsigned kUnexpectedFailure = 62870;
constexpr unsigned kUnexpectedFailureInDocument = 62871;
constexpr unsigned kCopyFileName = 62872;
constexpr unsigned kUnknownFailure = 62873;
// The title of the shape-data pane.
constexpr unsigned kShapeDataPane = 4112;
// The shape-data pane: the caption of the shown shape ("%1" its ID; with a
// name "%1" the name and "%2" the ID) or of none, before any and after a
// clear; its two groups, the unit of its angles and its toolbar's tips.
constexpr unsigned kShapeCaption = 541;
constexpr unsigned kNamedShapeCaption = 4337;
constexpr unsigned kNoShapeShownYet = 783;
constexpr unsigned kNoShapeShown = 1096;
constexpr unsigned kShapeDataGroup = 62320;
constexpr unsigned kGeometryGroup = 62550;
constexpr unsigned kDegrees = 296;
constexpr unsigned kShapeDataAlphabeticalTip = 62551;
constexpr unsigned kShapeDataGroupedTip = 62552;
// The reasons a file cannot be opened.
constexpr unsigned kFileMissing = 61760;
constexpr unsigned kFileUnreadable = 61761;
constexpr unsigned kNotADocument = 61762;
constexpr unsigned kNotADrawing = 61774;  // a file named as another program's drawing
constexpr unsigned kFileDamaged = 61763;
constexpr unsigned kNewerDeclined = 61764;
constexpr unsigned kPartDamaged = 61765;      // "%1" the package entry that cannot be read
constexpr unsigned kContentsDamaged = 61766;  // the archive's list of entries cannot be read
constexpr unsigned kLineDamaged = 61767;      // "%1" the line where the XML breaks off
constexpr unsigned kNoWorkFolder = 61768;
// A packaged drawing of another program with no importer installed.
constexpr unsigned kNoImporter = 62700;
constexpr unsigned kNotAPicture = 61773;
// The file dialog's filters when a picture is chosen.
constexpr unsigned kPictureFilter = 436;
// A picture file opened with no drawing to take it, or unreadable.
constexpr unsigned kNoPicture = 61770;
// A file compression that failed: "%1" the file that could not be read, or
// the copy that could not be written.
constexpr unsigned kCompressUnreadable = 61771;
constexpr unsigned kCompressUnwritable = 61772;
// The modeless progress dialog of longer jobs: its caption and first message.
constexpr unsigned kProgressCaption = 1222;
constexpr unsigned kProgressMessage = 1224;
// The addresses of the help menu's web pages and of the two fixed pages of
// the program's home.
constexpr unsigned kHelpHomePage = 8074;
constexpr unsigned kHelpTutorialsPage = 8085;
constexpr unsigned kHelpSupportPage = 8086;
constexpr unsigned kHelpFeedbackPage = 8090;
constexpr unsigned kHelpLibrariesPage = 8091;
constexpr unsigned kHelpTemplatesPage = 8092;
constexpr unsigned kHomeDownloadPage = 62260;
constexpr unsigned kHomeNewsPage = 62261;
// An automatic backup that could not be written: "%1" its path.
constexpr unsigned kBackupFailed = 62262;
// The context help pane: its title, the tips of its toolbar, and the page
// shown for a topic that has none ("%1" the topic).
constexpr unsigned kContextHelpPane = 2324;
constexpr unsigned kHelpBackTip = 62400;
constexpr unsigned kHelpForwardTip = 62401;
constexpr unsigned kHelpIndexTip = 62402;
constexpr unsigned kHelpTopicMissingTitle = 62403;
constexpr unsigned kHelpTopicMissing = 62404;
// The project pane: its title, a document outside the project's folder
// ("%1" its path) and a project that could not be saved ("%1" the file,
// "%2" why).
constexpr unsigned kProjectPane = 2162;
constexpr unsigned kRestorePane = 2259;  // the backup-recovery pane's caption
constexpr unsigned kDocumentOutsideProject = 2386;
constexpr unsigned kProjectNotSaved = 62405;
// The library pane: the symbol dialog, the file filters and the messages ("%1" a library's or file's name, "%2" the
// reason).
constexpr unsigned kLibraryFileFilter = 62353;
constexpr unsigned kLibrarySaveFailed = 62356;
constexpr unsigned kLibraryAskClose = 62357;
constexpr unsigned kSymbolFileFilter = 62358;
constexpr unsigned kSymbolExportFailed = 62359;
constexpr unsigned kSymbolDialogTitle = 62360;
constexpr unsigned kSymbolDialogName = 62361;
constexpr unsigned kSymbolDialogPrompt = 62362;
constexpr unsigned kLibrarySearchHint = 62363;
constexpr unsigned kLibraryPaneTitle = 62364;
constexpr unsigned kLibrarySearchResults = 62365;
constexpr unsigned kLibraryOpenFailed = 62366;
constexpr unsigned kNewLibraryName = 1220;
constexpr unsigned kLibrarySearchNoMatch = 62367;
// The question before a library's first change, and the symbol dialog's title when adding, its symbol file
// and picture fields with their browse buttons and their file filters.
constexpr unsigned kLibraryAskChange = 4027;
constexpr unsigned kNewSymbolDialogTitle = 299;
constexpr unsigned kSymbolDialogFile = 62556;
constexpr unsigned kSymbolDialogPicture = 62557;
constexpr unsigned kSymbolDialogBrowse = 62558;
constexpr unsigned kSymbolFileChoice = 8257;
constexpr unsigned kPictureFileChoice = 8261;
// The description in a symbol's tip.
constexpr unsigned kSymbolTipDescription = 2315;

// The report grid: the caption of its name column, its title, its
// toolbar with the colour scheme picker's label and entries, the answers
// of a copy, the filter of its text export, an export that could not be
// written ("%1" the file, "%2" why) and a print preview that could not be
// made.
constexpr unsigned kReportNameHeading = 4336;
constexpr unsigned kReportCopySeveralRanges = 4338;
constexpr unsigned kReportCopied = 4339;
constexpr unsigned kReportTextFilter = 8598;
constexpr unsigned kReportNotExported = 62440;
constexpr unsigned kReportTitle = 62441;
constexpr unsigned kReportExportTip = 62442;
constexpr unsigned kReportCopyTip = 62443;
constexpr unsigned kReportPrintPreviewTip = 2021;
constexpr unsigned kReportGroupTip = 62650;
constexpr unsigned kReportNoPreview = 62651;
constexpr unsigned kReportColorSchemeLabel = 4344;
constexpr unsigned kReportColorSchemeFirst = 4345;
// The org-chart table export: the question whether every page goes, and
// a file that could not be written ("%1" the file, "%2" why).
constexpr unsigned kOrgExportAllPages = 63250;
constexpr unsigned kOrgChartNotExported = 63251;
// The project pane's toolbar: the question before a deletion, the name of
// a new folder, the filters of project files and of documents, a document
// that could not be read ("%1" its path), and the tips of the ten tools
// from new project to expand all, in command order; the tree's context
// menu; the new-project dialog's title, labels and refusals.
constexpr unsigned kDeleteProjectItemQuestion = 312;
constexpr unsigned kNewFolderName = 2323;
constexpr unsigned kProjectFileFilter = 8268;
constexpr unsigned kProjectDocumentFilter = 8620;
constexpr unsigned kProjectDocumentUnreadable = 62665;
constexpr unsigned kProjectToolTipFirst = 62655;
constexpr unsigned kProjectContextMenu = 580;
constexpr unsigned kNewProjectTitle = 62652;
constexpr unsigned kNewProjectNameLabel = 62653;
constexpr unsigned kNewProjectFolderLabel = 62654;
constexpr unsigned kNewProjectNoName = 8617;
constexpr unsigned kNewProjectNoFolder = 8618;

// The shape-sheet window: its pane title, its context menu, the cell dialog's title and
// its answer to a refused text without a catalogue message, the section
// dialog's and the row-kind dialog's titles and prompts.
constexpr unsigned kShapeSheetPaneTitle = 2198;
constexpr unsigned kShapeSheetMenu = 263;
// The shape-sheet pane's cursors: over nothing that takes a click of its
// own, over a cell that takes text, over a column's border.
constexpr unsigned kSheetDefaultCursor = 239;
constexpr unsigned kSheetEditCursor = 235;
constexpr unsigned kSheetBorderCursor = 230;
constexpr unsigned kSheetEditValueTitle = 62600;
constexpr unsigned kSheetErrorFormula = 62601;
constexpr unsigned kSheetInsertSectionsTitle = 62602;
constexpr unsigned kSheetInsertSectionsPrompt = 62603;
constexpr unsigned kSheetRowKindTitle = 62604;
constexpr unsigned kSheetRowKindPrompt = 62605;

}  // namespace ResourceIds
