// Data files that are not what they seem: too large, not regular files,
// links, protected files, a byte-order mark, a name at the length limit.
// Each case creates its special file in the test's own scratch folder.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>

#include "core/record.h"
#include "testing/calc_testing.h"

using namespace suite;
namespace fs = std::filesystem;

namespace {

class SpecialFiles : public test_support::ScratchFolder {
 protected:
  mode_t Mode(const std::string& name) const {
    struct stat st {};
    EXPECT_EQ(::stat(Path(name).c_str(), &st), 0) << name;
    return st.st_mode & 07777;
  }
  // The entries of the scratch folder and of `sub`: no temporary file may
  // be left behind.
  std::vector<std::string> Entries(const fs::path& in) const {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(in)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The reader's error for `name`, or "" when it read.
  std::string ReadError(const std::string& name, size_t count = 3) {
    try {
      ReadRecordFile(Path(name), count);
      return "";
    } catch (const RecordError& e) {
      return e.what();
    }
  }
  std::string WriteError(const std::string& name, const std::vector<Field>& fields = {1.0f, 2.0f}) {
    try {
      WriteRecordFile(Path(name), fields);
      return "";
    } catch (const RecordError& e) {
      return e.what();
    }
  }
};

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

const std::string kNotADataFile = "不是数据文件";

}  // namespace

TEST_F(SpecialFiles, FileLargerThanTheCapIsDamaged) {
  // 50 MB of commas once froze the program; anything past the cap is not a
  // record, however many fields it would give.
  Put("huge.dat", std::string(kMaxRecordFileBytes + 1, ','));
  EXPECT_TRUE(Contains(ReadError("huge.dat"), "已损坏")) << ReadError("huge.dat");
  // Up to the cap, a record followed by padding reads as before.
  std::string fits = "1,2,3\r\n";
  fits += std::string(kMaxRecordFileBytes - fits.size(), '\n');
  Put("fits.dat", fits);
  auto f = ReadRecordFile(Path("fits.dat"), 3);
  EXPECT_EQ(FieldToFloat(f[2]), 3.0f);
  // Two texts of a full box each fit easily.
  std::string texts = "1,\"" + std::string(32767, '9') + "\",\"" + std::string(32767, ' ') + "\"\r\n";
  Put("texts.dat", texts);
  EXPECT_EQ(ReadRecordFile(Path("texts.dat"), 3)[1].text.size(), 32767u);
}

TEST_F(SpecialFiles, EndlessDeviceBehindALinkIsNotADataFile) {
  for (const char* device : {"/dev/zero", "/dev/null", "/dev/urandom"}) {
    fs::create_symlink(device, dir / "dev.dat");
    EXPECT_TRUE(Contains(ReadError("dev.dat"), kNotADataFile)) << device << ": " << ReadError("dev.dat");
    EXPECT_TRUE(Contains(WriteError("dev.dat"), kNotADataFile)) << device;
    EXPECT_TRUE(fs::is_symlink(dir / "dev.dat"));
    fs::remove(dir / "dev.dat");
  }
}

TEST_F(SpecialFiles, FifoIsReportedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(Path("pipe.dat").c_str(), 0644), 0);
  auto reading = std::async(std::launch::async, [&] { return ReadError("pipe.dat"); });
  if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    // Open the other end so that the blocked reader comes back.
    int fd = ::open(Path("pipe.dat").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    reading.wait();
    FAIL() << "reading a pipe blocked";
  }
  EXPECT_TRUE(Contains(reading.get(), kNotADataFile));
  // Writing does not replace the pipe by a plain file.
  EXPECT_TRUE(Contains(WriteError("pipe.dat"), kNotADataFile));
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.dat"));
}

TEST_F(SpecialFiles, FolderAndSocketAreNotDataFiles) {
  fs::create_directories(dir / "folder.dat");
  // Not "数据不全（应有 3 项，只有 0 项）", which would mislead.
  EXPECT_TRUE(Contains(ReadError("folder.dat"), kNotADataFile)) << ReadError("folder.dat");
  EXPECT_TRUE(Contains(WriteError("folder.dat"), kNotADataFile));

  int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string sock = Path("sock.dat");
  ASSERT_LT(sock.size(), sizeof addr.sun_path);
  std::copy(sock.begin(), sock.end(), addr.sun_path);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  EXPECT_TRUE(Contains(ReadError("sock.dat"), kNotADataFile)) << ReadError("sock.dat");
  EXPECT_TRUE(Contains(WriteError("sock.dat"), kNotADataFile));
  EXPECT_TRUE(fs::is_socket(dir / "sock.dat"));
  ::close(s);
}

