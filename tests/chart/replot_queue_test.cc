// SPDX-License-Identifier: GPL-3.0-or-later
// Queued replots run one per pass of the event loop, in the order queued,
// skipping those whose chart has gone.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

#include "chart/replot_queue.h"

namespace tomvela {
namespace {

TEST(ReplotQueue, OnePerPassInOrderSkippingDeletedOwners) {
  std::string replotted;
  QObject a, c;
  auto b = std::make_unique<QObject>();
  QueueReplot(&a, [&] { replotted += 'a'; });
  QueueReplot(b.get(), [&] { replotted += 'b'; });
  QueueReplot(&c, [&] { replotted += 'c'; });
  b.reset();
  EXPECT_EQ(replotted, "");
  const std::string after_each_pass[] = {"a", "ac", "ac"};
  for (const std::string& expected : after_each_pass) {
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(replotted, expected);
  }
}

}  // namespace
}  // namespace tomvela
