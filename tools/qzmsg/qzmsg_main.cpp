// qzmsg: look messages up in a built locale module, list its figures, dump
// its texts. Goes through the module's binary interface, as a host does.
//
//   qzmsg lookup build/modules/k9w3fr.so 159/572 0x0004f23c
//   qzmsg figures build/modules/k9w3fr.so
//   qzmsg dump build/modules/k9w3fr.so
#include "cli.h"
#include "key.h"
#include "qzhost.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

const qzcat::Tool tool{
    "qzmsg", "usage: qzmsg lookup MODULE MESSAGE...\n"
             "       qzmsg figures MODULE\n"
             "       qzmsg dump MODULE\n"
             "       qzmsg --help | --version\n"
             "\n"
             "lookup   prints the text of each message (with its name when\n"
             "         there are several); exits 1 if one has no text\n"
             "figures  counts the messages, groups and texts the module gives\n"
             "dump     prints every message as group/number, a tab, its text\n"
             "\n"
             "MESSAGE is group/number (159/572), a hexadecimal identifier\n"
             "(0x0004f23c) or a decimal identifier. MODULE is the path of a\n"
             "locale module, such as build/modules/k9w3fr.so.\n"};

// Two ten-digit numbers, the slash and the bracketed hexadecimal form take at most 34 characters
// plus the NUL, so the buffer holds any identifier.
std::string describe(std::uint32_t id) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%u/%u (0x%08X)", qzmsg_identifier_group(id),
                qzmsg_identifier_number(id), id);
  return buf;
}

// Calls visit(group, number, text) for every message that the module gives
// a text for, in key order.
template <typename Visit>
void for_each_text(qzinstance *instance, Visit visit) {
  // Both limits are inclusive. Every pair is probed through the module's own lookup, and a pair
  // that answers with any status but qzrc_ok is skipped without a report.
  for (std::uint32_t group = 0; group <= QZMSG_MAX_GROUP; ++group) {
    for (std::uint32_t number = 0; number <= QZMSG_MAX_NUMBER; ++number) {
      const char *text = nullptr;
      if (instance->lookup(instance, qzmsg_identifier(group, number), &text) ==
          qzrc_ok)
        visit(group, number, text);
    }
  }
}

// Handles every key even after a failure and returns the exit status: 0 when all have texts, 1
// when a text was not found, 2 when a key could not be parsed.
int lookup(qzinstance *instance, int count, char **keys) {
  int status = 0;
  for (int i = 0; i < count; ++i) {
    const auto id = qzcat::parse_message_name(keys[i]);
    if (!id) {
      std::fprintf(stderr, "qzmsg: %s: %s\n", keys[i],
                   qzcat::why_not_a_message_name(keys[i]).c_str());
      status = 2;
      continue;
    }
    const char *text = nullptr;
    const std::uint32_t rc = instance->lookup(instance, *id, &text);
    if (rc != qzrc_ok) {
      std::fprintf(stderr, "qzmsg: %s: not found (status 0x%08X)\n",
                   describe(*id).c_str(), rc);
      // A miss only replaces 0, so the 2 from a malformed key survives. A miss followed by a
      // malformed key also ends in 2, which makes the result independent of the order of the keys.
      status = status == 0 ? 1 : status;
    } else if (count == 1) {
      // A single message prints as bare text, so the output can be used directly; with several,
      // the name tells them apart.
      std::printf("%s\n", text);
    } else {
      std::printf("%u/%u: %s\n", qzmsg_identifier_group(*id),
                  qzmsg_identifier_number(*id), text);
    }
  }
  return status;
}

int figures(qzinstance *instance) {
  std::size_t texts = 0, high = 0, bytes = 0;
  std::set<std::uint32_t> groups;
  // Ordered by pointer, not by content: two messages sharing one address count once, while equal
  // strings at two addresses count twice.
  std::set<const char *> distinct;
  for_each_text(instance,
                [&](std::uint32_t g, std::uint32_t n, const char *text) {
                  ++texts;
                  high += n >= 2048;
                  groups.insert(g);
                  // insert reports true only for an address not seen before, so a shared text adds
                  // its length and NUL to bytes once.
                  if (distinct.insert(text).second)
                    bytes += std::strlen(text) + 1;
                });
  std::printf("messages with text         %zu\n", texts);
  std::printf("groups with text           %zu\n", groups.size());
  // The set is sorted, so its first and last elements are the lowest and highest group; -1 stands
  // for a module that gave no texts.
  std::printf("lowest group with text     %d\n",
              groups.empty() ? -1 : static_cast<int>(*groups.begin()));
  std::printf("highest group with text    %d\n",
              groups.empty() ? -1 : static_cast<int>(*groups.rbegin()));
  std::printf("distinct text addresses    %zu\n", distinct.size());
  std::printf("bytes of those texts       %zu (with their NULs)\n", bytes);
  std::printf("message numbers >= 2048    %zu\n", high);
  std::puts("(empty texts answer not found and are not counted)");
  return 0;
}

int dump(qzinstance *instance) {
  for_each_text(instance,
                [](std::uint32_t g, std::uint32_t n, const char *text) {
                  std::printf("%u/%u\t%s\n", g, n, text);
                });
  return 0;
}

} // namespace

// The arguments are checked in full before the module is opened, so a usage error never loads it.
int main(int argc, char **argv) {
  int answered = 0;
  if (qzcat::answered_help_or_version(tool, argc, argv, answered))
    return answered;
  if (argc < 2)
    return qzcat::usage_error(tool, "");
  const std::string command = argv[1];
  if (command != "lookup" && command != "figures" && command != "dump")
    return qzcat::usage_error(tool, "unknown command \"" + command + "\"");
  if (argc < 3)
    return qzcat::usage_error(tool, command + " needs a MODULE");
  if (command == "lookup" && argc < 4)
    return qzcat::usage_error(tool, "lookup needs at least one MESSAGE");
  if (command != "lookup" && argc > 3)
    return qzcat::usage_error(tool, command + " takes only a MODULE");

  std::string error;
  // module is declared before services and reporter, so it is destroyed after them and stays open
  // while the instance is in use.
  auto module = qzhost::Module::open(argv[2], error);
  if (!module) {
    std::fprintf(stderr, "qzmsg: %s\n", error.c_str());
    return 2;
  }
  qzhost::Services services;
  module->extent(services);
  qzhost::Reporter reporter(services);
  qzinstance *instance = module->create(nullptr, reporter.handle());
  if (instance == nullptr) {
    std::fprintf(stderr, "qzmsg: %s: the factory made no instance\n", argv[2]);
    return 2;
  }
  int status;
  // Skips the program name, command and module path: with two messages argc is 5, so count is 2
  // and names are printed.
  if (command == "lookup")
    status = lookup(instance, argc - 3, argv + 3);
  else if (command == "figures")
    status = figures(instance);
  else
    status = dump(instance);
  // The instance goes first, while the module that created it is still open; the texts it gave
  // have already been printed or counted by then.
  instance->destroy(instance);
  return qzcat::finish_output(tool, status);
}
