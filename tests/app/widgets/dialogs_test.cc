// SPDX-License-Identifier: GPL-3.0-or-later
// The real Qt boxes and file dialogs, answered from inside their event loop.
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>

#include "../../core/temp_dir.h"
#include "app/widgets/app_title.h"
#include "app/widgets/dialogs.h"
#include "app/qt_translation.h"
#include "../modal.h"
#include "../qt_application.h"

namespace tomvela::app {
namespace {

using tomvela::testing::TempDir;
using tomvela::testing::WhenModalShown;

// Opens the program's real dialogs and checks both how they look and what they hand back. Since a
// modal call does not return until its window closes, each helper first arms WhenModalShown with
// an answer, then makes the blocking call; the answer runs inside that call's event loop, reads
// the widgets and closes the window. SeeBox does this for message boxes, RunDialog for file
// dialogs and RunPngSize for the PNG size question. The last two also return whether the dialog
// was confirmed, and their state argument carries choices from one use to the next.
struct BoxSeen {
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QPoint centre;
};

// Shows a box through show, notes what it looks like and presses its button.
BoxSeen SeeBox(const std::function<void()>& show) {
  BoxSeen seen;
  WhenModalShown([&seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    // Filled by position, so the order must match the fields of BoxSeen; the empty braces are the
    // buttons, added below.
    seen = {box->windowTitle(), box->text(), box->textFormat(), box->icon(), {},
            box->frameGeometry().center()};
    for (QAbstractButton* button : box->buttons()) seen.buttons.append(button->text());
    // The click closes the box and lets show return, so everything must have been read by now.
    box->buttons().first()->click();
  });
  show();
  return seen;
}

TEST(QtDialogs, MessageBoxIsCaptionedWithTheTitleAndShowsPlainTextWithOneOk) {
  // The text looks like HTML on purpose: with automatic format detection the tags would vanish and
  // the 1 turn bold.
  const BoxSeen seen = SeeBox([] { QtDialogs().message("<b>1</b>\nline 2"); });
  EXPECT_EQ(seen.title, ApplicationTitle());
  EXPECT_EQ(seen.text, "<b>1</b>\nline 2");
  EXPECT_EQ(seen.format, Qt::PlainText);
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, QStringList{"OK"});
  const QPoint screen_centre = QGuiApplication::primaryScreen()->geometry().center();
  // Halving odd widths and heights rounds, so a pixel or so of difference on each axis is allowed.
  EXPECT_LE((seen.centre - screen_centre).manhattanLength(), 2);
}

TEST(QtDialogs, ErrorBoxHasTheStopIconAndTheFullStop) {
  const BoxSeen seen = SeeBox([] { ShowErrorBox("'abc' は浮動小数点数ではありません"); });
  EXPECT_EQ(seen.title, ApplicationTitle());
  // The text passed in has no full stop; ShowErrorBox adds it.
  EXPECT_EQ(seen.text, QString::fromUtf8("'abc' は浮動小数点数ではありません."));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, QStringList{"OK"});
}

// QFileDialog::accept is protected; QDialog's is public and virtual.
void Confirm(QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); }

// What the dialog offered when it came up, read before the answer changes anything.
struct DialogSeen {
  QString name_field;
  QString filter;
  QStringList filters_shown;
};

// Runs the Qt file dialog on state; answer acts on the dialog once it is up.
bool RunDialog(FileDialogState& state, DialogSeen& seen,
               const std::function<void(QFileDialog*)>& answer) {
  WhenModalShown([&seen, answer](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // These object names belong to the widgets of Qt's own file dialog, so a native platform
    // dialog would not be readable this way.
    seen.name_field = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
    seen.filter = dialog->selectedNameFilter();
    auto* filter_box = dialog->findChild<QComboBox*>("fileTypeCombo");
    // Appends, so a caller that uses the same record again must clear it first.
    for (int i = 0; filter_box && i < filter_box->count(); ++i)
      seen.filters_shown.append(filter_box->itemText(i));
    answer(dialog);
  });
  return QtDialogs().file(state);
}

