// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/app_title.h"

#include <algorithm>

#include <QCoreApplication>

namespace tomvela::app {

QString ApplicationTitle(const QString& executable_path) {
  // Both separators count, so a Windows path names the same file here.
  const qsizetype slash = std::max(executable_path.lastIndexOf(u'/'),
                                   executable_path.lastIndexOf(u'\\'));
  QString name = executable_path.mid(slash + 1);
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ApplicationTitle() {
  return ApplicationTitle(QCoreApplication::applicationFilePath());
}

}  // namespace tomvela::app
