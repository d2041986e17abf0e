// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Replots queued by the charts, drawn one chart per pass of the event loop. A
// replot of ten million points takes some tens of milliseconds; two charts
// replotted in the same pass would hold the loop, and the user's input, for
// twice that.
//   Queue(a); Queue(b); Queue(a) -> a replots at the next pass, b at the one
//   after; a chart deleted meanwhile is skipped

#include <functional>

class QObject;
class QCustomPlot;

namespace tomvela {

// Calls replot at a later pass of the event loop, after the replots queued
// before it, unless owner has been deleted by then.
void QueueReplot(QObject* owner, std::function<void()> replot);

// A chart's repaint queued at most once: sets queued and queues a refresh
// replot that clears it, unless one is queued already. A chart that replots
// at once meanwhile clears queued, and the queued one is then skipped.
//   QueueRepaintOnce(chart, flag); QueueRepaintOnce(chart, flag) -> one replot
void QueueRepaintOnce(QCustomPlot* chart, bool& queued);

}  // namespace tomvela
