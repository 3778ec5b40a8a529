// qzcc: the catalog compiler.
//
//   qzcc compile --module k9w3en --output tables.cpp SOURCE...
//   qzcc merge --reference catalogs/en --locale catalogs/fr --output fr.msg
#include "pipeline.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int usage() {
  std::fputs(
      "usage: qzcc compile --module NAME --output FILE SOURCE...\n"
      "       qzcc merge --reference DIR --locale DIR --output FILE\n"
      "\n"
      "compile  builds the tables of one locale module from its complete\n"
      "         message list (.msg files or directories of them)\n"
      "merge    writes the complete message list of a locale from the\n"
      "         English catalog and the locale's own sources\n",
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
  } else {
    return usage();
  }
  return report(errors);
}
