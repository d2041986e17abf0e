/*
 * Keeps the session's curves in the order they were added, and curves are addressed by their
 * position in that list. Each curve gets a running colour number on entry; removing or clearing
 * curves does not wind the counter back, so the remaining curves keep their colours and later ones
 * get new numbers.
 */
#include "core/analysis/analysis_session.h"

// Placeholder bodies: the analysis session is being built.
namespace tomvela::analysis {

std::vector<SessionCurve> LoadMeasured(const std::string&, const CurveDefaults&,
                                       const ColumnChoice&) {
  return {};
}
void AnalysisSession::Add(std::vector<SessionCurve> curves) {
  for (auto& c : curves) {
    c.colour = next_colour_++;
    curves_.push_back(std::move(c));
  }
}
void AnalysisSession::SetPermittivity(std::size_t, double) {}
void AnalysisSession::SetArea(std::size_t, double) {}
void AnalysisSession::SetTemperature(std::size_t, std::optional<double>) {}
void AnalysisSession::SetRange(std::size_t, std::optional<double>, std::optional<double>) {}
// The index must name an existing curve. Those behind it move down by one, so positions held by a
// caller have to be read again.
void AnalysisSession::Remove(std::size_t index) { curves_.erase(curves_.begin() + index); }
void AnalysisSession::Clear() { curves_.clear(); }
std::string AnalysisSession::SummaryTsv() const { return {}; }
std::string AnalysisSession::SummaryCsv() const { return {}; }
JunctionParameters FittedJunction(const SessionCurve&, double) { return {}; }

}  // namespace tomvela::analysis
