#pragma once
// An empty window, created at start-up and never shown.

#include <QWidget>

class TForm4 : public QWidget {
 public:
  TForm4();
};

extern TForm4* Form4;
