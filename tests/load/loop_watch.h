// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the timing programs measure of the GUI thread while the real windows
// work: the gaps of the event loop (a 1 ms timer), the thread's CPU time in
// them, and the resident memory.
//
//   LoopWatch watch; watch.Start(); <work in the event loop>; watch.Stop();
//     -> watch.longest_ms() = 12.3 (the longest gap between two ticks)

#include <time.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace tomvela::load {

// Resident memory now, from /proc/self/statm.
inline long RssKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The highest resident memory of the process so far (VmHWM), in KB.
inline long PeakRssKb() {
  long kb = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    }
    std::fclose(f);
  }
  return kb;
}

// Runs the event loop for ms milliseconds.
inline void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// The GUI thread's own CPU time, in nanoseconds.
inline qint64 ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<qint64>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Watches the event loop with a 1 ms timer: the longest gap between two
// ticks, and the highest resident memory seen at the ticks. On a busy machine
// a gap also holds time the thread waited for a core, so the GUI thread's
// CPU time in each gap is kept too: the longest of those is the work that
// blocked the loop. An optional hook runs at every tick, to sample what the
// windows show.
class LoopWatch {
 public:
  LoopWatch() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  }
  void OnTick(std::function<void()> hook) { hook_ = std::move(hook); }
  void Start() {
    longest_ms_ = 0;
    longest_cpu_ms_ = 0;
    last_cpu_ = ThreadCpuNs();
    peak_kb_ = RssKb();
    ticks_ = 0;
    clock_.start();
    last_ = 0;
    timer_.start();
  }
  void Stop() { timer_.stop(); }
  double longest_ms() const { return longest_ms_; }
  double longest_cpu_ms() const { return longest_cpu_ms_; }
  long peak_kb() const { return peak_kb_; }
  qint64 elapsed_ms() const { return clock_.elapsed(); }

 private:
  void Tick() {
    const qint64 now = clock_.nsecsElapsed();
    const qint64 cpu = ThreadCpuNs();
    longest_ms_ = std::max(longest_ms_, static_cast<double>(now - last_) / 1e6);
    longest_cpu_ms_ = std::max(longest_cpu_ms_, static_cast<double>(cpu - last_cpu_) / 1e6);
    last_ = now;
    last_cpu_ = cpu;
    if (++ticks_ % 5 == 0) peak_kb_ = std::max(peak_kb_, RssKb());
    if (hook_) hook_();
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 last_cpu_ = 0;
  double longest_ms_ = 0;
  double longest_cpu_ms_ = 0;
  long peak_kb_ = 0;
  long ticks_ = 0;
  std::function<void()> hook_;
};

}  // namespace tomvela::load
