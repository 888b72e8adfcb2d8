#pragma once
// The gradient editor of the fill and line colour pages, apart from any
// window: what each of its controls does to the gradient it edits. Stops
// stay in list order; the editor neither sorts them nor keeps their
// positions apart.
#include "model/render/format/Paint.h"

namespace GradientEditing {

// Linear gradients offer eight directions, 45 degrees apart; radial and
// rectangular ones five centre presets.
inline constexpr int kLinearDirections = 8;
inline constexpr int kCentrePresets = 5;
inline constexpr int kDirectionStep = 45;

// The direction entry that shows a linear gradient's angle.
int DirectionEntryOfAngle(float angle);
// A centre preset as an entry; 0 for one outside the presets.
int CentreEntry(int centre);

// The gradient becomes of type 1 to 4 with its stops kept: linear keeps
// its angle, radial and rectangular a valid centre preset.
void SetShape(Paint& gradient, Paint::GradientType type, bool single);
// A direction entry: the angle of a linear gradient, the centre of a
// radial or rectangular one; a path gradient stays.
void SetDirection(Paint& gradient, int entry);
// An angle typed or stepped to; false, the gradient unchanged, outside 0 to
// 359 degrees. Only a linear gradient takes it.
bool SetAngle(Paint& gradient, int degrees);
// A copy of the selected stop (opaque white without one) at the position,
// after the selected one or at the end; the new stop's place, or -1 when
// the gradient holds its eight stops already.
int AddStop(Paint& gradient, int selected, float position);
// The selected stop removed; the stop to select then, or -1 when the
// gradient keeps its last two.
int RemoveStop(Paint& gradient, int selected);
// The stop's position from a percentage; false outside 0 to 100.
bool SetStopPosition(Paint& gradient, int stop, int percent);
// A single-colour gradient's stop: the base colour shaded or tinted by the
// brightness (held within -100 to 100), the stop's theme index kept; the
// brightness taken.
int SetStopBrightness(Paint& gradient, int stop, Gdiplus::Color base, int brightness);

}  // namespace GradientEditing
