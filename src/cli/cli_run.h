#pragma once
// tomvela-cli's whole job, apart from process set-up: parse the options, run
// the commands of the desktop program on them, write the data files.
// Exit status: 0 done; 1 a check refused, a text did not convert, a file could
// not be opened or written (messages on standard error, UTF-8, exactly as the
// program's boxes show them); 2 a usage error.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_view.h"

namespace tomvela::cli {

// Makes the picture saver when a picture option is given; may be empty.
using PictureSaverFactory = std::function<std::unique_ptr<PictureSaver>()>;

int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const PictureSaverFactory& make_pictures);

}  // namespace tomvela::cli
