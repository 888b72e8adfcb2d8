#pragma once
// Numeric ids of the commands the program's shell and frame route. The file
// commands keep the numbers the rest of the program knows them by.
namespace CommandIds {

constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileClose = 57602;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
// The application's own commands: another program's drawing opened (its
// binary drawings converted first), a folder of its drawings converted,
// and the About box, also from the Help tab.
constexpr int kOpenVisioDrawing = 562;
constexpr int kConvertVisioFolder = 4050;
constexpr int kAppAbout = 57664;
constexpr int kHelpAbout = 30280;
// Printing the active view's document: through the print dialog, straight
// to the default printer, and its print preview.
constexpr int kFilePrint = 57607;
constexpr int kFilePrintDirect = 57608;
constexpr int kFilePrintPreview = 57609;
// The print preview shows whole pages with the sheet division over them.
constexpr int kPreviewWholePage = 40000;
// The status bar's zoom slider; the event's integer is the slider position.
constexpr int kZoomSlider = 32848;
// The zoom commands of the active view: 100 %, one slider step in and out.
constexpr int kZoom100 = 30311;
constexpr int kZoomIn = 30314;
constexpr int kZoomOut = 30315;
// The page tab before or after the active one becomes active.
constexpr int kPreviousPage = 33210;
constexpr int kNextPage = 33211;
// The page commands of the active view: a new page after the active one, a
// copy of the active page with its shapes or with its background only,
// renaming, removing and reordering the pages.
constexpr int kAddPage = 30833;
constexpr int kDuplicatePage = 32235;
constexpr int kDuplicatePageBackground = 32236;
constexpr int kRenamePage = 32887;
constexpr int kRemovePage = 32888;
constexpr int kReorderPages = 32889;
// The edit commands of the active view. Undo's integer, when positive, is
// the number of steps to undo at once.
constexpr int kEditCopy = 57634;
constexpr int kEditCut = 57635;
constexpr int kEditPaste = 57637;
constexpr int kEditUndo = 57643;
constexpr int kEditRedo = 57644;
constexpr int kEditDuplicate = 690;
constexpr int kEditDelete = 1158;
// The shape's actions and hyperlinks offered in its menu: the action or
// hyperlink row of the selected item at (id - first id).
constexpr int kRunActionFirst = 30520;
constexpr int kRunActionLast = 30619;
constexpr int kFollowLinkFirst = 30620;
constexpr int kFollowLinkLast = 30719;
// The symbol gallery's chosen item (the event's integer) into the edited
// text, or as a new shape.
constexpr int kInsertSymbolGallery = 30842;
// The insert-symbol dialog of the active view.
constexpr int kInsertSymbolDialog = 2385;
// What a click on the active view's current shape does.
constexpr int kClickEvent = 34073;
// The attached file of the active view's current shape.
constexpr int kEditAttachment = 34090;
constexpr int kEditNote = 34075;
// The arrange commands of the active view. The galleries' event integer is
// the chosen item, -1 for none.
constexpr int kAlignGallery = 30060;
constexpr int kAlignLeft = 30061;
constexpr int kAlignBottom = 30066;
constexpr int kDistributeGallery = 30041;
constexpr int kDistributeFirst = 30042;
constexpr int kDistributeLast = 30049;
constexpr int kBringToFront = 30052;
constexpr int kSendToBack = 30053;
constexpr int kBringForward = 30054;
constexpr int kSendBackward = 30055;
constexpr int kRotateGallery = 30070;
constexpr int kRotateLeft = 30071;
constexpr int kRotateRight = 30072;
constexpr int kFlipHorizontal = 30073;
constexpr int kFlipVertical = 30074;
constexpr int kRotateNone = 30075;
constexpr int kArrangeMenu = 30080;
constexpr int kGroup = 30081;
constexpr int kUngroup = 30082;
constexpr int kSameSize = 30085;
constexpr int kSameAngle = 30088;
// Each toggles one protection bit of the selection.
constexpr int kLockFirst = 30090;
constexpr int kLockLast = 30108;
// The zoom commands of the active view: the zoom dialog, 100 %, fit page,
// fit width, the slider steps and the drawing's extent.
constexpr int kZoomDialog = 30310;
constexpr int kZoomFitPage = 30312;
constexpr int kZoomFitWidth = 30313;
constexpr int kZoomToDrawing = 30316;
// The pan-and-zoom overview of the active page, opened and closed by the
// main frame.
constexpr int kZoomPan = 4124;
// The paper and orientation galleries; the event integer is the chosen
// item, -1 for none.
constexpr int kPaperGallery = 32950;
constexpr int kOrientationGallery = 33085;
// The page set-up sheet on its paper page, on its ruler and grid page, and
// once more on its first page; the document margins; the print set-up.
constexpr int kPageSetup = 30815;
constexpr int kRulerAndGrid = 33086;
constexpr int kPageSetupSheet = 33087;
constexpr int kPageMargins = 4502;
constexpr int kFilePrintSetup = 57606;
// The main frame's options sheet.
constexpr int kOptions = 32846;
// The measuring unit of the active page.
constexpr int kPageUnitFirst = 30111;
constexpr int kPageUnitLast = 30119;
// Selecting by kind and centring the drawing on its page.
constexpr int kSelectAllLines = 4615;
constexpr int kSelectAllShapes = 4616;
constexpr int kCenterDrawing = 2321;
// Replacing a text on the active page.
constexpr int kReplaceText = 2399;
// Finding shapes by their text; checking the spelling of the page's texts.
constexpr int kFindText = 4665;
constexpr int kCheckSpelling = 4467;
// The automatic spelling marks of edited texts on and off.
constexpr int kAutoSpellCheck = 2398;
// Compressing a chosen file; the two placeholders of the chart axis options.
constexpr int kCompressFile = 4205;
constexpr int kAxesHorizontalNoColor = 4290;
constexpr int kAxesVerticalNoColor = 4291;

// The active connector's commands: its route kind, its route reset, fixed
// or freed, its own jump style (first to last), and the document's jump
// mode.
constexpr int kConnectorRightAngle = 30330;
constexpr int kConnectorCurved = 30331;
constexpr int kConnectorStraight = 30332;
constexpr int kConnectorResetRoute = 30336;
constexpr int kConnectorFreeRoute = 30337;
constexpr int kConnectorFixRoute = 30338;
constexpr int kConnectorJumpStyleFirst = 30341;
constexpr int kConnectorJumpStyleLast = 30346;
constexpr int kDocumentNoJumps = 30352;
constexpr int kDocumentHorizontalJumps = 30353;
constexpr int kDocumentVerticalJumps = 30354;

// The active table's commands: rows and columns, merging and splitting,
// distribution, cell text alignment (left, centre, right, top, middle,
// bottom), borders (first to last), cell margins (first to last) and
// statistics rows.
constexpr int kTableInsertRowAbove = 31041;
// The ribbon's boxes of the selected cells' width and height.
constexpr int kTableCellWidth = 4485;
constexpr int kTableCellHeight = 4486;
constexpr int kTableInsertRowBelow = 31042;
constexpr int kTableInsertColumnLeft = 31043;
constexpr int kTableInsertColumnRight = 31044;
constexpr int kTableMerge = 31045;
constexpr int kTableSplit = 31046;
constexpr int kTableDeleteRow = 31047;
constexpr int kTableDeleteColumn = 31048;
constexpr int kTableDistributeColumns = 4487;
constexpr int kTableDistributeRows = 4488;
constexpr int kTableAlignFirst = 31054;
constexpr int kTableAlignLast = 31059;
constexpr int kTableBorderFirst = 31060;
constexpr int kTableBorderLast = 31071;
constexpr int kTableMarginFirst = 31110;
constexpr int kTableMarginLast = 31114;
constexpr int kTableStatisticsSum = 33110;
constexpr int kTableStatisticsAverage = 33112;
constexpr int kTableStatisticsMaximum = 33113;
constexpr int kTableStatisticsMinimum = 33114;
// Inserting a table of the ribbon grid's size or of a size asked for.
constexpr int kInsertTableGrid = 33074;
constexpr int kInsertTable = 33131;
constexpr int kInsertTableDialog = 30843;
// The drawing tools and the display settings of the active view: the
// selection tool (single, multiple), select all, the three connector kinds,
// the connection-point and rectangle tools; the grid, the guides and
// snapping on and off.
constexpr int kSelectTool = 30251;
constexpr int kMultipleSelectTool = 30253;
constexpr int kSelectAllTool = 30254;
// The select-by-type dialog.
constexpr int kSelectByType = 30255;
constexpr int kStraightConnectorTool = 558;
constexpr int kRightAngleConnectorTool = 462;
constexpr int kCurvedConnectorTool = 464;
constexpr int kConnectionPointTool = 465;
constexpr int kRectangleTool = 466;
// The text tools and the format painter.
constexpr int kTextTool = 459;
constexpr int kVectorText = 4210;
constexpr int kTextBlockTool = 456;
constexpr int kFormatPainter = 200;
// The page-panning tool on and off (back to the selection tool).
constexpr int kPanTool = 8087;
// The other drawing tools: free-form line, ellipse, crop, line and curve;
// the drawing mode's pen, pencil and vertex tools (move, add, delete,
// convert) and its eight figures.
constexpr int kFreeformTool = 1137;
constexpr int kEllipseTool = 467;
constexpr int kCropTool = 468;
constexpr int kLineTool = 552;
constexpr int kCurveTool = 471;
constexpr int kPenTool = 30801;
constexpr int kPencilTool = 30802;
constexpr int kMoveVertexTool = 30803;
constexpr int kAddVertexTool = 30804;
constexpr int kDeleteVertexTool = 30805;
constexpr int kConvertVertexTool = 30806;
constexpr int kFigureLineTool = 30807;
constexpr int kFigureArcTool = 30808;
constexpr int kFigureRectTool = 30809;
constexpr int kFigureRoundRectTool = 30810;
constexpr int kFigureEllipseTool = 30811;
constexpr int kFigurePolygonTool = 30812;
constexpr int kFigureStarTool = 30813;
constexpr int kFigureHelixTool = 30814;
constexpr int kViewGrid = 32871;
constexpr int kViewGuides = 32872;
constexpr int kSnapToggle = 32873;
// The display of rulers, page breaks and floating buttons.
constexpr int kViewRuler = 32870;
constexpr int kViewPageBreaks = 2377;
constexpr int kViewFloatButtons = 2392;
// The picture adjustments of the selected shapes: brightness, contrast and
// recolour galleries (the event integer is the chosen item, -1 for none),
// resampling, replacing, resetting, the recolour colour button (the event
// integer is its colour as 0x00BBGGRR, -1 for none) and the colour dialog.
constexpr int kPictureBrightness = 30200;
constexpr int kPictureContrast = 30201;
constexpr int kPictureRecolorGallery = 30202;
constexpr int kPictureResample = 30203;
constexpr int kPictureReplace = 30204;
constexpr int kPictureReset = 30205;
constexpr int kPictureRecolorButton = 30207;
constexpr int kPictureRecolorDialog = 30208;
// The Format Shape sheet on its picture page: the Picture Tools button and
// the adjustment galleries' entry.
constexpr int kPictureFormatButton = 30206;
constexpr int kPictureFormatDialog = 30209;
// A picture file chosen in the open dialog, inserted in the middle.
constexpr int kInsertPicture = 30838;
// The document's settings: the watermark gallery's preset (the event
// integer), removing the watermark, the automatic page
// extension, the page numbers' positions 1 to 3, their styles (4, 2, 1, 3, 0
// in command order) and their removal.
constexpr int kWatermarkGallery = 30850;
constexpr int kRemoveWatermark = 30852;
// The watermark dialog.
constexpr int kWatermarkDialog = 30851;
// The hyperlink dialog of the selected item, else of the active page.
constexpr int kInsertHyperlink = 30836;
constexpr int kAutoPageExtension = 4503;
constexpr int kPageNumberPositionFirst = 34093;
constexpr int kPageNumberPositionLast = 34095;
constexpr int kPageNumberStyleFirst = 34096;
constexpr int kPageNumberStyleLast = 34100;
constexpr int kRemovePageNumbers = 34101;

// The main frame's own commands: the program's looks (30400 to 30411, the
// custom look 30409), the docking panes shown and hidden (library, project
// manager, shape data, data sheet), new tab groups of the document tabs
// beside or below the others, the help menu's web pages and the two fixed
// pages of the program's home, the status bar's progress refreshed, and a
// new drawing window; the layer switch between the page's first own layer
// and its background layer.
constexpr int kLookFirst = 30400;
constexpr int kLookCustom = 30409;
constexpr int kLookLast = 30411;
constexpr int kLibraryPane = 32986;
constexpr int kManagePane = 491;
constexpr int kPropertyPane = 565;
constexpr int kShapeSheetPane = 32801;
constexpr int kWindowsDialog = 32807;
constexpr int kNewVerticalTabGroup = 32838;
constexpr int kNewHorizontalTabGroup = 32839;
// The active drawing moved into the tab group before or after its own.
constexpr int kPreviousTabGroup = 32840;
constexpr int kNextTabGroup = 32842;
constexpr int kCheckForUpdates = 30271;
constexpr int kHelpHomePage = 30272;
constexpr int kHelpSupportPage = 30274;
constexpr int kHelpTutorialsPage = 30275;
constexpr int kHelpFeedbackPage = 30276;
constexpr int kHelpLibrariesPage = 30277;
constexpr int kHelpTemplatesPage = 30278;
// The context help pane: shown or hidden at its index, and its toolbar.
constexpr int kContextHelpPane = 30270;
constexpr int kHelpIndex = 2326;
constexpr int kHelpBack = 2327;
constexpr int kHelpForward = 2330;
constexpr int kHomeDownloadPage = 4612;
constexpr int kHomeNewsPage = 4694;
constexpr int kRefreshProgress = 33060;
constexpr int kNewWindow = 57648;
constexpr int kNormalLayer = 32814;
constexpr int kBackgroundLayer = 32815;
// The page takes the size of its drawing with the margins around it.
constexpr int kFitPageToDrawing = 4506;
// The page menu's release of the shape under the pointer that is locked
// against selection.
constexpr int kReleaseSelectLock = 547;
// The quick formats of the selected shapes: the shadow two pixels up, left,
// on or off, right and down; a solid fill and none; no line; the weight
// gallery's item (the event integer, -1 for none).
constexpr int kShadowUp = 30120;
constexpr int kShadowLeft = 30121;
constexpr int kShadowToggle = 30122;
constexpr int kShadowRight = 30123;
constexpr int kShadowDown = 30124;
constexpr int kSolidFill = 30141;
constexpr int kNoFill = 30142;
constexpr int kNoLine = 30740;
constexpr int kLineWeightGallery = 30742;
// Paste of the clipboard format the user picks.
constexpr int kEditPasteSpecial = 57639;
// The selected shape saved as a symbol file, given a text block, its
// connection points spawned on its outline; the insertion of embedded
// objects of other programs by class name, which no class serves here.
constexpr int kSaveAsSymbol = 30260;
constexpr int kAddTextBlock = 30262;
constexpr int kAddConnectionPoints = 30266;
constexpr int kInsertObjectByClassFirst = 30730;
constexpr int kInsertObjectByClassLast = 30733;
// The format controls that follow the selected shape: the fill and line
// colour buttons (the event integer is the picked colour as 0x00BBGGRR)
// and the line dash gallery; the line weight gallery is above.
constexpr int kFillColorButton = 30130;
constexpr int kLineColorButton = 30735;
constexpr int kLineDashGallery = 30744;
// The format galleries of the selected shapes (the event integer is the
// chosen item, -1 for none): fill and line gradients, textures, hatches,
// arrow pairs, preset shadows and quick styles; the shadow colour button
// sends its colour as 0x00BBGGRR. 534 applies the quick style whose menu
// was opened last.
constexpr int kPresetShadowGallery = 30125;
constexpr int kShadowColorButton = 30126;
// The same colours picked in the colour dialog, a texture from a file.
constexpr int kShadowColorDialog = 30127;
constexpr int kTextureFile = 30138;
constexpr int kFillColorDialog = 30139;
constexpr int kLineColorDialog = 30738;
constexpr int kFillGradientGallery = 30131;
constexpr int kTextureGallery = 30134;
constexpr int kHatchGallery = 30135;
constexpr int kLineGradientGallery = 30736;
constexpr int kArrowGallery = 30746;
// The Format Shape sheet opened on its fill page (from the gradient,
// texture and hatch galleries and the fill menu), its line colour page
// (the line gradient gallery and the line menu), its line style page (the
// weight, dash and arrow galleries) and its shadow page.
constexpr int kFormatGradientFill = 30133;
constexpr int kFormatTextureFill = 30136;
constexpr int kFormatHatchFill = 30137;
constexpr int kFormatFill = 30140;
constexpr int kFormatLineGradient = 30737;
constexpr int kFormatLine = 30739;
constexpr int kFormatLineWeight = 30743;
constexpr int kFormatLineDash = 30745;
constexpr int kFormatArrows = 30747;
constexpr int kFormatShadow = 30128;
// The shape style panels' launcher: the sheet on its fill page, for the
// active view's selected item.
constexpr int kFormatShapeLauncher = 4184;
// The font panel's launcher: the text format sheet on its Font page.
constexpr int kTextSetupLauncher = 33026;
// The print preview's set-up button: the print set-up, then the preview
// shown anew.
constexpr int kPrintSetupFromFrame = 40001;
// The size and position dialog of the active item.
constexpr int kSizeAndPosition = 510;
constexpr int kQuickStyleGallery = 30160;
constexpr int kApplyQuickStyle = 534;
// The quick style (the event integer) that new shapes of the document take,
// and the theme gallery's item (the event integer) that new documents take.
constexpr int kSetDefaultQuickStyle = 535;
constexpr int kSetDefaultTheme = 539;
// A text bound to a new control handle of the selected shape; all its
// connection points deleted.
constexpr int kBindTextToControl = 30261;
constexpr int kDeleteConnectionPoints = 30267;
// Paste with the pasted shapes centred where the context menu was opened.
constexpr int kEditPasteHere = 32977;
// The font colour and text highlight colour buttons.
constexpr int kFontColorButton = 32789;
constexpr int kHighlightColorButton = 32798;
// The page colour button: the event integer is the picked colour; and its
// palette's entry of the colour dialog.
constexpr int kPageColorButton = 32953;
constexpr int kMorePageColors = 32968;

// The report form of the view's document, and its grid's toolbar: the
// print preview, grouping by the first column, the grid exported as a text
// file, the selected range copied and the colour scheme picked.
constexpr int kReportForm = 4342;
constexpr int kReportPrintPreview = 4321;
constexpr int kReportGroup = 4326;
constexpr int kReportExportText = 4327;
constexpr int kReportCopy = 4328;
constexpr int kReportColorScheme = 4331;
// The project pane's toolbar, in its order.
constexpr int kNewProject = 32940;
constexpr int kOpenProject = 32941;
constexpr int kSaveProject = 32942;
constexpr int kNewProjectFolder = 32943;
constexpr int kAddProjectDocument = 32944;
constexpr int kDeleteProjectItem = 32945;
constexpr int kRenameProjectItem = 32946;
constexpr int kMoveProjectItemUp = 32947;
constexpr int kMoveProjectItemDown = 32948;
constexpr int kExpandProject = 32949;
// The shape-data pane's toolbar: its rows in alphabetical order or in
// their groups.
constexpr int kShapeDataAlphabetical = 1230;
constexpr int kShapeDataGrouped = 1231;
// The shape-data pane's definition dialog for the active item's data, and
// the report form of the active document.
constexpr int kDefineShapeData = 2368;
constexpr int kShapeDataDialog = 4113;
constexpr int kShapeDataReport = 4318;
// The library pane's maintenance: the active library's icons drawn anew
// from its shapes.
constexpr int kRedrawLibraryIcons = 34001;
// The library pane's own commands, sent by its toolbar: a new empty
// library, a library made from a folder of pictures, a library file
// opened, the active library saved under a name, and the button that drops
// the pane's library menu down.
constexpr int kNewLibrary = 33999;
constexpr int kLibraryFromFolder = 4456;
constexpr int kOpenLibrary = 33400;
constexpr int kSaveLibraryAs = 8263;
constexpr int kLibraryMenuButton = 4074;
// The Library tab's buttons for the same commands; closing the active
// library is the tab's own. 30323 does nothing.
constexpr int kRibbonNewLibrary = 30320;
constexpr int kRibbonLibraryFromFolder = 30321;
constexpr int kRibbonOpenLibrary = 30322;
constexpr int kRibbonLibraryNothing = 30323;
constexpr int kRibbonSaveLibraryAs = 30324;
constexpr int kRibbonCloseLibrary = 30325;
// The entries of the library menu, one per listed library.
constexpr int kLibraryMenuFirst = 7000;
constexpr int kLibraryMenuLast = 7999;
// Insert's template button: the backstage view; its menu lists libraries.
constexpr int kInsertTemplate = 33996;
// The program's end, asking to save each modified document first.
constexpr int kAppExit = 57665;
// The theme gallery: item 0 is the document's own theme, item i the theme
// list's position i - 1.
constexpr int kThemeGallery = 414;
// The theme list written where the user's settings live.
constexpr int kSaveThemes = 415;

// The shape-sheet window's context menu: values or formulas shown,
// sections inserted and deleted, rows inserted (before or after the
// current one), deleted, given another segment kind and moved, line or box
// behaviour, the standard text block and shape data, and actions from a
// list-type shape-data row.
constexpr int kSheetShowValues = 33005;
constexpr int kSheetShowFormulas = 33006;
constexpr int kSheetInsertSections = 33008;
constexpr int kSheetDeleteSection = 33009;
constexpr int kSheetInsertRow = 33010;
constexpr int kSheetInsertRowAfter = 33011;
constexpr int kSheetDeleteRow = 33012;
constexpr int kSheetChangeRowKind = 33014;
constexpr int kSheetLineOrBox = 33015;
constexpr int kSheetStandardTextBlock = 33016;
constexpr int kSheetStandardShapeData = 33017;
constexpr int kSheetRowUp = 33018;
constexpr int kSheetRowDown = 33019;
constexpr int kSheetActionsFromData = 33020;
// The branch commands on the active diagram shape: collapse and expand its
// branch, drill into it and end the drill.
constexpr int kCollapseBranch = 30729;
constexpr int kExpandBranch = 30728;
constexpr int kDrillBranch = 30727;
constexpr int kEndDrill = 30726;
// The floor-plan tab: the scale edit and its apply button, the wall
// thickness edit and its buttons for the selected walls and all walls,
// the dimension precisions (31220 the menu, 31221 to 31225 "00" to
// "0.000"), the floor-plan texts shown always or on selected shapes only;
// and the library's floor-plan dimensions added to every symbol.
constexpr int kDrawingScaleEdit = 4586;
constexpr int kDrawingScale = 4588;
constexpr int kWallThicknessEdit = 4591;
constexpr int kWallThicknessSelected = 4593;
constexpr int kWallThicknessAll = 4595;
constexpr int kDimensionPrecisionMenu = 31220;
constexpr int kDimensionPrecisionLast = 31225;
constexpr int kShowFloorPlanTextsAlways = 139;
constexpr int kShowFloorPlanTextsSelected = 141;
constexpr int kAddFloorPlanDimensions = 34000;
// The org-chart commands on the active view: the layout style gallery (the
// event's integer its item; the ids after it each one item), re-layout and
// automatic layout, shapes added, turned and disconnected, the spacing
// steps and their reset, moves among siblings, the display options and
// the chart's table exports (the first and last of their range export
// nothing).
constexpr int kOrgLayoutStyleGallery = 31189;
constexpr int kOrgLayoutStyleLast = 31199;
constexpr int kOrgReLayout = 4560;
constexpr int kOrgAutoLayout = 4561;
constexpr int kOrgAddSubordinate = 4562;
constexpr int kOrgAddColleague = 4563;
constexpr int kOrgAddAssistant = 4564;
constexpr int kOrgMakeAssistant = 4565;
constexpr int kOrgDisconnect = 4566;
constexpr int kOrgMakeSubordinate = 4578;
constexpr int kOrgSpacingFirst = 31210;
constexpr int kOrgWiderAcross = 31213;
constexpr int kOrgNarrowerAcross = 31214;
constexpr int kOrgWiderDown = 31215;
constexpr int kOrgNarrowerDown = 31216;
constexpr int kOrgSpacingReset = 31217;
constexpr int kOrgMoveEarlier = 4606;
constexpr int kOrgMoveLater = 4607;
constexpr int kOrgDisplayOptions = 4637;
constexpr int kOrgDefineFields = 4653;
constexpr int kOrgExportFirst = 31230;
constexpr int kOrgExportCsv = 31231;
constexpr int kOrgExportText = 31232;
constexpr int kOrgExportWorkbook = 31233;
constexpr int kOrgExportLast = 31234;
// The mind-map commands: topics added beside, below and several at once
// below the selected topic, a picture or the library-topics gallery's
// symbol put into it and where its pictures sit, the relationship line
// tool; the direction and connector style
// galleries of a branch, the page's mind-map theme gallery (its item i is
// position i of the frame's mind-map themes), numbering, the spacing steps
// (reset; main narrower, wider; sub narrower, wider), the lock of the
// topic connectors and the outline exports.
constexpr int kInsertTopic = 692;
constexpr int kInsertSubtopic = 693;
constexpr int kRelationshipTool = 694;
constexpr int kAddMultipleTopics = 779;
constexpr int kInsertTopicPicture = 4547;
constexpr int kInsertTopicSymbol = 8921;
// The selection copied onto a new page that links back to it.
constexpr int kCreateLinkedPage = 34007;
constexpr int kTopicPictureLeft = 34019;
constexpr int kTopicPictureRight = 34020;
constexpr int kTopicPictureTop = 34021;
constexpr int kTopicPictureBottom = 34022;
constexpr int kMindMapDirection = 31159;
constexpr int kMindMapConnectorStyle = 704;
constexpr int kMindMapThemeGallery = 818;
constexpr int kMindMapNumbering = 705;
constexpr int kMindMapSpacingReset = 31151;
constexpr int kMindMapMainNarrower = 31152;
constexpr int kMindMapMainWider = 31153;
constexpr int kMindMapSubNarrower = 31154;
constexpr int kMindMapSubWider = 31155;
constexpr int kMindMapLockConnectors = 34013;
constexpr int kMindMapExportWord = 31141;
constexpr int kMindMapExportSheet = 31142;
constexpr int kMindMapExportCsv = 31143;
constexpr int kMindMapExportText = 31144;
// The Gantt chart's task, link, column, comment, time-scale, settings and
// task-list export commands.
constexpr int kGanttIndent = 34024;
constexpr int kGanttOutdent = 34025;
constexpr int kGanttInsertTask = 34026;
constexpr int kGanttInsertSubTask = 34027;
constexpr int kGanttDeleteTask = 34028;
constexpr int kGanttUnlink = 34029;
constexpr int kGanttLink = 34030;
constexpr int kGanttDateSettings = 34037;
constexpr int kGanttInsertColumn = 34038;
constexpr int kGanttDeleteColumn = 34039;
constexpr int kGanttHyperlink = 34041;
constexpr int kGanttBackComment = 34044;
constexpr int kGanttFrontComment = 34045;
constexpr int kGanttRollLater = 34046;
constexpr int kGanttRollEarlier = 34047;
constexpr int kGanttRollToTask = 34048;
constexpr int kGanttRollToTaskEnd = 34049;
constexpr int kGanttExportMenu = 34066;
constexpr int kGanttExportSheet = 34067;
constexpr int kGanttExportText = 34068;
constexpr int kMindMapToGantt = 34016;
// The theme-part galleries: item i is position i of the frame's list of
// colour, font or effect sets. The theme gallery's chosen item i - 1
// names the user theme that 755 deletes.
constexpr int kThemeColorGallery = 8476;
constexpr int kThemeFontGallery = 32851;
constexpr int kDefineThemeFonts = 8477;
// The theme definition sheet: the document theme's default formats, or a
// new effect set.
constexpr int kDefineTheme = 1257;
constexpr int kCreateThemeEffects = 8481;
constexpr int kThemeEffectGallery = 32852;
constexpr int kDeleteUserTheme = 755;
// The colour-set gallery's chosen user set deleted.
constexpr int kDeleteColorSet = 8475;
// A new colour set made from the active document's, and the colour-set
// gallery's chosen set edited.
constexpr int kNewColorSet = 8474;
constexpr int kEditColorSet = 8471;
// The text palettes of Home: the 3 x 3 text positions, and the bullet
// styles, whose entries are sent under their own command.
constexpr int kTextPositionGallery = 30420;
constexpr int kBulletGallery = 32951;
constexpr int kBulletStyle = 33067;
// The font face and size boxes: the face as the event's text, the size in
// twips as its integer.
constexpr int kTextFontFace = 1251;
constexpr int kTextFontSize = 1252;
// The character toggles of the font panel and the mini toolbar, the font
// colour dialog and the highlight's entry for no colour.
constexpr int kTextBold = 32786;
constexpr int kTextItalic = 32793;
constexpr int kTextUnderline = 32799;
constexpr int kTextStrikeout = 32795;
constexpr int kTextSuperscript = 32797;
constexpr int kTextSubscript = 32796;
constexpr int kTextColorMore = 4231;
constexpr int kTextNoHighlight = 4232;
// The line spacing menu: its button, the six spacings from one to three
// lines, space after and before the paragraph and the paragraph options.
constexpr int kParagraphSpacingMenu = 30421;
constexpr int kLineSpacingFirst = 30422;
constexpr int kLineSpacingLast = 30427;
constexpr int kSpaceAfterParagraph = 30428;
constexpr int kSpaceBeforeParagraph = 30429;
constexpr int kParagraphOptions = 30430;
// The organisational-chart import wizard, building charts from a table.
constexpr int kOrgImportData = 4640;
// The Gantt import wizard, building a chart from a table; the second
// also selects every task of the active chart afterwards.
constexpr int kGanttImport = 34065;
constexpr int kGanttImportAndSelect = 34036;
// A Gantt chart turned into a mind map or a timeline on a new page.
constexpr int kGanttToMindMap = 34042;
constexpr int kGanttToTimeline = 34043;
// The full-screen show: started from the document's first page or from
// the active page (each also ends a show), the document's show flag on and
// off, its background colour from the ribbon's colour button or the colour
// dialog; while the show runs, the view's menu turns the pages and leaves.
constexpr int kFullScreenFromFirstPage = 30290;
constexpr int kFullScreenFromActivePage = 30291;
constexpr int kFullScreenFlagOn = 30292;
constexpr int kFullScreenFlagOff = 30293;
constexpr int kFullScreenColorButton = 30294;
constexpr int kFullScreenColorDialog = 30295;
constexpr int kFullScreenPreviousPage = 30300;
constexpr int kFullScreenNextPage = 30301;
constexpr int kExitFullScreen = 30302;

// The chart tools: the insert buttons (30987 inserts a sample chart, the
// others do nothing), the type, legend, gridline, tick-mark and data-label
// galleries and toggles, the format dialog's entries, saving the chart's
// arrangement as a layout, the point-width step, the layout gallery, and
// the entries handled without effect.
constexpr int kInsertChartFirst = 30980;
constexpr int kInsertSampleChart = 30987;
// The Insert tab's chart button: the same sample chart.
constexpr int kInsertChart = 2348;
constexpr int kChartTypeGallery = 2361;
constexpr int kChartLayoutGallery = 2366;
constexpr int kLegendPositionGallery = 4256;
constexpr int kLegendLayoutGallery = 4260;
constexpr int kLegendAlignmentGallery = 4274;
constexpr int kLegendOverlay = 4275;
constexpr int kLegendItemFirst = 31000;
constexpr int kLegendItemLast = 31005;
constexpr int kValueGridGallery = 4280;
constexpr int kCategoryGridGallery = 4281;
constexpr int kCategoryTickGallery = 4284;
constexpr int kValueTickGallery = 4285;
constexpr int kDataLabelGallery = 4268;
constexpr int kFormatDataLabels = 4466;
constexpr int kFormatCategoryAxis = 31010;
constexpr int kFormatValueAxis = 31011;
constexpr int kFormatChart = 31012;
constexpr int kFormatChartSeries = 4298;
constexpr int kSaveChartLayout = 30990;
constexpr int kReducePointWidth = 30991;
constexpr int kChartNoEffectA = 4245;
constexpr int kChartNoEffectB = 4248;
constexpr int kChartNoEffectC = 4271;
// The export commands of the drawing view.
constexpr int kExportImage = 30236;
constexpr int kExportSymbol = 187;
constexpr int kSaveCopyAsSingleFile = 30231;
constexpr int kSaveCopyAsPackage = 30232;
constexpr int kSaveCopyAsLast = 30234;
constexpr int kExportPdf = 30237;
constexpr int kExportPdfAsImages = 30230;
constexpr int kExportPostScript = 30245;
constexpr int kExportEps = 30246;
constexpr int kExportHtml = 30235;
constexpr int kExportSvg = 30238;
constexpr int kExportMultiPageTiff = 30239;
constexpr int kOfficeExportFirst = 30240;
constexpr int kExportWord = 30240;
constexpr int kExportExcel = 30241;
constexpr int kExportPowerPoint = 30242;
constexpr int kExportVsdx = 30243;
constexpr int kOfficeExportLast = 30244;
// The share commands of the drawing view, which the backstage's share
// pages send too.
constexpr int kSendByMail = 1160;
constexpr int kSaveToFtp = 8227;
// The website template exports of the drawing view.
constexpr int kExportTemplateForWebsite = 9000;
constexpr int kExportExampleForWebsite = 9001;
constexpr int kExportMakerExampleForWebsite = 9002;
constexpr int kPublishSharedTemplate = 9003;
constexpr int kExportSharedTemplateFiles = 9004;

}  // namespace CommandIds
