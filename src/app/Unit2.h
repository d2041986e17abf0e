#pragma once
// The help window: a fixed text of sixteen lines the user may edit. Closing
// it hides it and moves it beside the main window.

#include <QStringList>
#include <QWidget>

class QCloseEvent;
class QPlainTextEdit;

class TForm2 : public QWidget {
 public:
  TForm2();

  QPlainTextEdit* Memo1 = nullptr;

  // The close request: hides the window and puts it at the main window's
  // top, 520 pixels right of its left edge (outer positions, taken now).
  void FormCloseQuery();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// The help text, line by line.
QStringList HelpLines();

extern TForm2* Form2;
