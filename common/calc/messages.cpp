/*
 * Builds the Chinese texts the shell shows for faults, bad input, data files and printing, each
 * from the pieces a caller passes in. Fault gives a fault's short name, which ArithmeticFault then
 * wraps in a full sentence ending that nothing was kept. Texts quoted from a box or a file go
 * through ShownText first.
 */
#include "messages.h"

#include "shown_text.h"

namespace suite::msg {

std::string Fault(FaultKind kind, const std::string& detail) {
  switch (kind) {
    case FaultKind::DivisionByZero: return "除数为零";
    case FaultKind::Overflow: return "数值溢出";
    case FaultKind::InvalidOperation: return "无效运算";
    // NoProgress appends its detail to a fixed prefix. BeyondTable and Other have no wording of
    // their own, so they fall out of the switch and the detail itself becomes the name.
    case FaultKind::NoProgress: return "试算不收敛：" + detail;
    case FaultKind::BeyondTable: break;
    case FaultKind::Other: break;
  }
  return detail;
}

std::string ArithmeticFault(const std::string& fault) {
  return "计算中出现运算错误（" + fault + "），请检查输入数据。本次计算成果未保留。";
}

std::string BeyondTable(const std::string& what) {
  return "输入数据超出程序的计算范围（" + what + "），请检查输入数据。本次计算成果未保留。";
}

std::string NoResultsOf(const std::string& asked, const std::string& held) {
  return "没有" + asked + "的计算成果（只有" + held + "）";
}

std::string NotNegative(const std::string& quantity, const std::string& instead) {
  return quantity + " 不能为负数（" + instead + "）";
}

std::string BadBox(const std::string& box, const std::string& text) {
  return "输入框 " + box + " 的内容“" + ShownText(text) + "”不是有效数值，请改正后再计算。";
}

std::string TextFieldUnwritable(const std::string& box) {
  return "输入框 " + box + " 的内容含有双引号或换行，不能写入数据文件，请改正后再计算。";
}

std::string BadFile(const std::string& reason) { return reason; }

// The reason comes first, and a second line after the line break says the calculation was not run.
std::string UnwritableFile(const std::string& reason) { return reason + "\n本次计算未进行。"; }

std::string FieldNotNumber(const std::string& path, size_t field, const std::string& text) {
  return "数据文件“" + ShownText(path) + "”第 " + std::to_string(field) + " 项“" + ShownText(text) + "”不是数字";
}

std::string ComputeFirst() { return "尚无有效的计算成果，请先完成计算。"; }

std::string NoPrinter() { return "没有可用的打印机，无法打印。"; }

std::string PrintFailed() { return "打印失败：打印机无法使用。"; }

std::string PrintNotFinished() {
  return "打印失败：打印成果没有完整输出（打印机出错或磁盘已满），请检查后重新打印。";
}

}  // namespace suite::msg
