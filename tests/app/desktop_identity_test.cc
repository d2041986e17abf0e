// SPDX-License-Identifier: GPL-3.0-or-later
// The program's face to the desktop: the built-in icon draws (the SVG
// support is installed and the resource linked), the desktop entry the
// windows name is one the project ships, and what the program leaves in the
// user's configuration folder is what the README and the manual page say.
#include "app/desktop_identity.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSettings>
#include <QUrl>
#include <filesystem>

#include "../core/temp_dir.h"
#include "app/widgets/dialogs.h"
#include "modal.h"
#include "qt_application.h"

namespace tomvela::app {
namespace {

using tomvela::testing::TempDir;

QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// First in the program: Qt settles where settings go at their first use.
TEST(DesktopIdentity, FileDialogsKeepTheirHistoryWhereTheDocumentsSay) {
  TempDir config;
  qputenv("XDG_CONFIG_HOME", config.path().string().c_str());
  TempDir work;
  FileDialogState state{.mode = FileDialogState::Mode::kSave,
                        .name_filters = {"T (*.txt)"},
                        .filter_index = 0,
                        .file_name = QString::fromStdString(work.File("a.txt"))};
  tomvela::testing::WhenModalShown([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  ASSERT_TRUE(QtDialogs().file(state));
  qunsetenv("XDG_CONFIG_HOME");

  // One file, and in it the folders visited, which the next dialog offers.
  QStringList stored;
  for (QDirIterator it(Q(config.path()), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
    stored.append(QDir(Q(config.path())).relativeFilePath(it.next()));
  EXPECT_EQ(stored, QStringList{"QtProject.conf"});
  QSettings settings(Q(config.path() / "QtProject.conf"), QSettings::IniFormat);
  const QString folder = QUrl::fromLocalFile(Q(work.path())).toString();
  EXPECT_EQ(settings.value("FileDialog/lastVisited").toString(), folder);
  EXPECT_TRUE(settings.value("FileDialog/history").toStringList().contains(folder));

  for (const char* document : {"/../README.md", "/tomvela.1.in"}) {
    QFile file(TOMVELA_PACKAGING_DIR + QString::fromLatin1(document));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << document;
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* said :
         {"QtProject.conf", "XDG_CONFIG_HOME", "[FileDialog]", "history", "lastVisited"}) {
      EXPECT_TRUE(text.contains(QString::fromLatin1(said))) << document << ": " << said;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("keeps no settings"))) << document;
  }
}

TEST(DesktopIdentity, WindowsGetTheDrawnIconAndTheShippedDesktopEntry) {
  IdentifyToDesktop();

  const QImage icon = QGuiApplication::windowIcon().pixmap(64, 64).toImage();
  ASSERT_EQ(icon.size(), QSize(64, 64));
  EXPECT_EQ(icon.pixelColor(32, 32).alpha(), 255);  // the rounded square's middle
  EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);      // outside its rounded corner

  const QString entry = QGuiApplication::desktopFileName();
  EXPECT_TRUE(QFileInfo::exists(TOMVELA_PACKAGING_DIR "/" + entry + ".desktop"))
      << entry.toStdString();
  EXPECT_TRUE(QFileInfo::exists(TOMVELA_PACKAGING_DIR "/" + entry + ".svg"));
}

}  // namespace
}  // namespace tomvela::app
