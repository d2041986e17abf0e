#include "app/Unit2.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include "app/Unit1.h"
#include "app/window_font.h"
#include "app/window_place.h"

TForm2* Form2 = nullptr;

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

TForm2::TForm2() {
  setWindowTitle(QStringLiteral("Help"));
  setFont(tomvela::app::WindowFont());
  tomvela::app::PlaceWindow(this, kDesignedFrame);

  // Fixed at the designed size: it does not follow the window's size.
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(0, 0, 481, 273);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setPlainText(HelpLines().join(u'\n'));
}

void TForm2::FormCloseQuery() {
  setVisible(false);
  move(Form1->x() + kBesideMainWindow, Form1->y());
}

void TForm2::closeEvent(QCloseEvent* event) {
  FormCloseQuery();
  event->accept();
}
