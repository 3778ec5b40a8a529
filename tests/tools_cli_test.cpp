// The command-line tools as a person uses them: --help and --version on
// standard output, usage errors that name the problem, failed writes that
// fail the command, outputs that are not regular files left alone, and
// inputs that are no catalogs refused in one line.
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qztest::TempDir;

// What one command left behind. The status is -1 when the process did not exit normally, and the
// output stays empty when it was sent to a place of the caller's choice.
struct Outcome {
  int status;
  std::string out, err;
};

// Runs the command through the shell with its output and errors caught in files of the directory.
// Nothing is quoted, so commands and paths must be ready for the shell. Each call overwrites the
// two files, which is why their contents are copied into the result.
Outcome run(const TempDir &dir, const std::string &command,
            const std::string &out = "") {
  const std::string line = command + " >" +
                           (out.empty() ? dir.file("out") : out) + " 2>" +
                           dir.file("err") + " </dev/null";
  // Input comes from /dev/null, so a tool that reads it meets the end at once instead of waiting.
  const int status = std::system(line.c_str());
  return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                 out.empty() ? dir.read("out") : std::string(),
                 dir.read("err")};
}

const std::string qzcc = QZCC_PROGRAM;
const std::string qzcheck = QZCHECK_PROGRAM;
const std::string qzmsg = QZMSG_PROGRAM;
const std::string english = std::string(QZMSG_MODULE_DIR) + "/k9w3en.so";

TEST(ToolManners, HelpAndVersionOnStandardOutput) {
  TempDir dir;
  for (const std::string &tool : {qzcc, qzcheck, qzmsg}) {
    const std::string name = std::filesystem::path(tool).filename().string();
    Outcome help = run(dir, tool + " --help");
    EXPECT_EQ(help.status, 0) << name;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and lets the rest of the help text change freely.
    EXPECT_EQ(help.out.rfind("usage: " + name, 0), 0u) << help.out;
    EXPECT_EQ(help.err, "") << name;
    Outcome version = run(dir, tool + " --version");
    EXPECT_EQ(version.status, 0) << name;
    EXPECT_EQ(version.out.rfind(name + " ", 0), 0u) << version.out;
  }
}

// Usage errors exit with 2, while commands that fail in their work exit with 1 in the tests below.
// Only the start of the error output is compared, so more text may follow the named problem.
TEST(ToolManners, UsageErrorsNameTheProblem) {
  TempDir dir;
  const struct {
    std::string command, says;
  } cases[] = {
      {qzcc + " compile --bogus x", "qzcc: unknown option --bogus\n"},
      {qzcc + " frobnicate", "qzcc: unknown command \"frobnicate\"\n"},
      {qzcheck + " report --bogus x",
       "qzcheck: unknown option --bogus for report\n"},
      {qzcheck + " check --reference", "qzcheck: --reference needs a value\n"},
      {qzmsg + " lookup", "qzmsg: lookup needs a MODULE\n"},
      {qzmsg + " lookup " + english + " 860/99999",
       "qzmsg: 860/99999: the message number is above 8191\n"},
      {qzmsg + " lookup " + english + " 2048/1",
       "qzmsg: 2048/1: the group is above 2047\n"},
  };
  for (const auto &c : cases) {
    const Outcome r = run(dir, c.command);
    EXPECT_EQ(r.status, 2) << c.command;
    EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
  }
}

// /dev/full can be opened, but every write to it fails for lack of space. Output is often
// buffered, so the error may appear only when the buffer is flushed, and a tool that ignores it
// would exit with 0.
TEST(ToolManners, AFailedWriteFailsTheCommand) {
  if (!std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full";
  TempDir dir;
  for (const std::string &command :
       {qzmsg + " dump " + english, qzmsg + " lookup " + english + " 159/572",
        qzmsg + " figures " + english}) {
    const Outcome r = run(dir, command, "/dev/full");
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_NE(r.err.find("cannot write the output"), std::string::npos)
        << r.err;
  }
}

// Tries a FIFO, a symbolic link and a directory as the output. The link is refused even though its
// target is a regular file, so the tool must judge the link itself and not what it points to.
TEST(ToolManners, OutputsThatAreNoRegularFilesAreLeftAlone) {
  TempDir dir;
  dir.write("en/159.msg", "group 159\n572 |Test of H0: Kappa = 0|\n");
  dir.write("target.txt", "keep me\n");
  const std::string fifo = dir.file("fifo");
  // Opening a FIFO for writing normally blocks until a reader appears, so a tool that opened it
  // before checking its kind could hang this test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = dir.file("link");
  ASSERT_EQ(::symlink(dir.file("target.txt").c_str(), link.c_str()), 0);
  for (const std::string &output : {fifo, link, dir.path().string()}) {
    const Outcome r = run(dir, qzcc + " compile --module k9w3xx --output " +
                                   output + " " + dir.file("en"));
    EXPECT_EQ(r.status, 1) << output;
    EXPECT_NE(r.err.find("is not a regular file"), std::string::npos) << r.err;
  }
  struct stat st;
  // lstat looks at the entry itself. With stat the link would show up as its regular target, and a
  // link replaced by a file would go unnoticed.
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // The target's content shows that nothing was written through the link.
  EXPECT_EQ(dir.read("target.txt"), "keep me\n");
}

TEST(ToolManners, InputsThatAreNoCatalogs) {
  TempDir dir;
  // A binary file is refused in one line, not one per line of garbage.
  const Outcome binary = run(dir, qzcc + " compile --module k9w3xx --output " +
                                      dir.file("t.cpp") + " " + qzcc);
  EXPECT_EQ(binary.status, 1);
  // Compared whole, which also proves that there is just one line.
  EXPECT_EQ(binary.err, qzcc + ":1: error: not a text catalog: the file holds "
                               "binary data (NUL or control bytes in its first "
                               "4096 bytes); a catalog source is UTF-8 text\n");
  const Outcome missing =
      run(dir, qzcc + " compile --module k9w3xx --output " + dir.file("t.cpp") +
                   " " + dir.file("none.msg"));
  // No line number stands after the file name, because no line was ever read.
  EXPECT_EQ(missing.err, dir.file("none.msg") +
                             ": error: unreadable: cannot open file: No "
                             "such file or directory\n");
  // Many bad lines: the first fifty, then how many more.
  std::string bad = "group 1\n";
  // Eighty bad lines after a good first one: fifty are shown, which leaves the thirty named below.
  for (int i = 0; i < 80; ++i)
    bad += "x\n";
  dir.write("bad.msg", bad);
  const Outcome many =
      run(dir, qzcc + " compile --module k9w3xx --output " + dir.file("t.cpp") +
                   " " + dir.file("bad.msg"));
  EXPECT_NE(many.err.find("qzcc: 30 more errors not shown\n"),
            std::string::npos)
      << many.err;
  // None of the three failed compiles may leave an output file behind.
  EXPECT_FALSE(std::filesystem::exists(dir.file("t.cpp")));
  const Outcome library =
      run(dir, qzmsg + " lookup /lib/x86_64-linux-gnu/libc.so.6 159/572");
  // The library's path varies between systems, so the answer is checked only where the file
  // exists.
  if (std::filesystem::exists("/lib/x86_64-linux-gnu/libc.so.6")) {
    EXPECT_NE(library.err.find("not a locale module: it does not export "
                               "qzextent"),
              std::string::npos)
        << library.err;
  }
}

} // namespace
