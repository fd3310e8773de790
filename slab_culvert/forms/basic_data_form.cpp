/*
 * The basic-data page of the cover-slab culvert, built for either road: the road picks the title,
 * the result table, the record stem and the page that Command3 opens. load fills the input boxes
 * from the saved record. compute converts the boxes into a copy of the program-wide Module1,
 * refuses bad or unwritable text, writes the record, then runs the road's calculation on a second
 * copy inside shell().compute and shows rounded results. Globals() is shared: option clicks write
 * it at once, and compute replaces it after the write and again after a calculation that passes.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/grades.h"
#include "calc/messages.h"
#include "calc/vehicle.h"
#include "quendal_form_classes.h"
#include "quendal_forms.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace quendal {
namespace {

// The eight number boxes in record order, then the two text-field boxes.
const char* const kNumberBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};

// Same length and order as kNumberBoxes, which is the record order; load pairs the two lists by
// index, so reordering one alone would put values into the wrong boxes.
std::vector<float*> NumberTargets(Module1& m) { return {&m.B, &m.H, &m.d1, &m.d2, &m.d3, &m.Hd, &m.gamma, &m.Ks}; }

}  // namespace

// Only the title text, the K caption, the result table and the Command3 target differ between the
// two roads; the input boxes and options are shared.
BasicDataForm::BasicDataForm(Road road)
    : suite::FormBase(road == Road::Reinforced ? QStringLiteral("钢筋砼盖板涵洞正截面承载力计算成果")
                                               : QStringLiteral("素砼盖板涵洞侧墙及底板计算成果")),
      road_(road) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  const QString m = QStringLiteral(" (m)");
  body()->addWidget(suite::MakeInputGrid(this,
                                         {{"Text1", "洞身净宽", "B" + m},
                                          {"Text2", "洞身净高 ", "H  (m)"},
                                          {"Text3", "底板厚度", "d<sub>1</sub>" + m},
                                          {"Text4", "盖板厚度", "d<sub>2</sub>" + m},
                                          {"Text5", "侧墙厚度", "d<sub>3</sub>" + m},
                                          {"Text6", "洞顶填土厚度", "H<sub>d</sub>" + m},
                                          {"Text7", "回填土湿重度", "(kN/m<sup>3</sup>)"},
                                          {"Text8", "垂直土压系数", "K<sub>s</sub>"},
                                          {"Text20", "土的内摩擦角", "", " ", "Label20"}},
                                         9));

  const QString kCaption = road == Road::Reinforced ? QStringLiteral("砼承载力安全系数 K")
                                                    : QStringLiteral("钢筋砼承载力安全系数 K");
  auto* gradeRow = new QHBoxLayout;
  gradeRow->addWidget(suite::MakeOptionRow(
      this, QStringLiteral("混凝土强度等级"),
      {{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}}));
  gradeRow->addSpacing(16);
  gradeRow->addWidget(suite::MakeLabel(this, kCaption));
  gradeRow->addWidget(suite::MakeBox(this, "Text9"));
  describeBox("Text9", kCaption);
  gradeRow->addStretch();
  body()->addLayout(gradeRow);
  body()->addWidget(suite::MakeOptionFrame(this, "Frame1", QStringLiteral("填土顶面是否有汽车荷载"),
                                           {{"Option5", " 无汽车荷载"}, {"Option6", " 有汽车荷载"}}));

  if (road == Road::Reinforced)
    buildReinforcedTable();
  else
    buildPlainTable();

  body()->addWidget(suite::MakeButtonRow(
      this, {{"Command2", "显示计算成果"},
             {"Command1", "打印基本资料及计算成果"},
             {"Command3", road == Road::Reinforced ? "抗裂及裂缝宽度验算" : "显示盖板承载力计算成果"},
             {"Command4", "查看结构尺寸符号示意图"}}));

  Module1& g = Globals();
  // These handlers write the program-wide values directly, with no save, so a grade or vehicle
  // choice counts from the click onward; compute copies Globals() and picks it up.
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"}, [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  onClick("Option5", [&g] { g.VehicleFlag = suite::kNoVehicle; });
  onClick("Option6", [&g] { g.VehicleFlag = suite::kWithVehicle; });
  onClick("Command2", [this] { compute(); });
  onClick("Command1", [this] { shell().print(this); });
  // The crack checks read what this page's compute left in Module1; for example, Form7 uses d2 in
  // cm and SlabMomentK from Form6's compute.
  onClick("Command3", [this] { shell().show(road_ == Road::Reinforced ? "Form4" : "Form7"); });
  onClick("Command4", [this] { shell().show("Form3"); });
}

void BasicDataForm::buildReinforcedTable() {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("正截面承载力计算成果表 "), LabelStyle::TableTitle));
  auto* tables = new QHBoxLayout;

  auto* loads = new suite::LinedTable(this, 2);
  loads->label(0, 0, QStringLiteral("荷载设计值   (kN/m<sup>2</sup>)"), 1, 4);
  const char* loadHeads[] = {"洞顶 q<sub>2</sub>", "侧墙 q<sub>3</sub>", "侧墙 q<sub>4</sub>", "洞底q<sub>1</sub>"};
  for (int c = 0; c < 4; ++c) {
    loads->label(1, c, QString::fromUtf8(loadHeads[c]));
    // Makes load boxes 16 to 19, the numbers that compute fills with qt, e1, e2 and qb. Result box
    // numbers stay clear of Text1 to Text9 and Text20, which are the inputs.
    loads->box(2, c, suite::BoxName(16 + c), "");
  }
  auto* left = new QVBoxLayout;
  left->addWidget(loads);
  left->addStretch();
  tables->addLayout(left);

  auto* sections = new suite::LinedTable(this, 1);
  sections->label(0, 0, QStringLiteral("截  面"));
  sections->label(0, 1, QStringLiteral("弯  矩设计值\n(kN.m)"));
  // This heading carries markup, so its line break is written as <br>; the plain headings keep \n.
  sections->label(0, 2, QStringLiteral("受 拉钢 筋\n(cm<sup>2</sup>)").replace("\n", "<br>"));
  sections->label(0, 3, QStringLiteral("计  算配筋率\n(%)"));
  struct Row {
    const char* name;
    int M, As, rho;
  };
  // Box numbers for moment, steel and ratio. The wall-span and floor-mid rows count downward, and
  // the Row list in compute must use the same numbers.
  const Row rows[] = {{"盖板截面 ", 23, 24, 25},
                      {"侧墙底部", 26, 27, 28},
                      {"侧墙跨间", 12, 11, 10},
                      {"底板端部 ", 29, 30, 31},
                      {"底板跨中 ", 15, 14, 13}};
  for (int r = 0; r < 5; ++r) {
    sections->label(r + 1, 0, QString::fromUtf8(rows[r].name));
    sections->box(r + 1, 1, suite::BoxName(rows[r].M), "");
    sections->box(r + 1, 2, suite::BoxName(rows[r].As), "");
    sections->box(r + 1, 3, suite::BoxName(rows[r].rho), "");
  }
  tables->addWidget(sections);
  body()->addLayout(tables);
}

void BasicDataForm::buildPlainTable() {
  using suite::LabelStyle;
  body()->addWidget(
      suite::MakeLabel(this, QStringLiteral("侧墙及底板正截面承载力计算成果表 "), LabelStyle::TableTitle));
  auto* t = new suite::LinedTable(this, 2);
  struct Block {
    const char* name;
    int M, K;
  };
  // The moment and K box numbers must match the ones that compute's plain branch fills.
  const Block blocks[] = {{"侧墙底部", 26, 27}, {"侧墙跨间", 28, 29}, {"底板端部 ", 11, 12}, {"底板跨中 ", 13, 14}};
  for (int b = 0; b < 4; ++b) {
    t->label(0, 2 * b, QString::fromUtf8(blocks[b].name), 1, 2);
    t->label(1, 2 * b, QStringLiteral("弯  矩设计值\n(kN.m)"));
    t->label(1, 2 * b + 1, QStringLiteral("安全系数计算值\nK"));
    t->box(2, 2 * b, suite::BoxName(blocks[b].M), "");
    t->box(2, 2 * b + 1, suite::BoxName(blocks[b].K), "");
  }
  body()->addWidget(t);
  body()->addWidget(suite::MakeNotes(
      this, {},
      {QStringLiteral("说明：按 SL 191-2008，2、3 级水工建筑物的素混凝土受弯构件在基本荷载"),
       QStringLiteral("       组合时的安全系数允许值为 2.0，小于此值时需加大截面尺寸或提高混凝土强度等级，大于"),
       QStringLiteral("       此值过多时则可适当减小截面厚度。")},
      LabelStyle::Hint));
}

// Each road reads and writes its own record.
const char* BasicDataForm::stem() const { return road_ == Road::Reinforced ? kReinforcedStem : kPlainStem; }

void BasicDataForm::load() {
  findChild<QLabel*>("Label20")->setText(QStringLiteral("φ"));
  // With projectFlag at 1.0 no record is read, and the boxes keep what they hold.
  if (shell().projectFlag == 1.0f) return;
  auto fields = shell().readRecord(stem(), kRecordFields, this);
  if (!fields) return;  // reported; the boxes keep their starting text
  Module1& g = Globals();
  // Stores the whole record, including the K and phi texts that the two lines below show as read.
  StoreSlabCulvertData(g, *fields);
  std::vector<float*> numbers = NumberTargets(g);
  for (size_t i = 0; i < numbers.size(); ++i) setNumber(kNumberBoxes[i], *numbers[i]);
  box("Text9")->setText(QString::fromStdString(g.K.text));
  box("Text20")->setText(QString::fromStdString(g.phi.text));
}

// Every step works on copies, so a refusal before the write leaves both Globals() and the file
// untouched.
void BasicDataForm::compute() {
  Module1 m = Globals();
  if (!convert({{"Text1", &m.B}, {"Text2", &m.H}, {"Text3", &m.d1}, {"Text4", &m.d2}, {"Text5", &m.d3},
                {"Text6", &m.Hd}, {"Text7", &m.gamma}, {"Text8", &m.Ks}}))
    return;
  // K and phi are kept as typed and converted where they are used.
  m.K = suite::TextField{box("Text9")->text().toStdString()};
  m.phi = suite::TextField{box("Text20")->text().toStdString()};
  // The record writes texts between quotes without escaping: a text that
  // would not read back as typed is refused before anything is written.
  struct TextBox {
    const char* name;
    QString what;
    const suite::TextField& field;
  };
  for (const TextBox& t : {TextBox{"Text9", QStringLiteral("安全系数 K"), m.K},
                           TextBox{"Text20", QStringLiteral("土的内摩擦角 φ"), m.phi}}) {
    if (!suite::CanWriteTextField(t.field.text)) {
      shell().message(QString::fromStdString(suite::msg::TextFieldUnwritable(
                          QStringLiteral("%1（%2）").arg(t.what, QString::fromLatin1(t.name)).toStdString())),
                      this);
      // Focus goes to the refused box so it can be corrected at once.
      box(t.name)->setFocus();
      return;
    }
  }
  // The record is written before the guard runs, so a press that later stops silently or faults
  // still saves its inputs. A failed write returns before anything is adopted.
  if (!shell().writeRecord(stem(), SlabCulvertData(m), this)) return;
  Globals() = m;  // the boxes as saved are now in force

  bool passed = false;
  ReinforcedTable rt;
  PlainTable pt;
  // The designs turn thicknesses into cm in place, for example d1, d2 and d3 on the reinforced
  // road. Working on this copy means those changes and the moments are adopted only after a
  // completed calculation; a fault leaves Globals() holding the saved inputs in m.
  Module1 work = m;
  if (!shell().compute(
          [&] {
            // When the guard fails, passed stays false and nothing else in the calculation runs.
            if (!GuardPasses(work)) return;
            passed = true;
            if (road_ == Road::Reinforced)
              rt = ComputeReinforced(work);
            else
              pt = ComputePlain(work);
          },
          this))
    return;
  if (!passed) return;  // K = 0, no vehicle choice or no grade: silently
  // The only place where computed moments and cm thicknesses reach the program-wide values.
  Globals() = work;

  if (road_ == Road::Reinforced) {
    // The design loads are shown to 2 decimals, straight from the returned table and not from
    // Module1.
    setRounded("Text16", rt.qt, 2);
    setRounded("Text17", rt.e1, 2);
    setRounded("Text18", rt.e2, 2);
    setRounded("Text19", rt.qb, 2);
    struct Row {
      const SectionDesign& s;
      int M, As, rho;
    };
    // These must be the same numbers as the rows built in buildReinforcedTable. Each moment is
    // shown with its sign, while the design used its absolute value.
    for (const Row& r : {Row{rt.slab, 23, 24, 25}, Row{rt.wallBottom, 26, 27, 28}, Row{rt.wallSpan, 12, 11, 10},
                         Row{rt.floorEnd, 29, 30, 31}, Row{rt.floorMid, 15, 14, 13}}) {
      setRounded(suite::BoxName(r.M), r.s.M, 2);
      setRounded(suite::BoxName(r.As), r.s.As, 2);
      setRounded(suite::BoxName(r.rho), r.s.rho, 3);
    }
  } else {
    // The plain road shows the four wall and floor moments, each beside its safety factor. The
    // cover-slab design results are not shown on this page.
    setRounded("Text26", pt.wallBottomM, 2);
    setRounded("Text27", pt.wallBottomK, 2);
    setRounded("Text28", pt.wallSpanM, 2);
    setRounded("Text29", pt.wallSpanK, 2);
    setRounded("Text11", pt.floorEndM, 2);
    setRounded("Text12", pt.floorEndK, 2);
    setRounded("Text13", pt.floorMidM, 2);
    setRounded("Text14", pt.floorMidK, 2);
  }
}

}  // namespace quendal
