/*
 * Defines the program: an opening notes page whose two buttons choose the road, and the
 * registration of every form by name. Form2 and Form6 are the two roads' basic-data forms; the
 * sketch and crack forms hang off them. The names registered here must match the ones that other
 * forms' buttons pass to show(). kProgram ties the program's name, notes page and registration
 * together.
 */
#include "quendal_form_classes.h"
#include "quendal_forms.h"
#include "shell/notes_form.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"

namespace quendal {

namespace {

suite::NotesPage Notes() {
  suite::NotesPage page;
  page.title = QStringLiteral("Quendal");
  page.notes = {
      QStringLiteral("   （1）涵洞的结构布置型式：盖板为钢筋混凝土结构，侧墙与底板为整体式连"),
      QStringLiteral("接的钢筋混凝土或素混凝土结构。根据盖板涵洞的结构受力特点，侧墙宜采用等"),
      QStringLiteral("厚度，本程序即按侧墙等厚度考虑。"),
      QStringLiteral("   （2）程序计算内容包括荷载、内力及混凝土结构计算。"),
      QStringLiteral("   （3）对于无压涵洞，最不利的工况为洞内无水时，本程序的内力计算即按洞"),
      QStringLiteral("内无水情况考虑。"),
      QStringLiteral("   （4）荷载计算原则及混凝土结构计算方法均按《水工混凝结构设计规范》SL"),
      QStringLiteral("191-2008。土压力的荷载分项系数均采用 1.2，结构自重的荷载分项系数采用为"),
      QStringLiteral("1.05、汽车荷载的分项系数采用1.4。"),
      QStringLiteral("   （5）侧向土压力按朗肯主动土压力公式计算。  "),
      QStringLiteral("   （6）垂直土压力系数根据涵洞的埋设方式、结构布置尺寸及地基刚度在程序"),
      QStringLiteral("外另行确定，其计算方法可参阅水工建筑物设计手册中涵洞土压力的有关章节。"),
      QStringLiteral("   （7）计算成果表中弯矩符号以使盖板底面、墙身内侧及底板顶面受拉为正。         "),
      QStringLiteral("   （8) 程序中钢筋种类均采用为 HRB335 级钢筋。"),
      QStringLiteral("   （9) 计算中采用受压钢筋为 0；受拉钢筋中心至截面近边距离采用为 4cm。"),
      QStringLiteral("  （10）最小配筋率为 0.15%，当计算配筋率小于0.15% 时，受拉钢筋按最小配"),
      QStringLiteral("筋率 0.15% 计算。"),
      QStringLiteral("  （11）本程序的计算方法及手算算例详见参考书中盖板涵洞结构计算的有关章节。"),
  };
  // Each road maps a button on the notes page to the form it opens: Command2 to the reinforced
  // road's Form2, Command3 to the plain road's Form6.
  page.roads = {{.button = QStringLiteral("Command2"),
                 .caption = QStringLiteral("钢筋混凝土盖板涵洞计算"),
                 .form = QStringLiteral("Form2")},
                {.button = QStringLiteral("Command3"),
                 .caption = QStringLiteral("素混凝土盖板涵洞计算"),
                 .form = QStringLiteral("Form6")}};
  return page;
}

void RegisterForms(suite::Shell& shell) {
  shell.registerForm("Form2", [] { return new BasicDataForm(BasicDataForm::Road::Reinforced); });
  // The structure sketch is shown from a resource picture at a fixed size, and is opened by
  // Command4 on either road.
  shell.registerForm("Form3", suite::Sketch(QStringLiteral("结构尺寸符号示意图"),
                                                QStringLiteral(":/pictures/quendal.svg"), QSize(952, 533)));
  // Forms 4 and 5 are registered with Form2, and Form7 with Form6, naming the road each crack form
  // belongs to.
  shell.registerForm("Form4", "Form2", MakeSlabAndWallsCrackForm);
  shell.registerForm("Form5", "Form2", MakeFloorCrackForm);
  shell.registerForm("Form6", [] { return new BasicDataForm(BasicDataForm::Road::Plain); });
  shell.registerForm("Form7", "Form6", MakeCoverSlabResultsForm);
  // Both roads compute into the one set of values.
  shell.shareValues({"Form2", "Form6"});
}

}  // namespace

// Binds the program name to its notes page and its form registration.
const suite::ProgramDef kProgram{"quendal", Notes, RegisterForms};

}  // namespace quendal
