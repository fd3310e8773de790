#include "record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "messages.h"
#include "numtext.h"

namespace suite {
namespace {

msg::FileType TypeOf(mode_t mode) {
  if (S_ISDIR(mode)) return msg::FileType::Folder;
  if (S_ISFIFO(mode)) return msg::FileType::Pipe;
  if (S_ISSOCK(mode)) return msg::FileType::Socket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return msg::FileType::Device;
  return msg::FileType::Other;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// The most links one name may pass, as the system counts them.
constexpr int kMaxLinks = 40;

// Whether a link may be followed by the rule the system applies where its
// protected-links setting is on: in a folder that everyone may write to and
// that keeps each entry to its owner (sticky, such as /tmp), only a link of
// this user or of the folder's owner. Anyone may plant a link there, so a
// link of another user may point at any file of this user's.
bool MayFollow(const struct stat& link, const std::string& folder) {
  if (link.st_uid == ::geteuid()) return true;
  struct stat dir {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0) return true;
  if ((dir.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
  return dir.st_uid == link.st_uid;
}

// Where a name leads once its links are followed one by one, as the system
// follows them. As the system does, MayFollow checks each link met as the
// last part of a name (the file itself, or the end of a link's target), not
// the folders on the way.
struct LinkWalk {
  std::string path;     // the file reached; the name itself when no link was on the way
  bool followed = false;
  int error = 0;        // why the way could not be followed (errno); a missing last name is no error
  std::string refused;  // the link MayFollow refused
};

LinkWalk FollowLinks(const std::string& name) {
  LinkWalk w;
  // The names still to walk, the next one last.
  std::vector<std::string> rest;
  auto push = [&rest](const std::string& path) {
    size_t end = path.size();
    while (end > 0) {
      size_t slash = path.rfind('/', end - 1);
      size_t begin = slash == std::string::npos ? 0 : slash + 1;
      if (end > begin) rest.push_back(path.substr(begin, end - begin));
      if (slash == std::string::npos) break;
      end = slash;
    }
  };
  push(name);
  std::string done = !name.empty() && name[0] == '/' ? "/" : "";
  int links = 0;
  while (!rest.empty()) {
    const std::string part = std::move(rest.back());
    rest.pop_back();
    if (part == ".") continue;
    const std::string next = Join(done, part);
    struct stat st {};
    if (::lstat(next.c_str(), &st) != 0) {
      if (errno != ENOENT || !rest.empty()) w.error = errno;
      done = next;
      break;
    }
    if (!S_ISLNK(st.st_mode)) {
      done = next;
      continue;
    }
    if (++links > kMaxLinks) {
      w.error = ELOOP;
      break;
    }
    if (rest.empty() && !MayFollow(st, done)) {
      w.refused = next;
      return w;
    }
    std::string target(static_cast<size_t>(std::max<off_t>(st.st_size, 255)) + 1, '\0');
    ssize_t n;
    while ((n = ::readlink(next.c_str(), target.data(), target.size())) == static_cast<ssize_t>(target.size()))
      target.resize(target.size() * 2);
    if (n < 0) {
      w.error = errno;
      break;
    }
    target.resize(static_cast<size_t>(n));
    push(target);
    if (!target.empty() && target[0] == '/') done = "/";
    w.followed = true;
  }
  w.path = w.followed ? done : name;
  return w;
}

// Where the record of `path` goes: `path` itself, or the final target of a
// symbolic link. Throws, changing nothing, when that is not a regular file or
// may not be written. `existing` receives the target's status when it exists.
std::string WriteTarget(const std::string& path, msg::FileRole role, struct stat& existing, bool& exists) {
  exists = false;
  const LinkWalk w = FollowLinks(path);
  if (!w.refused.empty()) throw RecordError(msg::ForeignLink(path, w.refused, role));
  if (w.error == ENOENT && w.followed) throw RecordError(msg::DanglingLink(path, role));
  if (w.error) throw RecordError(msg::WriteFailed(path, msg::WriteStep::Open, w.error, role));
  if (::lstat(w.path.c_str(), &existing) != 0) {
    if (errno != ENOENT) throw RecordError(msg::WriteFailed(path, msg::WriteStep::Open, errno, role));
    if (w.followed) throw RecordError(msg::DanglingLink(path, role));
    return path;
  }
  if (!S_ISREG(existing.st_mode)) throw RecordError(msg::NotADataFile(path, TypeOf(existing.st_mode), role));
  // Replacing by rename needs only the folder's permission; the file's own
  // must be honoured too, or a protected file would be silently replaced.
  if (::faccessat(AT_FDCWD, w.path.c_str(), W_OK, AT_EACCESS) != 0) {
    if (errno == EACCES || errno == EROFS || errno == EPERM) throw RecordError(msg::WriteProtected(path, role));
    throw RecordError(msg::WriteFailed(path, msg::WriteStep::Open, errno, role));
  }
  exists = true;
  return w.path;
}

}  // namespace

bool IsSafeProjectName(const std::string& name) {
  if (name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::string DataFileName(const std::string& projectName, const std::string& stem) {
  if (!IsSafeProjectName(projectName)) throw RecordError(msg::UnsafeProjectName(projectName));
  return projectName + stem;
}

double TextFieldNumber(const TextField& f, const ValueId& value) { return BoxToDouble(f.text, value); }

bool CanWriteTextField(std::string_view text) {
  return text.find_first_of("\"\r\n") == std::string_view::npos;
}

std::string FormatRecord(const std::vector<Field>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, TextField>) {
            if (!CanWriteTextField(v.text)) throw RecordError(msg::UnwritableText(v.text));
            line += '"' + v.text + '"';
          }
          else
            line += NumToText(v);
        },
        fields[i]);
  }
  return line + "\r\n";
}

void WriteRecordFile(const std::string& path, const std::vector<Field>& fields) {
  WriteFileAtomically(path, FormatRecord(fields));
}

void WriteFileAtomically(const std::string& path, const std::string& content, msg::FileRole role) {
  struct stat old {};
  bool exists = false;
  const std::string target = WriteTarget(path, role, old, exists);
  const std::string folder = FolderOf(target);

  // A short name, so that a file name that just fits the file system's limit
  // still has room for its temporary.
  std::random_device rd;
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tmp = folder + "/.tmp" + std::to_string(100000 + rd() % 900000);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  auto fail = [&](msg::WriteStep step) {
    int err = errno;
    if (fd >= 0) ::close(fd);
    if (!tmp.empty()) ::unlink(tmp.c_str());
    throw RecordError(msg::WriteFailed(path, step, err, role));
  };
  if (fd < 0) {
    tmp.clear();
    fail(msg::WriteStep::Open);
  }
  if (exists) {
    // The replacement keeps the old file's owner (where this user may give
    // it) and mode.
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid))
      (void)!::fchown(fd, old.st_uid, old.st_gid);
    if (::fchmod(fd, old.st_mode & 07777) != 0) fail(msg::WriteStep::Write);
  }
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(msg::WriteStep::Write);
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) fail(msg::WriteStep::Write);
  if (::close(fd) != 0) {
    fd = -1;
    fail(msg::WriteStep::Write);
  }
  fd = -1;
  if (::rename(tmp.c_str(), target.c_str()) != 0) fail(msg::WriteStep::Replace);
  // The rename is durable only once the folder is synced. The new file is in
  // place already; a folder that cannot be synced (some file systems refuse
  // it) leaves it as durable as the system makes it.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