TEST(QtDialogs, SaveDialogReplacesWithoutAskingAndRemembersTheConfirmedFilter) {
  TempDir dir;
  // The file exists and has no extension, so both an overwrite question and an added suffix would
  // show up in this one case.
  const QString existing = QString::fromStdString(dir.File("data"));
  tomvela::testing::WriteFile(existing.toStdString(), "old");
  FileDialogState state{.mode = FileDialogState::Mode::kSave,
                        .name_filters = {"Text(*.txt) (*.txt)", "Src (*.c *.h)"},
                        .filter_index = 0,
                        .file_name = "*.txt"};
  DialogSeen seen;
  // An existing name typed without an extension: no question, no suffix.
  ASSERT_TRUE(RunDialog(state, seen, [&](QFileDialog* dialog) {
    // Moves from filter 0 to filter 1, which state.filter_index must report after the confirm.
    dialog->selectNameFilter("Src (*.c *.h)");
    dialog->selectFile(existing);
    Confirm(dialog);
  }));
  EXPECT_EQ(seen.name_field, "*.txt");
  EXPECT_EQ(seen.filter, "Text(*.txt)");  // the caption, as the list shows it
  EXPECT_EQ(seen.filters_shown, (QStringList{"Text(*.txt)", "Src"}));
  EXPECT_EQ(state.file_name, existing);
  EXPECT_EQ(state.filter_index, 1);

  // The next use offers the filter in force at the confirm; a cancel keeps
  // both the name and the filter.
  state.file_name = "*.txt";
  seen = {};
  // Opens on filter 1, switches to filter 0 and cancels; the index must stay 1.
  EXPECT_FALSE(RunDialog(state, seen, [](QFileDialog* dialog) {
    dialog->selectNameFilter("Text(*.txt) (*.txt)");
    dialog->reject();
  }));
  EXPECT_EQ(seen.filter, "Src");
  EXPECT_EQ(state.file_name, "*.txt");
  EXPECT_EQ(state.filter_index, 1);
}

// Enter in a fresh save dialog confirms the preset "*.txt": a filter, as the
// platform's dialogs take it, never a file of that name.
TEST(QtDialogs, SaveDialogTakesANameWithWildcardsForAFilterAndStaysOpen) {
  struct Case {
    const char* name;
    QString filter_after;
  };
  // Only "*.txt" equals a pattern of a listed filter, so it alone switches to Text. The others
  // match none exactly and leave the preset Src in force, but still count as wildcards and not as
  // file names.
  const Case cases[] = {{"*.txt", "Text"}, {"a?.txt", "Src"}, {"[ab].c", "Src"}, {"*", "Src"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The name lies inside the temporary folder, so a file made by mistake would be counted by
    // EntryCount below.
    const QString typed = QString::fromStdString(dir.File(c.name));
    FileDialogState state{.mode = FileDialogState::Mode::kSave,
                          .name_filters = {"Src (*.c *.h)", "Text (*.txt)"},
                          .filter_index = 0,
                          .file_name = typed};
    DialogSeen seen;
    bool open_after_confirm = false;
    QString filter_after;
    EXPECT_FALSE(RunDialog(state, seen, [&](QFileDialog* dialog) {
      Confirm(dialog);
      // Must be read before reject, which hides the dialog whether or not the confirm had left it
      // open.
      open_after_confirm = dialog->isVisible();
      filter_after = dialog->selectedNameFilter();
      dialog->reject();
    }));
    EXPECT_EQ(seen.name_field, QString::fromUtf8(c.name));
    EXPECT_TRUE(open_after_confirm);
    EXPECT_EQ(filter_after, c.filter_after);
    EXPECT_EQ(state.file_name, typed);
    EXPECT_EQ(dir.EntryCount(), 0u);
  }
}

// The PNG size question on state; answer acts on the dialog once it is up.
bool RunPngSize(PngSize& state, const std::function<void(QDialog*)>& answer) {
  WhenModalShown([answer](QWidget* modal) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    answer(dialog);
  });
  return QtDialogs().png_size(state);
}

