/*
 * Defines the chart layout query, which points at the caller's chart, so the chart must outlive
 * it.
 */
#include "app/view/events/ChartLayoutQuery.h"

wxDEFINE_EVENT(EVT_CHART_LAYOUTS, ChartLayoutQuery);

ChartLayoutQuery::ChartLayoutQuery(const DGChart& chart) : wxEvent(wxID_ANY, EVT_CHART_LAYOUTS), m_chart(&chart) {}
