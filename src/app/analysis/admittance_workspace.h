// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The C-f side of the analysis window: the admittance session of the C-f
// files opened (core/workspace/admittance_session.h) and its page
// (admittance_page.h), whose commands it runs, refusals in the error box.
// The analysis controller hands it the spectra a load read and, at each
// showing, the C-V curves it stands beside: their Vbi feeds the defect
// spectrum, and its inflection frequencies give the C-V curves above them
// the warning above_inflection (AboveInflection).
//
//   Add(cigs-cf-123K … 303K spectra); Show(session of cigs-153K … 303K)
//     -> the page shows 8 temperatures, 123–163 K usable;
//        AboveInflection(i) for a C-V curve at 153 K measured at 100 kHz
//        (f0 there about 0.12 MHz) -> false
//   the Rs field "3000" -> error box naming the largest Rs allowed, field put back

#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/text/text.h"
#include "core/workspace/workspace.h"

namespace tomvela {
class SavableChart;
}

namespace tomvela::app {

class AdmittancePage;

class AdmittanceWorkspace {
 public:
  // save: the controller's SaveChart; changed: after a command changed the
  // analysis, so that the C-V curves' warnings follow.
  AdmittanceWorkspace(NumberFormat field_format, std::function<void(SavableChart&)> save,
                      std::function<void()> changed);
  ~AdmittanceWorkspace();

  AdmittancePage& page() const { return *page_; }
  const analysis::AdmittanceSession& session() const { return session_; }
  bool empty() const { return session_.empty(); }

  // Spectra read, εs for the defect spectrum (none: no spectrum); drawn at the next Show.
  void Add(std::vector<analysis::SpectrumInput> spectra, std::optional<double> permittivity);
  // Shows the page when something changed, beside the C-V curves of cv.
  void Show(const analysis::AnalysisSession& cv);
  // Whether C-V curve (an index of the session last shown) lies above the inflection.
  bool AboveInflection(std::size_t curve) const;

 private:
  void Include(std::size_t row, bool included);
  void EnterSeriesResistance(const std::string& text);

  analysis::AdmittanceSession session_;
  std::unique_ptr<AdmittancePage> page_;
  std::function<void()> changed_;
  std::optional<double> permittivity_;
  std::vector<bool> above_inflection_;
  bool stale_ = false;
};

}  // namespace tomvela::app
