#include "core/analysis/curve_plot.h"

// Placeholder bodies: the plots are being built.
namespace tomvela::analysis {

CurvePoints PointsOf(const SessionCurve&) { return {}; }
FitPlot FitOf(const SessionCurve&) { return {}; }

}  // namespace tomvela::analysis
