/*
 * Defines the program: its name "drelmar", a builder for the notes page describing the calculation
 * method, and a function that registers the three forms with the shell. main hands this definition
 * to suite::RunProgram.
 */
#include <vector>

#include "drelmar_forms.h"
#include "drelmar_form_classes.h"
#include "shell/notes_form.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"

namespace drelmar {

namespace {

suite::NotesPage Notes() {
  suite::NotesPage page;
  page.title = QStringLiteral("钢筋混凝土悬臂式挡土墙结构计算程序");
  page.notes = {
      QStringLiteral("    （1）本程序用于钢筋混凝土悬臂式挡土墙的稳定及钢筋混凝土结构计算，计"),
      QStringLiteral("算内容包括抗滑稳定性、基底应力、各控制截面的内力及钢筋混凝土结构计算。"),
      QStringLiteral("    （2）根据挡土墙的实际运用情况，最不利的工况为墙前无水时，本程序即按"),
      QStringLiteral("墙前无水情况进行稳定性及内力计算。"),
      QStringLiteral("    （3）荷载计算原则及混凝土结构计算方法均按《水工混凝结构设计规范》SL"),
      QStringLiteral("191-2008。土压力及墙背水压力的荷载分项系数均采用 1.2，结构自重的荷载分"),
      QStringLiteral("项系数采用 1.05。"),
      QStringLiteral("    （4）土压力按朗肯主动土压力公式计算。"),
      QStringLiteral("    （5）墙身按固定在底板上的受弯构件计算；底板按固定在墙身上的受弯构件"),
      QStringLiteral("计算。"),
      QStringLiteral("    （6）计算成果表中弯矩符号以使墙身填土侧及底板、前趾顶面受拉为正。"),
      QStringLiteral("    （7) 程序中钢筋种类均采用为 HRB335 级钢筋。"),
      QStringLiteral("    （8) 计算中采用受压钢筋为 0；受拉钢筋中心至截面近边距离采用为 5cm。"),
      QStringLiteral("    （9）最小配筋率为 0.15%，当计算配筋率小于0.15% 时，受拉钢筋按最小配"),
      QStringLiteral("筋率 0.15% 计算。"),
      QStringLiteral("    （10）如计算配筋率小于最小配筋率，表明拟定的截面厚度偏大，宜适当减小"),
      QStringLiteral("截面厚度度重新计算，使截面比较经济合理。"),
      QStringLiteral("    （11）本程序的计算方法及手算算例，详见本程序所依据的参考书中挡土墙"),
      QStringLiteral("结构计算的有关章节。"),
  };
  // The notes page gets one road, the basic-data road from the suite.
  page.roads = {suite::BasicDataRoad()};
  return page;
}

void RegisterForms(suite::Shell& shell) {
  // The key "Form2" builds a BasicDataForm, and Form2's buttons open the other two keys.
  shell.registerForm("Form2", [] { return new BasicDataForm(); });
  // "Form3" is a fixed-size sketch drawn from the bundled SVG resource; Form2's Command4 shows it.
  shell.registerForm("Form3", suite::Sketch(QStringLiteral("尺寸符号示意图"),
                                                QStringLiteral(":/pictures/drelmar.svg"), QSize(952, 533)));
  // "Form4" is built by MakeCrackCheckForm, and "Form2" is passed as its second argument.
  shell.registerForm("Form4", "Form2", MakeCrackCheckForm);
}

}  // namespace

// Aggregate order is name, notes-page builder, form registration.
const suite::ProgramDef kProgram{"drelmar", Notes, RegisterForms};

}  // namespace drelmar
