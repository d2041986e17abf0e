// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over from a worker thread to the GUI thread: order, queued work,
// cancelling, waiting while a box is open, and letting the event loop turn
// between slow deliveries.
#include "app/widgets/polled_worker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace tomvela::app {
namespace {

struct Seen {
  std::vector<int> delivered;
  std::vector<bool> on_gui_thread;
  int done = 0;
};

PolledWorker<int>::Handlers Recording(Seen& seen) {
  return {.deliver =
              [&seen](int value) {
                seen.delivered.push_back(value);
                seen.on_gui_thread.push_back(QThread::currentThread() == qApp->thread());
              },
          .tick = {},
          .delivered = {},
          .done = [&seen] { ++seen.done; }};
}

TEST(PolledWorker, DeliversInOrderOnTheGuiThreadThenEnds) {
  Seen seen;
  PolledWorker<int> worker(Recording(seen));
  std::atomic<bool> release{false};
  worker.Run([&release](std::stop_token, const auto& post) {
    post(1);
    while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    post(2);
  });
  // Given while the first runs: it runs after it, on the same worker.
  worker.Run([](std::stop_token, const auto& post) { post(3); });
  EXPECT_TRUE(worker.busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.delivered.empty(); }, 5000));
  EXPECT_EQ(seen.done, 0);
  release.store(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.done > 0; }, 5000));
  EXPECT_EQ(seen.delivered, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(seen.on_gui_thread, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(seen.done, 1);
  EXPECT_FALSE(worker.busy());

  // Idle again, it takes new work.
  worker.Run([](std::stop_token, const auto& post) { post(4); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.done == 2; }, 5000));
  EXPECT_EQ(seen.delivered.back(), 4);
}

TEST(PolledWorker, CancelStopsAndDropsWhatWasNotDelivered) {
  Seen seen;
  PolledWorker<int> worker(Recording(seen));
  std::atomic<bool> posted{false};
  worker.Run([&posted](std::stop_token stop, const auto& post) {
    post(1);
    posted.store(true);
    while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    post(2);
  });
  worker.Run([](std::stop_token, const auto& post) { post(3); });
  while (!posted.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  worker.Cancel();  // before any poll: 1 was posted, never delivered
  EXPECT_FALSE(worker.busy());
  QTest::qWait(100);
  EXPECT_TRUE(seen.delivered.empty());
  EXPECT_EQ(seen.done, 0);

  // A delivery may cancel: nothing after it is delivered.
  PolledWorker<int>* self = &worker;
  PolledWorker<int> cancelling({.deliver =
                                    [&seen, &self](int value) {
                                      seen.delivered.push_back(value);
                                      self->Cancel();
                                    },
                                .tick = {},
                                .delivered = {},
                                .done = [&seen] { ++seen.done; }});
  self = &cancelling;
  cancelling.Run([](std::stop_token, const auto& post) {
    post(5);
    post(6);
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !cancelling.busy(); }, 5000));
  QTest::qWait(100);
  EXPECT_EQ(seen.delivered, (std::vector<int>{5}));
  EXPECT_EQ(seen.done, 0);
}

TEST(PolledWorker, DeliveriesWaitWhileABoxIsOpen) {
  Seen seen;
  int ticks = 0;
  PolledWorker<int>::Handlers handlers = Recording(seen);
  handlers.tick = [&ticks] { ++ticks; };
  PolledWorker<int> worker(std::move(handlers));
  QDialog box;
  box.setModal(true);
  box.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &box);
  worker.Run([](std::stop_token, const auto& post) { post(1); });
  QTest::qWait(200);
  EXPECT_TRUE(seen.delivered.empty());
  EXPECT_GT(ticks, 0);  // a progress bar still moves
  box.hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.done == 1; }, 5000));
  EXPECT_EQ(seen.delivered, (std::vector<int>{1}));
}

TEST(PolledWorker, ManyWaitingResultsLetTheEventLoopTurnBetweenPolls) {
  // 40 results of 5 ms each, all posted before the first poll: one poll
  // delivering them all would hold the event loop for 200 ms.
  std::vector<char> order;  // 'd' a delivery, 't' a timer tick, 'p' a poll's end
  PolledWorker<int> worker({.deliver =
                                [&order](int) {
                                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                  order.push_back('d');
                                },
                            .tick = {},
                            .delivered = [&order] { order.push_back('p'); },
                            .done = {}});
  worker.Run([](std::stop_token, const auto& post) {
    for (int i = 0; i < 40; ++i) post(i);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&order] { order.push_back('t'); });
  ticker.start(1);
  ASSERT_TRUE(QTest::qWaitFor([&worker] { return !worker.busy(); }, 5000));
  ticker.stop();

  std::size_t deliveries = 0, longest_run = 0, run = 0, polls = 0;
  bool tick_between = false;
  for (const char seen : order) {
    if (seen == 'd') {
      ++deliveries;
      longest_run = std::max(longest_run, ++run);
      continue;
    }
    if (seen == 'p') ++polls;
    if (seen == 't' && deliveries > 0 && deliveries < 40) tick_between = true;
    if (seen == 't') run = 0;
  }
  EXPECT_EQ(deliveries, 40u);
  EXPECT_TRUE(tick_between) << "the timer never ran while results waited";
  // About 20 ms of deliveries between two turns of the loop (4 here), on a
  // busy machine perhaps fewer; never all of them.
  EXPECT_LE(longest_run, 8u);
  EXPECT_GE(polls, 40u / 8);
}

TEST(PolledWorker, APollDeliversNoMoreThanItsMost) {
  // 40 instant results waiting at once: within 20 ms one poll would take
  // them all, and what delivered draws for them would hold the loop.
  std::vector<std::size_t> per_poll{0};
  PolledWorker<int> worker({.deliver = [&per_poll](int) { ++per_poll.back(); },
                            .tick = {},
                            .delivered = [&per_poll] { per_poll.push_back(0); },
                            .done = {}},
                           8);
  worker.Run([](std::stop_token, const auto& post) {
    for (int i = 0; i < 40; ++i) post(i);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(QTest::qWaitFor([&worker] { return !worker.busy(); }, 5000));
  per_poll.pop_back();
  EXPECT_EQ(per_poll.size(), 5u);
  for (const std::size_t count : per_poll) EXPECT_EQ(count, 8u);
}

}  // namespace
}  // namespace tomvela::app