std::vector<RawField> SplitFields(std::string_view content, EmptyLines emptyLines, size_t limit) {
  std::vector<RawField> out;
  size_t i = 0, n = content.size();
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  auto lineEnd = [&](size_t k) { return content[k] == '\r' || content[k] == '\n'; };
  const bool skip = emptyLines == EmptyLines::Skip;
  while (i < n && out.size() < limit) {
    if (skip) {
      // skip blank lines between records
      while (i < n && lineEnd(i)) ++i;
      if (i >= n) break;
    }
    RawField f;
    while (i < n && blank(content[i])) ++i;
    if (i < n && content[i] == '"') {
      f.quoted = true;
      size_t close = content.find_first_of("\"\r\n", i + 1);
      if (close == std::string_view::npos || content[close] != '"') break;  // quote left open
      f.text = content.substr(i + 1, close - i - 1);
      i = close + 1;
      while (i < n && content[i] != ',' && content[i] != '\r' && content[i] != '\n') ++i;
    } else {
      size_t start = i;
      while (i < n && content[i] != ',' && content[i] != '\r' && content[i] != '\n') ++i;
      size_t end = i;
      while (end > start && blank(content[end - 1])) --end;
      f.text = content.substr(start, end - start);
    }
    out.push_back(std::move(f));
    if (i < n && content[i] == ',') {
      ++i;
      // a comma right before the line end leaves one more empty field (when
      // line ends are fields, the next pass finds it, except at the end)
      if ((i >= n || (skip && lineEnd(i))) && out.size() < limit) out.push_back(RawField{});
    } else if (!skip && i < n) {
      // the line end that ended the field: CR LF, LF or CR
      i += content[i] == '\r' && i + 1 < n && content[i + 1] == '\n' ? 2 : 1;
    }
  }
  return out;
}

