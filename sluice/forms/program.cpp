/*
 * Defines the ostrel program for the shell: the start-up notes page, the continued notes with the
 * project choice, and the registration of the other forms by name. Notes and MoreNotes each build
 * a NotesPage whose roads name a button and the form it opens. The three-argument registrations
 * also name the form whose step a page reads: ostrelform5 reads ostrelform4, ostrelform6 reads
 * ostrelform5, ostrelform8 and Form2 read ostrelform6, and Form1 reads ostrelform4. kProgram
 * bundles the program's name, the start page builder, the registrar and the start form's name.
 */
#include "ostrel_form_classes.h"
#include "ostrel_forms.h"
#include "shell/notes_form.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"

namespace ostrel {

namespace {

// ostrelform1, the start-up form: the first notes page.
suite::NotesPage Notes() {
  suite::NotesPage page;
  page.title = QStringLiteral("Ostrel");
  page.titleName = QStringLiteral("Label2");
  page.titleGround = suite::colour::TableTitle;  // light yellow
  page.notes = {
      QStringLiteral("    （1）本程序用于开敞式平板门的闸身稳定及闸底板与闸墙的混凝土结构计算。计算项目包"),
      QStringLiteral("括： 地基应力、抗滑安全系数、不平衡剪力、墩墙底应力及底板作用菏载、底板控制截面弯矩"),
      QStringLiteral("及混凝土结构计算、闸墙控制截面弯矩及混凝土结构计算等。"),
      QStringLiteral("    （2）稳定计算以关门时上游有水下游无水、闸底面沿地基表面滑动作为计算控制条件，只"),
      QStringLiteral("计摩阻力，不计凝聚力，扬压力按三角形及矩形考滤，底板止水以下的水平渗压按矩形分布。"),
      QStringLiteral("    （3）底板弯矩按截面法计算。分别采用无水、有水门槛上游侧剖面及有水门槛下游侧剖面"),
      QStringLiteral("3 种工况计算各控制截面弯矩。"),
      QStringLiteral("    （4）闸墙按底端固定的受弯构件计算，以墙底截面作为计算控制截面。闸墙最不利的工况"),
      QStringLiteral("为闸前无水时， 即只计墙背土压力及地下水压力，不计墙前水压力，土压力按朗肯主动土压力"),
      QStringLiteral("公式计算。"),
      QStringLiteral("    （5）钢筋混凝土结构计算按《水工混凝土结构设计规范》SL191—2008 执行，对于底板弯"),
      QStringLiteral("矩的计算，考虑到作用于底板的荷载种类较多， 不同的荷载有不同的荷载分项系数，同一种荷"),
      QStringLiteral("载在不同的情况又有不同的荷载分项系数，使弯矩设计值的计算过程较为繁杂， 为简化计算，，"),
      QStringLiteral("程序中弯矩设计值采用为弯矩标准值的 1.2 倍。"),
  };
  // Headings and buttons share one face.
  page.headingFace = page.buttonFace = suite::Face(suite::face::Li, 14.25);
  page.projectChoice = false;  // chosen on the next page
  // The print button is found by this name.
  page.printName = QStringLiteral("Command2");
  // The road's form name must match the name Form3 is registered under below.
  page.roads = {{.button = QStringLiteral("Command3"),
                 .caption = QStringLiteral("继续显示程序编制说明"),
                 .form = QStringLiteral("Form3")}};
  return page;
}

// Form3: the notes continued, and the project choice.
suite::NotesPage MoreNotes() {
  suite::NotesPage page;
  // The form's registered name doubles as its caption.
  page.caption = QStringLiteral("Form3");
  // Title and heading are cleared so this page shows only the notes.
  page.title = {};
  page.heading = {};
  page.notes = {
      QStringLiteral("    （6）受拉钢筋种类采用 HRB335 级钢筋，钢筋合力点至截面近边的距离采用 a=5cm，钢筋"),
      QStringLiteral("的最小配筋率采用 0.15% 。"),
      QStringLiteral("    （7) 在使用本程序运算前，需进行以下与基本资料有关的的准备工作："),
      QStringLiteral("      1） 计算闸墩、闸墙、闸底板各分块的自重力及力的重心距原点（底板中心）的垂直距"),
      QStringLiteral("离（力臂），自重力在原点以右力臂为正， 在原点以左力臂为负；"),
      QStringLiteral("      2） 计算工作桥、交通桥、胸墙等上部结构作用于墩墙的集中力及力的重心距原点（底"),
      QStringLiteral("板中心）的垂直距离（力臂），作用力在原点以右力臂为正， 在原点以左力臂为负；"),
      QStringLiteral("      3） 按直线比例法计算作用于底板底面的渗透压力，底板底面近似按一个平面考虑。"),
      QStringLiteral("    （8）本程序的计算方法及手算算例详见参考书中水闸结构计算的有关章节。"),
  };
  // Note (8) and the project name's label are named; the other lines not.
  page.noteNames = std::vector<QString>(page.notes.size());
  // One name per note, empty except the last; with these 9 notes, index 8 is Label22.
  page.noteNames.back() = QStringLiteral("Label22");
  page.projectLabelName = QStringLiteral("Label18");
  page.printName = QStringLiteral("Command2");
  // Command3 leads on to ostrelform4, the basic data page.
  page.roads = {suite::BasicDataRoad(QStringLiteral("Command3"), QStringLiteral("ostrelform4"))};
  return page;
}

void RegisterForms(suite::Shell& shell) {
  // The notes page is registered without a step to read.
  shell.registerForm("Form3", [] { return new suite::NotesForm(MoreNotes()); });
  shell.registerForm("ostrelform4", [] { return new BasicDataForm; });
  // Both sketches are fixed pictures shown at 952 by 533.
  shell.registerForm("ostrelForm31", suite::Sketch(QStringLiteral("结构尺寸符号示意图"),
                                                   QStringLiteral(":/pictures/ostrel.svg"), QSize(952, 533)));
  // The chain of results: the wall and the loads, the stability, the strip
  // and the slab design; each page reads the step it names.
  shell.registerForm("ostrelform5", "ostrelform4", [] { return new BlockLoadForm; });
  shell.registerForm("ostrelform6", "ostrelform5", [] { return new StripForm; });
  shell.registerForm("ostrelform8", "ostrelform6", [] { return new MomentTablesForm; });
  shell.registerForm("ostrelform3", suite::Sketch(QStringLiteral("截面位置示意图"),
                                                  QStringLiteral(":/pictures/ostrel_sections.svg"), QSize(952, 533)));
  // Form2 reads the slab design done as ostrelform6 loads.
  shell.registerForm("Form2", "ostrelform6", MakeSlabResultsForm);
  // Form1 reads the side-wall design run by ostrelform4's compute.
  shell.registerForm("Form1", "ostrelform4", MakeWallResultsForm);
}

}  // namespace

// ostrelform1 is built from Notes here rather than registered in RegisterForms.
const suite::ProgramDef kProgram{"ostrel", Notes, RegisterForms, "ostrelform1"};

}  // namespace ostrel
