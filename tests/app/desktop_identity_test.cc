// SPDX-License-Identifier: GPL-3.0-or-later
// The program's face to the desktop: the built-in icon draws (the SVG
// support is installed and the resource linked), and the desktop entry the
// windows name is one the project ships.
#include "app/desktop_identity.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include "qt_application.h"

namespace tomvela::app {
namespace {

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
