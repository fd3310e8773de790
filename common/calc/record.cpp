/*
 * Writes and reads the one-record data files. FormatRecord turns numbers and texts into one CR LF
 * line, which WriteTextFile puts in place through a fresh temporary file renamed over the target.
 * ReadRecordFile loads a whole file and SplitFields cuts it into raw fields, which FieldToFloat,
 * FieldToDouble and FieldToText convert. A number that does not parse becomes 0.
 */
#include "record.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "numtext.h"

namespace suite {

bool IsSafeProjectName(const std::string& name) {
  // An empty name passes this test, so DataFileName then gives the stem alone.
  if (name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::string DataFileName(const std::string& projectName, const std::string& stem) {
  if (!IsSafeProjectName(projectName))
    throw RecordError("项目名“" + projectName + "”不能用作文件名（不得含有 / 或 \\，也不得为 . 或 ..）");
  return projectName + stem;
}

double TextFieldNumber(const TextField& f, std::string_view box) { return BoxToDouble(f.text, box); }

bool CanWriteTextField(std::string_view text) {
  return text.find_first_of("\"\r\n") == std::string_view::npos;
}

std::string FormatRecord(const std::vector<Field>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    // The alternative held decides the text: a float goes through the 7-digit NumToText and a
    // double through the 15-digit one. For example, {1.5f, TextField{"1.2"}} gives 1.5,"1.2"
    // followed by CR LF.
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, TextField>) {
            if (!CanWriteTextField(v.text))
              throw RecordError("文字“" + v.text + "”含有双引号或换行，不能写入数据文件");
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
  WriteTextFile(path, FormatRecord(fields));
}

void WriteTextFile(const std::string& path, const std::string& content) {
  std::random_device rd;
  std::string tmp;
  int fd = -1;
  // O_EXCL makes the open fail rather than reuse an existing file. A taken name is retried with a
  // new random suffix, up to 16 times, and any other error stops at once.
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tmp = path + ".tmp" + std::to_string(rd() % 1000000);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  auto fail = [&](const char* what) {
    // errno is read first because close and unlink may change it.
    std::string err = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    if (!tmp.empty()) ::unlink(tmp.c_str());
    throw RecordError("数据文件“" + path + "”" + what + "：" + err);
  };
  if (fd < 0) {
    // No temporary file was created here, and the last name tried may belong to another file, so
    // nothing may be unlinked.
    tmp.clear();
    fail("无法写入");
  }
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("写入失败");
    }
    done += static_cast<size_t>(n);
  }
  // The data reaches the disk before the rename, so the name never points at a half-written file.
  if (::fsync(fd) != 0) fail("写入失败");
  if (::close(fd) != 0) {
    // The descriptor is gone even when close fails, so fail must not close it a second time.
    fd = -1;
    fail("写入失败");
  }
  fd = -1;
  if (::rename(tmp.c_str(), path.c_str()) != 0) fail("无法替换");
}

std::vector<RawField> SplitFields(const std::string& content) {
  std::vector<RawField> out;
  size_t i = 0, n = content.size();
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (i < n) {
    // skip blank lines between records
    while (i < n && (content[i] == '\r' || content[i] == '\n')) ++i;
    if (i >= n) break;
    RawField f;
    while (i < n && blank(content[i])) ++i;
    if (i < n && content[i] == '"') {
      f.quoted = true;
      // A closing quote must come before the line ends, and text after it up to the comma is
      // dropped. So "abc", 1.5 ,CR LF splits into abc (quoted), 1.5 and a final empty field.
      size_t close = content.find_first_of("\"\r\n", i + 1);
      if (close == std::string::npos || content[close] != '"') break;  // quote left open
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
      // a comma right before the line end leaves one more empty field
      if (i >= n || content[i] == '\r' || content[i] == '\n') out.push_back(RawField{});
    }
  }
  return out;
}

std::vector<RawField> ReadRecordFile(const std::string& path, size_t count) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecordError("数据文件“" + path + "”不存在或无法读取");
  std::stringstream ss;
  ss << in.rdbuf();
  if (in.bad()) throw RecordError("数据文件“" + path + "”无法读取");
  auto fields = SplitFields(ss.str());
  if (fields.size() < count)
    throw RecordError("数据文件“" + path + "”数据不全（应有 " + std::to_string(count) + " 项，只有 " +
                      std::to_string(fields.size()) + " 项）");
  fields.resize(count);
  return fields;
}

float FieldToFloat(const RawField& f) { return StrictToFloat(f.text).value_or(0.0f); }
double FieldToDouble(const RawField& f) { return StrictToDouble(f.text).value_or(0.0); }

TextField FieldToText(const RawField& f) { return TextField{f.text}; }

}  // namespace suite
