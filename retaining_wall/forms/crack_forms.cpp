/*
 * Builds the crack-check page from data rather than widgets. The page pairs three sections (wall
 * base, heel root, toe root) with a heading, a thickness symbol, a Module1 thickness member, a
 * moment member and a box group, and adds double bars, notes and three buttons.
 * suite::MakeCrackForm then builds the form over the program-wide values, with CheckSections as
 * the check it runs.
 */
#include "calc/drelmar_calc.h"
#include "drelmar_form_classes.h"
#include "drelmar_forms.h"
#include "shell/crack_form.h"

namespace drelmar {

suite::FormBase* MakeCrackCheckForm() {
  using Does = suite::CrackButton::Does;
  suite::CrackPage page;
  page.caption = QStringLiteral("抗裂计算成果");
  // The section order sets which box group ThreePlaceBoxes(0), (1) and (2) gets. The toe section
  // pairs thickness D4 with moment Mk3, so symbol and moment numbers do not match.
  page.layout = suite::SideBySide{.sections = {{.heading = QStringLiteral("墙  底  截  面"),
                                                .thicknessSymbol = QStringLiteral("D1"),
                                                .thickness = &Module1::D1,
                                                .moment = &Module1::Mk1,
                                                .boxes = suite::SideBySide::ThreePlaceBoxes(0)},
                                               {.heading = QStringLiteral("底 板 根 部 截 面"),
                                                .thicknessSymbol = QStringLiteral("D2"),
                                                .thickness = &Module1::D2,
                                                .moment = &Module1::Mk2,
                                                .boxes = suite::SideBySide::ThreePlaceBoxes(1)},
                                               {.heading = QStringLiteral("前 趾 根 部 截 面"),
                                                .thicknessSymbol = QStringLiteral("D4"),
                                                .thickness = &Module1::D4,
                                                .moment = &Module1::Mk3,
                                                .boxes = suite::SideBySide::ThreePlaceBoxes(2)}}};
  page.bars = suite::BarKind::Double;
  page.notes = {QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 挡土墙所处的环"),
                QStringLiteral("境一般为二类，二类环境的允许最大裂缝宽度为 0.3mm。"),
                QStringLiteral("2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")};
  // The object names match Form4's buttons. Command2 computes, Command1 prints and Command3 ends
  // the calculation.
  page.buttons = {{"Command2", QStringLiteral("显示计算成果"), Does::Compute},
                  {"Command1", QStringLiteral("打印基本资料及计算成果"), Does::Print},
                  {"Command3", QStringLiteral("结 束 计 算"), Does::End}};
  // Globals() is the single set that Form2's compute commits after a successful Compute, so the
  // moments shown here come from that earlier run.
  return suite::MakeCrackForm<Module1>(page, {.values = Globals(), .check = CheckSections});
}

}  // namespace drelmar
