/*
 * Describes the crack-check form as data and lets MakeCrackForm build it. Two sections sit side by
 * side, wall then floor. Each ties a thickness and a moment member of Module1 to its input boxes,
 * with boxes for bar diameter and count and four result boxes. The Compute button passes the typed
 * bars to CheckSections, which fills the program-wide values.
 */
#include "calc/flume_rc.h"
#include "pravik_form_classes.h"
#include "pravik_forms.h"
#include "shell/crack_form.h"

namespace pravik {

suite::FormBase* MakeCrackCheckForm() {
  using Does = suite::CrackButton::Does;
  suite::CrackPage page;
  page.caption = QStringLiteral("钢筋混凝土矩形槽抗裂计算");
  page.resultTitle = QStringLiteral("抗裂及裂缝宽度计算成果表 ");
  // Each section shows the limit.
  page.layout = suite::SideBySide{.sections = {{.heading = QStringLiteral("墙  底  截  面 "),
                                                .thicknessSymbol = QStringLiteral("D{_1}"),
                                                .thickness = &Module1::D1,
                                                .moment = &Module1::Mw,
                                                .boxes = {.thickness = "Text1",
                                                          .moment = "Text2",
                                                          .diameter = "Text3",
                                                          .count = "Text4",
                                                          .steelStress = "Text9",
                                                          .edgeStress = "Text10",
                                                          .limit = "Text11",
                                                          .width = "Text12"}},
                                               {.heading = QStringLiteral("底  板  截  面 "),
                                                .thicknessSymbol = QStringLiteral("D{_2}"),
                                                .thickness = &Module1::D2,
                                                .moment = &Module1::Mf,
                                                .boxes = {.thickness = "Text5",
                                                          .moment = "Text6",
                                                          .diameter = "Text7",
                                                          .count = "Text8",
                                                          .steelStress = "Text13",
                                                          .edgeStress = "Text14",
                                                          .limit = "Text15",
                                                          .width = "Text16"}}},
                                  .limitBox = QString()};
  // Bars are read as 4-byte values, matching the float casts CheckSections applies to each d and
  // n.
  page.bars = suite::BarKind::Float;
  // Bar areas are kept as 4-byte floats in cm².
  page.barArea = {.asFloat = true};  // cm², 4-byte
  page.barsInitial = QStringLiteral(" ");
  // This is the only button that computes; Print and End sit in the row below the notes.
  page.between = {{"Command2", QStringLiteral("显示计算成果"), Does::Compute}};
  page.notes = {
      QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值，落地槽所处的环境一般为二类，二类"),
      QStringLiteral("         环境的允许最大裂缝宽度为 0.3mm。"),
      QStringLiteral("      2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")};
  page.buttons = {{"Command1", QStringLiteral("打印基本资料及计算成果"), Does::Print},
                  {"Command3", QStringLiteral("结 束 计 算"), Does::End}};
  // The section order here matters. CheckSections reads bars.at(0) as the wall and bars.at(1) as
  // the floor, and returns its rows in that order.
  return suite::MakeCrackForm<Module1>(page, {.values = Globals(), .check = CheckSections});
}

}  // namespace pravik
