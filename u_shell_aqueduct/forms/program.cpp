/*
 * Defines the program for the shell: a notes page and a routine that binds each form name to a
 * factory making its form. ForceForm and SectionDesignForm each serve several names, told apart by
 * water depth and load level. The names given here must match the next names in those forms' page
 * tables, because their Command2 buttons open forms by name.
 */
#include "shell/notes_form.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"
#include "tavolen_form_classes.h"
#include "tavolen_forms.h"

namespace tavolen {

namespace {

suite::NotesPage Notes() {
  suite::NotesPage page;
  page.title = QStringLiteral("Tavolen");
  page.notes = {
      QStringLiteral("  （1）本程序适用于跨宽比{#Label10}3(长壳)的简支 U 形薄壳渡槽槽身的钢筋混凝土结构"),
      QStringLiteral("计算。"),
      QStringLiteral("  （2）横向内力计算时考虑了顶梁加厚部分的剪力影响 (可使截面计算弯矩相应减小"),
      QStringLiteral("，轴向力相应加大，而计算钢筋量及截面应力相应减小)，即剪力以及剪力产生的变位"),
      QStringLiteral("及弯矩分别按参考教材中的公式 (15-28)、(15-26) 及 (15-27a) 计"),
      QStringLiteral("算；"),
      QStringLiteral("  （3）计算项目包括:荷载计算；槽壳纵向应力及钢筋计算； 槽壳横向计算的多余未"),
      QStringLiteral("知力、各截面弯矩、轴向力及钢筋计算；槽壳抗裂验算；横杆内力及钢筋计算等；"),
      QStringLiteral("  （4）横向钢筋分别按最大正弯矩截面( 15 度截面及 30 度截面) 及最大负弯矩截"),
      QStringLiteral("面( 75 度截面及槽底 90 度截面)共 4 个控制截面计算；"),
      QStringLiteral("  （5）钢筋混凝土结构计算按《水工混凝土结构设计规范》SL 191—2008 ，水压力"),
      QStringLiteral("及人群荷载的荷载分项系数采用 1.1；结构自重的荷载分项系数采用 1.05；人群荷载"),
      QStringLiteral("采用 3 kN /m² ；钢筋采用 HRB335 级钢筋；钢筋计算护层厚度 as 采用 3 厘米 ；"),
      QStringLiteral("最小配筋率采用 0.15% 。"),
      QStringLiteral("  （6）本程序的计算方法及手算算例详见参考书中 U 形薄壳渡槽结构计算的有关章节。"),
  };
  // Note (1) is completed when the form loads.
  page.filledOnLoad = {{QStringLiteral("Label10"), QStringLiteral("≥")}};
  page.roads = {suite::BasicDataRoad()};
  return page;
}

// The results pages open in a chain: Form3, then Form6, Form7 and Form8, then Form9 and Form10.
// Each Command2 follows the next name in its page table.
void RegisterForms(suite::Shell& shell) {
  shell.registerForm("Form2", [] { return new BasicDataForm; });
  // The longitudinal beam (Form2), the transverse analysis (Form5's button)
  // and the pages that show or design from it.
  shell.registerForm("Form3", "Form5", [] { return new ForceForm(kCheckDepth, Level::Characteristic); });
  // The sketch is opened from Form2's Command5. It has a fixed picture size and its own print
  // button.
  shell.registerForm("Form4", suite::Sketch(QStringLiteral("尺寸符号示意图"), QStringLiteral(":/pictures/tavolen.svg"),
                                            QSize(952, 533),
                                            {QStringLiteral("尺寸符号示意图"),
                                             {QStringLiteral("Command1"), QStringLiteral("打印尺寸符号示意图")},
                                             Qt::white}));
  shell.registerForm("Form5", "Form2", [] { return new LongitudinalResultsForm; });
  // This is the check depth's design-level page. Form7 and Form8 then give the design depth at
  // both levels, in the order their Command2 buttons visit them.
  shell.registerForm("Form6", "Form5", [] { return new ForceForm(kCheckDepth, Level::Design); });
  shell.registerForm("Form7", "Form5", [] { return new ForceForm(kDesignDepth, Level::Characteristic); });
  shell.registerForm("Form8", "Form5", [] { return new ForceForm(kDesignDepth, Level::Design); });
  // Form9 is the check depth's section design. Its button opens Form10, and Form10's button ends
  // the calculation.
  shell.registerForm("Form9", "Form5", [] { return new SectionDesignForm(kCheckDepth); });
  shell.registerForm("Form10", "Form5", [] { return new SectionDesignForm(kDesignDepth); });
}

}  // namespace

// The notes builder and the form registrations go to the shell together under the program's name.
const suite::ProgramDef kProgram{"tavolen", Notes, RegisterForms};

}  // namespace tavolen
