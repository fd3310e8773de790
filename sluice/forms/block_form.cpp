#include <array>
#include <stdexcept>

#include "ostrel_form_classes.h"
#include "ostrel_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace ostrel {
namespace {

// Each table has a column per block; the tables hold seven (a count above
// is refused before any of them is used), the form shows nine as it always
// has.
constexpr int kColumns = 9;

// The three tables, top to bottom: title, caption of the number row and
// the control arrays of the number labels and the P and S boxes.
struct BlockGrid {
  ElementKind kind;
  const char* title;  // its label's name
  const char* titleText;
  const char* numberCaption;  // its label's name
  const char* numberText;
  const char *numbers, *P, *S;
};
const BlockGrid kTables[] = {
    {.kind = kSlab, .title = "Label21", .titleText = "闸底板分块自重力标准值基本资料表",
     .numberCaption = "Label4", .numberText = "作用力编号", .numbers = "Label3", .P = "Text5", .S = "Text6"},
    {.kind = kWall, .title = "Label14", .titleText = "闸墙(单个)分块自重力及上部荷载标准值基本资料表",
     .numberCaption = "Label8", .numberText = "自重力编号", .numbers = "Label1", .P = "Text1", .S = "Text2"},
    {.kind = kPier, .title = "Label15", .titleText = "",
     .numberCaption = "Label11", .numberText = "自重力编号", .numbers = "Label2", .P = "Text3", .S = "Text4"},
};
const char* const kPierTitle = "闸墩(单个)分块自重力及上部荷载标准值基本资料表";

// The page that shows the stability, computed from this form's results.
const char* const kStabilityPage = "ostrelform6";

using M = ostrelmain;
using BlockCounts = std::array<int, kKinds>;

const BlockGrid& GridOf(ElementKind kind) {
  for (const BlockGrid& t : kTables)
    if (t.kind == kind) return t;
  throw std::logic_error("no block table");
}

// The boxes of the counted blocks (`rows` by ElementKind), in the order of
// the block-load file: pier, side wall, slab, each block's P then S.
suite::BoxTable<M> CountedBlocks(const BlockCounts& rows) {
  suite::BoxTable<M> table;
  int field = 0;
  for (ElementKind kind : kBlockKinds) {
    const BlockGrid& t = GridOf(kind);
    for (int i = 1; i <= rows[kind]; ++i) {
      const QString block = QStringLiteral("%1分块 %2").arg(QString::fromUtf8(KindName(kind))).arg(i);
      table.push_back({.box = Member(t.P, i),
                       .target = suite::FloatAt<M>{[kind, i](M& m) -> float& { return m.BlockForce[kind][i]; }},
                       .quantity = block + QStringLiteral(" 的作用力"),
                       .symbol = QStringLiteral("P"),
                       .field = field++});
      table.push_back({.box = Member(t.S, i),
                       .target = suite::FloatAt<M>{[kind, i](M& m) -> float& { return m.BlockArm[kind][i]; }},
                       .quantity = block + QStringLiteral(" 的力臂"),
                       .symbol = QStringLiteral("S"),
                       .field = field++});
    }
  }
  return table;
}

}  // namespace

BlockLoadForm::BlockLoadForm() : suite::FormBase(QStringLiteral("自重力及上部荷载基本资料输入")) {
  using suite::LabelStyle;
  for (const BlockGrid& t : kTables) {
    QLabel* title = suite::MakeLabel(this, QString::fromUtf8(t.titleText), LabelStyle::Notes, t.title);
    title->setFont(suite::Face(suite::face::Song, 12, true));
    title->setMinimumHeight(title->sizeHint().height() + 4);
    body()->addWidget(title, 0, Qt::AlignHCenter);
    auto* grid = new suite::LinedTable(this, 1);
    grid->label(0, 0, QString::fromUtf8(t.numberText))->setObjectName(t.numberCaption);
    grid->label(1, 0, QStringLiteral("作用力 P (kN)"));
    grid->label(2, 0, QStringLiteral("力臂   S (m)"));
    for (int i = 1; i <= kColumns; ++i) {
      grid->label(0, i, QStringLiteral(" "))->setObjectName(Member(t.numbers, i));
      grid->box(1, i, Member(t.P, i));
      grid->box(2, i, Member(t.S, i));
    }
    body()->addWidget(grid, 0, Qt::AlignHCenter);
  }
  BlockCounts all{};
  for (ElementKind kind : kBlockKinds) all[kind] = kMaxBlocks;
  suite::DescribeBoxes(this, CountedBlocks(all));
  body()->addWidget(suite::MakeLabel(
      this, QStringLiteral("说明： 作用力的力臂 S 为作用力距底板中心的垂直距离，作用力在原点以右为正。"),
      LabelStyle::Hint, "Label5"));
  body()->addWidget(
      suite::MakeButtonRow(this, {{"Command4", "打印基本资料"}, {"Command3", "显示闸身稳定及底板作用荷载计算成果"}}));
  onClick("Command4", [this] { shell().print(this); });
  onClick("Command3", [this] { compute(); });
}

bool BlockLoadForm::countRows(BlockCounts& rows) {
  const ostrelmain& g = Globals();
  return shell().run(
             [&] {
               for (ElementKind kind : kBlockKinds) rows[kind] = BlockRows(g, kind);
             },
             this) == suite::Shell::Outcome::Done;
}

void BlockLoadForm::load() {
  // A count the tables cannot hold leaves the form blank.
  BlockCounts rows{};
  const bool counted = countRows(rows);
  if (!counted) rows = {};
  // Loaded again while open, for other counts, the form shows what a fresh
  // load shows: a block beyond its kind's count blank and unnumbered, so
  // that no value stands on screen that the press would not take.
  for (const BlockGrid& t : kTables)
    for (int i = 1; i <= kColumns; ++i) {
      const bool inCount = i <= rows[t.kind];
      findChild<QLabel*>(Member(t.numbers, i))->setText(inCount ? QString::number(i) : QStringLiteral(" "));
      if (inCount) continue;
      box(Member(t.P, i))->setText(QStringLiteral(" "));
      box(Member(t.S, i))->setText(QStringLiteral(" "));
    }
  findChild<QLabel*>("Label15")->setText(rows[kPier] > 0 ? QString::fromUtf8(kPierTitle) : QString());
  if (counted) suite::LoadRecord(this, Globals(), CountedBlocks(rows), kBlockDataStem);
}

// The counted blocks converted, the block-load file written, then the
// stability: a bad box or a fault keeps nothing; the file, once written,
// keeps the typed blocks. Nothing of it before the basic data's compute
// has given current loads.
//
// The stability page computes the strip and the slab design as it loads,
// and an open form only comes to the front when shown: so a good run
// closes the pages of the run before and shows the stability page afresh,
// and a run that ends their results (a fault) leaves none of them open, as
// the shell closes every page whose results end.
// A bad box changes nothing, and the pages stay.
void BlockLoadForm::compute() {
  BlockCounts rows{};
  if (countRows(rows)) {
    const suite::BoxTable<M> blocks = CountedBlocks(rows);
    struct Done {};
    suite::Press(this, Globals(),
                 suite::ComputePress<M, Done>{.inputs = &blocks,
                                              .stem = kBlockDataStem,
                                              .compute =
                                                  [](M& m) {
                                                    SluiceStability(m);
                                                    return Done{};
                                                  },
                                              .then =
                                                  [this](suite::FormBase*) {
                                                    shell().closePagesOf(objectName());
                                                    shell().showInstead(this, kStabilityPage);
                                                  },
                                              .fileText = BlockLoadFileText});
  }
}

}  // namespace ostrel
