// The four windows driven through their widgets, with the boxes and file
// dialogs answered by the test: what a user sees at start, what the keys and
// buttons run, and how the help and settings windows come and go.
#include <deque>
#include <optional>

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../core/temp_dir.h"
#include "modal.h"
#include "app/windows.h"
#include "chart/characteristic_chart.h"
#include "core/messages.h"
#include "qt_application.h"

namespace tomvela::app {
namespace {

using tomvela::testing::ReadFile;
using tomvela::testing::TempDir;

// One confirmed file dialog: the path picked and the filter left selected. AnswerFileDialog copies
// both into the dialog state; a cancelled dialog is an empty optional in the queue instead.
struct FileAnswer {
  QString path;
  int filter_index = 0;
};

// The tests reach the windows through Form1 to Form4, and do so only between the emplace in SetUp
// and the reset in TearDown.
class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_dialogs_ = CurrentDialogs();
    // Replaced before the windows are built, so that whatever they report lands in the journal and
    // no real modal box blocks the test. The handlers capture this fixture, so TearDown has to
    // take them out again.
    CurrentDialogs() = Dialogs{
        .message = [this](const QString& text) { journal.append("message " + text); },
        .error = [this](const QString& text) { journal.append("error " + text); },
        .file = [this](FileDialogState& state) { return AnswerFileDialog(state); },
    };
    // The decimal point is given explicitly, to match the texts the tests type and expect, such as
    // 0.59.
    windows_.emplace(NumberFormat{'.'});
    Form1->show();
    Form1->activateWindow();
    // Key sends to the focus widget, which is null while no window of the program is active. A
    // failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  }

  void TearDown() override {
    // The windows go while the journal handlers are still installed; restoring the dialogs first
    // could let a late report open a real box.
    windows_.reset();
    CurrentDialogs() = saved_dialogs_;
  }

  // Plays the user: takes the next answer from the queue, and returns false for a cancel. An
  // exhausted queue cancels too, so with one path queued the first dialog confirms it and a second
  // is cancelled.
  bool AnswerFileDialog(FileDialogState& state) {
    journal.append(QString(state.mode == FileDialogState::Mode::kSave ? "save " : "open ") +
                   state.file_name);
    // Copied before the answer overwrites the state, so offered holds what the program proposed,
    // not what the test chose.
    offered.push_back(state);
    // The empty check must come first, since front() on an empty deque is undefined.
    if (answers.empty() || !answers.front()) {
      if (!answers.empty()) answers.pop_front();
      return false;
    }
    state.file_name = answers.front()->path;
    state.filter_index = answers.front()->filter_index;
    answers.pop_front();
    return true;
  }

  QStringList Fields() const {
    return {Form1->Edit1->text(), Form1->Edit2->text(), Form1->Edit3->text(),
            Form1->Edit4->text()};
  }
  // The key goes to whatever has the focus, so a test sets the focus first; shortcuts such as F5
  // are found from there.
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  QStringList journal;  // boxes and dialogs, in the order they came up
  std::vector<FileDialogState> offered;
  std::deque<std::optional<FileAnswer>> answers;  // nullopt: cancel
  TempDir dir;

