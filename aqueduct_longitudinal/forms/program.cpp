/*
 * Defines the program through kProgram, which joins its notes page to the registration of its four
 * forms. Form2 is the basic-data form and Form4 the dimension sketch. Form3 and Form5 are
 * crack-check pages built by MakeSectionForm for the inverted T and the rectangle.
 */
#include "shell/notes_form.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"
#include "zembrol_form_classes.h"
#include "zembrol_forms.h"

namespace zembrol {

namespace {

suite::NotesPage Notes() {
  suite::NotesPage page;
  page.title = QStringLiteral("Zembrol");
  page.subtitle = QStringLiteral("矩形断面简支渡槽纵向结构计算程序");
  // The notes match the factors the compute uses: 1.05 on self-weight and cross-bars, 1.1 on water
  // (the 11 kN/m3 term) and crowd, and a least steel ratio of 0.20%. The web width t1 + t3 is the
  // sum of the two walls' average widths.
  page.notes = {
      QStringLiteral("  （1） 本程序用于钢筋混凝土无横杆及有横杆矩形断面简支渡槽的纵向结构"),
      QStringLiteral("计算；计算项目包括荷载、跨中截面设计水深及满槽水深时的内力及钢筋混凝"),
      QStringLiteral("土结构等全部计算内容。"),
      QStringLiteral("  （2） 荷载计算原则及混凝土结构计算方法均按《水工混凝结构设计规范》"),
      QStringLiteral("SL 191-2008 。水压力的荷载分项系数采用1.1；结构自重的荷载分项系数采"),
      QStringLiteral("用1.05；人群荷载的分项系数采用1.1。"),
      QStringLiteral("  （3)  槽身计算截面可分别选择按简化为倒 T 形截面或矩形截面计算。倒"),
      QStringLiteral("T 形截面的腹板宽及矩形截面的截面宽均为两个侧墙平均宽度之和，截面高均"),
      QStringLiteral("为侧墙净高与底板厚度之和，倒 T形截面的下翼缘宽度为槽身总宽，下翼缘高"),
      QStringLiteral("为底板厚。按矩形截面计算偏于保守，按倒 T 形截面计算比较经济合理。"),
      QStringLiteral("  （4)  程序中钢筋种类均采用为 HRB335 级钢筋。"),
      QStringLiteral("  （5） 最小配筋率为 0.20%，当计算配筋率小于 0.20% 时，钢筋量按最小"),
      QStringLiteral("配筋率 0.20% 计算。"),
      QStringLiteral("  （6） 本程序的计算方法及手算算例，详见本程序所依据的参考书中简支渡槽"),
      QStringLiteral("纵向结构计算的有关章节。"),
  };
  page.roads = {suite::BasicDataRoad()};
  return page;
}

void RegisterForms(suite::Shell& shell) {
  shell.registerForm("Form2", [] { return new BasicDataForm(); });
  shell.registerForm("Form3", "Form2", [] { return MakeSectionForm(suite::BeamShape::InvertedT); });
  shell.registerForm("Form4", suite::Sketch(QStringLiteral("结构尺寸符号示意图"),
                                                QStringLiteral(":/pictures/zembrol.svg"), QSize(936, 463)));
  shell.registerForm("Form5", "Form2", [] { return MakeSectionForm(suite::BeamShape::Rectangle); });
}

}  // namespace

const suite::ProgramDef kProgram{"zembrol", Notes, RegisterForms};

}  // namespace zembrol
