/*
 * Stands between the parsed options and the view interfaces a run reads and writes. Texts,
 * selections and the file to open are copied from the options at construction, and a later set
 * replaces only the copy. Each message goes to the caller's stream, held by reference, so it must
 * outlive the view. Points reach a chart only when a PictureSaver was passed in.
 */
#include "cli/cli_view.h"

#include <ostream>

#include "core/error.h"

namespace tomvela::cli {
namespace {

std::size_t IndexOf(Characteristic c) { return static_cast<std::size_t>(c); }

}  // namespace

CliSettings::CliSettings(const Options& options, std::ostream& messages)
    : start_(options.start), end_(options.end), step_(options.step), messages_(messages) {}

void CliSettings::ShowMessage(const std::string& text) { messages_ << text << '\n'; }

// Asking for either a data file or a picture selects a characteristic. pictures is not owned and
// may be null.
CliView::CliView(const Options& options, std::ostream& messages, PictureSaver* pictures)
    : fields_{options.nd.value_or(""), options.eps.value_or(""), options.vd.value_or(""),
              options.area.value_or("")},
      selected_{options.cv_file.has_value() || options.cv_picture.has_value(),
                options.inv_file.has_value() || options.inv_picture.has_value()},
      open_file_(options.open_file),
      pictures_(pictures),
      settings_(options, messages),
      messages_(messages) {}

std::string CliView::FieldText(Field field) const {
  return fields_[static_cast<std::size_t>(field)];
}

void CliView::SetFieldText(Field field, const std::string& text) {
  fields_[static_cast<std::size_t>(field)] = text;
}

bool CliView::IsSelected(Characteristic c) const { return selected_[IndexOf(c)]; }

SeriesSink& CliView::Series(Characteristic c) {
  // Without charts both characteristics share the one null series.
  return pictures_ ? pictures_->Series(c) : null_series_;
}

CharacteristicLog& CliView::Log(Characteristic c) { return logs_[IndexOf(c)]; }

void CliView::ShowMessage(const std::string& text) { messages_ << text << '\n'; }

void CliView::SaveChartPicture(Characteristic c, const std::string& path) {
  if (!pictures_) throw Error("この tomvela-cli は画像の保存に対応していません");
  pictures_->Save(c, path);
}

}  // namespace tomvela::cli
