// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A session on the in-memory interface, with the window's inputs as plain
// members: the fields, the sweep settings and the ticked characteristics.

#include <gtest/gtest.h>

#include "core/session/session.h"
#include "fake_ports.h"

namespace tomvela::testing {

struct SessionFixture : ::testing::Test {
  FakeUser user;
  FakeCharts charts{user.journal};
  Session session{user, charts, NumberFormat{'.'}};
  SweepTexts sweep{"-10", "0.59", "0.1"};
  Selection ticked;

  // What the windows would hand the session now.
  InputSnapshot Input() const { return {user.fields, sweep, ticked}; }
  void SetFields(const char* nd, const char* eps, const char* vd, const char* area) {
    user.fields = {nd, eps, vd, area};
  }
  const CharacteristicLog& cv() const { return session.Log(Characteristic::Cv); }
  const CharacteristicLog& inv() const { return session.Log(Characteristic::InvCapSquared); }
  std::string CvText() const { return cv().Text(); }
  std::string InvText() const { return inv().Text(); }
};

}  // namespace tomvela::testing
