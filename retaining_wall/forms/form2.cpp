/*
 * Lays out the basic-data page: a 17-box input grid, grade and waterstop options, a stability
 * table (Text20–Text22), a section-capacity table (Text23–Text31) and four buttons. load fills
 * Text1–Text17 from the drelmar.dat record unless the shell's projectFlag is 1. compute converts
 * the boxes into a copy of the program-wide values, writes the record and commits the copy. Only
 * when a grade and a waterstop choice are set does it run Compute and show the result texts from
 * Text20 on. Record, RecordTargets and the Text1–Text17 boxes must list the same members in the
 * same order.
 */
#include <QHBoxLayout>

#include "calc/drelmar_calc.h"
#include "calc/grades.h"
#include "drelmar_forms.h"
#include "drelmar_form_classes.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace drelmar {
namespace {

// Same file name as kDataStem in drelmar_form_classes.h.
const char* const kStem = "drelmar.dat";

// The record holds the 17 boxes of Form2 in box order.
std::vector<suite::Field> Record(const Module1& m) {
  // Field i of the record belongs to box Text(i+1). load reads the fields back by position, so
  // this order must match RecordTargets.
  return {m.h0, m.D0, m.D1, m.B1, m.D2, m.D3, m.B2, m.D4, m.B, m.h, m.h1,
          m.gamma, m.gammaSat, m.gammaSub, m.phi, m.f, m.K};
}

// Pointers into m, in record order, so load can assign field i straight into the program-wide
// member.
std::vector<float*> RecordTargets(Module1& m) {
  return {&m.h0, &m.D0, &m.D1, &m.B1, &m.D2, &m.D3, &m.B2, &m.D4, &m.B, &m.h, &m.h1,
          &m.gamma, &m.gammaSat, &m.gammaSub, &m.phi, &m.f, &m.K};
}

}  // namespace