TEST(QtDialogs, PngSizeConvertsUnitsRefusesImpossibleSizesAndKeepsStateOnCancel) {
  PngSize state;  // 6 x 4 in at 300 dpi
  ASSERT_TRUE(RunPngSize(state, [](QDialog* dialog) {
    auto* label = dialog->findChild<QLabel*>("png_pixels_label");
    // 6 in x 300 dpi = 1800 and 4 in x 300 dpi = 1200.
    EXPECT_EQ(label->text(), QString::fromUtf8("1800 x 1200 ピクセル"));
    dialog->findChild<QComboBox*>("png_unit_box")->setCurrentIndex(1);  // pixels
    auto* width = dialog->findChild<QDoubleSpinBox*>("png_width_edit");
    // Changing the unit converts the number in the field: 6 inches becomes 1800 pixels, not 6
    // pixels.
    EXPECT_EQ(width->value(), 1800);
    auto* ok = dialog->findChild<QDialogButtonBox*>("png_buttons")->button(QDialogButtonBox::Ok);
    width->setValue(10);  // under 16 pixels
    EXPECT_FALSE(ok->isEnabled());
    width->setValue(900);
    // With pixels as the unit a new dpi leaves the pixel counts alone: width stays 900 and height
    // 1200, so the raster is 900 x 1200 at 150.
    dialog->findChild<QSpinBox*>("png_dpi_edit")->setValue(150);
    ok->click();
  }));
  EXPECT_EQ(state.Raster(), (RasterSize{900, 1200, 150}));

  const PngSize before = state;
  EXPECT_FALSE(RunPngSize(state, [](QDialog* dialog) {
    // Edits the field and then cancels; the 600 must not reach state.
    dialog->findChild<QSpinBox*>("png_dpi_edit")->setValue(600);
    dialog->reject();
  }));
  EXPECT_EQ(state.Raster(), before.Raster());
}

TEST(QtDialogs, OpenDialogTakesAMissingNameAndOffersTheLastConfirmedOne) {
  TempDir dir;
  const QString missing = QString::fromStdString(dir.File("missing.txt"));
  FileDialogState state{.mode = FileDialogState::Mode::kOpen,
                        .name_filters = {"T (*.txt)"},
                        .filter_index = 0,
                        .file_name = {}};
  DialogSeen seen;
  ASSERT_TRUE(RunDialog(state, seen, [&](QFileDialog* dialog) {
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    // No such file exists, yet the confirm must go through and hand back the name.
    dialog->selectFile(missing);
    Confirm(dialog);
  }));
  EXPECT_EQ(state.file_name, missing);

  seen = {};
  EXPECT_FALSE(RunDialog(state, seen, [](QFileDialog* dialog) { dialog->reject(); }));
  // The field shows the bare name, while state keeps the full path.
  EXPECT_EQ(seen.name_field, "missing.txt");
  EXPECT_EQ(state.file_name, missing);
}

TEST(QtTranslation, DialogTextsFollowTheUsersLanguage) {
  const auto file_name_label = [] {
    return QCoreApplication::translate("QFileDialog", "File &name:");
  };
  // With no translator installed, translate gives back its source text; this makes sure the test
  // starts from there.
  ASSERT_EQ(file_name_label(), "File &name:");
  QTranslator japanese;
  ASSERT_TRUE(InstallQtTranslation(japanese, QLocale(QLocale::Japanese, QLocale::Japan)));
  EXPECT_TRUE(file_name_label().contains(QString::fromUtf8("ファイル名"))) << file_name_label().toStdString();
  // Translators act on the whole application, so the Japanese one has to go before English is
  // tried and before other tests run.
  QCoreApplication::removeTranslator(&japanese);

  QTranslator english;
  // The result is not checked, because the label must read the same whether or not a translation
  // was found for English.
  InstallQtTranslation(english, QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(file_name_label(), "File &name:");
  QCoreApplication::removeTranslator(&english);
}

}  // namespace
}  // namespace tomvela::app