 private:
  Dialogs saved_dialogs_;
  // Optional, so that the windows can be built after the dialogs are replaced and destroyed before
  // they are restored.
  std::optional<Windows> windows_;
};

// Builds the journal entry that the message handler in SetUp writes for this UTF-8 text.
QString Msg(std::string_view text) { return "message " + QString::fromUtf8(text); }

TEST_F(WindowsTest, StartsWithOnlyTheMainWindowShownAndNothingComputed) {
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_FALSE(Form4->isVisible());
  EXPECT_EQ(Form1->windowTitle(), QString::fromUtf8("Tomvela Version1.00\u3000beta1"));
  EXPECT_EQ(Form1->frameGeometry(), QRect(279, 186, 530, 402));
  EXPECT_EQ(Fields(), QStringList({"", "", "", ""}));
  EXPECT_TRUE(Form1->CheckBox1->isChecked());
  EXPECT_TRUE(Form1->CheckBox2->isChecked());
  EXPECT_FALSE(Form1->Save1->isEnabled());
  EXPECT_FALSE(Form1->Button2->isVisible());
  EXPECT_TRUE(Form1->Memo1.empty());
  EXPECT_TRUE(Form1->Memo2.empty());
  EXPECT_EQ(Form1->Chart1->PointCount(), 0);
  EXPECT_EQ(Form1->Chart2->PointCount(), 0);
  // Where the charts overlap, the C-V chart is in front.
  QWidget* client = Form1->centralWidget();
  // childAt may return a widget inside the chart rather than the chart itself, hence the ancestor
  // test below.
  const QWidget* front = client->childAt(240, 200);
  EXPECT_TRUE(front == Form1->Chart1 || Form1->Chart1->isAncestorOf(front));
  EXPECT_EQ(Form3->Edit1->text(), "-10");
  EXPECT_EQ(Form3->Edit2->text(), "0.59");
  EXPECT_EQ(Form3->Edit3->text(), "0.1");
  // Empty means that no sweep has been checked yet; later tests see "1" after an accepted one and
  // "0" after a refused one.
  EXPECT_EQ(Form3->FlagText(), "");
  EXPECT_TRUE(journal.isEmpty());
}

TEST_F(WindowsTest, StartButtonF5AndTheRunMenuBehaveAlike) {
  const std::pair<const char*, std::function<void()>> triggers[] = {
      {"Start", [this] { Click(Form1->Button1); }},
      {"F5", [] { Key(Qt::Key_F5); }},
      {"menu", [] { Form1->N4->trigger(); }},
  };
  for (const auto& [name, trigger] : triggers) {
    SCOPED_TRACE(name);
    // Each round starts from empty fields and a hidden settings window, because the round before
    // ends with filled fields.
    Form1->Button4Click();
    Form3->hide();
    journal.clear();
    Form1->Edit1->setFocus();

    trigger();  // empty fields
    // All four fields are empty, yet only one message is expected: a run stops at its first
    // refusal.
    EXPECT_EQ(journal, QStringList{Msg(messages::kDonorDensity)});

    // Vd above the sweep end: the message, then the settings window.
    Form1->Edit1->setText("1E15");
    Form1->Edit2->setText("10");
    // The settings window still holds 0.59 in its second field. -5 lies below that and is refused;
    // 0.6 further down lies just above it and passes. The fourth field is still empty here, so
    // this refusal comes before any complaint about that one.
    Form1->Edit3->setText("-5");
    journal.clear();
    trigger();
    EXPECT_EQ(journal, QStringList{Msg(messages::kPotentialAboveEnd)});
    EXPECT_TRUE(Form3->isVisible());

    Form1->Edit3->setText("0.6");
    Form1->Edit4->setText("1E-6");
    journal.clear();
    trigger();
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_FALSE(Form3->isVisible());  // an accepted sweep closes it
    // The chart holds one point for each point in the log.
    EXPECT_EQ(Form1->Chart1->PointCount(), static_cast<int>(Form1->Memo1.points().size()));
    EXPECT_GT(Form1->Chart2->PointCount(), 100);
  }
}

TEST_F(WindowsTest, AnExceptionShowsTheErrorBoxAndLeavesWhatWasDone) {
  Form1->Edit1->setText("abc");
  Click(Form1->Button1);
  // The whole journal is compared, so the failed conversion must give exactly one error box and no
  // message box beside it.
  EXPECT_EQ(journal, QStringList{QString::fromUtf8("error 'abc' は浮動小数点数ではありません.")});

  // A run that fails in the sweep check: the sample values are in and the
  // charts and logs cleared, the sweep not drawn.
  Click(Form1->Button3);
  // Without a filled log here, finding it empty after the failed run would prove nothing.
  ASSERT_FALSE(Form1->Memo1.empty());
  Form3->Edit1->setText("x");
  Form3->Edit2->setText("1");
  journal.clear();
  // Differs from the sample value 1E15, so its return to 1E15 below shows that the fields are
  // filled before the sweep is checked.
  Form1->Edit1->setText("2E15");
  Click(Form1->Button3);
  EXPECT_EQ(journal, QStringList{QString::fromUtf8("error 'x' は浮動小数点数ではありません.")});
  EXPECT_EQ(Form1->Edit1->text(), "1E15");
  EXPECT_TRUE(Form1->Memo1.empty());
  EXPECT_EQ(Form1->Chart1->PointCount(), 0);
  EXPECT_EQ(Form3->FlagText(), "0");

  // The window goes on working.
  Form3->Edit1->setText("-10");
  Form3->Edit2->setText("0.59");
  journal.clear();
  // Start needs no new input: the failed run has already put the sample values into the fields.
  Click(Form1->Button1);
  EXPECT_TRUE(journal.isEmpty());
  // Each point takes one line after the header lines.
  EXPECT_EQ(Form1->Memo1.LineCount(), kHeaderLines + Form1->Memo1.points().size());
}

TEST_F(WindowsTest, CheckFillsTheSampleValuesAndStartThenPasses) {
  Click(Form1->Button3);
  EXPECT_EQ(Fields(), QStringList({"1E15", "10", "0.6", "1E-6"}));
  const std::string cv_log = Form1->Memo1.Text();
  EXPECT_EQ(cv_log, ReadFile(TOMVELA_TEST_DATA "/sample_cv.txt"));
  EXPECT_EQ(Form1->Memo2.Text(), ReadFile(TOMVELA_TEST_DATA "/sample_inv.txt"));
  EXPECT_EQ(Form1->Chart2->PointCount(), static_cast<int>(Form1->Memo2.points().size()));

  Click(Form1->Button1);
  EXPECT_TRUE(journal.isEmpty());
  // The same input must give the same text, so a new run replaces the log and does not append to
  // it.
  EXPECT_EQ(Form1->Memo1.Text(), cv_log);
}

TEST_F(WindowsTest, ClearEmptiesFieldsChartsAndLogsAndKeepsTheRest) {
  Click(Form1->Button4);  // on a fresh window: nothing to see
  EXPECT_TRUE(journal.isEmpty());
  EXPECT_EQ(Fields(), QStringList({"", "", "", ""}));

  Click(Form1->Button3);
  const double donor_density = Form1->Commands().run.DonorDensity;
  // Guards the last check of this test, which a density of 0 would pass without showing that
  // anything was kept.
  ASSERT_NE(donor_density, 0);
  const QString cv_path = QString::fromStdString(dir.File("cv.txt"));
  answers = {FileAnswer{cv_path}};
  Form1->CV1->trigger();
  // This and the step of 0.2 differ from the start-up state (ticked, 0.1), so a clear that reset
  // them would be noticed.
  Form1->CheckBox2->setChecked(false);
  Form3->Edit3->setText("0.2");

  Click(Form1->Button4);
  EXPECT_EQ(Fields(), QStringList({"", "", "", ""}));
  EXPECT_EQ(Form1->Chart1->PointCount(), 0);
  EXPECT_EQ(Form1->Chart2->PointCount(), 0);
  EXPECT_TRUE(Form1->Memo1.empty());
  EXPECT_TRUE(Form1->Memo2.empty());
  EXPECT_TRUE(Form1->Save1->isEnabled());
  EXPECT_EQ(Form1->Commands().CvFileName, cv_path.toStdString());
  EXPECT_TRUE(Form1->CheckBox1->isChecked());
  EXPECT_FALSE(Form1->CheckBox2->isChecked());
  EXPECT_EQ(Form3->Edit3->text(), "0.2");
  EXPECT_EQ(Form1->Commands().run.DonorDensity, donor_density);
}

TEST_F(WindowsTest, TabVisitsTheControlsInTheDesignedOrder) {
  Form1->Edit1->setFocus();
  // The fourth field comes after the Check button, not after the third field, and the last Tab
  // wraps round to the first. Each step starts from the focus the previous one left.
  const QWidget* expected[] = {Form1->Edit2,     Form1->Edit3,   Form1->Button1,
                               Form1->CheckBox1, Form1->CheckBox2, Form1->Button3,
                               Form1->Edit4,     Form1->Button4, Form1->Edit1};
  for (const QWidget* next : expected) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->metaObject()->className();
  }
}

