// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/session_undo.h"

namespace tomvela::app {

// Replays changes to the curve list through a SessionRestore, which is held by reference and must
// outlive the commands. The change is made before its command is pushed, so done_ starts true and
// the first redo just clears it; later redos reach the owner.
CurvesChanged::CurvesChanged(SessionRestore& owner, std::vector<analysis::SessionCurve> before,
                             std::vector<analysis::SessionCurve> after, const QString& text)
    : QUndoCommand(text), owner_(owner), before_(std::move(before)), after_(std::move(after)) {}

void CurvesChanged::undo() { owner_.PutCurves(before_); }

void CurvesChanged::redo() {
  // QUndoStack::push redoes the command; the change it records is made.
  if (std::exchange(done_, false)) return;
  owner_.PutCurves(after_);
}

CurvesRemoved::CurvesRemoved(SessionRestore& owner,
                             std::vector<std::pair<std::size_t, analysis::SessionCurve>> removed,
                             const QString& text)
    : QUndoCommand(text), owner_(owner), removed_(std::move(removed)) {}

void CurvesRemoved::undo() { owner_.InsertCurves(removed_); }

void CurvesRemoved::redo() {
  if (std::exchange(done_, false)) return;
  // Redo needs just the ids; the stored indices serve undo, which puts the curves back in place.
  std::vector<int> ids;
  for (const auto& [index, curve] : removed_) ids.push_back(curve.id);
  owner_.RemoveCurvesById(ids);
}

}  // namespace tomvela::app
