// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over from a worker thread to the GUI thread: order, queued work,
// cancelling, and waiting while a box is open.
#include "app/widgets/polled_worker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace tomvela::app {
namespace {

// Drives a PolledWorker from the GUI thread and records what its handlers see. Recording builds
// handlers that write into a Seen; jobs given to Run post values from the worker's side, and these
// reach deliver only while qWaitFor or qWait turns the event loop. Handlers keep references to the
// record, so each test declares its Seen before the worker and thus destroys it after.
struct Seen {
  std::vector<int> delivered;
  std::vector<bool> on_gui_thread;
  int done = 0;
};

PolledWorker<int>::Handlers Recording(Seen& seen) {
  return {.deliver =
              [&seen](int value) {
                seen.delivered.push_back(value);
                // Only noted here; the test compares the whole sequence later, one flag for each
                // delivered value.
                seen.on_gui_thread.push_back(QThread::currentThread() == qApp->thread());
              },
          .tick = {},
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
  // The first job is still held by release, so one delivered value must not be taken for the end.
  EXPECT_EQ(seen.done, 0);
  release.store(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.done > 0; }, 5000));
  EXPECT_EQ(seen.delivered, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(seen.on_gui_thread, (std::vector<bool>{true, true, true}));
  // Two jobs were given but done comes once, after the queue has run empty.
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
  // Queued behind a job that ends only on a stop request, so a 3 would show that Cancel left the
  // queue alive.
  worker.Run([](std::stop_token, const auto& post) { post(3); });
  while (!posted.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  worker.Cancel();  // before any poll: 1 was posted, never delivered
  EXPECT_FALSE(worker.busy());
  // Turns the event loop, since a late delivery could not show up without it.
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
                                .done = [&seen] { ++seen.done; }});
  // The handler holds self by reference because it is built before cancelling exists. This must
  // precede Run, or the delivery would cancel worker instead.
  self = &cancelling;
  cancelling.Run([](std::stop_token, const auto& post) {
    post(5);
    post(6);
  });
  // Waits on busy, not done: a cancelled run never calls done.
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
  // One wait serves both checks: ticks must arrive while the posted 1 is held back.
  QTest::qWait(200);
  EXPECT_TRUE(seen.delivered.empty());
  EXPECT_GT(ticks, 0);  // a progress bar still moves
  box.hide();
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.done == 1; }, 5000));
  EXPECT_EQ(seen.delivered, (std::vector<int>{1}));
}

}  // namespace
}  // namespace tomvela::app