TEST_F(SpecialFiles, LinkIsWrittenThroughToItsTarget) {
  fs::create_directories(dir / "elsewhere");
  Put("elsewhere/real.dat", "9,9\r\n");
  ::chmod(Path("elsewhere/real.dat").c_str(), 0640);
  fs::create_symlink("elsewhere/real.dat", dir / "P.dat");
  WriteRecordFile(Path("P.dat"), {1.0f, 2.5f});
  EXPECT_TRUE(fs::is_symlink(dir / "P.dat"));
  EXPECT_EQ(Get("elsewhere/real.dat"), "1,2.5\r\n");
  EXPECT_EQ(Mode("elsewhere/real.dat"), 0640u);
  EXPECT_EQ(FieldToFloat(ReadRecordFile(Path("P.dat"), 2)[1]), 2.5f);
  // The temporary file was made beside the target and is gone.
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"P.dat", "elsewhere"}));
  EXPECT_EQ(Entries(dir / "elsewhere"), (std::vector<std::string>{"real.dat"}));

  // A link to nothing is reported, and stays as it was.
  fs::create_symlink("missing/none.dat", dir / "dangling.dat");
  EXPECT_TRUE(Contains(WriteError("dangling.dat"), "链接")) << WriteError("dangling.dat");
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.dat"));
  EXPECT_EQ(fs::read_symlink(dir / "dangling.dat"), "missing/none.dat");
}

TEST_F(SpecialFiles, ReplacedFileKeepsItsMode) {
  Put("own.dat", "old\r\n");
  ::chmod(Path("own.dat").c_str(), 0600);
  WriteRecordFile(Path("own.dat"), {1.0f});
  EXPECT_EQ(Get("own.dat"), "1\r\n");
  EXPECT_EQ(Mode("own.dat"), 0600u);
}

namespace {
// Runs `check` as an ordinary user (the "nobody" ids) when the test runs as
// root, who may write any file whatever its mode; returns its result.
int AsOrdinaryUser(const std::function<int()>& check) {
  if (::geteuid() != 0) return check();
  pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    ::_exit(check());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}
}  // namespace

TEST_F(SpecialFiles, ProtectedFileIsReportedAndLeftAlone) {
  // The folder may be written, so a rename would replace the file: the
  // file's own mode must be honoured.
  ::chmod(dir.c_str(), 0777);
  Put("P.dat", "7,7\r\n");
  ::chmod(Path("P.dat").c_str(), 0444);
  int result = AsOrdinaryUser([&] {
    std::string error = WriteError("P.dat");
    if (error.empty()) return 1;                   // written
    if (!Contains(error, "不允许写入")) return 2;  // some other failure
    return 0;
  });
  EXPECT_EQ(result, 0) << "1: the protected file was replaced, 2: another failure";
  EXPECT_EQ(Get("P.dat"), "7,7\r\n");
  EXPECT_EQ(Mode("P.dat"), 0444u);
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"P.dat"}));
}

TEST_F(SpecialFiles, NoPermissionIsSaidInChinese) {
  // A folder this user may not enter, and a working folder it may not
  // write: not "不存在", and not the system's English.
  fs::create_directories(dir / "closed");
  Put("closed/P.dat", "1,2,3\r\n");
  ::chmod(Path("closed").c_str(), 0);
  ::chmod(dir.c_str(), 0555);
  int result = AsOrdinaryUser([&] {
    if (!Contains(ReadError("closed/P.dat"), "无法读取：没有权限")) return 1;
    if (!Contains(WriteError("closed/P.dat"), "无法写入：没有权限")) return 2;
    if (!Contains(WriteError("new.dat"), "无法写入：没有权限")) return 3;
    return 0;
  });
  ::chmod(dir.c_str(), 0755);
  ::chmod(Path("closed").c_str(), 0755);
  EXPECT_EQ(result, 0) << "1: reading, 2: writing in the closed folder, 3: writing in the working folder";
  EXPECT_EQ(Get("closed/P.dat"), "1,2,3\r\n");
}

TEST_F(SpecialFiles, LinkLoopAndOverlongNameSayWhatTheyAre) {
  // Not "不存在或无法读取": the engineer must know what to change.
  fs::create_symlink("self.dat", dir / "self.dat");
  fs::create_symlink("b.dat", dir / "a.dat");
  fs::create_symlink("a.dat", dir / "b.dat");
  struct Case {
    std::string name;
    const char* says;
  };
  for (const Case& c : {Case{"self.dat", "链接循环"}, Case{"a.dat", "链接循环"},
                        Case{std::string(256, 'P'), "文件名太长"}}) {
    const std::string read = ReadError(c.name), written = WriteError(c.name);
    EXPECT_TRUE(Contains(read, std::string("无法读取：") + c.says)) << read;
    EXPECT_TRUE(Contains(written, std::string("无法写入：") + c.says)) << written;
  }
  EXPECT_EQ(fs::read_symlink(dir / "self.dat"), "self.dat");
  EXPECT_EQ(fs::read_symlink(dir / "a.dat"), "b.dat");
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"a.dat", "b.dat", "self.dat"}));
}