TEST_F(WindowsTest, EnterAndEscapeInAFieldRunNothing) {
  for (QLineEdit* edit : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4}) {
    edit->setFocus();
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) Key(key);
  }
  Form3->show();
  Form3->Edit1->setText("");  // Set would refuse it with a message
  Form3->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
  Form3->Edit1->setFocus();
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) Key(key);
  EXPECT_TRUE(journal.isEmpty());
  // Still empty: even a refused Set would have written "0" here.
  EXPECT_EQ(Form3->FlagText(), "");
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(Form3->isVisible());
}

TEST_F(WindowsTest, HelpWindowFirstAtItsPlaceThenBesideTheMainWindowAfterAClose) {
  Form1->heru1->trigger();
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form2->frameGeometry(), QRect(509, 421, 490, 302));
  Form2->Memo1->appendPlainText("typed");

  Form1->move(100, 50);
  Form2->close();
  EXPECT_FALSE(Form2->isVisible());
  // The main window stands at (100, 50), and the help window takes its top, 50, and a left of 100
  // + 520 = 620. The place is worked out on closing, not on the next showing.
  EXPECT_EQ(Form2->pos(), QPoint(620, 50));

  // Moving the main window now does not move the help window.
  Form1->move(300, 200);
  Form1->heru1->trigger();
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form2->pos(), QPoint(620, 50));
  // Closing only hides the window, so text typed into it is still there.
  EXPECT_TRUE(Form2->Memo1->toPlainText().endsWith("typed"));

  // Showing it again while shown leaves it where the user put it.
  Form2->move(10, 20);
  Form1->heru1->trigger();
  EXPECT_EQ(Form2->pos(), QPoint(10, 20));
  EXPECT_TRUE(journal.isEmpty());
}

