#pragma once
// The ids of the language library's texts, menus and cursors ("lang/<language>/strings.xml"),
// each named once and grouped by where the program shows it. The program reads a text with
// LoadResString or FormatResString; the model, which cannot read the library, with StepNames::Load
// (undo step names) and GetLanguageText. scripts/check-text-ids.sh fails on an id named twice and
// on an id written as a number or a constant of its own elsewhere.
namespace TextIds {

// The names of undo steps in the undo and redo lists; a few also label the command that makes the step.
namespace Steps {

// Pages, layers, typing and the watermark.
constexpr unsigned kAddPage = 8500;
constexpr unsigned kChangeActiveLayer = 8503;
constexpr unsigned kRenamePage = 128;
constexpr unsigned kDeletePage = 8501;
constexpr unsigned kReorderPages = 8502;
constexpr unsigned kTyping = 8780;
constexpr unsigned kDeleteText = 2094;
constexpr unsigned kWatermark = 2298;

// Drawing, moving, connecting and arranging shapes.
constexpr unsigned kAddVertex = 8504;
constexpr unsigned kDeleteVertex = 2297;
constexpr unsigned kUngroup = 338;
constexpr unsigned kGroup = 339;
constexpr unsigned kChangeOrder = 8359;
constexpr unsigned kAddConnectionPoint = 8505;
constexpr unsigned kMoveConnectionPoint = 8506;
constexpr unsigned kAddShape = 8354;
constexpr unsigned kEditVertices = 334;
constexpr unsigned kMove = 342;
constexpr unsigned kDelete = 2189;
constexpr unsigned kDefineShapeData = 8428;
constexpr unsigned kPlaceShape = 61800;
constexpr unsigned kResize = 329;
constexpr unsigned kRotate = 331;
constexpr unsigned kMoveRotationPin = 332;
constexpr unsigned kRerouteConnector = 333;
constexpr unsigned kMoveControlHandle = 335;
constexpr unsigned kMoveTextBlock = 62120;
constexpr unsigned kResizeTextBlock = 62121;
constexpr unsigned kRotateTextBlock = 62122;
constexpr unsigned kReplaceShape = 2390;
constexpr unsigned kThickness = 4590;
constexpr unsigned kDimensionStyle = 4611;

// Tables.
constexpr unsigned kInsertColumn = 8762;
constexpr unsigned kDeleteTableColumn = 8764;
constexpr unsigned kDeleteTableRow = 8765;
constexpr unsigned kDistributeColumns = 8768;
constexpr unsigned kDistributeRows = 8769;
constexpr unsigned kCellFormat = 8770;
constexpr unsigned kSizeCells = 8772;
constexpr unsigned kStatistics = 8775;
constexpr unsigned kAlignCellText = 8791;
constexpr unsigned kMergeCells = 8795;
constexpr unsigned kInsertTableRow = 8796;

// Mind maps and org charts.
constexpr unsigned kDirection = 698;
constexpr unsigned kLineStyle = 699;
constexpr unsigned kNumbering = 700;
constexpr unsigned kMindMapSpacing = 701;
constexpr unsigned kTopic = 695;
constexpr unsigned kSubtopic = 696;
constexpr unsigned kTopicPicture = 4546;
constexpr unsigned kPicturePosition = 2214;
constexpr unsigned kLayoutStyle = 4575;
constexpr unsigned kLayoutLeft = 4572;
constexpr unsigned kLayoutRight = 4574;
constexpr unsigned kDisconnect = 4573;
constexpr unsigned kOrgChartSpacing = 4601;
constexpr unsigned kMoveUp = 4608;
constexpr unsigned kMoveDown = 4609;
constexpr unsigned kShowFields = 4638;
constexpr unsigned kFields = 4652;

// The shape sheet.
constexpr unsigned kLineOrBoxBehavior = 62606;
constexpr unsigned kChangeRow = 346;
constexpr unsigned kEditFormula = 343;
constexpr unsigned kRenameRow = 344;
constexpr unsigned kInsertSheetRow = 345;
constexpr unsigned kDeleteSheetRow = 347;
constexpr unsigned kAddSection = 348;
constexpr unsigned kMoveRow = 62390;
constexpr unsigned kStandardShapeData = 62392;
constexpr unsigned kStandardTextBlock = 62393;
constexpr unsigned kActionsFromShapeData = 62607;

// Pasting, importing data and Gantt cells.
constexpr unsigned kReLayout = 4567;
constexpr unsigned kEditCell = 64856;
constexpr unsigned kImportShapeData = 65700;

// The format sheets and dialogs.
constexpr unsigned kLine = 119;
constexpr unsigned kFill = 120;
constexpr unsigned kShadow = 121;
constexpr unsigned kFormatPicture = 122;
constexpr unsigned kTextFormat = 126;
constexpr unsigned kVectorText = 8366;

// Chart commands, also their labels on the ribbon.
constexpr unsigned kChartType = 65200;
constexpr unsigned kChartLayout = 65201;
constexpr unsigned kGridlines = 65202;
constexpr unsigned kTickMarks = 65203;

// Commands of the drawing window.
constexpr unsigned kInsert = 545;
constexpr unsigned kPointWidth = 65204;
constexpr unsigned kRightAngle = 2100;
constexpr unsigned kCurved = 2101;
constexpr unsigned kStraight = 2102;
constexpr unsigned kResetRoute = 1219;
constexpr unsigned kFreeRoute = 8378;
constexpr unsigned kFixRoute = 1218;
constexpr unsigned kLineJumpStyle = 1217;
constexpr unsigned kLineJumps = 2300;
constexpr unsigned kExpand = 2395;
constexpr unsigned kPageNumbers = 8916;
constexpr unsigned kCut = 1215;
constexpr unsigned kPaste = 543;
constexpr unsigned kClearCells = 8774;
constexpr unsigned kDeleteSection = 349;
constexpr unsigned kScale = 4585;
constexpr unsigned kReplacePicture = 8507;
constexpr unsigned kInsertTask = 3011;
constexpr unsigned kInsertSubtask = 3012;
constexpr unsigned kDeleteTasks = 3013;
constexpr unsigned kIndent = 3014;
constexpr unsigned kOutdent = 3015;
constexpr unsigned kUnlinkTasks = 3017;
constexpr unsigned kDeleteGanttColumn = 3019;
constexpr unsigned kEditHyperlinks = 8427;
constexpr unsigned kNextUnit = 34050;
constexpr unsigned kPreviousUnit = 34051;
constexpr unsigned kNextTask = 34052;
constexpr unsigned kPreviousTask = 34053;
constexpr unsigned kImportOrgData = 4639;
constexpr unsigned kPageSetup = 2131;
constexpr unsigned kInsertPicture = 544;
constexpr unsigned kQuickFill = 62190;
constexpr unsigned kDefaultQuickStyle = 62450;
constexpr unsigned kDeleteConnectionPoints = 8397;
constexpr unsigned kInsertSymbol = 8396;
constexpr unsigned kSplitCells = 1246;
constexpr unsigned kReplaceWith = 3006;
constexpr unsigned kSpelling = 4468;
constexpr unsigned kApplyFormat = 123;
constexpr unsigned kChangeTheme = 2301;
constexpr unsigned kThemeColors = 2302;
constexpr unsigned kThemeEffects = 2303;
constexpr unsigned kThemeFonts = 1216;
constexpr unsigned kMapTheme = 819;
constexpr unsigned kGanttOptions = 3020;

}  // namespace Steps

// The program's shell: documents and their files, the panes, the report grid,
// the project and the shape-sheet window.
namespace Shell {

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

// For CURLDownloadDlg.
constexpr unsigned kDownloadCaption = 66500;

// For CAboutDlg.
constexpr unsigned kCaption = 2208;
constexpr unsigned kMailAddress = 8076;
constexpr unsigned kMailTip = 8078;

// For CEditorAppCommands.
constexpr unsigned kVisioFilter = 8267;
constexpr unsigned kVisioMissing = 4457;
constexpr unsigned kFolderTitle = 30194;

// For VisioConversion.
constexpr unsigned kStartText = 4458;
constexpr unsigned kCountedText = 4459;
constexpr unsigned kDrawingText = 4460;
constexpr unsigned kDoneText = 1227;

}  // namespace Shell

// The texts of the Format Shape sheet, its pages and
// their dialogs.
namespace Format {

// Texts the design names.
constexpr unsigned kSheetCaption = 2242;
constexpr unsigned kMoreColors = 195;
constexpr unsigned kPointUnit = 301;
constexpr unsigned kNoShadow = 294;
constexpr unsigned kOuterShadow = 2244;  // then inner 2245, perspective 2246
constexpr unsigned kShadowColors = 2308;
constexpr unsigned kGradientLinear = 2333;
constexpr unsigned kGradientRectangular = 2334;
constexpr unsigned kGradientRadial = 2335;
constexpr unsigned kGradientPath = 2336;
constexpr unsigned kStopName = 2337;         // "Stop %1"
constexpr unsigned kFirstArrowSize = 30170;  // to 30177, the custom size
constexpr unsigned kCustomWidth = 30178;
constexpr unsigned kFirstCap = 30180;  // to 30183
constexpr unsigned kRoundJoin = 30184;
constexpr unsigned kBevelJoin = 30185;
constexpr unsigned kMiterJoin = 30186;
constexpr unsigned kSizeAndPositionTitle = 297;
constexpr unsigned kTextSheetTitle = 323;
constexpr unsigned kRegularStyle = 319;   // then bold, italic, bold italic
constexpr unsigned kSingleSpacing = 504;  // then double, one and a half, other
constexpr unsigned kAlignLeft = 2059;     // then centre, right
constexpr unsigned kAlignTop = 2062;      // then middle, bottom

// The program's own.
constexpr unsigned kFillPage = 64300;
constexpr unsigned kLineColorPage = 64301;
constexpr unsigned kLineStylePage = 64302;
constexpr unsigned kShadowPage = 64303;
constexpr unsigned kPicturePage = 64304;
constexpr unsigned kRecolor = 64356;
constexpr unsigned kResetPicture = 64357;
constexpr unsigned kContrast = 64358;
constexpr unsigned kKeepProportions = 64359;
constexpr unsigned kApply = 64360;
constexpr unsigned kHeight = 64361;
constexpr unsigned kHorizontalPosition = 64362;
constexpr unsigned kVerticalPosition = 64363;
constexpr unsigned kWidthPercent = 64364;
constexpr unsigned kHeightPercent = 64365;
constexpr unsigned kClose = 64305;
constexpr unsigned kType = 64310;
constexpr unsigned kDirection = 64311;
constexpr unsigned kAngle = 64312;
constexpr unsigned kGradientStops = 64313;
constexpr unsigned kAdd = 64314;
constexpr unsigned kRemove = 64315;
constexpr unsigned kStopPosition = 64316;
constexpr unsigned kColor = 64317;
constexpr unsigned kTransparency = 64318;
constexpr unsigned kPresetColors = 64319;
constexpr unsigned kBrightness = 64320;
constexpr unsigned kNoFill = 64321;  // then solid, gradient, single-colour gradient, pattern, texture
constexpr unsigned kPattern = 64327;
constexpr unsigned kForeground = 64328;
constexpr unsigned kBackground = 64329;
constexpr unsigned kTextureLabel = 64330;
constexpr unsigned kBrowse = 64331;
constexpr unsigned kShadeTintButton = 64332;
constexpr unsigned kNoLine = 64333;  // then solid, gradient
constexpr unsigned kWidth = 64336;   // then dash, cap, join, begin type and size, end type and size
constexpr unsigned kPresets = 64344;
constexpr unsigned kSize = 64345;
constexpr unsigned kBlur = 64346;
constexpr unsigned kOffsetX = 64347;
constexpr unsigned kOffsetY = 64348;
constexpr unsigned kShadeTintTitle = 64349;
constexpr unsigned kPercent = 64350;
constexpr unsigned kLineWidthTitle = 64351;
constexpr unsigned kArrowSizeTitle = 64352;
constexpr unsigned kTextureUnreadable = 64353;
constexpr unsigned kWidthOutOfRange = 64354;
constexpr unsigned kArrowSizeOutOfRange = 64355;
constexpr unsigned kFontPage = 65400;
constexpr unsigned kTextBlockPage = 65401;
constexpr unsigned kFaceLabel = 65402;
constexpr unsigned kStyleLabel = 65403;
constexpr unsigned kSizeLabel = 65404;
constexpr unsigned kColorLabel = 65405;
constexpr unsigned kUnderline = 65406;
constexpr unsigned kStrikeout = 65407;
constexpr unsigned kSuperscript = 65408;
constexpr unsigned kSubscript = 65409;
constexpr unsigned kHAlignLabel = 65410;
constexpr unsigned kVAlignLabel = 65411;
constexpr unsigned kLeftIndentLabel = 65412;
constexpr unsigned kFirstIndentLabel = 65413;
constexpr unsigned kRightIndentLabel = 65414;
constexpr unsigned kSpaceBeforeLabel = 65415;
constexpr unsigned kSpaceAfterLabel = 65416;
constexpr unsigned kLineSpacingLabel = 65417;
constexpr unsigned kSpacingAmountLabel = 65418;
constexpr unsigned kVectorTextTitle = 65420;
constexpr unsigned kTextLabel = 65421;
constexpr unsigned kBold = 320;
constexpr unsigned kItalic = 321;

// For CDefineThemeDlg.
// The connector's pages are named apart from the shape's.
constexpr unsigned kConnectorLineColorPage = 1271;
constexpr unsigned kConnectorLineStylePage = 1272;
constexpr unsigned kConnectorShadowPage = 1273;
constexpr unsigned kSaveAsThemeText = 538;

// For CLineStyleCombos.
// The text naming no dash or arrow.
constexpr unsigned kNoneText = 300;

// For ColorPaletteButton.
constexpr unsigned kThemeColorsTitle = 2041;
constexpr unsigned kStandardColorsTitle = 2042;

}  // namespace Format

// The texts of the Format Chart sheet and its pages.
namespace Chart {

constexpr unsigned kOk = 2033;
constexpr unsigned kAxisSheetCaption = 4288;
constexpr unsigned kSeriesSheetCaption = 4311;
// Tick-mark kinds: none, inside, outside, cross.
constexpr unsigned kTickKinds[] = {8623, 8624, 8625, 8626};
// Crossing: automatic, at the minimum, at the maximum, at the value.
constexpr unsigned kCrossings[] = {8627, 8630, 8628, 8629};
// Page titles and captions of the pages' controls.
constexpr unsigned kAxisOptionsPage = 65300;
constexpr unsigned kNumberPage = 65301;
constexpr unsigned kSeriesOptionsPage = 65302;
constexpr unsigned kDataLabelsPage = 65303;
constexpr unsigned kRotationPage = 65304;
constexpr unsigned kMajorTickType = 65305;
constexpr unsigned kMinorTickType = 65306;
constexpr unsigned kAxisCrosses = 65307;
constexpr unsigned kCrossingValue = 65308;
constexpr unsigned kTickInterval = 65309;
constexpr unsigned kReverseCategories = 65310;
constexpr unsigned kReverseValues = 65311;
constexpr unsigned kInterlaced = 65312;
constexpr unsigned kBandColor = 65313;
constexpr unsigned kOnTickMarks = 65314;
constexpr unsigned kBetweenTickMarks = 65315;
constexpr unsigned kMargins = 65316;
constexpr unsigned kAuto = 65317;
constexpr unsigned kFixed = 65318;
// Minimum, maximum, major unit, minor unit.
constexpr unsigned kLimits[] = {65319, 65320, 65321, 65322};

// The 3-D rotation page: X, Y, perspective; depth, height; the switch.
constexpr unsigned kRotationAngles[] = {65323, 65324, 65325};
constexpr unsigned kRotationPercents[] = {65326, 65327};
constexpr unsigned kRightAngleAxes = 65328;

// The data label page: series name, category name, value, percentage.
constexpr unsigned kLabelItems[] = {65329, 65330, 65331, 65332};
constexpr unsigned kLabelPosition = 65333;

// The number format page's captions.
constexpr unsigned kFormatCode = 65334;
constexpr unsigned kDecimalPlaces = 65335;
constexpr unsigned kThousands = 65336;
constexpr unsigned kFormatType = 65337;
constexpr unsigned kSymbol = 65338;
constexpr unsigned kLocale = 65339;

// For CChartSeriesOptions.
constexpr unsigned kStyleCaption = 4312;
constexpr unsigned kStyle3DCaption = 4313;

// For SeriesOptionsValues.
constexpr unsigned kOffsetLeft = 8658;
constexpr unsigned kOffsetRight = 8660;
constexpr unsigned kLeft = 8664;
constexpr unsigned kRight = 8666;

// The captions of the data-label positions on the label page.
constexpr unsigned kLabelBelow = 8731;
constexpr unsigned kLabelAbove = 8733;
constexpr unsigned kLabelAboveLeft = 8734;
constexpr unsigned kLabelAboveRight = 8737;
constexpr unsigned kLabelBelowLeft = 8738;
constexpr unsigned kLabelBelowRight = 8739;
constexpr unsigned kLabelOutsideEnd = 8740;
constexpr unsigned kLabelBeside = 8741;
constexpr unsigned kLabelRadial = 8742;
constexpr unsigned kLabelInsideEnd = 8743;
constexpr unsigned kLabelInsideBase = 8744;
constexpr unsigned kLabelInside = 8745;
constexpr unsigned kLabelCentre = 8747;
constexpr unsigned kLabelLeft = 8749;
constexpr unsigned kLabelRight = 8751;

}  // namespace Chart

// The ids of the language library's texts that a Gantt chart shows or
// writes: the column header names and the labels of the shape-data rows of
// a task (GetLanguageText gives each one's text).
namespace Gantt {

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
constexpr unsigned kIgnore = 3048;

// For CGanttDate.
// The unit names from year to hour, the weekday
// names from Sunday, and the labels.
constexpr unsigned kFirstUnitName = 64850;
constexpr unsigned kFirstDayName = 64870;
constexpr unsigned kWorkDaysLabel = 64858;
constexpr unsigned kMajorLabel = 64859;
constexpr unsigned kMinorLabel = 64860;
constexpr unsigned kStartLabel = 64861;
constexpr unsigned kFinishLabel = 64862;
constexpr unsigned kStartTimeLabel = 64863;
constexpr unsigned kFinishTimeLabel = 64864;
constexpr unsigned kGanttDateDateFormatLabel = 64865;
constexpr unsigned kPercentLabel = 64866;
constexpr unsigned kDurationLabel = 64867;
constexpr unsigned kCurrencyLabel = 64868;
constexpr unsigned kCurrencyFormatLabel = 64869;

// For CGanttDate.
// The refusal of a setting in which no weekday is a working day.
constexpr unsigned kNoWorkingDay = 67780;

// For CGanttImportData.
// Page title, the mapping grid's headings and the refusals.
constexpr unsigned kGanttImportDataTitle = 34070;
constexpr unsigned kSourceHeading = 34061;
constexpr unsigned kTargetHeading = 34062;
constexpr unsigned kKindHeading = 34063;
constexpr unsigned kUnmappedColumn = 34064;
constexpr unsigned kUnreadableSource = 4681;
constexpr unsigned kSourceTooLarge = 64900;
constexpr unsigned kNoChartShape = 64901;
constexpr unsigned kGanttImportDataDateFormatLabel = 64902;

// For CGanttImportPath.
constexpr unsigned kGanttImportPathTitle = 34069;

// For CGanttInsertColumn.
constexpr unsigned kCaption = 3018;

// For CGanttSheet.
constexpr unsigned kPageTitle = 64857;

}  // namespace Gantt

// The language table's texts of the backstage view by id.
namespace BackStage {

constexpr unsigned kTitle = 8822;
constexpr unsigned kShare = 609;
constexpr unsigned kRecent = 608;
constexpr unsigned kHomeDownloadPage = 4613;
constexpr unsigned kHomeNewsPage = 4695;
constexpr unsigned kRecentTemplates = 4239;
constexpr unsigned kTemplatesGroup = 2282;
constexpr unsigned kSearchPrompt = 1223;
// Our own texts.
constexpr unsigned kExamplesGroup = 66200;
constexpr unsigned kCreate = 66201;
constexpr unsigned kUnitMetric = 66202;
constexpr unsigned kUnitUS = 66203;
constexpr unsigned kUnitOther = 66204;
constexpr unsigned kAddExample = 66205;
constexpr unsigned kRemoveExample = 66206;
constexpr unsigned kMoveExampleUp = 66207;
constexpr unsigned kMoveExampleDown = 66208;
constexpr unsigned kSaveExamples = 66209;
constexpr unsigned kImportButton = 66210;
constexpr unsigned kCopies = 66211;
constexpr unsigned kCollated = 66212;
constexpr unsigned kUncollated = 66213;
constexpr unsigned kPortrait = 66214;
constexpr unsigned kLandscape = 66215;
constexpr unsigned kPaper = 66216;
constexpr unsigned kPrinterSetup = 66217;
constexpr unsigned kPrintButton = 66218;
constexpr unsigned kBack = 66220;
constexpr unsigned kPinRecent = 66230;
constexpr unsigned kPdfOfPictures = 67350;
constexpr unsigned kOfficeDocuments = 67351;
constexpr unsigned kOfficeExportOptions = 67352;

// For CBackStagePageShare.
constexpr unsigned kExportGroup = 30191;
constexpr unsigned kSendGroup = 2026;

// For CBackStageView.
// The texts of the entries the application menu shares.
constexpr unsigned kNewLabel = 2003;
constexpr unsigned kOpenLabel = 2007;
constexpr unsigned kSaveLabel = 2008;
constexpr unsigned kSaveAsLabel = 2009;
constexpr unsigned kPrintLabel = 2020;
constexpr unsigned kImportLabel = 30190;
constexpr unsigned kExitLabel = 2036;

// For CShareOptionsPages.
constexpr unsigned kImageText = 2015;
constexpr unsigned kHtmlText = 2014;
constexpr unsigned kPdfText = 2016;
constexpr unsigned kMultiPageTiffText = 2017;
constexpr unsigned kSvgText = 2018;
constexpr unsigned kWordText = 2029;
constexpr unsigned kExcelText = 2030;
constexpr unsigned kPowerPointText = 2031;
constexpr unsigned kVsdxText = 8369;
constexpr unsigned kPostScriptText = 3051;
constexpr unsigned kEpsText = 3050;
constexpr unsigned kSendByMailText = 2025;
constexpr unsigned kFtpUploadText = 2032;

}  // namespace BackStage

// The main window: its panes, ribbon, options sheet, report grid, backup pane and update check.
namespace Frame {

// For CCreateThemeClrDlg.
// The captions of a new and an edited set,
// the name's label and the colours' labels in button order.
constexpr unsigned kCreateTitle = 2309;
constexpr unsigned kEditTitle = 65812;
constexpr unsigned kNameLabel = 65805;
constexpr unsigned kFirstColorLabel = 65813;

// For CFileRestoreList.
// The label before a backup's time.
constexpr unsigned kEntryTimeLabel = 8264;

// For CFileRestorePane.
constexpr unsigned kRestoreMessage = 8265;
constexpr unsigned kBackupFilter = 8259;
constexpr unsigned kAskToDeleteBackup = 8266;
constexpr unsigned kBackupRestoreFailed = 66300;
constexpr unsigned kBackupDeleteFailed = 66301;

// For CMainFrameCommands.
// The caption of the list of open drawing windows.
constexpr unsigned kWindowsDialogCaption = 107;
constexpr unsigned kLookMenuCaption = 2256;
constexpr unsigned kLookMenuTooltip = 2257;
constexpr unsigned kLookMenuDescription = 2258;

// For CMainFrameGalleryHover.
// The status text of a hovered theme: its position and name.
constexpr unsigned kThemeStatusText = 2272;
// The status text of a hovered font: its name.
constexpr unsigned kFontStatusText = 2270;
// The status text of a hovered colour: red, green and blue.
constexpr unsigned kColorStatusText = 2271;

// For CMainFrameLibraries.
constexpr unsigned kLibraryTopicsTitle = 2117;

// For CMainFrameRibbonMenus.
// The title of the recent text colours in the font colour palette.
constexpr unsigned kRecentColorsTitle = 65000;

// For CMainFrameThemeCommands.
constexpr unsigned kThemeListNotSaved = 65206;

// For CMainFrameUpdateCheck.
// The texts of the notice and of the manual check, and the download page.
constexpr unsigned kNoticeText = 2343;
constexpr unsigned kNoticeLink = 2344;
constexpr unsigned kDownloadPage = 4675;
constexpr unsigned kLatestVersion = 4676;
constexpr unsigned kOfferDownload = 4677;
constexpr unsigned kNoUpdateService = 66501;

// For CPropertyPane.
// The tips of the definition and report buttons.
constexpr unsigned kDefineShapeDataTip = 63172;
constexpr unsigned kShapeDataReportTip = 63173;

// For CZoomPanPopupWindow.
constexpr unsigned kZoomPanTitle = 66000;

// For COptionsGeneral.
constexpr unsigned kOutOfRange = 65530;

// For COptionsSheet.
// The caption of the sheet and titles of its pages.
constexpr unsigned kOptionsCaption = 2276;
constexpr unsigned kViewPageTitle = 65552;
constexpr unsigned kGeneralPageTitle = 65553;
constexpr unsigned kSnapGluePageTitle = 65554;

// For COptionsView.
// The unit, the paper and the four colours.
constexpr unsigned kViewUnitText = 65505;
constexpr unsigned kViewPaperText = 65509;

// For CSnapGlueDlg.
// The labels of the boxes, in the order of the bits, and of
// the two buttons.
constexpr unsigned kFirstSnapText = 65542;
constexpr unsigned kCheckAllText = 65550;
constexpr unsigned kClearAllText = 65551;

// For ApplicationMenu.
// The caption of the recent files' sub-menu.
constexpr unsigned kRecentFilesCaption = 2034;
// The File tab's caption.
constexpr unsigned kApplicationMenuCaption = 2002;

// For ChartGalleries.
constexpr unsigned kLabelPosition = 67711;
constexpr unsigned kLayoutNumber = 67712;

// For ChartToolsCategory.
constexpr unsigned kFormatText = 4111;
constexpr unsigned kLegendText = 67694;
constexpr unsigned kAlignmentText = 67695;
constexpr unsigned kLegendLayoutText = 67698;
constexpr unsigned kOverlayText = 67700;
constexpr unsigned kHorizontalAxisText = 67701;
constexpr unsigned kVerticalAxisText = 67702;
constexpr unsigned kSaveLayoutText = 67706;
constexpr unsigned kNarrowerPointsText = 67707;
constexpr unsigned kFormatChartText = 67708;
constexpr unsigned kFormatSeriesText = 67709;
constexpr unsigned kFormatLabelsText = 67710;
constexpr unsigned kInsertText = 2111;
constexpr unsigned kNewChartText = 67748;
// The legend's columns, each on and off: colours, names, averages, sums,
// minimums and maximums.
constexpr unsigned kLegendColoursText = 67742;
constexpr unsigned kLegendNamesText = 67743;
constexpr unsigned kLegendAveragesText = 67744;
constexpr unsigned kLegendSumsText = 67745;
constexpr unsigned kLegendMinimumsText = 67746;
constexpr unsigned kLegendMaximumsText = 67747;
// The title is the one the chart-layout gallery's refill looks for.
constexpr unsigned kChartToolsTitle = 2349;

// For InsertCategory.
constexpr unsigned kChartText = 67740;

// For PictureToolsCategory.
// Below the brightness and contrast entries: the Format Shape sheet on its
// picture page.
constexpr unsigned kPictureOptionsText = 67749;

// For RibbonGalleryStrips.
// The text drawn into each shape style.
constexpr unsigned kQuickStyleSample = 4117;
// The part galleries' groups: the user's own sets, then the predefined.
constexpr unsigned kCustomSetsTitle = 2314;
constexpr unsigned kBuiltInSetsTitle = 2089;
constexpr unsigned kTexturesTitle = 2076;
constexpr unsigned kHatchesTitle = 2078;

// For TableSizeGrid.
constexpr unsigned kInsertTableTitle = 1250;
constexpr unsigned kTableName = 2114;

// For ViewCategory.
// The 100 % button's caption is the number itself.
constexpr unsigned kViewZoom100Caption = 62210;

}  // namespace Frame

// The library pane's toolbar.
namespace Panes {

// For CLibPaneCommands.
constexpr unsigned kNewLibraryTip = 2178;
constexpr unsigned kOpenLibraryTip = 2179;
constexpr unsigned kSaveLibraryAsTip = 2180;
constexpr unsigned kLibraryFromFolderTip = 4454;

}  // namespace Panes

// The drawing window's commands, menus, messages and dialogs.
namespace View {

// For CAddMulTopicsDlg.
constexpr unsigned kCaption = 778;

// For CColorPaneView.
// The tip's line below the colour's value.
constexpr unsigned kColorTipDescription = 8399;

// For CDMShapesDialog.
// The refusals' string ids: a length that is no number, a length out of
// its range (0, unit, largest, unit), a count or percentage out of its
// range (least, most), a corner radius above half the smaller side.
constexpr unsigned kNotANumber = 4510;
constexpr unsigned kLengthOutOfRange = 4511;
constexpr unsigned kCountOutOfRange = 4512;
constexpr unsigned kCornerTooLarge = 4151;

// For CDMShapesDialogs.
// The arc's two forms in its list.
constexpr unsigned kOpenArc = 530;
constexpr unsigned kClosedArc = 549;

// For CEditorViewCharts.
constexpr unsigned kLayoutNotSaved = 65205;

// For CEditorViewClip.
// An area too large, a file that could not be
// written.
constexpr unsigned kAreaTooLarge = 111;
constexpr unsigned kNotSaved = 8401;

// For CEditorViewContextMenu.
// Text of the entry that releases a shape locked against selection.
constexpr unsigned kReleaseSelectLockText = 548;
// Texts of the branch entries: collapse, expand, drill and end drill.
constexpr unsigned kCollapseText = 2394;
constexpr unsigned kDrillText = 116;
constexpr unsigned kEndDrillText = 118;

// For CEditorViewEdit.
constexpr unsigned kLockedMessage = 8398;

// For CEditorViewExport.
// The file dialogs' filters and the failures.
constexpr unsigned kExportAsFilter = 8258;
constexpr unsigned kImageFilter = 8080;
constexpr unsigned kSingleFileFilter = 8051;
constexpr unsigned kPdfFilter = 8252;
constexpr unsigned kPostScriptFilter = 8250;
constexpr unsigned kEpsFilter = 8251;
constexpr unsigned kTiffFilter = 8255;
constexpr unsigned kHtmlFilter = 8253;
constexpr unsigned kSvgFilter = 8254;
constexpr unsigned kVsdxFilter = 8368;
constexpr unsigned kPdfNotWritten = 8371;
constexpr unsigned kNoPagesToWrite = 8374;
constexpr unsigned kPageTooLargeForPictures = 8375;
constexpr unsigned kSvgNotWritten = 8373;
constexpr unsigned kHtmlNotWritten = 8372;
constexpr unsigned kPictureNotSaved = 293;
constexpr unsigned kSymbolNotSaved = 62191;
constexpr unsigned kFontWarning = 66719;
constexpr unsigned kVsdxNotWritten = 67150;
constexpr unsigned kVsdxValuesOnly = 67151;
constexpr unsigned kPowerPointFilter = 8886;
constexpr unsigned kOpenPowerPoint = 8889;
constexpr unsigned kPowerPointNotWritten = 67107;
constexpr unsigned kWordFilter = 8887;
constexpr unsigned kOpenWord = 8890;
constexpr unsigned kWordNotWritten = 67440;
constexpr unsigned kExcelFilter = 8888;
constexpr unsigned kOpenExcel = 8891;
constexpr unsigned kExcelNotWritten = 67400;

// For CEditorViewFormatDialogs.
constexpr unsigned kDefineThemeCaption = 1256;
constexpr unsigned kThemesSaved = 2304;

// For CEditorViewGantt.
constexpr unsigned kSettingsCaption = 34059;

// For CEditorViewGanttImport.
constexpr unsigned kGanttImportCaption = 34060;

// For CEditorViewMindMapTopics.
// What is said of a library symbol that a topic cannot hold.
constexpr unsigned kSymbolRefusedText = 1285;

// For CEditorViewOrgFields.
constexpr unsigned kLayOutAgainQuestion = 4680;

// For CEditorViewOrgImport.
constexpr unsigned kOrgImportCaption = 4651;

// For CEditorViewReplace.
// The text of a refused replacement.
constexpr unsigned kNotReplacedMessage = 8920;

// For CEditorViewShapeData.
// "%1" the file that could not be read.
constexpr unsigned kUnreadableWorkbook = 65703;

// For CEditorViewTables.
constexpr unsigned kSplitRefusedMessage = 61822;

// For CEditorViewUtilities.
// Its caption, the labels
// of the text to find and of its replacement.
constexpr unsigned kReplaceCaption = 3008;
constexpr unsigned kFindLabel = 3007;
// What the spelling check says when no dictionary is installed.
constexpr unsigned kNoDictionaryText = 65908;
// The automatic check's entry while it is on, and while it is off.
constexpr unsigned kStopAutoSpellCheckText = 2397;
constexpr unsigned kStartAutoSpellCheckText = 2396;

// For CFindText.
// The caption, the edit's label, the button that
// finds the next match, and what is said when nothing matches.
constexpr unsigned kFindCaption = 3052;
constexpr unsigned kFindWhatLabel = 65900;
constexpr unsigned kFindNextLabel = 65901;
constexpr unsigned kNotFoundText = 4678;

// For CHyperLinkDlg.
constexpr unsigned kHyperLinkDlgTitle = 65630;
constexpr unsigned kAddLabel = 65631;
constexpr unsigned kDeleteLabel = 65632;
constexpr unsigned kTypeLabel = 65633;
constexpr unsigned kAddressLabel = 65634;
constexpr unsigned kBrowseLabel = 65635;
constexpr unsigned kDescriptionLabel = 65636;
constexpr unsigned kPageLabel = 65637;
constexpr unsigned kShapeLabel = 65638;
constexpr unsigned kZoomLabel = 65639;
constexpr unsigned kLinksLabel = 65640;
constexpr unsigned kFolderTitle = 65641;
// The zoom list: the first entry keeps the link's zoom.
constexpr unsigned kKeepZoom = 8389;
constexpr unsigned kDocumentFilter = 8395;

// For CHyperLinkDlg.
// The start of a new link's description, before its number.
constexpr unsigned kDescriptionPrefix = 8390;

// For CInsertTabDlg.
// The labels of the two counts.
constexpr unsigned kColumnsLabel = 61820;
constexpr unsigned kRowsLabel = 61821;

// For CPasteSpecialDlg.
// The dialog's title text; the list's id.
constexpr unsigned kPasteSpecialDlgTitle = 62192;

// For CRenamePageDlg.
// The dialog's title text; the name edit's id.
constexpr unsigned kRenamePageDlgTitle = 532;

// For CResortPage.
// The title text; the controls' ids, whose labels are texts of the same ids.
constexpr unsigned kResortPageTitle = 531;

// For CSelectTypeDlg.
// The labels of the boxes.
constexpr unsigned kGroupsLabel = 65601;
constexpr unsigned kShapesLabel = 65602;
constexpr unsigned kConnectorsLabel = 65603;
constexpr unsigned kPicturesLabel = 65604;
constexpr unsigned kOleObjectsLabel = 65605;
constexpr unsigned kGuideLinesLabel = 65606;

// For CSelectTypeDlg.
// The title text; the boxes' ids, whose labels are texts of their own.
constexpr unsigned kSelectTypeDlgTitle = 65600;

// For CSpellingDlg.
constexpr unsigned kSpellingGoOnText = 4216;
constexpr unsigned kSpellingWordLabel = 65902;
constexpr unsigned kSpellingReplacementLabel = 65903;
constexpr unsigned kSpellingSuggestionsLabel = 65904;
constexpr unsigned kSpellingAddLabel = 65905;
constexpr unsigned kSpellingIgnoreLabel = 65906;
constexpr unsigned kSpellingChangeLabel = 65907;

// For CWatermarkDlg.
// The labels of the controls.
constexpr unsigned kNoneLabel = 65610;
constexpr unsigned kPictureLabel = 65611;
constexpr unsigned kTextLabel = 65612;
constexpr unsigned kPictureButtonLabel = 65613;
constexpr unsigned kScaleLabel = 65614;
constexpr unsigned kGrayLabel = 65615;
constexpr unsigned kPictureGroupLabel = 65616;
constexpr unsigned kTextCaption = 65617;
constexpr unsigned kFontCaption = 65618;
constexpr unsigned kSizeCaption = 65619;
constexpr unsigned kColorCaption = 65620;
constexpr unsigned kLayoutCaption = 65621;
constexpr unsigned kHorizontalLabel = 65622;
constexpr unsigned kDiagonalLabel = 65623;
constexpr unsigned kHalfTransparentLabel = 65624;
constexpr unsigned kApplyLabel = 65625;

// For CWatermarkDlg.
// The scale box's automatic entry and the text suggestions.
constexpr unsigned kAutomaticScale = 2313;

// For CZoomDialog.
// The title, the whole-page button and the
// edit's label.
constexpr unsigned kTitleText = 2171;
constexpr unsigned kWholePageText = 2172;
constexpr unsigned kPercentText = 64700;

// For SpellingWalk.
// The text of a check that has nothing left to correct.
constexpr unsigned kCompleteText = 4215;

// For TableSourcePage.
// The browse button's text and the refusals of an empty path and of a
// file that does not exist.
constexpr unsigned kTableSourcePageBrowseText = 63401;
constexpr unsigned kEmptyPath = 4687;
constexpr unsigned kNoSuchFile = 4688;

// For TextCommandValues.
// The strings of the space entries.
constexpr unsigned kAddSpaceBefore = 4083;
constexpr unsigned kAddSpaceAfter = 4084;
constexpr unsigned kRemoveSpaceBefore = 4085;
constexpr unsigned kRemoveSpaceAfter = 4086;

// For SheetPreviewFrame.
constexpr unsigned kPrintSetupText = 67741;

// For CEditAttachmentDlg.
// The labels and buttons.
constexpr unsigned kPathLabel = 65804;
constexpr unsigned kOpenText = 65806;
constexpr unsigned kRemoveText = 65807;
constexpr unsigned kSaveCopyText = 65808;
constexpr unsigned kEditAttachmentDlgBrowseText = 65809;

// For CEditAttachmentDlg.
// The caption and the failure message.
constexpr unsigned kEditAttachmentDlgTitle = 8906;
constexpr unsigned kFileFailure = 8907;

// For CEditNodeDlg.
// The lists menu's first and last entries.
constexpr unsigned kBulletsText = 66900;
constexpr unsigned kNoListText = 66901;

// For CEditNodeDlg.
constexpr unsigned kEditNodeDlgTitle = 8905;

// For ClickEventDlg.
// The three choices.
constexpr unsigned kNothingText = 65801;
constexpr unsigned kHyperlinkText = 65802;
constexpr unsigned kActionText = 65803;

// For ClickEventDlg.
// The caption's text, which also names the undo step.
constexpr unsigned kClickEventDlgTitle = 65800;

// For CInsertCharDlg.
constexpr unsigned kInsertText = 65810;
constexpr unsigned kCloseText = 65811;

}  // namespace View

// Exporting and sharing: the picture, Office and upload dialogs.
namespace Export {

// For CExportImageDlg.
constexpr unsigned kTitleText = 66700;
constexpr unsigned kSizeBoxText = 66701;
constexpr unsigned kNaturalSizeText = 66702;
constexpr unsigned kZoomText = 66703;
constexpr unsigned kCustomSizeText = 66704;
constexpr unsigned kPixelsText = 66705;
constexpr unsigned kRangeBoxText = 66706;
constexpr unsigned kRangePageText = 66707;
constexpr unsigned kRangeAllPagesText = 66708;
constexpr unsigned kRangeItemText = 66709;
constexpr unsigned kRangeObjectsText = 66710;
constexpr unsigned kResolutionBoxText = 66711;
constexpr unsigned kScreenText = 66712;
constexpr unsigned kPrinterText = 66713;
constexpr unsigned kWebText = 66714;
constexpr unsigned kCustomDpiText = 66715;
constexpr unsigned kDpiXText = 66716;
constexpr unsigned kDpiYText = 66717;
constexpr unsigned kPreviewText = 66718;

// For CExportOfficeOptions.
constexpr unsigned kOfficeOptionsTitle = 67100;
constexpr unsigned kOfficeWordZoomText = 67101;
constexpr unsigned kOfficeExcelZoomText = 67102;
constexpr unsigned kOfficePowerPointZoomText = 67103;
constexpr unsigned kOfficeAllPagesText = 67104;
constexpr unsigned kOfficeBackgroundText = 67105;
constexpr unsigned kOfficeAsGroupText = 67106;

// For CFTPSaveDlg.
constexpr unsigned kTitle = 67300;
constexpr unsigned kRemotePathLabel = 67301;
constexpr unsigned kFileTypeLabel = 67302;
constexpr unsigned kServerLabel = 67303;
constexpr unsigned kPortLabel = 67304;
constexpr unsigned kUserLabel = 67305;
constexpr unsigned kPasswordLabel = 67306;
constexpr unsigned kSettingsNotSaved = 67308;

// For CFTPSaveDlg.
// A refused port, the upload's outcome (the
// failure's with the reason as its argument).
constexpr unsigned kBadPortText = 67307;
constexpr unsigned kUploadedText = 8083;
constexpr unsigned kNotUploadedText = 8084;

}  // namespace Export

// The org-chart import wizard and display options.
namespace OrgChart {

// For COrgDisplayOption.
constexpr unsigned kOrgDisplayOptionTitle = 63416;
constexpr unsigned kFieldsCaption = 63407;
constexpr unsigned kUp = 63410;
constexpr unsigned kDown = 63411;
constexpr unsigned kShowPhoto = 63417;
constexpr unsigned kPhotoWidth = 63418;
constexpr unsigned kPhotoHeight = 63419;

// For COrgImportChooseShape.
constexpr unsigned kOrgImportChooseShapeTitle = 4674;
constexpr unsigned kCardShapes = 63414;
constexpr unsigned kPhotoShapes = 63415;

// For COrgImportDisplay.
constexpr unsigned kOrgImportDisplayTitle = 4669;
constexpr unsigned kNothingKept = 4682;
constexpr unsigned kNothingShown = 4683;
// The captions of the lists, buttons and page choices.
constexpr unsigned kKeptCaption = 63406;
constexpr unsigned kCheckAll = 63408;
constexpr unsigned kUncheckAll = 63409;
constexpr unsigned kOnePage = 63412;
constexpr unsigned kPagePerChart = 63413;

// For COrgImportList.
constexpr unsigned kOrgImportListTitle = 4668;
constexpr unsigned kNoNameColumn = 4684;
constexpr unsigned kNoSuperiorColumn = 4685;
constexpr unsigned kNoRows = 63400;
// The captions of the three choices and of the first choice of each.
constexpr unsigned kNameCaption = 63402;
constexpr unsigned kSuperiorCaption = 63403;
constexpr unsigned kFirstNameCaption = 63404;
constexpr unsigned kNoColumn = 63405;

// For COrgImportPath.
constexpr unsigned kOrgImportPathTitle = 4667;

}  // namespace OrgChart

// The page setup sheet: paper, margins, printing, ruler and grid.
namespace PageSetup {

// For CPageMarginDlg.
// The caption and the labels.
constexpr unsigned kMarginCaption = 4501;
constexpr unsigned kLeftText = 65517;
constexpr unsigned kRightText = 65518;
constexpr unsigned kTopText = 65519;
constexpr unsigned kBottomText = 65520;

// For CPageSetupDlg.
// The titles of the two pages.
constexpr unsigned kPaperPageTitle = 65500;
constexpr unsigned kRulerGridPageTitle = 2138;

// For CPageSize.
// The texts of the controls.
constexpr unsigned kPrinterPaperText = 65501;
constexpr unsigned kPredefinedPaperText = 65502;
constexpr unsigned kCustomSizeText = 65503;
constexpr unsigned kFitToDrawingText = 65504;
constexpr unsigned kPaperWidthText = 62150;
constexpr unsigned kPaperHeightText = 62151;
constexpr unsigned kPortraitText = 65507;
constexpr unsigned kLandscapeText = 65508;
constexpr unsigned kNotANumber = 65529;
constexpr unsigned kSideOutOfRange = 67790;

// For CPrintSetup.
// The caption, the two paper lines and labels.
constexpr unsigned kPrintCaption = 2024;
constexpr unsigned kPrinterPaperLine = 310;
constexpr unsigned kPagePaperLine = 311;
constexpr unsigned kScaleText = 65522;
constexpr unsigned kFitText = 65523;
constexpr unsigned kAcrossText = 65524;
constexpr unsigned kDownText = 65525;
constexpr unsigned kGridText = 65526;
constexpr unsigned kGuidesText = 65527;
constexpr unsigned kUnstoredText = 65528;
constexpr unsigned kFurtherText = 65555;
constexpr unsigned kPrinterText = 65556;
constexpr unsigned kPrintPaperText = 65521;

// For CRulerGridPage.
constexpr unsigned kSpaceText = 65510;
constexpr unsigned kSubdivisionText = 65511;
constexpr unsigned kColorText = 65512;
constexpr unsigned kStyleText = 65513;
constexpr unsigned kShowRulersText = 65514;
constexpr unsigned kShowGridText = 65515;

}  // namespace PageSetup

// The shape-data definition dialogs.
namespace ShapeData {

// For CCustPropertyDlg.
constexpr unsigned kDefineCaption = 65702;
constexpr unsigned kDateTypedMessage = 65701;

// For CCustomPropertiesDlg.
// The dialog's texts in the language library.
constexpr unsigned kDefinitionTitle = 63150;
constexpr unsigned kLabelCaption = 63151;
constexpr unsigned kTypeCaption = 63152;
constexpr unsigned kValueCaption = 63153;
constexpr unsigned kFormatCaption = 63154;
constexpr unsigned kPromptCaption = 63155;
constexpr unsigned kDecimalsCaption = 63156;
constexpr unsigned kThousandsCaption = 63157;
constexpr unsigned kUnitCaption = 63158;
constexpr unsigned kLanguageCaption = 63159;
constexpr unsigned kChoicesHint = 63160;
constexpr unsigned kPreviewCaption = 63165;
constexpr unsigned kAddCaption = 63166;
constexpr unsigned kDeleteCaption = 63167;
constexpr unsigned kBadLabelCharacter = 63168;
constexpr unsigned kNotANumberMessage = 63169;  // "%1" the row's label
constexpr unsigned kNotADateMessage = 63170;    // "%1" the text typed
constexpr unsigned kNotAChoiceMessage = 63171;  // "%1" the row's label

}  // namespace ShapeData

// Texts the model writes into documents.
namespace Model {

constexpr unsigned kLayerName = 341;  // the name of a new page's first layer, before "-1"

}  // namespace Model

}  // namespace TextIds
