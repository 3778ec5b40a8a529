#include "peer_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qzbench {

namespace fs = std::filesystem;

std::string gettext_key(int group, int number) {
  return std::to_string(group) + "/" + std::to_string(number);
}
std::string icu_group_key(int group) {
  return std::string(1, 'g').append(std::to_string(group));
}
std::string icu_message_key(int number) {
  return std::string(1, 'n').append(std::to_string(number));
}

namespace {

// A C-style quoted string, as .po files and genrb sources take it. Catalog
// texts hold no control characters, so only backslash and quote need
// escaping; "\n" in a text is two characters and stays so.
std::string quoted(const std::string &text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"')
      out += '\\';
    out += c;
  }
  return out + "\"";
}

bool write(const std::string &path, const std::string &content,
           std::string &error) {
  std::ofstream file(path, std::ios::binary);
  file << content;
  if (!file.flush()) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool run(const std::string &command, std::string &error) {
  if (std::system(command.c_str()) != 0) {
    error = "failed: " + command;
    return false;
  }
  return true;
}

std::string shell_word(const std::string &s) {
  std::string out = "'";
  for (const char c : s)
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Peers hold no empty texts: a message without text is simply left out, so
// each of them answers it as missing.
std::string po_source(const MessageSet &set) {
  std::string po = "msgid \"\"\nmsgstr \"Content-Type: text/plain; "
                   "charset=UTF-8\\n\"\n\n";
  for (const Message &m : set.messages)
    if (!m.text.empty())
      po += "msgid " + quoted(gettext_key(m.group, m.number)) + "\nmsgstr " +
            quoted(m.text) + "\n\n";
  return po;
}

// gencat: set = group, message = number. Quoted so that leading and
// trailing spaces survive.
std::string gencat_source(const MessageSet &set) {
  std::string src = "$quote \"\n";
  int current = -1;
  for (const Message &m : set.messages) {
    if (m.text.empty())
      continue;
    if (m.group != current) {
      current = m.group;
      src += "$set " + std::to_string(current) + "\n";
    }
    src += std::to_string(m.number) + " " + quoted(m.text) + "\n";
  }
  return src;
}

// genrb: a table per group in the bundle of icu_locale, and an empty root
// bundle for it to fall back on.
std::string genrb_source(const MessageSet &set) {
  std::string src = std::string(icu_locale) + " {\n";
  int current = -1;
  for (const Message &m : set.messages) {
    if (m.text.empty())
      continue;
    if (m.group != current) {
      if (current >= 0)
        src += "  }\n";
      current = m.group;
      src += "  " + icu_group_key(current) + " {\n";
    }
    src += "    " + icu_message_key(m.number) + " { " + quoted(m.text) + " }\n";
  }
  if (current >= 0)
    src += "  }\n";
  return src + "}\n";
}

} // namespace

bool make_peer_files(const MessageSet &set, PeerFiles &out,
                     std::string &error) {
  const char *tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
      "/qzbench.XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    error = "cannot make a directory from " + pattern;
    return false;
  }
  const fs::path dir = pattern;
  out.directory = dir.string();
  out.gettext_dir = (dir / "locale").string();
  const fs::path mo_dir = dir / "locale" / gettext_locale / "LC_MESSAGES";
  fs::create_directories(mo_dir);
  out.mo_file = (mo_dir / (std::string(gettext_domain) + ".mo")).string();
  out.cat_file = (dir / "qzbench.cat").string();
  out.icu_package = (dir / "icu").string() + "/";
  fs::create_directories(dir / "icu");
  out.icu_files[0] = out.icu_package + icu_locale + ".res";
  out.icu_files[1] = out.icu_package + "root.res";

  const std::string po = (dir / "qzbench.po").string();
  const std::string cat_src = (dir / "qzbench.msgcat").string();
  const std::string rb_src =
      (dir / (std::string(icu_locale) + ".txt")).string();
  const std::string root_src = (dir / "root.txt").string();
  return write(po, po_source(set), error) &&
         write(cat_src, gencat_source(set), error) &&
         write(rb_src, genrb_source(set), error) &&
         write(root_src, "root {\n}\n", error) &&
         run(shell_word(QZBENCH_MSGFMT) + " -o " + shell_word(out.mo_file) +
                 " " + shell_word(po),
             error) &&
         run(shell_word(QZBENCH_GENCAT) + " -o " + shell_word(out.cat_file) +
                 " " + shell_word(cat_src),
             error) &&
         run(shell_word(QZBENCH_GENRB) + " -q -e UTF-8 -d " +
                 shell_word(out.icu_package) + " " + shell_word(rb_src) + " " +
                 shell_word(root_src),
             error);
}

void remove_peer_files(const PeerFiles &files) {
  std::error_code ec;
  if (!files.directory.empty())
    fs::remove_all(files.directory, ec);
}

} // namespace qzbench