TEST_F(WindowsTest, HelpTextIsTheSixteenDesignedLines) {
  const QStringList lines = Form2->Memo1->toPlainText().split('\n');
  // Fatal, because the lines below index up to 14.
  ASSERT_EQ(lines.size(), 16);
  EXPECT_EQ(lines[1], QString::fromUtf8("\u3000例）\u3000-0.0000000123\u3000＝\u3000-1.23E-8"));
  EXPECT_EQ(lines[2], "");
  // The ideographic space at the end belongs to the text; trimming the lines would break this.
  EXPECT_TRUE(lines[10].endsWith(QChar(0x3000)));
  EXPECT_TRUE(lines[13].startsWith("    ") && lines[14].startsWith("    "));
  EXPECT_FALSE(Form2->Memo1->isReadOnly());
}

TEST_F(WindowsTest, AboutShowsTheVersionMessage) {
  Form1->About1->trigger();
  // The spelling differs from the window title, which has an ideographic space and "beta1" without
  // a gap.
  EXPECT_EQ(journal, QStringList{"message TomvelaVersion1.00 beta 1"});
}

TEST_F(WindowsTest, CtrlSDoesNothingUntilASaveAsEnablesIt) {
  Click(Form1->Button3);
  Form1->Edit1->setFocus();
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(journal.isEmpty());

  Form1->CV1->trigger();  // cancelled
  EXPECT_EQ(journal, QStringList{"save *.txt"});
  EXPECT_EQ(offered.back().filter_index, 0);
  // Even a cancelled dialog enables Save; only the failed write in the next test leaves it
  // disabled.
  EXPECT_TRUE(Form1->Save1->isEnabled());

  // No confirmed names yet: both ticked logs ask, the 1/C^2-V one first.
  journal.clear();
  const QString inv_path = QString::fromStdString(dir.File("inv.txt"));
  // Filter 1 differs from the 0 offered at first, so finding it in the second dialog shows that it
  // was carried over.
  answers = {FileAnswer{inv_path, 1}, std::nullopt};
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(journal, QStringList({"save *.txt", "save *.txt"}));
  // The first dialog's file holds the second log, which is how the order of the two dialogs is
  // known.
  EXPECT_EQ(ReadFile(inv_path.toStdString()), Form1->Memo2.Text());
  // The second dialog offered the filter confirmed in the first.
  EXPECT_EQ(offered.back().filter_index, 1);
  EXPECT_EQ(offered.back().name_filters.size(), 2);
}

TEST_F(WindowsTest, AFileThatCannotBeCreatedShowsTheErrorAndLeavesSaveDisabled) {
  // The folders do not exist, so creating the file fails.
  const QString path = QString::fromStdString(dir.File("no/such/folder.txt"));
  answers = {FileAnswer{path}};
  Form1->N1C2V1->trigger();
  EXPECT_EQ(journal, QStringList({"save *.txt",
                                  QString::fromUtf8("error ファイル ") + path +
                                      QString::fromUtf8(" を作成できません.")}));
  EXPECT_FALSE(Form1->Save1->isEnabled());
  // The name is kept although the write failed: it is stored before writing, while Save is enabled
  // only afterwards.
  EXPECT_EQ(Form1->Commands().InvFileName, path.toStdString());
}