Form2::Form2() : suite::FormBase(QStringLiteral("正截面承载力计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  const QString m = QStringLiteral(" (m)"), kn = QStringLiteral("(kN/m³)");
  // Entry order gives Text1–Text17 in record order. The Text15 entry names its unit label Label18,
  // which load later sets to φ.
  body()->addWidget(suite::MakeInputGrid(
      this,
      {{"Text1", "墙身净高", "h0" + m},
       {"Text2", "墙顶宽", "D0" + m},
       {"Text3", "墙底宽", "D1" + m},
       {"Text4", "底板宽", "B1" + m},
       {"Text5", "底板根部厚度", "D2" + m},
       {"Text6", "底板端部厚度", "D3" + m},
       {"Text7", "前趾宽", "B2" + m},
       {"Text8", "前趾厚度", "D4" + m},
       {"Text9", "基底总宽", "B" + m},
       {"Text10", "墙后回填高度", "h" + m},
       {"Text11", "墙后地下水深", "h1" + m},
       {"Text12", "回填土湿重度", kn},
       {"Text13", "填土饱和重度", kn, ""},
       {"Text14", "回填土浮重度", kn, ""},
       {"Text15", "土的内摩擦角", "", "", "Label18"},
       {"Text16", "墙底摩擦系数", "(f)"},
       {"Text17", "砼承载力安全系数 K", ""}},
      9));

  auto* options = new QHBoxLayout;
  options->addWidget(suite::MakeOptionRow(this, QStringLiteral("砼强度等级"),
                                          {{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}}));
  options->addWidget(suite::MakeOptionFrame(this, "Frame1", QStringLiteral("[提示] 选择前趾与铺盖间是否设有止水："),
                                            {{"Option5", " 前趾无止水"}, {"Option6", "前趾与铺盖间设有止水"}}));
  body()->addLayout(options);

  auto* tables = new QHBoxLayout;
  auto* stability = new QVBoxLayout;
  stability->addWidget(suite::MakeLabel(this, QStringLiteral("稳定计算成果表"), LabelStyle::TableTitle));
  auto* st = new suite::LinedTable(this, 2);
  st->label(0, 0, QStringLiteral("抗滑安全系数"), 2, 1);
  st->labels(0, 1, {QStringLiteral("基 底 应 力"), QStringLiteral("(kN/m²)")}, 1, 2);
  st->label(1, 1, QStringLiteral("最大"));
  st->label(1, 2, QStringLiteral("最小"));
  st->box(2, 0, "Text20", "");
  st->box(2, 1, "Text21", "");
  st->box(2, 2, "Text22", "");
  stability->addWidget(st);
  stability->addStretch();
  tables->addLayout(stability);

  auto* capacity = new QVBoxLayout;
  capacity->addWidget(suite::MakeLabel(this, QStringLiteral("正截面承载力计算成果表"), LabelStyle::TableTitle));
  auto* ct = new suite::LinedTable(this, 1);
  ct->label(0, 0, QStringLiteral("截  面"));
  ct->labels(0, 1, {QStringLiteral("弯  矩设计值"), QStringLiteral("(kN.m)")});
  ct->labels(0, 2, {QStringLiteral("受 拉钢 筋"), QStringLiteral("(cm²)")});
  ct->labels(0, 3, {QStringLiteral("计  算配筋率"), QStringLiteral("(%)")});
  const char* rows[] = {"墙底截面", "底板根部", "前趾根部"};
  for (int r = 0; r < 3; ++r) {
    ct->label(r + 1, 0, QString::fromUtf8(rows[r]));
    // Box name is Text(23 + 3r + c). For example, the heel row r = 1 and the ratio column c = 2
    // give Text28.
    for (int c = 0; c < 3; ++c) ct->box(r + 1, c + 1, QStringLiteral("Text%1").arg(23 + 3 * r + c), "");
  }
  capacity->addWidget(ct);
  tables->addLayout(capacity);
  body()->addLayout(tables);

  body()->addWidget(suite::MakeButtonRow(this, {{"Command2", "显示计算成果"},
                                                {"Command1", "打印基本资料及计算成果"},
                                                {"Command3", "抗裂及裂缝宽度验算"},
                                                {"Command4", "查看结构尺寸符号示意图"}}));

  Module1& g = Globals();
  // The lambdas hold g by reference to the process-wide Module1, so option clicks write into
  // Globals() at once. compute's copy then starts from these choices.
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"}, [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  // WaterstopKind 1 means no waterstop at the toe and 2 means a waterstop; 0 leaves ReadyToCompute
  // false.
  onClick("Option5", [&g] { g.WaterstopKind = 1.0f; });
  onClick("Option6", [&g] { g.WaterstopKind = 2.0f; });
  onClick("Command2", [this] { compute(); });
  onClick("Command1", [this] { shell().print(this); });
  // Command3 opens the crack-check form and Command4 opens the dimension sketch.
  onClick("Command3", [this] { shell().show("Form4"); });
  onClick("Command4", [this] { shell().show("Form3"); });
}

void Form2::load() {
  findChild<QLabel*>("Label18")->setText(QStringLiteral("φ"));
  // With projectFlag 1 the record is not read, and the boxes keep the text they already hold.
  if (shell().projectFlag == 1.0f) return;
  auto fields = shell().readRecord(kStem, 17, this);
  if (!fields) return;  // reported; the boxes keep their starting text
  Module1& g = Globals();
  std::vector<float*> targets = RecordTargets(g);
  // All 17 members are assigned before any box is set. The boxes then show the converted floats,
  // not the raw field text.
  for (size_t i = 0; i < targets.size(); ++i) *targets[i] = suite::FieldToFloat((*fields)[i]);
  for (size_t i = 0; i < targets.size(); ++i) setNumber(QStringLiteral("Text%1").arg(i + 1), *targets[i]);
}

void Form2::compute() {
  // Works on a copy, so a bad box or a failed write leaves the program-wide values as they were.
  Module1 m = Globals();
  if (!convert({{"Text1", &m.h0}, {"Text2", &m.D0}, {"Text3", &m.D1}, {"Text4", &m.B1}, {"Text5", &m.D2},
                {"Text6", &m.D3}, {"Text7", &m.B2}, {"Text8", &m.D4}, {"Text9", &m.B}, {"Text10", &m.h},
                {"Text11", &m.h1}, {"Text12", &m.gamma}, {"Text13", &m.gammaSat}, {"Text14", &m.gammaSub},
                {"Text15", &m.phi}, {"Text16", &m.f}, {"Text17", &m.K}}))
    return;
  // The record is saved from the converted boxes before any calculation, so it holds inputs only.
  if (!shell().writeRecord(kStem, Record(m), this)) return;
  // This commit comes before the readiness check, so the inputs are kept even when no grade or
  // waterstop has been chosen yet.
  Globals() = m;  // the boxes as saved are now in force
  if (!ReadyToCompute(m)) return;  // no grade or waterstop choice yet
  Results r;
  // Compute works on m by reference. If shell().compute reports failure, Globals() keeps only the
  // inputs committed above.
  if (!shell().compute([&] { Compute(m, r); }, this)) return;
  // A second commit keeps what Compute wrote into m, such as Mk1–Mk3, which the crack form reads.
  Globals() = m;
  const auto texts = Form2Texts(r);
  // The texts fill boxes in sequence from Text20; the worked cases use twelve, Text20 to Text31.
  showTexts(BoxRange(20, texts.size()), texts);
}

}  // namespace drelmar
