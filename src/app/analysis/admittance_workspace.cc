// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/admittance_workspace.h"

#include "app/analysis/admittance_page.h"
#include "app/widgets/dialogs.h"

namespace tomvela::app {

// Holds the C-f session and its page and keeps them in step with the C-V curves. Add only stores
// spectra and marks the page stale; the next Show passes permittivity and Vbi to the session,
// redraws the page if something changed, and refreshes the flags AboveInflection reads. The page's
// own commands come back through Include and EnterSeriesResistance, which change the session,
// redraw the page and then call changed_.
AdmittanceWorkspace::AdmittanceWorkspace(NumberFormat field_format,
                                         std::function<void(SavableChart&)> save,
                                         std::function<void()> changed)
    : session_(field_format), changed_(std::move(changed)) {
  page_ = std::make_unique<AdmittancePage>(
      session_,
      AdmittancePageCommands{
          .include = [this](std::size_t row, bool included) { Include(row, included); },
          .enter_series_resistance = [this](const std::string& text) { EnterSeriesResistance(text); },
          .save = std::move(save)},
      field_format);
}

AdmittanceWorkspace::~AdmittanceWorkspace() = default;

void AdmittanceWorkspace::Add(std::vector<analysis::SpectrumInput> spectra,
                              std::optional<double> permittivity) {
  // A load without a permittivity keeps the one from an earlier load.
  if (permittivity) permittivity_ = permittivity;
  session_.Add(std::move(spectra));
  stale_ = true;
}

void AdmittanceWorkspace::Show(const analysis::AnalysisSession& cv) {
  if (session_.empty()) {
    above_inflection_.assign(cv.size(), false);
    return;
  }
  // SetDefectInputs stands left of the || so that it runs even when stale_ is set; swapped, new
  // spectra would be drawn with the old inputs.
  const std::optional<double> vbi = analysis::VbiOfWarmestCurve(cv);
  // The C-V curves' Vbi feeds the defect spectrum alone; the page is drawn
  // again only when the analysis changed.
  if (session_.SetDefectInputs(permittivity_, vbi) || stale_) page_->Show();
  stale_ = false;
  above_inflection_ = analysis::CurvesAboveInflection(cv, session_.result());
}

bool AdmittanceWorkspace::AboveInflection(std::size_t curve) const {
  // A curve added since the last Show has no flag yet and reads as false.
  return curve < above_inflection_.size() && above_inflection_[curve];
}

void AdmittanceWorkspace::Include(std::size_t row, bool included) {
  RunGuarded([&] { session_.SetIncluded(row, included); });
  page_->Show();
  changed_();
}

void AdmittanceWorkspace::EnterSeriesResistance(const std::string& text) {
  // The field goes back to the session's value before the box opens.
  const bool ok = RunGuarded([&] {
    try {
      session_.EnterSeriesResistance(text);
    } catch (...) {
      page_->Show();
      throw;
    }
  });
  if (!ok) return;
  page_->Show();
  changed_();
}

}  // namespace tomvela::app