TEST_F(WindowsTest, SavedLogOpensBackIntoTheFields) {
  Click(Form1->Button3);
  const QString path = QString::fromStdString(dir.File("cv.txt"));
  answers = {FileAnswer{path}};
  Form1->CV1->trigger();
  EXPECT_EQ(ReadFile(path.toStdString()), ReadFile(TOMVELA_TEST_DATA "/sample_cv.txt"));

  // Empties the fields, so the values found after opening can only come from the file.
  Click(Form1->Button4);
  Form1->CheckBox1->setChecked(false);
  journal.clear();
  answers = {FileAnswer{path}, std::nullopt};
  Form1->Open1->trigger();
  EXPECT_EQ(Fields(), QStringList({"1E15", "10", "0.6", "1E-6"}));
  EXPECT_TRUE(Form1->Memo1.empty());  // drawn as ticked now
  // The file was saved from the C-V log, yet opening it fills the 1/C^2-V log: the curves are
  // computed anew from the values read.
  EXPECT_EQ(Form1->Memo2.Text(), ReadFile(TOMVELA_TEST_DATA "/sample_inv.txt"));
  EXPECT_GT(Form1->Chart2->PointCount(), 0);

  // The open dialog offers the name confirmed in it last.
  Form1->Open1->trigger();
  // The first dialog offers no name although a log was just saved to this path, so saving does not
  // set the name for opening.
  EXPECT_EQ(journal, QStringList({"open ", "open " + path}));
}

TEST_F(WindowsTest, PicturesAreBitmapsWhateverTheName) {
  Click(Form1->Button3);
  const QString jpg = QString::fromStdString(dir.File("c.jpg"));
  answers = {FileAnswer{jpg, 1}, std::nullopt};
  Form1->CV1C2V2->trigger();  // C-V first; the second dialog is cancelled
  EXPECT_EQ(journal, QStringList({"save *.bmp", "save *.bmp"}));
  EXPECT_EQ(offered.front().name_filters.size(), 7);
  EXPECT_EQ(offered.back().filter_index, 1);
  // "BM" are the first two bytes of a bitmap file; neither the .jpg ending nor the chosen filter
  // changes the format.
  EXPECT_EQ(ReadFile(jpg.toStdString()).substr(0, 2), "BM");
  // Unlike the log names, the confirmed picture name is not kept.
  EXPECT_EQ(Form1->Commands().PictureFileName, "*.bmp");
}

TEST_F(WindowsTest, SettingsWindowShowsSetsAndHides) {
  Form1->N6->trigger();
  EXPECT_TRUE(Form3->isVisible());
  Click(Form3->Button1);  // the start-up texts pass
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_EQ(Form3->FlagText(), "1");

  Form3->Edit3->setText("0");
  Click(Form3->Button1);
  EXPECT_EQ(journal, QStringList{Msg(messages::kSweepStep)});
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_EQ(Form3->FlagText(), "0");
  Form3->close();
  EXPECT_FALSE(Form3->isVisible());

  // A conversion error leaves the window as it was.
  journal.clear();
  Form3->Edit1->setText("abc");
  Form3->Edit2->setText("1");
  // The window is hidden by now and the click goes straight to the button. The refused step above
  // left the window shown, whereas a conversion error must not bring it up.
  Click(Form3->Button1);
  EXPECT_EQ(journal, QStringList{QString::fromUtf8("error 'abc' は浮動小数点数ではありません.")});
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_EQ(Form3->FlagText(), "0");
}

// Ending the program: the event loop returns 0, and the help window's close
// handling does not run (it stays shown where it was).
TEST_F(WindowsTest, ExitEndAndClosingTheMainWindowEndTheLoopWithZero) {
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"Exit", [] { Form1->Exit1->trigger(); }},
      {"End", [] { Form1->N2->trigger(); }},
      {"close", [] { Form1->close(); }},
  };
  for (const auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    // Shown again in every round, because the round before ended the program's loop and may have
    // closed the window.
    Form1->show();
    Form1->heru1->trigger();
    Form1->N6->trigger();
    const QPoint help_at = Form2->pos();
    // Queued so that it runs inside exec; a quit requested before the loop starts would have no
    // effect.
    QTimer::singleShot(0, end);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Form2->pos(), help_at);
  }
}

TEST_F(WindowsTest, ClosingABoxOrAnotherWindowLeavesTheProgramRunning) {
  // The real dialogs are needed here, since a journal entry opens no window that could be closed.
  CurrentDialogs() = QtDialogs();
  QTimer::singleShot(0, [] {
    Form1->heru1->trigger();
    Form2->close();
    // Must be arranged before the trigger, which does not return until the modal box is closed.
    tomvela::testing::WhenModalShown([](QWidget* box) { box->close(); });
    Form1->About1->trigger();
    // Should one of the closes end the loop, exec would return 0; the 7 can only come from here.
    QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
  });
  EXPECT_EQ(QApplication::exec(), 7);  // not ended by the closes
}

}  // namespace
}  // namespace tomvela::app
