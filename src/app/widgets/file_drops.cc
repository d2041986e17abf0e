// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/widgets/file_drops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <utility>

namespace tomvela::app {
namespace {

class FileDropFilter final : public QObject {
 public:
  FileDropFilter(QWidget* window, std::function<void(std::vector<std::string>)> handler)
      : QObject(window), handler_(std::move(handler)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // A field would take a file manager's drag as the files' names in text.
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (child->acceptDrops()) child->installEventFilter(this);
    }
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DroppedPaths(*drag->mimeData()).empty()) return false;
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::string> paths = DroppedPaths(*drop->mimeData());
        if (paths.empty()) return false;
        drop->acceptProposedAction();
        handler_(std::move(paths));
        return true;
      }
      default:
        return false;
    }
  }

 private:
  std::function<void(std::vector<std::string>)> handler_;
};

}  // namespace

std::vector<std::string> DroppedPaths(const QMimeData& data) {
  std::vector<std::string> paths;
  for (const QUrl& url : data.urls()) {
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  }
  return paths;
}

void AcceptFileDrops(QWidget* window, std::function<void(std::vector<std::string>)> handler) {
  new FileDropFilter(window, std::move(handler));
}

}  // namespace tomvela::app
