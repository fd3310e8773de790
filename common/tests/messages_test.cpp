// The texts of messages: what a file name or a typed text may hold never
// reaches the message raw, and the system's reasons read in Chinese.
#include "core/messages.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/record.h"
#include "core/shown_text.h"

using namespace suite;

namespace {

// Texts that would do harm shown raw: terminal escape sequences, a
// right-to-left override that turns the rest of the line around, a bell, a
// NUL that cuts a C string short, and a text of 1 MB.
const std::vector<std::string>& HostileTexts() {
  static const std::vector<std::string> texts = {
      "P\x1B[2J\x1B]0;title\x07",
      "P\u202Etad.llamer",
      "P\a",
      std::string("P\0Q", 3),
      std::string(1 << 20, 'P') + "\x1B[0m",
  };
  return texts;
}

// What no message may hold raw: a control character (other than the line
// breaks a message puts between its own sentences), DEL, or a character
// that changes the direction of what follows.
std::string RawControl(const std::string& message) {
  for (size_t i = 0; i < message.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(message[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7F) return "byte " + std::to_string(c) + " at " + std::to_string(i);
  }
  for (const char* bidi : {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"})
    if (message.find(bidi) != std::string::npos) return "a direction control";
  return "";
}

// A message is a few lines however long the texts it quotes.
constexpr size_t kMaxMessageBytes = 1024;

}  // namespace

// Every kind that quotes what came from outside the program: a typed text, a
// project or file name, a text field. (A fault's name, a box's caption and
// a count beyond a table are the program's own texts.)
TEST(Messages, QuotedTextsNeverShowRaw) {
  using Kind = std::function<std::string(const std::string&)>;
  const std::vector<std::pair<const char*, Kind>> kinds = {
      {"BadBox", [](const std::string& t) { return msg::BadBox("墙高 H (m)（Text1）", t); }},
      {"BadBox of a number the box may not hold",
       [](const std::string& t) { return msg::BadBox("闸孔数（Text4）", t, msg::WholeNumberFrom(1, 5)); }},
      {"UnsafeProjectName", [](const std::string& t) { return msg::UnsafeProjectName(t); }},
      {"UnwritableText", [](const std::string& t) { return msg::UnwritableText(t); }},
      {"FileMissing", [](const std::string& t) { return msg::BadFile(msg::FileMissing(t)); }},
      {"FileUnreadable", [](const std::string& t) { return msg::BadFile(msg::FileUnreadable(t, ELOOP)); }},
      {"NotADataFile", [](const std::string& t) { return msg::BadFile(msg::NotADataFile(t, msg::FileType::Pipe)); }},
      {"FileTooLarge", [](const std::string& t) { return msg::BadFile(msg::FileTooLarge(t, kMaxRecordFileBytes)); }},
      {"FileShort", [](const std::string& t) { return msg::BadFile(msg::FileShort(t, 17, 3)); }},
      {"FileValuesFault",
       [](const std::string& t) {
         return msg::FileValuesFault(t, msg::Fault(FaultKind::Overflow), msg::FileRole::Results);
       }},
      {"WriteProtected", [](const std::string& t) { return msg::UnwritableFile(msg::WriteProtected(t)); }},
      {"DanglingLink", [](const std::string& t) { return msg::UnwritableFile(msg::DanglingLink(t)); }},
      {"WriteFailed",
       [](const std::string& t) { return msg::UnwritableFile(msg::WriteFailed(t, msg::WriteStep::Write, ENOSPC)); }},
      {"ForeignLink", [](const std::string& t) { return msg::UnwritableFile(msg::ForeignLink(t, t)); }},
      {"ForeignLink on the way",
       [](const std::string& t) { return msg::BadFile(msg::ForeignLink(t + "drelmar.dat", "/tmp/" + t)); }},
      {"ResultsFileUnwritable",
       [](const std::string& t) { return msg::ResultsFileUnwritable(msg::WriteFailed(t, msg::WriteStep::Open, EIO)); }},
  };
  for (const auto& [name, kind] : kinds)
    for (const std::string& text : HostileTexts()) {
      const std::string shown = kind(text);
      const std::string where = std::string(name) + " of a text of " + std::to_string(text.size()) + " bytes";
      EXPECT_EQ(RawControl(shown), "") << where << ": " << shown.substr(0, 200);
      EXPECT_LE(shown.size(), kMaxMessageBytes) << where;
      // The quoted text is still recognisable: it starts as typed.
      EXPECT_NE(shown.find("“P"), std::string::npos) << where << ": " << shown.substr(0, 200);
    }
}

TEST(Messages, CommonSystemReasonsReadInChinese) {
  struct Case {
    int err;
    const char* says;
  };
  for (const Case& c : std::vector<Case>{{ENOSPC, "磁盘已满"},
                                         {EDQUOT, "磁盘配额"},
                                         {EROFS, "只读"},
                                         {EACCES, "没有权限"},
                                         {EPERM, "没有权限"},
                                         {ENAMETOOLONG, "文件名太长"},
                                         {ELOOP, "链接循环"},
                                         {EISDIR, "文件夹"}}) {
    const std::string reason = msg::SystemError(c.err);
    EXPECT_NE(reason.find(c.says), std::string::npos) << c.err << ": " << reason;
    for (char ch : reason) EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(ch))) << c.err << ": " << reason;
    // The reason a write failed, in the message that names the file.
    const std::string written = msg::WriteFailed("P.dat", msg::WriteStep::Write, c.err);
    EXPECT_EQ(written.find(std::strerror(c.err)), std::string::npos) << written;
    EXPECT_NE(written.find(reason), std::string::npos) << written;
  }
  // The rest keep the system's own text.
  for (int err : {EIO, EBUSY, ETXTBSY}) EXPECT_EQ(msg::SystemError(err), std::strerror(err)) << err;
}

// A print queue's reason for not taking a job is shown whole where it is
// a sentence or two (the system's words as they came, never cut mid-word
// with a count added); only a runaway one is shortened, and never raw.
TEST(Messages, APrintQueuesReasonIsShownWhole) {
  const std::string refused = "Destination \"refuse\" is not accepting jobs.";
  const std::string sentences = "Unable to connect to the print server: " + std::string(kShownReasonChars - 39, 'x');
  for (const std::string& reason : {refused, sentences}) {
    const std::string shown = msg::PrintRefused("refuse", reason);
    EXPECT_NE(shown.find("（" + reason + "）"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("个字符"), std::string::npos) << shown;
  }
  for (const std::string& runaway : HostileTexts()) {
    const std::string shown = msg::PrintRefused("refuse", runaway);
    const std::string where = "a reason of " + std::to_string(runaway.size()) + " bytes";
    EXPECT_EQ(RawControl(shown), "") << where << ": " << shown.substr(0, 200);
    EXPECT_LE(shown.size(), kMaxMessageBytes) << where;
  }
  EXPECT_NE(msg::PrintRefused("refuse", std::string(1 << 20, 'P')).find("（共 1048576 个字符）"), std::string::npos);
}

// A message about a file calls it by its role, in the one wording of its
// kind: a project's data file "数据文件", the results file a computation
// writes for its pages "成果文件".
TEST(Messages, AFileIsCalledByItsRole) {
  using msg::FileRole;
  const std::string path = "TApemdrak.dat2";
  const std::vector<std::pair<const char*, std::function<std::string(FileRole)>>> kinds = {
      {"FileMissing", [&](FileRole r) { return msg::FileMissing(path, r); }},
      {"FileUnreadable", [&](FileRole r) { return msg::FileUnreadable(path, ELOOP, r); }},
      {"NotADataFile", [&](FileRole r) { return msg::NotADataFile(path, msg::FileType::Folder, r); }},
      {"FileTooLarge", [&](FileRole r) { return msg::FileTooLarge(path, kMaxRecordFileBytes, r); }},
      {"FileShort", [&](FileRole r) { return msg::FileShort(path, 982, 3, r); }},
      {"FieldNotNumber", [&](FileRole r) { return msg::FieldNotNumber(path, 47, "x", r); }},
      {"FileValuesFault", [&](FileRole r) { return msg::FileValuesFault(path, msg::Fault(FaultKind::Overflow), r); }},
      {"WriteProtected", [&](FileRole r) { return msg::WriteProtected(path, r); }},
      {"DanglingLink", [&](FileRole r) { return msg::DanglingLink(path, r); }},
      {"WriteFailed", [&](FileRole r) { return msg::WriteFailed(path, msg::WriteStep::Write, ENOSPC, r); }},
      {"ForeignLink", [&](FileRole r) { return msg::ForeignLink(path, "/tmp/x", r); }},
  };
  const auto calledData = [](std::string text) {
    for (size_t at; (at = text.find("成果文件")) != std::string::npos;) text.replace(at, 12, "数据文件");
    return text;
  };
  for (const auto& [name, kind] : kinds) {
    const std::string data = kind(FileRole::Data), results = kind(FileRole::Results);
    EXPECT_NE(data.find("数据文件"), std::string::npos) << name << ": " << data;
    EXPECT_EQ(data.find("成果文件"), std::string::npos) << name << ": " << data;
    EXPECT_NE(results.find("成果文件"), std::string::npos) << name << ": " << results;
    EXPECT_EQ(results.find("数据文件"), std::string::npos) << name << ": " << results;
    EXPECT_EQ(calledData(results), data) << name;
  }
  // The tunnel's results file holding a number too large for a page.
  EXPECT_EQ(msg::FileValuesFault(path, msg::Fault(FaultKind::Overflow), FileRole::Results),
            "成果文件“TApemdrak.dat2”已损坏（其中的数值超出计算范围：数值溢出）");
  // The tunnel's results file on a full disk.
  EXPECT_EQ(msg::ResultsFileUnwritable(msg::WriteFailed(path, msg::WriteStep::Write, ENOSPC, FileRole::Results)),
            "成果文件“TApemdrak.dat2”写入失败：磁盘已满\n输入的基本资料已保存；成果文件未写入，本次计算成果未保留。");
}
