// qzcc: the catalog compiler.
//
//   qzcc compile --module k9w3en --output tables.cpp SOURCE...
//   qzcc merge --reference catalogs/en --locale catalogs/fr --output fr.msg
//   qzcc rows [--reference catalogs/en] [--locale catalogs/fr]
//   qzcc write --output DIR [ROWS]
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

int usage() {
  std::fputs(
      "usage: qzcc compile --module NAME --output FILE SOURCE...\n"
      "       qzcc merge --reference DIR --locale DIR --output FILE\n"
      "       qzcc rows [--reference DIR] [--locale DIR]\n"
      "       qzcc write --output DIR [ROWS]\n"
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
      "         from ROWS or standard input; nothing is written on an error\n",
      stderr);
  return 2;
}

int report(const qzcat::Diagnostics &errors) {
  for (const qzcat::Diagnostic &d : errors)
    std::fprintf(stderr, "%s\n", d.format().c_str());
  return errors.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2)
    return usage();
  const std::string command = argv[1];
  std::string module, output, reference, locale;
  std::vector<std::string> inputs;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&](std::string &into) {
      if (i + 1 >= argc)
        return false;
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
    else if (arg.size() > 1 && arg[0] == '-')
      ok = false;
    else
      inputs.push_back(arg);
    if (!ok)
      return usage();
  }
  qzcat::Diagnostics errors;
  if (command == "compile") {
    if (module.empty() || output.empty() || inputs.empty())
      return usage();
    qzc::compile_sources(inputs, module, output, errors);
  } else if (command == "merge") {
    if (reference.empty() || locale.empty() || output.empty() ||
        !inputs.empty())
      return usage();
    qzc::merge_sources(reference, locale, output, errors);
  } else if (command == "rows") {
    if ((reference.empty() && locale.empty()) || !output.empty() ||
        !inputs.empty())
      return usage();
    std::string rows;
    const bool ok = locale.empty()
                        ? qzcat::english_rows(reference, rows, errors)
                    : reference.empty()
                        ? qzcat::overlay_rows(locale, rows, errors)
                        : qzcat::locale_rows(reference, locale, rows, errors);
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
      return usage();
    std::string rows;
    std::string name = "<stdin>";
    if (inputs.empty() || inputs[0] == "-") {
      rows.assign(std::istreambuf_iterator<char>(std::cin),
                  std::istreambuf_iterator<char>());
    } else {
      name = inputs[0];
      if (!qzcat::read_whole_file(name, rows, errors))
        return report(errors);
    }
    qzcat::write_sources_from_rows(name, rows, output, errors);
  } else {
    return usage();
  }
  return report(errors);
}