std::vector<RawField> ParseRecord(std::string_view content, size_t count, const std::string& path,
                                  EmptyLines emptyLines, msg::FileRole role) {
  // Some editors save a byte-order mark before the text.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (content.substr(0, kBom.size()) == kBom) content.remove_prefix(kBom.size());
  auto fields = SplitFields(content, emptyLines, count);
  if (fields.size() < count) throw RecordError(msg::FileShort(path, count, fields.size(), role));
  return fields;
}

std::vector<RawField> ReadRecordFile(const std::string& path, size_t count, EmptyLines emptyLines,
                                     msg::FileRole role) {
  // A missing file, or a way to it that cannot be followed, says which.
  auto cannotOpen = [&path, role](int err) {
    if (err == ENOENT || err == ENOTDIR) return RecordError(msg::FileMissing(path, role));
    return RecordError(msg::FileUnreadable(path, err, role));
  };
  const LinkWalk w = FollowLinks(path);
  if (!w.refused.empty()) throw RecordError(msg::ForeignLink(path, w.refused, role));
  if (w.error) throw cannotOpen(w.error);
  // Opened without waiting (a pipe would block until a writer came), then
  // checked by what was opened, not by the name, which may change between;
  // a link put in the file's place since it was walked is not followed.
  int fd = ::open(w.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ENXIO) throw RecordError(msg::NotADataFile(path, msg::FileType::Socket, role));
    throw cannotOpen(errno);
  }
  struct stat st {};
  std::string error;
  if (::fstat(fd, &st) != 0)
    error = msg::FileUnreadable(path, errno, role);
  else if (!S_ISREG(st.st_mode))
    error = msg::NotADataFile(path, TypeOf(st.st_mode), role);
  else if (static_cast<unsigned long long>(st.st_size) > kMaxRecordFileBytes)
    error = msg::FileTooLarge(path, kMaxRecordFileBytes, role);
  std::string content;
  if (error.empty()) {
    // At most one byte past the cap, in case the file grows while it is read.
    char buf[1 << 16];
    while (content.size() <= kMaxRecordFileBytes) {
      size_t want = std::min(sizeof buf, kMaxRecordFileBytes + 1 - content.size());
      ssize_t n = ::read(fd, buf, want);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = msg::FileUnreadable(path, errno, role);
        break;
      }
      if (n == 0) break;
      content.append(buf, static_cast<size_t>(n));
    }
    if (error.empty() && content.size() > kMaxRecordFileBytes)
      error = msg::FileTooLarge(path, kMaxRecordFileBytes, role);
  }
  ::close(fd);
  if (!error.empty()) throw RecordError(error);
  return ParseRecord(content, count, path, emptyLines, role);
}

float FieldToFloat(const RawField& f) { return StrictToFloat(f.text).value_or(0.0f); }
double FieldToDouble(const RawField& f) { return StrictToDouble(f.text).value_or(0.0); }

TextField FieldToText(const RawField& f) { return TextField{f.text}; }

}  // namespace suite
