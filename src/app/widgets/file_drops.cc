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
    // The name's bytes as the URL carries them, percent-encoded: a name that
    // is not UTF-8 has no QString that gives its bytes back.
    if (url.isLocalFile()) {
      paths.push_back(
          QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
    }
  }
  return paths;
}

void AcceptFileDrops(QWidget* window, std::function<void(std::vector<std::string>)> handler) {
  new FileDropFilter(window, std::move(handler));
}

}  // namespace tomvela::app
