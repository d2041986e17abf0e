// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/file_filter.h"

namespace tomvela::app {

QStringList NameFilters(const QString& filter) {
  QStringList result;
  if (filter.isEmpty()) return result;
  const QStringList parts = filter.split(u'|');
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    // A caption left without a partner has no patterns, and a trailing "|" adds a filter with an
    // empty caption: "A|*.a|" gives "A (*.a)" and " (*)".
    QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
    patterns.replace(u';', u' ');
    if (patterns.trimmed().isEmpty()) patterns = QStringLiteral("*");
    result.append(parts[i] + QStringLiteral(" (") + patterns.simplified() +
                  QStringLiteral(")"));
  }
  return result;
}

bool IsNamePattern(const QString& path) {
  // With no "/" lastIndexOf gives -1, so mid starts at 0 and the whole path is the name.
  const QString name = path.mid(path.lastIndexOf(u'/') + 1);
  return name.contains(u'*') || name.contains(u'?') || name.contains(u'[');
}

}  // namespace tomvela::app
