/*
 * Owns the four windows and publishes them through globals, which the destructor clears before the
 * members are destroyed in reverse order, form4_ first.
 */
#include "app/windows.h"

namespace tomvela::app {

Windows::Windows(NumberFormat number_format)
    : form1_(std::make_unique<TForm1>(number_format)),
      form2_(std::make_unique<TForm2>()),
      form3_(std::make_unique<TForm3>(number_format)),
      form4_(std::make_unique<TForm4>()) {
  Form1 = form1_.get();
  Form2 = form2_.get();
  Form3 = form3_.get();
  Form4 = form4_.get();
}

Windows::~Windows() {
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Form4 = nullptr;
}

}  // namespace tomvela::app
