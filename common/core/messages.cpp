/*
 * Builds every text the programs show when something goes wrong, from the values a caller passes
 * in. Shared endings held in constants give each family of messages the same close. Every quoted
 * text (a box's content, a file name or a printer's reason) goes through Quoted or ShownText, so
 * invisible characters are escaped. File messages start with FileCalled, which names the file by
 * its role, and system error numbers become short texts through SystemError.
 */
#include "messages.h"

#include <cerrno>
#include <cstring>

#include "shown_text.h"

namespace suite::msg {
namespace {

// What a message about input the computation could not take asks for.
constexpr const char* kCheckInputs = "，请检查输入数据。";
// What every message after a refused computation ends with.
constexpr const char* kNothingKept = "本次计算成果未保留。";
// Why a text cannot go into a data file as typed.
constexpr const char* kUnwritableText = "含有双引号或换行，不能写入数据文件";
// What the engineer does about a box.
constexpr const char* kCorrectIt = "，请改正后再计算。";

// How a message about a write that did not happen ends.
constexpr const char* kFileUnchanged = "，文件未改动";

// What a message calls a file of the role.
std::string RoleName(FileRole role) { return role == FileRole::Results ? "成果文件" : "数据文件"; }

// The start of every message about a file: what it is, and its name quoted.
std::string FileCalled(const std::string& path, FileRole role) { return RoleName(role) + Quoted(path); }

}  // namespace

std::string Fault(FaultKind kind, const std::string& detail) {
  switch (kind) {
    case FaultKind::DivisionByZero: return "除数为零";
    case FaultKind::Overflow: return "数值溢出";
    case FaultKind::InvalidOperation: return "无效运算";
    // NoProgress appends its detail. BeyondTable and Other fall out of the switch and return the
    // detail as their whole name.
    case FaultKind::NoProgress: return "试算不收敛：" + detail;
    // This fault has a fixed text and ignores its detail.
    case FaultKind::TooManyTrials: return "配筋试算次数过多：截面尺寸超出合理范围";
    case FaultKind::BeyondTable: break;
    case FaultKind::Other: break;
  }
  return detail;
}

std::string ArithmeticFault(const std::string& fault) {
  return "计算中出现运算错误（" + fault + "）" + kCheckInputs + kNothingKept;
}

std::string BeyondTable(const std::string& what) {
  return "输入数据超出程序的计算范围（" + what + "）" + kCheckInputs + kNothingKept;
}

std::string CountBeyondTable(const std::string& quantity, const std::string& value, const std::string& table, int most,
                             const std::string& unit) {
  // For example, ("孔数", "12", "表格", 10, "孔") gives 孔数 12 超出表格（最多 10 孔）.
  return quantity + " " + value + " 超出" + table + "（最多 " + std::to_string(most) + " " + unit + "）";
}

std::string NoResultsOf(const std::string& asked, const std::string& held) {
  return "没有" + asked + "的计算成果（只有" + held + "）";
}

std::string NotNegative(const std::string& quantity, const std::string& instead) {
  return quantity + " 不能为负数（" + instead + "）";
}

std::string NoZero(const std::string& where, const std::string& quantity) { return where + "无" + quantity + "零点"; }

std::string ComputeFirst() { return "没有当前的计算成果（前面的计算未进行或出错），请先完成前面的计算。"; }

std::string BoxCalled(const std::string& what, const std::string& control) {
  // Without a description the control's name stands alone; with one, the control follows it in
  // brackets.
  return what.empty() ? control : what + "（" + control + "）";
}

std::string BadBox(const std::string& box, const std::string& text, const std::string& must) {
  // A number in a sentence stands between blanks: "应为 1 至 5 的整数".
  const bool number = !must.empty() && must[0] >= '0' && must[0] <= '9';
  const std::string should = must.empty() ? std::string() : "（应为" + std::string(number ? " " : "") + must + "）";
  return "输入框 " + box + " 的内容" + Quoted(text) + "不是有效数值" + should + kCorrectIt;
}

std::string WholeNumberFrom(int least, int most) {
  return std::to_string(least) + " 至 " + std::to_string(most) + " 的整数";
}

std::string AboveZero() { return "大于 0 的数"; }

std::string WithBarArea() { return "使钢筋面积大于 0 且为有限值的数"; }

std::string TextFieldUnwritable(const std::string& box) {
  return "输入框 " + box + " 的内容" + kUnwritableText + kCorrectIt;
}

std::string BadFile(const std::string& reason) { return reason; }

// The reason is kept as given, and a second line says the calculation was not run.
std::string UnwritableFile(const std::string& reason) { return reason + "\n本次计算未进行。"; }

std::string FieldNotNumber(const std::string& path, size_t field, const std::string& text, FileRole role) {
  return FileCalled(path, role) + "第 " + std::to_string(field) + " 项" + Quoted(text) + "不是数字";
}

std::string FileValuesFault(const std::string& path, const std::string& fault, FileRole role) {
  return FileCalled(path, role) + "已损坏（其中的数值超出计算范围：" + fault + "）";
}

std::string ResultsFileUnwritable(const std::string& reason) {
  // After the reason, the message names what was kept (the input data) and what was not (the
  // results file).
  return reason + "\n输入的基本资料已保存；成果文件未写入，" + kNothingKept;
}

std::string Quoted(std::string_view text) { return "“" + ShownText(text) + "”"; }

std::string ShortenedLength(size_t chars) { return "（共 " + std::to_string(chars) + " 个字符）"; }

std::string SystemError(int err) {
  // The errors an engineer can act on get short texts, and any other number falls back to the
  // library's strerror text.
  switch (err) {
    case ENOSPC: return "磁盘已满";
    case EDQUOT: return "超出磁盘配额";
    case EROFS: return "文件系统只读";
    case EACCES:
    case EPERM: return "没有权限";
    case ENAMETOOLONG: return "文件名太长";
    case ELOOP: return "链接循环（链接层数过多）";
    case EISDIR: return "是文件夹";
    default: return std::strerror(err);
  }
}

std::string UnsafeProjectName(const std::string& name) {
  // The refused name is quoted through ShownText, so a NUL in it shows as an escape.
  return "项目名" + Quoted(name) + "不能用作文件名（不得含有 / 或 \\，也不得为 . 或 ..）";
}

std::string UnwritableText(const std::string& text) { return "文字" + Quoted(text) + kUnwritableText; }

std::string FileMissing(const std::string& path, FileRole role) { return FileCalled(path, role) + "不存在"; }

std::string FileUnreadable(const std::string& path, int err, FileRole role) {
  return FileCalled(path, role) + "无法读取：" + SystemError(err);
}

std::string NotADataFile(const std::string& path, FileType type, FileRole role) {
  // The text for FileType::Other stays this default, since its case changes nothing.
  const char* what = "特殊文件";
  switch (type) {
    case FileType::Folder: what = "文件夹"; break;
    case FileType::Pipe: what = "管道"; break;
    case FileType::Socket: what = "套接字"; break;
    case FileType::Device: what = "设备"; break;
    case FileType::Other: break;
  }
  return Quoted(path) + "不是" + RoleName(role) + "（它是" + what + "）";
}

std::string FileTooLarge(const std::string& path, size_t maxBytes, FileRole role) {
  // The shift gives whole mebibytes rounded down: 16777216 bytes gives 16, and 1500000 gives 1.
  return FileCalled(path, role) + "已损坏（大于 " + std::to_string(maxBytes >> 20) + " MB，不是本程序的数据）";
}

std::string FileShort(const std::string& path, size_t want, size_t got, FileRole role) {
  return FileCalled(path, role) + "数据不全（应有 " + std::to_string(want) + " 项，只有 " + std::to_string(got) + " 项）";
}

std::string WriteProtected(const std::string& path, FileRole role) {
  return FileCalled(path, role) + "不允许写入（只读或无写入权限）" + kFileUnchanged;
}

std::string DanglingLink(const std::string& path, FileRole role) {
  return FileCalled(path, role) + "是指向不存在的文件的链接" + kFileUnchanged;
}

std::string WriteFailed(const std::string& path, WriteStep step, int err, FileRole role) {
  // Open and Write name their own steps, and any other step is reported as a failed replacement.
  const char* what = step == WriteStep::Open ? "无法写入" : step == WriteStep::Write ? "写入失败" : "无法替换";
  return FileCalled(path, role) + what + "：" + SystemError(err);
}

std::string ForeignLink(const std::string& path, const std::string& link, FileRole role) {
  // When the link is the path itself, the file is named as the link. Otherwise the link it passes
  // through is quoted too.
  const std::string how = link == path ? "是" : "经过链接" + Quoted(link) + "，它是";
  return FileCalled(path, role) + how + "其他用户在共享文件夹中建立的链接，为安全起见不经此链接读写";
}

std::string NoPrinter() { return "没有可用的打印机，无法打印。"; }

std::string PrintFailed() { return "打印失败：打印机无法使用。"; }

std::string PrintNotFinished() {
  return "打印失败：打印成果没有完整输出（打印机出错或磁盘已满），请检查后重新打印。";
}

std::string PrintRefused(const std::string& queue, const std::string& reason) {
  // The reason is shortened at kShownReasonChars, not at the limit used for other quoted texts.
  return "打印失败：打印机" + Quoted(queue) + "没有接受打印任务（" + ShownText(reason, kShownReasonChars) + "），请检查打印机后重新打印。";
}

}  // namespace suite::msg
