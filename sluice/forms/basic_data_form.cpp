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
    {.box = "Text4", .target = &M::n, .quantity = "闸孔数", .field = 0, .cell = 0, .must = OpeningCountMust},
    {.box = "Text1", .target = &M::Bo, .quantity = "每孔闸净宽(米)", .symbol = "Bo", .field = 1, .cell = 1},
    {.box = "Text2", .target = &M::B, .quantity = "闸底板垂直水流向总宽(米)", .symbol = "B", .field = 2, .cell = 2},
    {.box = "Text3", .target = &M::D, .quantity = "闸底板厚(米)", .symbol = "D", .field = 3, .cell = 3},
    {.box = "Text5", .target = suite::FloatAt<M>{PierCount}, .quantity = "闸墩数(无中墩时填入 0)", .symbol = "N1",
     .field = 4, .cell = 4},
    {.box = "Text6", .target = &M::B1, .quantity = "闸墩厚(米)", .symbol = "B1", .field = 5, .cell = 5},
    {.box = "Text8", .target = &M::gamma, .quantity = "墙背回填土湿重度", .symbol = "γ       (千牛/立方米)",
     .field = 6, .cell = 9, .symbolLabel = "Label11"},
    {.box = "Text9", .target = &M::B2, .quantity = "闸墙底厚(米)", .symbol = "B2", .field = 7, .cell = 6},
    {.box = "Text15", .target = &M::H, .quantity = "门槛处闸墙及墙墩净高(米)", .symbol = "H", .field = 8, .cell = 8},
    {.box = "Text20", .target = &M::f, .quantity = "闸底面与地基的摩擦系数", .symbol = "f", .field = 10, .cell = 21},
    {.box = "Text13", .target = &M::L1, .quantity = "门槛上游底板长(从门槽上游边算起，米)", .symbol = "L1",
     .field = 11, .cell = 10},
    {.box = "Text14", .target = &M::L2, .quantity = "门槛下游底板长(米)", .symbol = "L2", .field = 12, .cell = 11},
    {.box = "Text16", .target = &M::h1, .quantity = "闸上游水深(从底板顶面算起，米)", .symbol = "h1",
     .field = 13, .cell = 12},
    {.box = "Text17", .target = &M::h2, .quantity = "从底板上游水平止水面算起的上游水深(如无止水，其值与 h1 相等，米)",
     .symbol = "h2", .field = 14, .cell = 13},
    {.box = "Text18", .target = &M::W1, .quantity = "三角形渗压的上游端单位压力标准值(千牛/平方米)", .symbol = "  W1",
     .field = 15, .cell = 14},
    {.box = "Text19", .target = &M::W2, .quantity = "矩形渗压的单位压力标准值(千牛/平方米)", .symbol = "W2",
     .field = 16, .cell = 15},
    {.box = "Text35", .target = suite::FloatAt<M>{WallBlocks}, .quantity = "闸墙的分块及上部结构荷载数之和",
     .symbol = "N", .field = 17, .cell = 16, .must = WallBlocksMust},
    {.box = "Text34", .target = suite::FloatAt<M>{PierBlocks}, .quantity = "闸墩的分块及上部结构菏载数之和",
     .symbol = "N", .field = 18, .cell = 17, .must = PierBlocksMust},
    {.box = "Text37", .target = suite::FloatAt<M>{SlabBlocks}, .quantity = "底板的分块数", .symbol = "N",
     .field = 19, .cell = 18, .must = SlabBlocksMust},
    {.box = "Text10", .target = &M::K, .quantity = "砼构件承载力安全系数", .symbol = " K", .field = 20, .cell = 19},
    {.box = "Text11", .target = &M::ho, .quantity = "闸墙后地下水深(米)", .symbol = "ho", .field = 9, .cell = 7},
    {.box = "Text7", .target = &M::phi, .quantity = "土的内摩擦角", .symbol = "φ  ",
     .field = 21, .cell = 20, .symbolLabel = "Label18"},
};

// The computation shows nothing here: ostrelform5 follows.
struct Done {};

const suite::ComputePress<M, Done> kPress{.inputs = &kInputs,
                                          .stem = kDataStem,
                                          .guard = ReadyToCompute,
                                          .compute =
                                              [](M& m) {
                                                SluiceWallAndLoads(m);
                                                return Done{};
                                              },
                                          .then = [](suite::FormBase* f) { f->shell().show("ostrelform5"); },
                                          .stored = AfterBasicDataStored};

}  // namespace

const suite::BoxTable<ostrelmain>& BasicDataInputs() { return kInputs; }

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
  t->cell(row, 1, grades, {.cols = 3});
  body()->addWidget(t, 0, Qt::AlignHCenter);

  body()->addWidget(suite::MakeButtonRow(
      this,
      {{"Command2", "查看结构尺寸符号示意图"}, {"Command4", "打印基本资料"}, {"Command3", "继续输入或显示基本资料"}}));

  M& g = Globals();
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"},
                 [&g](const suite::Grade& r) { suite::StoreGrade(g, r); });
  // The opening-count rule at every change; a text that is not a number
  // (the box emptied or half typed) changes nothing.
  connect(box("Text4"), &QLineEdit::textChanged, this, [this](const QString& text) {
    const std::optional<double> openings = suite::StrictToDouble(text.toStdString());
    if (!openings) return;
    const PierValues p = OpeningCountRule(*openings);
    for (auto [name, value] : {std::pair{"Text5", &p.piers}, {"Text6", &p.pierThickness}, {"Text34", &p.pierBlocks}})
      if (*value) box(name)->setText(QString::fromStdString(suite::NumToText(**value)));
  });
  onClick("Command2", [this] { shell().show("ostrelForm31"); });
  onClick("Command4", [this] { shell().print(this); });
  onClick("Command3", [this] { compute(); });
}

void BasicDataForm::load() { suite::LoadRecord(this, Globals(), kInputs, kDataStem); }

void BasicDataForm::compute() { suite::Press(this, Globals(), kPress); }

}  // namespace ostrel
