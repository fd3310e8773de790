#include "pravik_form_classes.h"
#include "pravik_forms.h"
#include "shell/notes_form.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"

namespace pravik {

namespace {

// The notes form with the two road check boxes; its road button opens the
// basic-data form of the chosen road.
suite::NotesPage Notes() {
  suite::NotesPage page;
  page.caption = QStringLiteral("Pravik编制说明");
  page.title = QStringLiteral("Pravik");
  page.subtitle = QStringLiteral("水工混凝土结构计算程序之二：矩形落地槽");
  page.notes = {
      QStringLiteral("   （1）本程序用于侧墙与底板整体式连接的混凝土及钢筋混凝土矩形落地槽的"),
      QStringLiteral("结构计算，计算内容包括内力计算及混凝土结构计算。"),
      QStringLiteral("   （2）荷载计算原则及混凝土结构计算方法均按《水工混凝结构设计规范》SL"),
      QStringLiteral("191-2008。土压力及墙背水压力的荷载分项系数均采用 1.2，槽内水压力及水重"),
      QStringLiteral("的荷载分项系数采用 1.1，结构自重的荷载分项系数采用 1.05。"),
      QStringLiteral("   （3）土压力按朗肯主动土应力公式计算，回填土的湿重度采用19kN/m³ ；浮"),
      QStringLiteral("重度采用10kN/m³  。"),
      QStringLiteral("   （4）侧墙及底板均按受弯构件计算。侧墙弯矩按底端固结的悬臂梁计算；底"),
      QStringLiteral("板弯矩按截面法计算。"),
      QStringLiteral("   （5）素混凝土矩形落地槽的计算项目为侧墙底部截面厚度及底板截面厚度 ，"),
      QStringLiteral("计算成果表中还同时输出控制截面各种荷载作用的弯矩值。"),
      QStringLiteral("   （6）钢筋混凝土矩形落地槽的计算项目为根据拟定的结构尺寸，进行承载能"),
      QStringLiteral("力极限状态及正常使用极限状态计算。"),
      QStringLiteral("   （7）程序中侧墙顶宽均采用20cm。"),
      QStringLiteral("   （8）本程序的计算方法及手算算例，详见本程序所依据的参考书中矩形落地"),
      QStringLiteral("槽结构计算的有关章节。"),
  };
  // A click sets the road whether it ticks or clears the box.
  page.checksHint = QStringLiteral("[提示] 根据矩形槽的建筑材料确定计算类型");
  page.checks = {{.name = QStringLiteral("Check1"),
                  .caption = QStringLiteral("素混凝土结构计算"),
                  .clicked = [] { Globals().CalcKind = 1.0f; }},
                 {.name = QStringLiteral("Check2"),
                  .caption = QStringLiteral("钢筋混凝土结构计算"),
                  .clicked = [] { Globals().CalcKind = 2.0f; }}};
  // The road button is not a fixed road: it opens the road chosen.
  page.roads = {{.button = QStringLiteral("Command2"),
                 .caption = QStringLiteral("输入或显示基本资料"),
                 .open = [](suite::FormBase* f) { f->shell().showChoice(Globals().CalcKind, "Form2", "Form3"); }}};
  return page;
}

void RegisterForms(suite::Shell& shell) {
  shell.registerForm("Form2", [] { return new PlainBasicDataForm(); });
  shell.registerForm("Form3", [] { return new ReinforcedBasicDataForm(); });
  shell.registerForm("Form4", "Form3", MakeCrackCheckForm);
  // Both roads compute into the one set of values.
  shell.shareValues({"Form2", "Form3"});
  shell.registerForm("Form5", suite::Sketch(QStringLiteral("结构尺寸符号示意图"),
                                                QStringLiteral(":/pictures/pravik.svg"), QSize(952, 533)));
}

}  // namespace

const suite::ProgramDef kProgram{"pravik", Notes, RegisterForms};

}  // namespace pravik
