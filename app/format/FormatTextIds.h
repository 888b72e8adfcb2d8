/*
 * Compile-time numbers only, with no state and no functions. Several names give just the first id
 * of a run, and the texts that follow are reached by adding an offset, so the order and length of
 * a run matter as much as its first number. The values are not in ascending order throughout, so
 * look through the whole list before giving a new text a number.
 */
#pragma once
// The language-library texts of the Format Shape sheet, its pages and
// their dialogs.
namespace FormatTextIds {

// Texts the design names.
constexpr unsigned kSheetCaption = 2242;
constexpr unsigned kMoreColors = 195;
constexpr unsigned kPointUnit = 301;
constexpr unsigned kNoShadow = 294;
// Offsets 0 to 2 select the kind of shadow: kOuterShadow + 2 is 2246, the perspective text.
constexpr unsigned kOuterShadow = 2244;  // then inner 2245, perspective 2246
constexpr unsigned kShadowColors = 2308;
constexpr unsigned kGradientLinear = 2333;
constexpr unsigned kGradientRectangular = 2334;
constexpr unsigned kGradientRadial = 2335;
constexpr unsigned kGradientPath = 2336;
constexpr unsigned kStopName = 2337;         // "Stop %1"
// Eight consecutive ids, offsets 0 to 7. Offset 7 gives 30177, the custom size; offset 8 would
// already be kCustomWidth.
constexpr unsigned kFirstArrowSize = 30170;  // to 30177, the custom size
constexpr unsigned kCustomWidth = 30178;
// Four ids, offsets 0 to 3. An offset of 4 would land on kRoundJoin.
constexpr unsigned kFirstCap = 30180;  // to 30183
constexpr unsigned kRoundJoin = 30184;
constexpr unsigned kBevelJoin = 30185;
constexpr unsigned kMiterJoin = 30186;
constexpr unsigned kPictureFilter = 436;
constexpr unsigned kSizeAndPositionTitle = 297;
constexpr unsigned kTextSheetTitle = 323;
// The run is 319 to 322, so bold italic is kRegularStyle + 3. Its second and third ids are the
// same numbers as kBold and kItalic further down.
constexpr unsigned kRegularStyle = 319;   // then bold, italic, bold italic
// Offsets 0 to 3, ending at 507 for the other spacing.
constexpr unsigned kSingleSpacing = 504;  // then double, one and a half, other
// Left, centre and right take 2059 to 2061, directly before kAlignTop, so an offset above 2 would
// show a vertical alignment.
constexpr unsigned kAlignLeft = 2059;     // then centre, right
constexpr unsigned kAlignTop = 2062;      // then middle, bottom

// The program's own.
constexpr unsigned kFillPage = 64300;
constexpr unsigned kLineColorPage = 64301;
constexpr unsigned kLineStylePage = 64302;
constexpr unsigned kShadowPage = 64303;
constexpr unsigned kPicturePage = 64304;
// From here to kPercent's neighbours the numbers jump: 64356 to 64365 stand before 64305 in the
// list, although they continue after kArrowSizeOutOfRange, 64355.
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
// Six ids, 64321 to 64326. The pattern text is kNoFill + 4 = 64325, which is a different id from
// kPattern, the next number after the run.
constexpr unsigned kNoFill = 64321;  // then solid, gradient, single-colour gradient, pattern, texture
constexpr unsigned kPattern = 64327;
constexpr unsigned kForeground = 64328;
constexpr unsigned kBackground = 64329;
constexpr unsigned kTextureLabel = 64330;
constexpr unsigned kBrowse = 64331;
constexpr unsigned kShadeTintButton = 64332;
constexpr unsigned kNoLine = 64333;  // then solid, gradient
// Eight ids, 64336 to 64343, filling the space up to kPresets. For example, the begin type is
// kWidth + 4 = 64340 and the end size kWidth + 7 = 64343.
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
// 65419 has no name here; the numbering resumes at 65420.
constexpr unsigned kVectorTextTitle = 65420;
constexpr unsigned kTextLabel = 65421;
// Shares 320 with kRegularStyle + 1, so a change to that text shows in both uses.
constexpr unsigned kBold = 320;
constexpr unsigned kItalic = 321;

}  // namespace FormatTextIds
