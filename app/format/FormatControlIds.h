#pragma once
// The control ids of the Format Shape sheet's pages and their dialogs; the
// fill and line colour pages share the ids of the controls they share.
namespace FormatControlIds {

// Kinds of fill and line.
constexpr int kNoPaint = 1007;
constexpr int kSolid = 1008;
constexpr int kGradient = 1009;
constexpr int kSingleGradient = 1277;
constexpr int kHatch = 1050;
constexpr int kTexture = 1010;
// The solid colour and its transparency (the line page's slider differs).
constexpr int kSolidColor = 1185;
constexpr int kSolidTransparencySlider = 1067;
constexpr int kLineTransparencySlider = 1127;
constexpr int kSolidTransparencyEdit = 1070;
constexpr int kSolidTransparencySpin = 1077;
// The gradient editor.
constexpr int kPredefinedGradients = 1012;
constexpr int kGradientType = 1013;
constexpr int kDirection = 1014;
constexpr int kAngleEdit = 1015;
constexpr int kAngleSpin = 1018;
constexpr int kStops = 1019;
constexpr int kAddStop = 1005;
constexpr int kRemoveStop = 1021;
constexpr int kPositionSlider = 1022;
constexpr int kPositionEdit = 1016;
constexpr int kPositionSpin = 1023;
constexpr int kStopColor = 1017;
constexpr int kStopTransparencySlider = 1024;
constexpr int kStopTransparencyEdit = 1025;
constexpr int kStopTransparencySpin = 1026;
constexpr int kBrightnessSpin = 1278;
constexpr int kBrightnessEdit = 1279;
constexpr int kBrightnessSlider = 1280;
// Hatch.
constexpr int kHatchStyles = 1056;
constexpr int kHatchForeground = 1162;
constexpr int kHatchBackground = 1113;
constexpr int kForeTransparencySpin = 1207;
constexpr int kForeTransparencySlider = 1209;
constexpr int kForeTransparencyEdit = 1210;
constexpr int kBackTransparencySpin = 1211;
constexpr int kBackTransparencySlider = 1213;
constexpr int kBackTransparencyEdit = 1214;
// Texture.
constexpr int kTextures = 1027;
constexpr int kBrowseTexture = 1011;
constexpr int kTextureTransparencySlider = 1041;
constexpr int kTextureTransparencyEdit = 1044;
constexpr int kTextureTransparencySpin = 1047;
// Shade and tint buttons: the fill page's main colour and hatch
// background, the line page's colour.
constexpr int kFillShadeTint = 8816;
constexpr int kBackShadeTint = 8817;
constexpr int kLineShadeTint = 8824;

// The line style page.
constexpr int kLineWidth = 1073;
constexpr int kDash = 1049;
constexpr int kBeginArrow = 1060;
constexpr int kEndArrow = 1062;
constexpr int kBeginArrowSize = 1065;
constexpr int kEndArrowSize = 1068;
constexpr int kLineCap = 1053;
constexpr int kRounding = 1057;
constexpr int kCustomWidthEdit = 8387;
constexpr int kCustomArrowSizeEdit = 8388;

// The shadow page.
constexpr int kShadowStyle = 1020;
constexpr int kShadowColor = 1143;
constexpr int kShadowTransparencySlider = 1058;
constexpr int kShadowTransparencyEdit = 1061;
constexpr int kShadowTransparencySpin = 1063;
constexpr int kShadowSizeSlider = 1084;
constexpr int kShadowSizeEdit = 1075;
constexpr int kShadowSizeSpin = 1078;
constexpr int kShadowAngleSlider = 1121;
constexpr int kShadowAngleEdit = 1015;
constexpr int kShadowAngleSpin = 1018;
constexpr int kShadowBlurSlider = 1105;
constexpr int kShadowBlurEdit = 1088;
constexpr int kShadowBlurSpin = 1093;
constexpr int kShadowOffsetXSlider = 1066;
constexpr int kShadowOffsetXEdit = 8198;
constexpr int kShadowOffsetXSpin = 8133;
constexpr int kShadowOffsetYSlider = 1069;
constexpr int kShadowOffsetYEdit = 8199;
constexpr int kShadowOffsetYSpin = 8134;

// The picture page.
constexpr int kPictureBrightnessSlider = 4055;
constexpr int kPictureContrastSlider = 4056;
constexpr int kPictureBrightnessEdit = 4057;
constexpr int kPictureContrastEdit = 4058;
constexpr int kPictureBrightnessSpin = 4059;
constexpr int kPictureContrastSpin = 4060;
constexpr int kPictureTransparencySlider = 4314;
constexpr int kPictureTransparencySpin = 4315;
constexpr int kPictureTransparencyEdit = 4316;
constexpr int kRecolor = 1145;
constexpr int kResetPicture = 1006;

// The shade and tint dialog.
constexpr int kShadeTintEdit = 8812;
constexpr int kShadeTintSpin = 8813;
constexpr int kShadeTintSlider = 8814;
constexpr int kShadeTintPreview = 8815;

}  // namespace FormatControlIds
