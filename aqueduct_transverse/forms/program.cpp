/*
 * Sets up the program's start page and its forms for the shell. Notes builds the page: a title,
 * the numbered notes and two road buttons. RegisterForms maps each form name to a maker. The two
 * basic-data forms come first, then the sketch, then the seven results forms. kProgram bundles the
 * program's name with these two functions.
 */
#include "lustrane_form_classes.h"
#include "lustrane_forms.h"
#include "shell/notes_form.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"

namespace lustrane {

namespace {

suite::NotesPage Notes() {
  suite::NotesPage page;
  page.title = QStringLiteral("Lustrane");
  page.notes = {
      QStringLiteral("（1）本程序用于钢筋混凝土无横杆及有横杆矩形断面渡槽的横向结构计算；"),
      QStringLiteral("计算项目包括荷载、各控制截面内力及钢筋混凝土结构等全部计算内容。"),
      QStringLiteral("（2）荷载计算原则及混凝土结构计算方法均按《水工混凝结构设计规范》"),
      QStringLiteral("SL 191-2008 。水压力的荷载分项系数采用1.1；结构自重的荷载分项系数分"),
      QStringLiteral("别采用1.05（对结构起不利作用时）及0.95（对结构起有利作用时）。"),
      QStringLiteral("（3) 程序中钢筋种类均采用为 HRB335 级钢筋。"),
      QStringLiteral("（4) 计算中受拉及受压钢筋中心至截面近边距离采用为 5cm。"),
      QStringLiteral("（5）最小配筋率为0.15%，当计算配筋率小于 0.15% 时，钢筋量按最小配"),
      QStringLiteral("筋率 0.15% 计算。"),
      QStringLiteral("（6）本程序的计算方法及手算算例详见参考书中渡槽横向结构计算的有关章节。"),
  };
  // Each road pairs a button and its caption with the name of a basic-data form registered below,
  // Form2 for troughs without cross-bars and Form3 for troughs with them.
  page.roads = {{.button = QStringLiteral("Command2"),
                 .caption = QStringLiteral("无横杆矩形槽计算"),
                 .form = QStringLiteral("Form2")},
                {.button = QStringLiteral("Command3"),
                 .caption = QStringLiteral("带横杆矩形槽计算"),
                 .form = QStringLiteral("Form3")}};
  return page;
}

void RegisterForms(suite::Shell& shell) {
  // Both basic-data forms are one class, told apart only by their Road.
  shell.registerForm("Form2", [] { return new BasicDataForm(BasicDataForm::Road::NoBar); });
  shell.registerForm("Form3", [] { return new BasicDataForm(BasicDataForm::Road::Bar); });
  shell.registerForm("Form5", suite::Sketch(QStringLiteral("结构尺寸符号示意图"),
                                            QStringLiteral(":/pictures/lustrane.svg"), QSize(936, 463)));
  // Each results form names its road's basic-data form, Form2 or Form3. Their next buttons chain
  // Form6, Form7, Form8 and Form9, Form10, Form11, Form12.
  shell.registerForm("Form6", "Form2", [] { return MakeWallForm(WallMember::NoBarBottom); });
  shell.registerForm("Form7", "Form2", [] { return MakeFloorForm(FloorMember::NoBarEnd); });
  shell.registerForm("Form8", "Form2", [] { return MakeFloorForm(FloorMember::NoBarMid); });
  shell.registerForm("Form9", "Form3", [] { return MakeWallForm(WallMember::BarBottom); });
  shell.registerForm("Form10", "Form3", [] { return MakeWallForm(WallMember::BarHalf); });
  shell.registerForm("Form11", "Form3", [] { return MakeFloorForm(FloorMember::BarEnd); });
  shell.registerForm("Form12", "Form3", [] { return MakeFloorForm(FloorMember::BarMid); });
}

}  // namespace

const suite::ProgramDef kProgram{"lustrane", Notes, RegisterForms};

}  // namespace lustrane
