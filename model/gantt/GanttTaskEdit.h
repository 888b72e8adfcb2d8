#pragma once
// The Gantt chart commands' edits of its task rows as the program's
// commands make them, each one undo step of the chart's page (see
// GanttEditStep.h): rows inserted beside or below the first selected task
// and the selected ones deleted, indented and outdented, linked and
// unlinked, comments added beside their bars, and a task's hyperlinks.
// Each answers the area to repaint; an edit the chart's selection does not
// allow answers nothing and files no step.
#include <optional>
#include <vector>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGGantt;
class DGGanttTask;
struct DGHyperLink;

namespace GanttTaskEdit {

// Whether a selected task lacks the comment behind (back) or in front of
// its bar.
bool LacksComment(const DGGantt& chart, bool back);

// A task in place of the first selected one, which moves down.
std::optional<Gdiplus::RectF> InsertTask(DGGantt& chart);
// A sub-task at the end of the first selected task's branch.
std::optional<Gdiplus::RectF> InsertSubTask(DGGantt& chart);
// The selected tasks with their branches and links; the area they covered
// is answered, so that none of their rows stays on the screen.
std::optional<Gdiplus::RectF> DeleteTasks(DGGantt& chart);

std::optional<Gdiplus::RectF> Indent(DGGantt& chart);
std::optional<Gdiplus::RectF> Outdent(DGGantt& chart);

// Each selected task linked to the next (two at least).
std::optional<Gdiplus::RectF> Link(DGGantt& chart);
// The links between the selected tasks taken away.
std::optional<Gdiplus::RectF> Unlink(DGGantt& chart);

// A comment behind (back) or in front of the bar of each selected task
// that lacks one.
std::optional<Gdiplus::RectF> AddComment(DGGantt& chart, bool back);

// The task's hyperlinks replaced; the chart gains its Hyperlink column
// after ID when the task has links and the chart shows none.
std::optional<Gdiplus::RectF> SetHyperlinks(DGGantt& chart, DGGanttTask& task, const std::vector<DGHyperLink>& links);

}  // namespace GanttTaskEdit
