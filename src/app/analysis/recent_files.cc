// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/analysis/recent_files.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

namespace tomvela::app {
namespace {

constexpr std::size_t kRecentCount = 8;
const QString kRecentKey = QStringLiteral("recent_files");

// A file of its own, so that nothing else of the program's is stored.
std::unique_ptr<QSettings> AnalysisWindowSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("Tomvela"), QStringLiteral("analysis-window"));
}

// QSettings reads its file as it is made, and a FIFO there would hold the
// program at its start until something wrote to it: the file is looked at
// first, its name taken from the organisation's own file beside its folder.
bool Storable() {
  const QSettings organisation(QSettings::IniFormat, QSettings::UserScope,
                               QStringLiteral("Tomvela"));
  const QFileInfo file(QFileInfo(organisation.fileName()).absolutePath() +
                       QStringLiteral("/Tomvela/analysis-window.ini"));
  return !file.exists() || file.isFile();
}

// A name is the system's bytes; one that is not UTF-8 has no QString that
// gives it back, and is stored as its bytes.
QVariant Stored(const std::string& path) {
  const QByteArray bytes = QByteArray::fromStdString(path);
  const QString name = QFile::decodeName(bytes);
  return QFile::encodeName(name) == bytes ? QVariant(name) : QVariant(bytes);
}
std::string FromStored(const QVariant& stored) {
  if (stored.typeId() == QMetaType::QByteArray) return stored.toByteArray().toStdString();
  return QFile::encodeName(stored.toString()).toStdString();
}

}  // namespace

std::unique_ptr<QSettings> StoredWindowSettings() {
  if (!Storable()) return nullptr;
  return AnalysisWindowSettings();
}

RecentFiles::RecentFiles(QMenu* menu, std::function<void(std::string)> open)
    : menu_(menu), open_(std::move(open)) {
  if (Storable()) {
    const QVariant value = AnalysisWindowSettings()->value(kRecentKey);
    const QVariantList stored =
        value.typeId() == QMetaType::QString ? QVariantList{value} : value.toList();
    for (const QVariant& path : stored) {
      if (paths_.size() < kRecentCount) paths_.push_back(FromStored(path));
    }
  }
  ShowInMenu();
}

void RecentFiles::Add(const std::vector<std::string>& paths) {
  for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
    const std::string name = std::filesystem::absolute(*path).lexically_normal().string();
    std::erase(paths_, name);
    paths_.insert(paths_.begin(), name);
  }
  if (paths_.size() > kRecentCount) paths_.resize(kRecentCount);
  if (Storable()) {
    QVariantList stored;
    for (const std::string& path : paths_) stored.append(Stored(path));
    AnalysisWindowSettings()->setValue(kRecentKey, stored);
  }
  ShowInMenu();
}

void RecentFiles::ShowInMenu() {
  menu_->clear();
  menu_->setEnabled(!paths_.empty());
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    const std::string path = paths_[i];
    const QString shown = QFile::decodeName(QByteArray::fromStdString(path));
    QAction* item =
        menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(shown).fileName()));
    item->setObjectName(QStringLiteral("recent_file_action_%1").arg(i + 1));
    item->setToolTip(shown);
    QObject::connect(item, &QAction::triggered, menu_, [this, path] { open_(path); });
  }
}

}  // namespace tomvela::app
