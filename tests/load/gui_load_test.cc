// The longest sweep a run may have, through the real windows offscreen: ten
// million points are computed, drawn and logged, and the event loop runs
// again after the run; one point more is refused with its message, and the
// refusal leaves the charts and logs of the run before empty.
// (bench/load.sh times the same run and prints its memory.)
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "../app/qt_application.h"
#include "app/windows.h"
#include "chart/characteristic_chart.h"
#include "core/messages.h"

namespace tomvela::app {
namespace {

constexpr std::size_t kMaxPoints = 10'000'000;

class GuiLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_dialogs_ = CurrentDialogs();
    CurrentDialogs() = Dialogs{
        .message = [this](const QString& text) { boxes.append("message " + text); },
        .error = [this](const QString& text) { boxes.append("error " + text); },
        .file = [](FileDialogState&) { return false; },
    };
    windows_.emplace(NumberFormat{'.'});
    Form1->show();
  }
  void TearDown() override {
    windows_.reset();
    CurrentDialogs() = saved_dialogs_;
  }

  static void SetSweep(const char* vd, const char* start, const char* end, const char* step) {
    Form1->Edit1->setText("1E15");
    Form1->Edit2->setText("10");
    Form1->Edit3->setText(vd);
    Form1->Edit4->setText("1E-6");
    Form3->Edit1->setText(start);
    Form3->Edit2->setText(end);
    Form3->Edit3->setText(step);
  }

  QStringList boxes;

 private:
  Dialogs saved_dialogs_;
  std::optional<Windows> windows_;
};

TEST_F(GuiLoadTest, TenMillionPointsRunAndOneMoreIsRefused) {
  // -10, -9.999999, ..., -0.000001 as the running sum makes them.
  SetSweep("0.6", "-10", "-0.0000005", "0.000001");
  bool handler_returned = false;
  bool loop_ran_after = false;
  QEventLoop loop;
  QTimer::singleShot(0, [&] {
    // Posted before the run, so it fires only when the loop runs again.
    QTimer::singleShot(0, [&] {
      loop_ran_after = handler_returned;
      loop.quit();
    });
    Form1->Button1->click();
    handler_returned = true;
  });
  QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
  loop.exec();
  ASSERT_TRUE(loop_ran_after);
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
  for (const CharacteristicLog* log : {&Form1->Memo1, &Form1->Memo2}) {
    ASSERT_EQ(log->points().size(), kMaxPoints);
    EXPECT_EQ(log->points().front().voltage, -10);
    EXPECT_LT(log->points().back().voltage, -0.0000005);
    EXPECT_GT(log->points().back().value, 0);
  }
  EXPECT_EQ(Form1->Chart1->PointCount(), static_cast<int>(kMaxPoints));
  EXPECT_EQ(Form1->Chart2->PointCount(), static_cast<int>(kMaxPoints));

  // 0, 1, ..., 10,000,000: the sweep check refuses it, after the run has
  // cleared the charts and logs.
  SetSweep("2E7", "0", "10000000.5", "1");
  Form1->Button1->click();
  EXPECT_EQ(boxes, QStringList{"message " + QString::fromUtf8(messages::kTooManyPoints)});
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_TRUE(Form1->Memo1.empty());
  EXPECT_TRUE(Form1->Memo2.empty());
  for (CharacteristicChart* chart : {Form1->Chart1, Form1->Chart2}) {
    EXPECT_EQ(chart->PointCount(), 0);
    EXPECT_EQ(chart->PointBytes(), 0u);  // the memory is given back
  }
}

}  // namespace
}  // namespace tomvela::app
