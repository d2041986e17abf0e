// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis window's undo: each change to the curves (settings typed or
// chosen, a range dragged, curves removed) is a command on a QUndoStack that
// holds the curves it touched as they were before and after; undoing or
// redoing hands them back to the session through a SessionRestore (the
// controller), which redraws them.
//
//   εs 11.7 typed for curves 0 and 2   -> CurvesChanged(before {0, 2}, after {0, 2})
//   Ctrl+Z                             -> Put(before): both as they were
//   rows 1 and 3 deleted               -> CurvesRemoved({{1, c1}, {3, c3}})
//   Ctrl+Z                             -> Insert({{1, c1}, {3, c3}}): listed where they were

#include <QUndoCommand>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/workspace/workspace.h"

namespace tomvela::app {

// What undo asks of the owner of the session.
class SessionRestore {
 public:
  // The curves of the same ids as these, back as they are here.
  virtual void PutCurves(const std::vector<analysis::SessionCurve>& curves) = 0;
  // Curves listed again, each at its index, lowest first.
  virtual void InsertCurves(const std::vector<std::pair<std::size_t, analysis::SessionCurve>>&
                                curves) = 0;
  // The curves of these ids taken from the list.
  virtual void RemoveCurvesById(const std::vector<int>& ids) = 0;

 protected:
  ~SessionRestore() = default;
};

// A change already made: the first redo (the push) does nothing.
class CurvesChanged final : public QUndoCommand {
 public:
  CurvesChanged(SessionRestore& owner, std::vector<analysis::SessionCurve> before,
                std::vector<analysis::SessionCurve> after, const QString& text);
  void undo() override;
  void redo() override;

 private:
  SessionRestore& owner_;
  std::vector<analysis::SessionCurve> before_, after_;
  bool done_ = true;
};

// Curves removed already, with the indices they had (lowest first).
class CurvesRemoved final : public QUndoCommand {
 public:
  CurvesRemoved(SessionRestore& owner,
                std::vector<std::pair<std::size_t, analysis::SessionCurve>> removed,
                const QString& text);
  void undo() override;
  void redo() override;

 private:
  SessionRestore& owner_;
  std::vector<std::pair<std::size_t, analysis::SessionCurve>> removed_;
  bool done_ = true;
};

}  // namespace tomvela::app