TEST_F(SpecialFiles, ForeignLinkInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  // A folder like /tmp: everyone may write to it, each entry is kept to its
  // owner. Another user's link there may point at any file of this user's.
  constexpr uid_t kOther = 65534;
  ::chmod(dir.c_str(), 01777);
  fs::create_directories(dir / "elsewhere");
  ::chmod(Path("elsewhere").c_str(), 0777);
  Put("elsewhere/own.dat", "7,7\r\n");
  ::chmod(Path("elsewhere/own.dat").c_str(), 0666);
  auto link = [&](const std::string& name, const std::string& to, uid_t owner) {
    fs::create_symlink(to, dir / name);
    ASSERT_EQ(::lchown(Path(name).c_str(), owner, owner), 0) << name;
  };
  link("planted.dat", "elsewhere/own.dat", kOther);
  link("mine.dat", "planted.dat", ::geteuid());  // this user's link on to the planted one
  link("root.dat", "elsewhere/own.dat", ::geteuid());

  // Not followed, reading or writing: a message naming the link, nothing changed.
  for (const char* name : {"planted.dat", "mine.dat"}) {
    for (const std::string& error : {WriteError(name), ReadError(name, 2)}) {
      EXPECT_TRUE(Contains(error, "其他用户在共享文件夹中建立的链接")) << name << ": " << error;
      EXPECT_TRUE(Contains(error, "planted.dat")) << name << ": " << error;
    }
  }
  EXPECT_EQ(Get("elsewhere/own.dat"), "7,7\r\n");
  EXPECT_EQ(fs::read_symlink(dir / "planted.dat"), "elsewhere/own.dat");
  EXPECT_EQ(fs::read_symlink(dir / "mine.dat"), "planted.dat");
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"elsewhere", "mine.dat", "planted.dat", "root.dat"}));
  EXPECT_EQ(Entries(dir / "elsewhere"), (std::vector<std::string>{"own.dat"}));

  // This user's own link is followed.
  EXPECT_EQ(WriteError("root.dat", {1.0f, 2.0f}), "");
  EXPECT_EQ(Get("elsewhere/own.dat"), "1,2\r\n");
  // So is the folder owner's link, by another user.
  int result = AsOrdinaryUser([&] {
    if (!WriteError("root.dat", {3.0f, 4.0f}).empty()) return 1;
    return ReadError("root.dat", 2).empty() ? 0 : 2;
  });
  EXPECT_EQ(result, 0) << "1: writing, 2: reading through the folder owner's link";
  EXPECT_EQ(Get("elsewhere/own.dat"), "3,4\r\n");
  // Outside such a folder, any link is followed.
  ::chmod(dir.c_str(), 0777);
  EXPECT_EQ(WriteError("planted.dat", {5.0f, 6.0f}), "");
  EXPECT_EQ(Get("elsewhere/own.dat"), "5,6\r\n");
  EXPECT_TRUE(fs::is_symlink(dir / "planted.dat"));
}

TEST_F(SpecialFiles, NameAtTheLengthLimitCanBeSaved) {
  // A 244-byte project name and an 11-byte stem make a 255-byte file name,
  // the most a folder entry holds; the temporary file must still fit.
  const std::string name = std::string(244, 'P') + "drelmar.dat";
  ASSERT_EQ(name.size(), 255u);
  EXPECT_EQ(WriteError(name), "");
  EXPECT_EQ(Get(name), "1,2\r\n");
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{name}));
}

TEST_F(SpecialFiles, ByteOrderMarkAtTheStartIsSkipped) {
  Put("bom.dat", "\xEF\xBB\xBF" "1.5,2,3\r\n");
  auto f = ReadRecordFile(Path("bom.dat"), 3);
  EXPECT_EQ(FieldToFloat(f[0]), 1.5f);
  Put("bomq.dat", "\xEF\xBB\xBF\"1.2\",2,3\r\n");
  auto q = ReadRecordFile(Path("bomq.dat"), 3);
  EXPECT_TRUE(q[0].quoted);
  EXPECT_EQ(q[0].text, "1.2");
  // Only at the start: elsewhere it is part of a field, which then is not
  // a number and reads as 0 like any other.
  Put("mid.dat", "1,\xEF\xBB\xBF" "2,3\r\n");
  EXPECT_EQ(FieldToFloat(ReadRecordFile(Path("mid.dat"), 3)[1]), 0.0f);
  // A mark and nothing else is an empty file.
  Put("only.dat", "\xEF\xBB\xBF");
  EXPECT_TRUE(Contains(ReadError("only.dat", 1), "数据不全"));
}
