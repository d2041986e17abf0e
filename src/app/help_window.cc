#include "app/help_window.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include "app/window_font.h"
#include "app/window_place.h"

namespace tomvela::app {
namespace {

constexpr QRect kDesignedFrame{509, 421, 490, 302};
constexpr int kBesideMainWindow = 520;  // covers the main window's right 10 pixels

// Indents are ideographic spaces (U+3000), except two lines with four ASCII
// spaces; line 11 ends with an ideographic space.
constexpr const char16_t* kHelpText[] = {
    u"・数字の入力には、指数表示を使えます。",
    u"　例）　-0.0000000123　＝　-1.23E-8",
    u"",
    u"・このプログラムは、version1.00 beta1です。",
    u"　修正予定の内容は、以下の通りです。",
    u"　1.設定画面の統一",
    u"　2.保存形式の変更",
    u"　　・データ形式での読み込み",
    u"　　　現在のversionでは、計算に必要な値のみを抜き出して再描画しています。",
    u"　　・上書き保存禁止の実装",
    u"　　　現在の仕様では、フォルダ内に同じ名前のファイルがあっても上書きされてしまいます。　",
    u"　3.GUIの変更",
    u"　　計算結果の値の表示",
    u"    グラフの多重表示",
    u"    ショートカットキーの作成",
    u"　4.その他",
};

}  // namespace

QStringList HelpLines() {
  QStringList lines;
  for (const char16_t* line : kHelpText) lines.append(QString::fromUtf16(line));
  return lines;
}

HelpWindow::HelpWindow(const QWidget& main_window) : main_window_(main_window) {
  setWindowTitle(QStringLiteral("Help"));
  setFont(WindowFont());
  PlaceWindow(this, kDesignedFrame);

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
