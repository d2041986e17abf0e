#pragma once
// The program's four windows, created hidden in order (Form1, Form2, Form3,
// Form4) and reachable through their globals while this object lives.

#include <memory>

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "app/Unit4.h"

namespace tomvela::app {

class Windows {
 public:
  explicit Windows(NumberFormat number_format);
  // Deletes the windows without a close event and clears the globals.
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

 private:
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
};

}  // namespace tomvela::app
