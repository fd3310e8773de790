/*
 * Describes the program to the shell: a notes page of numbered Chinese notes, a set of form
 * factories and the program definition that joins them under the name "morrick". Form2 is built
 * directly; Form3 to Form5 each come from MakeResultsForm with their own member; Form6 is a
 * sketch.
 */
#include "morrick_form_classes.h"
#include "morrick_forms.h"
#include "shell/notes_form.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"

namespace morrick {

namespace {

suite::NotesPage Notes() {
  suite::NotesPage page;
  page.title = QStringLiteral("Morrick");
  page.notes = {
      QStringLiteral("   （1）本程序用于各种单孔箱形结构涵洞、倒虹吸管等的结构计算，计算项目"),
      QStringLiteral("包括荷载、内力及钢筋混凝土结构等全部计算内容。"),
      QStringLiteral("   （2）荷载计算原则及混凝土结构计算方法均按《水工混凝结构设计规范》SL"),
      QStringLiteral("191-2008 。土压力的荷载分项系数分别均采用 1.2（对结构起不利作用时）及"),
      QStringLiteral("0.95（对结构起有利作用时)，结构自重的荷载分项系数分别采用1.05（对结构"),
      QStringLiteral("起不利作用时）及0.95（对结构起有利作用时），内水压力的荷载分项系数采用"),
      QStringLiteral("1.1，汽车荷载的分项系数采用1.4."),
      QStringLiteral("   （3）侧向土压力按朗肯主动土压力公式计算。  "),
      QStringLiteral("   （4）垂直土压力均按上埋式计算，土压力系数根据洞宽及地基刚度在程序外"),
      QStringLiteral("另行确定，其计算方法可参阅水工建筑物设计手册中涵洞土压力的有关章节。"),
      QStringLiteral("   （5）对于无压涵管，最不利的工况为洞内无水时，本程序的内力计算即按洞"),
      QStringLiteral("内无水情况考虑。对于压力涵管，按内水压力及土压力工同作用计算内力。"),
      QStringLiteral("   （6) 程序中钢筋种类均采用为 HRB335 级钢筋。"),
      QStringLiteral("   （7) 计算中受拉及受压钢筋中心至截面近边距离采用为 4cm。"),
      QStringLiteral("   （8）最小配筋率为 0.15%，当计算配筋率小于 0.15% 时，钢筋量按最小配"),
      QStringLiteral("筋筋率 0.15% 计算。"),
      QStringLiteral("   （9）本程序的计算方法及手算算例详见参考书中箱形涵洞结构计算的有关章节。"),
  };
  // The page offers a single road, the one to the basic data.
  page.roads = {suite::BasicDataRoad()};
  return page;
}

void RegisterForms(suite::Shell& shell) {
  shell.registerForm("Form2", [] { return new BasicDataForm; });
  // Each results form is registered with "Form2" beside its own name, and the three differ only in
  // the member passed to MakeResultsForm.
  shell.registerForm("Form3", "Form2", [] { return MakeResultsForm(ResultsForm::TopSlab); });
  shell.registerForm("Form4", "Form2", [] { return MakeResultsForm(ResultsForm::BottomSlab); });
  shell.registerForm("Form5", "Form2", [] { return MakeResultsForm(ResultsForm::SideWall); });
  // The sketch takes its title, an SVG resource path and a fixed size.
  shell.registerForm("Form6", suite::Sketch(QStringLiteral("尺寸符号示意图"), QStringLiteral(":/pictures/morrick.svg"),
                                            QSize(952, 533)));
}

}  // namespace

// Notes and RegisterForms are passed as functions, so the page and the forms are built when the
// shell calls them.
const suite::ProgramDef kProgram{"morrick", Notes, RegisterForms};

}  // namespace morrick
