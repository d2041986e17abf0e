// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/calculator/help_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPlainTextEdit>

#include "app/widgets/window_font.h"
#include "app/widgets/window_place.h"

namespace tomvela::app {
namespace {

constexpr QRect kHelpWindowFrame{509, 421, 490, 302};
constexpr int kBesideMainWindow = 520;  // covers the main window's right 10 pixels

// Indents are ideographic spaces (U+3000), except two lines with four ASCII
// spaces; line 11 ends with an ideographic space. Each line is translated on
// its own; the empty line stays empty.
constexpr const char* kHelpText[] = {
    QT_TRANSLATE_NOOP("HelpWindow", "・数字の入力には、指数表示を使えます。"),
    QT_TRANSLATE_NOOP("HelpWindow", "　例）　-0.0000000123　＝　-1.23E-8"),
    "",
    QT_TRANSLATE_NOOP("HelpWindow", "・このプログラムは、version1.00 beta1です。"),
    QT_TRANSLATE_NOOP("HelpWindow", "　修正予定の内容は、以下の通りです。"),
    QT_TRANSLATE_NOOP("HelpWindow", "　1.設定画面の統一"),
    QT_TRANSLATE_NOOP("HelpWindow", "　2.保存形式の変更"),
    QT_TRANSLATE_NOOP("HelpWindow", "　　・データ形式での読み込み"),
    QT_TRANSLATE_NOOP("HelpWindow",
                      "　　　現在のversionでは、計算に必要な値のみを抜き出して再描画しています。"),
    QT_TRANSLATE_NOOP("HelpWindow", "　　・上書き保存禁止の実装"),
    QT_TRANSLATE_NOOP(
        "HelpWindow",
        "　　　現在の仕様では、フォルダ内に同じ名前のファイルがあっても上書きされてしまいます。　"),
    QT_TRANSLATE_NOOP("HelpWindow", "　3.GUIの変更"),
    QT_TRANSLATE_NOOP("HelpWindow", "　　計算結果の値の表示"),
    QT_TRANSLATE_NOOP("HelpWindow", "    グラフの多重表示"),
    QT_TRANSLATE_NOOP("HelpWindow", "    ショートカットキーの作成"),
    QT_TRANSLATE_NOOP("HelpWindow", "　4.その他"),
};

}  // namespace

QStringList HelpLines() {
  QStringList lines;
  for (const char* line : kHelpText) {
    lines.append(*line ? QCoreApplication::translate("HelpWindow", line) : QString());
  }
  return lines;
}

HelpWindow::HelpWindow(const QWidget& main_window) : main_window_(main_window) {
  setWindowTitle(
      QCoreApplication::translate("HelpWindow", QT_TRANSLATE_NOOP("HelpWindow", "Help")));
  setFont(WindowFont());
  PlaceWindow(this, kHelpWindowFrame);

  // Fixed at the designed size: it does not follow the window's size.
  auto* text = new QPlainTextEdit(this);
  text->setObjectName(QStringLiteral("help_text"));
  text->setGeometry(0, 0, 481, 273);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setPlainText(HelpLines().join(u'\n'));
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  setVisible(false);
  move(main_window_.x() + kBesideMainWindow, main_window_.y());
  event->accept();
}

}  // namespace tomvela::app
