// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/replot_queue.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <qcustomplot.h>
#include <deque>
#include <utility>

namespace tomvela {
namespace {

struct Entry {
  QPointer<QObject> owner;
  std::function<void()> replot;
};

std::deque<Entry>& Pending() {
  static std::deque<Entry> pending;
  return pending;
}

// The application the next ReplotOne is posted to; null when none is, or when
// that application has gone with the post undelivered.
QPointer<QCoreApplication>& PostedTo() {
  static QPointer<QCoreApplication> application;
  return application;
}

void PostNext();

// One replot, then the next in a later pass: Qt holds an event posted while
// posted events are being delivered back until the following pass, which is
// when timers and input get their turn.
void ReplotOne() {
  PostedTo() = nullptr;
  std::deque<Entry>& pending = Pending();
  while (!pending.empty()) {
    Entry entry = std::move(pending.front());
    pending.pop_front();
    if (!entry.owner) continue;
    entry.replot();
    break;
  }
  if (!pending.empty() && !PostedTo()) PostNext();
}

void PostNext() {
  if (!QCoreApplication::instance()) return;  // no event loop to run it
  PostedTo() = QCoreApplication::instance();
  QMetaObject::invokeMethod(PostedTo().data(), &ReplotOne, Qt::QueuedConnection);
}

}  // namespace

void QueueReplot(QObject* owner, std::function<void()> replot) {
  std::deque<Entry>& pending = Pending();
  pending.push_back({owner, std::move(replot)});
  if (!PostedTo()) PostNext();
}

void QueueRepaintOnce(QCustomPlot* chart, bool& queued) {
  if (queued) return;
  queued = true;
  QueueReplot(chart, [chart, &queued] {
    if (!queued) return;
    queued = false;
    chart->replot(QCustomPlot::rpRefreshHint);
  });
}

}  // namespace tomvela
