// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One QApplication for a whole test program, made before the first test and
// gone after the last. Include this in exactly one source file of a program.

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>

namespace tomvela::testing {

class QtApplication final : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[8] = "test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace tomvela::testing
