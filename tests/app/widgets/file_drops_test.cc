// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped from the desktop (Qt's drag and drop simulated with the
// events a drop sends), the analysis window's recent files across a restart
// and its Ctrl+O.
#include "app/widgets/file_drops.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/analysis/analysis_controller.h"
#include "app/analysis/analysis_window.h"
#include "../app_fixture.h"
#include "core/workspace/workspace.h"
#include "../qt_application.h"


namespace tomvela::app {
namespace {

using tomvela::testing::FileAnswer;
using tomvela::testing::ReadFile;
using namespace std::chrono_literals;

const QString kOwnDataFile = QStringLiteral(TOMVELA_TEST_DATA "/sample_cv.txt");
const QString kMeasured = QStringLiteral(TOMVELA_TEST_DATA "/measured/cigs-303K.txt");

// Sends what a drop of urls onto widget sends; returns whether the widget
// took the drag.
// The names go as text too, as file managers send them.
bool Drop(QWidget* widget, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  if (!urls.isEmpty()) data.setText(urls.first().toLocalFile());
  const QPoint at = widget->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}
bool DropFiles(QWidget* widget, const QStringList& paths) {
  QList<QUrl> urls;
  for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
  return Drop(widget, urls);
}

class FileDropsTest : public tomvela::testing::AppFixture {
 protected:
  AnalysisController& Analysis() { return App().analysis(); }
  AnalysisWindow& Window() { return Analysis().window(); }
  void WaitForLoad() { QTRY_VERIFY_WITH_TIMEOUT(!Analysis().loading(), 10000); }
  QString WriteFile(const char* name, const std::string& text) {
    std::ofstream(dir.File(name)) << text;
    return QString::fromStdString(dir.File(name));
  }
};

TEST_F(FileDropsTest, OwnDataFileOnTheMainWindowOpensAsFileOpenDoes) {
  struct Case {
    const char* what;
    QString path;
  };
  // A head too short to judge is ours: File ▸ Open reads what it can of it.
  // An empty one is the log Save As writes when its characteristic is not ticked.
  const Case cases[] = {{"sample", kOwnDataFile},
                        {"short head", WriteFile("short.txt", "0\n1E15\n")},
                        {"empty log", WriteFile("empty.txt", "")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Click("clear_button");
    dialogs.journal.clear();
    dialogs.answers = {FileAnswer{c.path}};
    Trigger("open_action");
    const QStringList opened = Fields();
    const std::string opened_log = InvLog().Text();
    const QStringList opened_journal = dialogs.journal.mid(1);  // after the dialog

    Click("clear_button");
    dialogs.journal.clear();
    EXPECT_TRUE(DropFiles(Edit("donor_density_edit"), {c.path}));  // onto a field
    EXPECT_EQ(Fields(), opened);
    EXPECT_EQ(InvLog().Text(), opened_log);
    EXPECT_EQ(dialogs.journal, opened_journal);
    EXPECT_FALSE(Window().isVisible());
  }
}

TEST_F(FileDropsTest, MeasuredFilesGoToTheAnalysisWindowFromEitherWindow) {
  SetFields("", "11.7", "", "2");
  // With a data file of ours: that one opens in the calculator, the measured one is analysed.
  EXPECT_TRUE(DropFiles(&Main(), {kMeasured, kOwnDataFile}));
  WaitForLoad();
  EXPECT_TRUE(Window().isVisible());
  ASSERT_EQ(Window().Rows().size(), 1u);
  EXPECT_EQ(Window().Rows()[0][1], "cigs-303K.txt");
  EXPECT_EQ(Fields()[0], "1E15");

  EXPECT_TRUE(DropFiles(&Window(), {kMeasured, kMeasured}));
  WaitForLoad();
  EXPECT_EQ(Window().Rows().size(), 3u);

  // Anything but local files is refused.
  EXPECT_FALSE(Drop(&Window(), {QUrl(QStringLiteral("https://example.org/a.txt"))}));
  EXPECT_FALSE(Drop(&Main(), {}));
}

TEST_F(FileDropsTest, SortsDroppedFilesByContent) {
  const QString measured_like_ours = WriteFile("numbers.txt", "0.1\t2e-9\n0.2\t1.9e-9\n");
  const analysis::DroppedFiles sorted =
      analysis::SortDroppedFiles({measured_like_ours.toStdString(), kOwnDataFile.toStdString(),
                                  kOwnDataFile.toStdString(), dir.File("missing.txt")});
  EXPECT_EQ(sorted.data_file, kOwnDataFile.toStdString());
  EXPECT_EQ(sorted.measured,
            (std::vector<std::string>{measured_like_ours.toStdString(), kOwnDataFile.toStdString(),
                                      dir.File("missing.txt")}));
}

TEST_F(FileDropsTest, RecentFilesSurviveARestartAndCtrlOOpensMeasuredFiles) {
  SetFields("", "11.7", "", "2");
  EXPECT_TRUE(DropFiles(&Main(), {kMeasured}));
  WaitForLoad();
  const QString stored = QString::fromStdString(dir.File("Tomvela/analysis-window.ini"));
  EXPECT_TRUE(QFileInfo::exists(stored));

  TearDown();  // the program ends and starts again
  SetUp();
  SetFields("", "11.7", "", "2");
  auto* recent = Window().findChild<QMenu*>("recent_files_menu");
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->actions().size(), 1);
  EXPECT_EQ(recent->actions()[0]->toolTip(), QFileInfo(kMeasured).absoluteFilePath());
  recent->actions()[0]->trigger();
  WaitForLoad();
  ASSERT_EQ(Window().Rows().size(), 1u);

  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  dialogs.offered.clear();
  QTest::keyClick(&Window(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(dialogs.offered.size(), 1u);
  EXPECT_EQ(dialogs.offered[0].mode, FileDialogState::Mode::kOpenMany);
}

// Only files that were read join the list: a missing file and one with no
// numbers are refused with a box and leave it as it was.
TEST_F(FileDropsTest, RecentFilesListOnlyFilesThatWereRead) {
  SetFields("", "11.7", "", "2");
  const QString cigs = QFileInfo(kMeasured).absoluteFilePath();
  const QString other = WriteFile("other-303K.txt", ReadFile(kMeasured.toStdString()));
  EXPECT_TRUE(DropFiles(&Window(), {other, kMeasured}));
  WaitForLoad();
  const QString no_numbers = WriteFile("words.txt", "Voltage\tCapacitance\nnone\tyet\n");
  EXPECT_TRUE(DropFiles(&Window(), {no_numbers, QString::fromStdString(dir.File("missing.txt"))}));
  WaitForLoad();
  EXPECT_EQ(dialogs.journal.filter("error").size(), 2) << dialogs.journal.join('\n').toStdString();
  auto* recent = Window().findChild<QMenu*>("recent_files_menu");
  ASSERT_NE(recent, nullptr);
  QStringList listed;
  for (QAction* item : recent->actions()) listed.append(item->toolTip());
  EXPECT_EQ(listed, (QStringList{other, cigs}));
}

// Names are the system's bytes: Latin-1 and Shift-JIS ones, which are not
// UTF-8, open from a drop on either window and again from the recent list
// after a restart.
TEST_F(FileDropsTest, NamesThatAreNotUtf8OpenFromADropAndTheRecentList) {
  SetFields("", "11.7", "", "2");
  const std::string curve = ReadFile(kMeasured.toStdString());
  const std::string names[] = {dir.File("caf\xe9-303K.txt"),                // Latin-1 é
                               dir.File("\x83\x65\x83\x58\x83\x67.txt")};  // Shift-JIS テスト
  QWidget* windows[] = {&Main(), &Window()};
  for (int i = 0; i < 2; ++i) {
    tomvela::testing::WriteFile(names[i], curve);
    // As a file manager sends it: the name's bytes percent-encoded.
    const QByteArray bytes = QByteArray::fromStdString(names[i]);
    EXPECT_TRUE(Drop(windows[i], {QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"))}));
    WaitForLoad();
  }
  EXPECT_EQ(dialogs.journal.filter("error"), QStringList{});
  ASSERT_EQ(Window().Rows().size(), 2u);

  TearDown();  // the program ends and starts again
  SetUp();
  SetFields("", "11.7", "", "2");
  auto* recent = Window().findChild<QMenu*>("recent_files_menu");
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->actions().size(), 2);
  for (int item = 0; item < 2; ++item) {
    recent->actions()[item]->trigger();  // a file read makes the menu anew
    WaitForLoad();
  }
  EXPECT_EQ(dialogs.journal.filter("error"), QStringList{});
  EXPECT_EQ(Window().Rows().size(), 2u);
}

// Should the program wait on a FIFO, after a grace of 10 s this comes as
// writer and reader in turn until it is destroyed, so that the program goes on
// and the test fails rather than hangs.
class FifoWatchdog {
 public:
  explicit FifoWatchdog(std::string fifo)
      : fifo_(std::move(fifo)), thread_([this] { Watch(); }) {}
  ~FifoWatchdog() {
    done_ = true;
    thread_.join();
  }
  bool came() const { return came_; }

 private:
  void Watch() {
    for (int tick = 0; tick < 100 && !done_; ++tick) std::this_thread::sleep_for(100ms);
    int reader = -1;
    while (!done_) {
      came_ = true;
      const int writer = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
      if (reader < 0) reader = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
      char drain[4096];
      while (reader >= 0 && ::read(reader, drain, sizeof drain) > 0) {
      }
      std::this_thread::sleep_for(100ms);
    }
    if (reader >= 0) ::close(reader);
  }
  std::string fifo_;
  std::atomic<bool> done_{false}, came_{false};
  std::thread thread_;
};

// A FIFO where the configuration file goes: the program starts without
// waiting for a writer, keeps its list for the session and leaves the FIFO.
TEST_F(FileDropsTest, ConfigurationFileThatIsAFifoHoldsNothingUp) {
  TearDown();
  const std::string stored = dir.File("Tomvela/analysis-window.ini");
  std::filesystem::create_directories(dir.File("Tomvela"));
  ASSERT_EQ(::mkfifo(stored.c_str(), 0600), 0);
  bool waited = false;
  {
    const FifoWatchdog watchdog(stored);
    SetUp();
    SetFields("", "11.7", "", "2");
    EXPECT_TRUE(DropFiles(&Window(), {kMeasured}));
    WaitForLoad();
    auto* recent = Window().findChild<QMenu*>("recent_files_menu");
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->actions().size(), 1);
    TearDown();
    waited = watchdog.came();
  }
  EXPECT_FALSE(waited) << "the program waited on the FIFO";
  EXPECT_TRUE(std::filesystem::is_fifo(stored));
  SetUp();
}

}  // namespace
}  // namespace tomvela::app
