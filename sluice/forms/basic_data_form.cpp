#include <QHBoxLayout>

#include "calc/grades.h"
#include "ostrel_form_classes.h"
#include "ostrel_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace ostrel {
namespace {

using M = ostrelmain;

float& PierCount(M& m) { return m.ElementCount[kPier]; }
float& WallBlocks(M& m) { return m.BlockCount[kWall]; }
float& PierBlocks(M& m) { return m.BlockCount[kPier]; }
float& SlabBlocks(M& m) { return m.BlockCount[kSlab]; }

// The counts are counts of the tables: the openings of the moment tables,
// the blocks of each kind's block table (the piers' converted after N1).
std::optional<std::string> PierBlocksMust(const M& m) { return BlockCountMust(m, kPier); }
std::optional<std::string> WallBlocksMust(const M& m) { return BlockCountMust(m, kWall); }
std::optional<std::string> SlabBlocksMust(const M& m) { return BlockCountMust(m, kSlab); }

// In the order of conversion (ho and phi, kept as their texts, last); each
// caption (quantity and symbol) is the label beside the box, the field its
// place in the record, the cell its place in the table, two a row. The unit
// weight's symbol stands in the gap of its caption, the friction angle's
// beside it, each a label of its own.
const suite::BoxTable<M> kInputs = {
    {"Text4", &M::n, "闸孔数", "", 0, 0, true, " ", {}, OpeningCountMust},
    {"Text1", &M::Bo, "每孔闸净宽(米)", "Bo", 1, 1},
    {"Text2", &M::B, "闸底板垂直水流向总宽(米)", "B", 2, 2},
    {"Text3", &M::D, "闸底板厚(米)", "D", 3, 3},
    {"Text5", suite::FloatAt<M>{PierCount}, "闸墩数(无中墩时填入 0)", "N1", 4, 4},
    {"Text6", &M::B1, "闸墩厚(米)", "B1", 5, 5},
    {"Text8", &M::gamma, "墙背回填土湿重度", "γ       (千牛/立方米)", 6, 9, true, " ", "Label11"},
    {"Text9", &M::B2, "闸墙底厚(米)", "B2", 7, 6},
    {"Text15", &M::H, "门槛处闸墙及墙墩净高(米)", "H", 8, 8},
    {"Text20", &M::f, "闸底面与地基的摩擦系数", "f", 10, 21},
    {"Text13", &M::L1, "门槛上游底板长(从门槽上游边算起，米)", "L1", 11, 10},
    {"Text14", &M::L2, "门槛下游底板长(米)", "L2", 12, 11},
    {"Text16", &M::h1, "闸上游水深(从底板顶面算起，米)", "h1", 13, 12},
    {"Text17", &M::h2, "从底板上游水平止水面算起的上游水深(如无止水，其值与 h1 相等，米)", "h2", 14, 13},
    {"Text18", &M::W1, "三角形渗压的上游端单位压力标准值(千牛/平方米)", "  W1", 15, 14},
    {"Text19", &M::W2, "矩形渗压的单位压力标准值(千牛/平方米)", "W2", 16, 15},
    {"Text35", suite::FloatAt<M>{WallBlocks}, "闸墙的分块及上部结构荷载数之和", "N", 17, 16, true, " ", {}, WallBlocksMust},
    {"Text34", suite::FloatAt<M>{PierBlocks}, "闸墩的分块及上部结构菏载数之和", "N", 18, 17, true, " ", {}, PierBlocksMust},
    {"Text37", suite::FloatAt<M>{SlabBlocks}, "底板的分块数", "N", 19, 18, true, " ", {}, SlabBlocksMust},
    {"Text10", &M::K, "砼构件承载力安全系数", " K", 20, 19},
    {kBoxHo, &M::ho, "闸墙后地下水深(米)", "ho", 9, 7},
    {kBoxPhi, &M::phi, "土的内摩擦角", "φ  ", 21, 20, true, " ", "Label18"},
};

// The computation shows nothing here: ostrelform5 follows.
struct Done {};

const suite::ComputePress<M, Done> kPress{.inputs = &kInputs,
                                          .stem = kDataStem,
                                          .guard = GradeChosen,
                                          .compute =
                                              [](M& m) {
                                                SluiceWallAndLoads(m);
                                                return Done{};
                                              },
                                          .then = [](suite::FormBase* f) { f->shell().show("ostrelform5"); },
                                          .stored = AfterBasicDataStored};

}  // namespace

const suite::BoxTable<ostrelmain>& SluiceInputs() { return kInputs; }

BasicDataForm::BasicDataForm() : suite::FormBase(QStringLiteral("基本资料输入")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle, "Label21"));
  // Two boxes a row; a caption longer than 30 characters wraps in its cell.
  auto* t = suite::MakeCaptionedRows(this, kInputs, 2, 30);
  const int row = static_cast<int>(kInputs.size()) / 2;  // under the table's rows
  t->label(row, 0, QStringLiteral("混凝土强度等级"))->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* grades = new QWidget(t);
  auto* lay = new QHBoxLayout(grades);
  lay->setContentsMargins(6, 2, 6, 2);
  for (auto [name, caption] : {std::pair{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}})
    lay->addWidget(suite::MakeOption(grades, name, caption));
  lay->addStretch();
  t->cell(row, 1, grades, 1, 3);
  body()->addWidget(t, 0, Qt::AlignHCenter);

  body()->addWidget(suite::MakeButtonRow(
      this,
      {{"Command2", "查看结构尺寸符号示意图"}, {"Command4", "打印基本资料"}, {"Command3", "继续输入或显示基本资料"}}));

  M& g = Globals();
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"},
                 [&g](const suite::Grade& r) { suite::StoreGrade(g, r); });
  // The opening-count rule at every change, also while a number is half typed.
  connect(box("Text4"), &QLineEdit::textChanged, this, [this](const QString& text) {
    const OpeningCountTexts t = OpeningCountRule(text.toStdString());
    for (auto [name, value] : {std::pair{"Text5", &t.Text5}, {"Text6", &t.Text6}, {"Text34", &t.Text34}})
      if (*value) box(name)->setText(QString::fromStdString(**value));
  });
  onClick("Command2", [this] { shell().show("ostrelForm31"); });
  onClick("Command4", [this] { shell().print(this); });
  onClick("Command3", [this] { compute(); });
}

void BasicDataForm::load() { suite::LoadRecord(this, Globals(), kInputs, kDataStem); }

void BasicDataForm::compute() { suite::Press(this, Globals(), kPress); }

}  // namespace ostrel
