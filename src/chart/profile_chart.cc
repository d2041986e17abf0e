#include "chart/profile_chart.h"

// Placeholder bodies: the profile chart is being built.
namespace tomvela {

ProfileChart::ProfileChart(QWidget* parent) : QCustomPlot(parent) {}
void ProfileChart::SetCurves(std::vector<ProfileCurve>) {}
void ProfileChart::SetWindow(std::size_t, double, double) {}
void ProfileChart::SetCurrent(std::size_t) {}
std::size_t ProfileChart::CurveCount() const { return 0; }

}  // namespace tomvela
