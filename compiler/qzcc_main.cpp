// qzcc: the catalog compiler.
//
//   qzcc compile --module k9w3en --output tables.cpp SOURCE...
//   qzcc merge --reference catalogs/en --locale catalogs/fr --output fr.msg
//   qzcc rows [--reference catalogs/en] [--locale catalogs/fr]
//   qzcc write --output DIR [ROWS]
#include "cli.h"
#include "pipeline.h"
#include "rows.h"
#include "source_reader.h"

#include <iostream>
#include <iterator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// main hands this to each cli call that answers help or a usage error. The options and commands
// are spelled out again in main's parsing, so a change there needs one here.
const qzcat::Tool tool{
    "qzcc",
    "usage: qzcc compile --module NAME --output FILE SOURCE...\n"
    "       qzcc merge --reference DIR --locale DIR --output FILE\n"
    "       qzcc rows [--reference DIR] [--locale DIR]\n"
    "       qzcc write --output DIR [ROWS]\n"
    "       qzcc --help | --version\n"
    "\n"
    "compile  builds the tables of one locale module from its complete\n"
    "         message list (.msg files or directories of them)\n"
    "merge    writes the complete message list of a locale from the\n"
    "         English catalog and the locale's own sources\n"
    "rows     prints as tab-separated rows (kind, group, number, text,\n"
    "         file, line) the English catalog (--reference), a locale's own\n"
    "         sources (--locale) or, with both, its complete catalog; kinds\n"
    "         group, carried, message, absent\n"
    "write    writes one <group>.msg per group into DIR from rows of kind\n"
    "         heading, comment and message (group, number, text), read\n"
    "         from ROWS or standard input; nothing is written on an error\n"};

// Prints the errors, at most max_shown of them and then how many more
// there are, as compilers do.
constexpr std::size_t max_shown = 50;

// The result is the exit status of the process: 0 without errors, 1 with any, including those not
// printed. With 53 errors, 50 are printed and the last line says 3 more.
int report(const qzcat::Diagnostics &errors) {
  for (std::size_t i = 0; i < errors.size() && i < max_shown; ++i)
    std::fprintf(stderr, "%s\n", errors[i].format().c_str());
  if (errors.size() > max_shown)
    std::fprintf(stderr, "qzcc: %zu more errors not shown\n",
                 errors.size() - max_shown);
  return errors.empty() ? 0 : 1;
}

} // namespace

// Parsing is the same for all commands: the loop accepts each option anywhere after the command,
// and the branch of the command then checks which ones it needs. Work starts only after that
// check, so a usage error found there leaves the outputs untouched.
int main(int argc, char **argv) {
  int answered = 0;
  // Asked before the argument count and the command are checked, so that help needs no valid
  // command.
  if (qzcat::answered_help_or_version(tool, argc, argv, answered))
    return answered;
  if (argc < 2)
    return qzcat::usage_error(tool, "");
  const std::string command = argv[1];
  if (command != "compile" && command != "merge" && command != "rows" &&
      command != "write")
    return qzcat::usage_error(tool, "unknown command \"" + command + "\"");
  std::string module, output, reference, locale;
  std::vector<std::string> inputs;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string problem;
    // Takes the next argument as the option's value and moves the loop's own i past it, so the
    // value is not read again as an input. With "--module k9w3en" the loop goes on after the name.
    // An option given twice keeps its last value.
    const auto value = [&](std::string &into) {
      if (i + 1 >= argc) {
        problem = arg + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    bool ok = true;
    if (arg == "--module")
      ok = value(module);
    else if (arg == "--output")
      ok = value(output);
    else if (arg == "--reference")
      ok = value(reference);
    else if (arg == "--locale")
      ok = value(locale);
    else if (arg.size() > 1 && arg[0] == '-') {
      ok = false;
      problem = "unknown option " + arg;
    } else {
      // A lone "-" lands here, since the option test asks for more than one character; write takes
      // it as standard input.
      inputs.push_back(arg);
    }
    if (!ok)
      return qzcat::usage_error(tool, problem);
  }
  qzcat::Diagnostics errors;
  if (command == "compile") {
    // An option given with an empty string counts as missing, because only emptiness is tested.
    if (module.empty() || output.empty() || inputs.empty())
      return qzcat::usage_error(tool, command + ": missing or extra arguments");
    // The returned bool is not used: the exit status comes from errors through report at the end,
    // so a failing step has to leave a diagnostic there to be noticed.
    qzc::compile_sources(inputs, module, output, errors);
  } else if (command == "merge") {
    if (reference.empty() || locale.empty() || output.empty() ||
        !inputs.empty())
      return qzcat::usage_error(tool, command + ": missing or extra arguments");
    qzc::merge_sources(reference, locale, output, errors);
  } else if (command == "rows") {
    // Either directory will do, but --output is refused because the rows go to standard output.
    if ((reference.empty() && locale.empty()) || !output.empty() ||
        !inputs.empty())
      return qzcat::usage_error(tool, command + ": missing or extra arguments");
    std::string rows;
    // The options given choose the rows: the reference alone gives the English ones, the locale
    // alone its own sources, and both together the complete catalog.
    const bool ok = locale.empty()
                        ? qzcat::english_rows(reference, rows, errors)
                    : reference.empty()
                        ? qzcat::overlay_rows(locale, rows, errors)
                        : qzcat::locale_rows(reference, locale, rows, errors);
    // stdout is buffered, so fwrite can succeed while the data is still in memory. Only the flush
    // shows a failure such as a full disk, which would otherwise end with status 0.
    if (ok &&
        (std::fwrite(rows.data(), 1, rows.size(), stdout) != rows.size() ||
         std::fflush(stdout) != 0)) {
      std::fprintf(stderr, "qzcc: cannot write the rows: %s\n",
                   std::strerror(errno));
      return 1;
    }
  } else if (command == "write") {
    if (output.empty() || !reference.empty() || !locale.empty() ||
        inputs.size() > 1)
      return qzcat::usage_error(tool, command + ": missing or extra arguments");
    std::string rows;
    // Stands in for a file name when the rows come from standard input.
    std::string name = "<stdin>";
    if (inputs.empty() || inputs[0] == "-") {
      // Stream buffer iterators copy each character as it is; formatted reading with >> would skip
      // the tabs and line ends that separate the rows.
      rows.assign(std::istreambuf_iterator<char>(std::cin),
                  std::istreambuf_iterator<char>());
    } else {
      name = inputs[0];
      // Returns before anything is written, so a file that cannot be read is not taken for an
      // empty set of rows.
      if (!qzcat::read_whole_file(name, rows, errors))
        return report(errors);
    }
    qzcat::write_sources_from_rows(name, rows, output, errors);
  } else {
    return qzcat::usage_error(tool, command + ": missing or extra arguments");
  }
  // The common end of the commands: rows that were printed without errors give status 0 here.
  return report(errors);
}
