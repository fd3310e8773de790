/*
 * Lays out and runs a crack-check form in one of two layouts: side by side, where each section has
 * thickness, moment and bar inputs with its results below, or one row each, where a design table
 * sits above a table with one row of bars and results per row. The constructor visits the layout
 * variant and builds the upper table, the buttons between the tables, the result title and the
 * lower table in that order. It then lays boxes over captions, wires each button by what it does
 * and registers every row's bar boxes. resultTable turns the same box names into the ResultBox
 * list a computation fills. readBars reads and converts the bar boxes before any check runs.
 */
#include "crack_form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <array>

#include "core/numtext.h"
#include "look.h"
#include "shell.h"

namespace suite {

// Each place's box names come from one function-local table built on the first call, so the
// reference returned stays valid for the whole run; at() throws std::out_of_range for a place of 3
// or more.
const SideBySide::Boxes& SideBySide::ThreePlaceBoxes(size_t place) {
  static const std::array<Boxes, 3> kPlaces = {{{.thickness = "Text1",
                                                 .moment = "Text2",
                                                 .diameter = "Text3",
                                                 .count = "Text4",
                                                 .steelStress = "Text13",
                                                 .edgeStress = "Text14",
                                                 .width = "Text15"},
                                                {.thickness = "Text5",
                                                 .moment = "Text6",
                                                 .diameter = "Text7",
                                                 .count = "Text8",
                                                 .steelStress = "Text16",
                                                 .edgeStress = "Text17",
                                                 .width = "Text18"},
                                                {.thickness = "Text9",
                                                 .moment = "Text10",
                                                 .diameter = "Text11",
                                                 .count = "Text12",
                                                 .steelStress = "Text19",
                                                 .edgeStress = "Text20",
                                                 .width = "Text21"}}};
  // The limit is left out here, so AddCheckResults adds no per-place limit row for these boxes.
  return kPlaces.at(place);
}

// Two sections, each with its design boxes and its row boxes; at() throws for a section other than
// 0 or 1.
const RowEach::TwoSection& RowEach::TwoSectionBoxes(size_t section) {
  static const std::array<TwoSection, 2> kSections = {{{.design = {.moment = "Text23",
                                                                   .axial = "Text19",
                                                                   .steel = "Text24",
                                                                   .steelCompression = "Text1",
                                                                   .ratio = "Text25",
                                                                   .ratioCompression = "Text8"},
                                                        .row = {.diameter = "Text2",
                                                                .count = "Text3",
                                                                .moment = "Text4",
                                                                .axial = "Text21",
                                                                .steelStress = "Text13",
                                                                .edgeStress = "Text14",
                                                                .limit = "Text15",
                                                                .width = "Text22"}},
                                                       {.design = {.moment = "Text7",
                                                                   .axial = "Text20",
                                                                   .steel = "Text6",
                                                                   .steelCompression = "Text27",
                                                                   .ratio = "Text5",
                                                                   .ratioCompression = "Text28"},
                                                        .row = {.diameter = "Text16",
                                                                .count = "Text17",
                                                                .moment = "Text18",
                                                                .axial = "Text26",
                                                                .steelStress = "Text9",
                                                                .edgeStress = "Text10",
                                                                .limit = "Text11",
                                                                .width = "Text12"}}}};
  return kSections.at(section);
}

// Takes a default RowEach's hint and puts ten spaces in front of its first left double quotation
// mark (U+201C), which moves the quoted part to the right.
QString RowEach::CaptionSetOffHint() {
  QString hint = RowEach{}.hint;
  return hint.insert(hint.indexOf(QChar(0x201C)), QString(10, QLatin1Char(' ')));
}

// Each factory pairs a two-part heading (caption, then unit) with the column's box; Steel and
// Ratio also take an optional lower box for a second row.
DesignColumn DesignColumn::Moment(const QString& box) {
  return {{QStringLiteral("弯  矩\n设计值"), QStringLiteral("(kN.m)")}, box};
}
DesignColumn DesignColumn::Axial(const QString& box) {
  return {{QStringLiteral("轴向力\n设计值"), QStringLiteral("(kN)")}, box};
}
DesignColumn DesignColumn::Steel(const QString& box, const QString& lower) {
  // The caption depends on whether a lower box is given: a one-box column gets the first caption
  // and a two-box column the second.
  const QString caption = lower.isEmpty() ? QStringLiteral("受拉钢筋") : QStringLiteral("钢 筋");
  return {{caption, QStringLiteral("(cm²)")}, box, lower};
}
DesignColumn DesignColumn::Ratio(const QString& box, const QString& lower) {
  return {{QStringLiteral("计  算\n配筋率"), QStringLiteral("(%)")}, box, lower};
}

// The heading of section or row i with runs of whitespace and line breaks collapsed and then every
// space removed, so "A b\nc" becomes "Abc"; i is not range-checked.
QString CrackForm::sectionName(size_t i) const {
  const auto* rows = std::get_if<RowEach>(&crackPage_.layout);
  const QString& heading = rows ? rows->rows[i].heading : std::get<SideBySide>(crackPage_.layout).sections[i].heading;
  return heading.simplified().remove(QLatin1Char(' '));
}

// Only the side-by-side layout has these boxes, listed as thickness then moment for each section;
// a row-each layout gives an empty list.
std::vector<QString> CrackForm::thicknessAndMomentBoxes() const {
  std::vector<QString> boxes;
  if (const auto* layout = std::get_if<SideBySide>(&crackPage_.layout))
    for (const SideBySide::Section& s : layout->sections)
      boxes.insert(boxes.end(), {s.boxes.thickness, s.boxes.moment});
  return boxes;
}

// One entry per section or row, in layout order; the index of an entry is the row number that
// readBars and the constructor attach to its values.
std::vector<CrackForm::BarBoxes> CrackForm::barRows() const {
  std::vector<BarBoxes> rows;
  if (const auto* layout = std::get_if<SideBySide>(&crackPage_.layout))
    for (const SideBySide::Section& s : layout->sections) rows.push_back({s.boxes.diameter, s.boxes.count});
  if (const auto* layout = std::get_if<RowEach>(&crackPage_.layout))
    for (const RowEach::Row& r : layout->rows) rows.push_back({r.boxes.diameter, r.boxes.count});
  return rows;
}

// The box names of resultTable in the same order, without the formatting rules.
std::vector<QString> CrackForm::resultBoxes() const {
  std::vector<QString> boxes;
  for (const auto& r : resultTable()) boxes.push_back(r.box);
  return boxes;
}

// Every result box goes back to its starting text (empty where the page gives none) before load_
// runs, so results from an earlier press never stay on screen through a load.
void CrackForm::load() {
  for (const QString& b : resultBoxes())
    if (QLineEdit* e = box(b)) e->setText(startingText(b));
  load_();
}

// The buttons between the tables are searched before the bottom buttons, and the first Compute
// button found wins; an empty name means the form has none.
QString CrackForm::computeButton() const {
  for (const auto* buttons : {&crackPage_.between, &crackPage_.buttons})
    for (const CrackButton& b : *buttons)
      if (b.does == CrackButton::Does::Compute) return b.name;
  return {};
}

namespace {
using Rows = std::vector<CrackRow>;

// Value `v` of row i to `digits`; a row the check leaves empty shows
// nothing.
ResultBox<Rows> RowResult(const QString& box, size_t i, double CrackRow::*v, int digits,
                          Rounding how = Rounding::HalvesUp) {
  // Row i is indexed without a check, so the rows passed in must number more than i; a row whose
  // shown flag is false gives an empty text instead of a rounded value.
  return {box,
          [i, v, digits, how](const Rows& r) { return r[i].shown ? ResultText(r[i].*v, digits, how) : std::string(); }};
}

// The results both layouts show of row i: steel stress to 0.1 MPa, edge
// stress, the limit (where the row has its own box) and crack width to
// 0.001.
template <class Boxes>
void AddCheckResults(std::vector<ResultBox<Rows>>& results, size_t i, const Boxes& boxes) {
  // Digits: steel stress to 1 place, edge stress, limit and width to 3 places; this order matches
  // the columns ResultColumns lays out.
  results.push_back(RowResult(boxes.steelStress, i, &CrackRow::sigmaSk, 1));
  results.push_back(RowResult(boxes.edgeStress, i, &CrackRow::sigmaCt, 3));
  if (!boxes.limit.isEmpty()) results.push_back(RowResult(boxes.limit, i, &CrackRow::limit, 3));
  results.push_back(RowResult(boxes.width, i, &CrackRow::w, 3));
}
}  // namespace

std::vector<ResultBox<Rows>> CrackForm::resultTable() const {
  // Dispatches to the overload for the layout the page holds.
  return std::visit([this](const auto& layout) { return resultTable(layout); }, crackPage_.layout);
}

// The limit once for all sections is the first section's.
std::vector<ResultBox<Rows>> CrackForm::resultTable(const SideBySide& layout) const {
  std::vector<ResultBox<Rows>> results;
  // Sections are added in order, each with its three or four results, so section g's rows come
  // before section g+1's.
  for (size_t i = 0; i < layout.sections.size(); ++i) AddCheckResults(results, i, layout.sections[i].boxes);
  // The shared limit is read from row 0, so it is shown only once however many sections there are.
  if (!layout.limitBox.isEmpty()) results.push_back(RowResult(layout.limitBox, 0, &CrackRow::limit, 3));
  return results;
}

// The moment and axial force as the layout and the row say, unless the
// load step shows the moments.
std::vector<ResultBox<Rows>> CrackForm::resultTable(const RowEach& layout) const {
  std::vector<ResultBox<Rows>> results;
  for (size_t i = 0; i < layout.rows.size(); ++i) {
    const RowEach::Row& r = layout.rows[i];
    // When the load step shows the moments, the moment and axial boxes are left out of the table,
    // so a press does not overwrite them.
    if (!layout.momentsOnLoad) {
      results.push_back(
          RowResult(r.boxes.moment, i, &CrackRow::moment, layout.momentDigitsOnCompute, r.momentRounding));
      if (layout.axialColumn)
        results.push_back(RowResult(r.boxes.axial, i, &CrackRow::axial, r.axialDigits, r.axialRounding));
    }
    AddCheckResults(results, i, r.boxes);
  }
  return results;
}

// Keeps the raw typed texts with no conversion, so a text-bar page can convert them later under
// the same rules; both boxes must exist because their pointers are dereferenced.
TypedBars ReadTypedBars(const FormBase* form, const QString& diameterBox, const QString& countBox, size_t row) {
  TypedBars b;
  b.diameter = TextField{form->box(diameterBox)->text().toStdString()};
  b.count = TextField{form->box(countBox)->text().toStdString()};
  b.row = row;
  return b;
}

QString CrackForm::startingText(const QString& box) const {
  const auto it = crackPage_.startingTexts.find(box);
  // An empty text where the page gives no starting text for the box.
  return it == crackPage_.startingTexts.end() ? QString() : it->second;
}

namespace {
// The name of element i of a list of names, or none.
QString NameAt(const std::vector<QString>& names, size_t i) { return i < names.size() ? names[i] : QString(); }

// The buttons' names and captions, for a row of them.
std::vector<ButtonItem> ButtonItems(const std::vector<CrackButton>& buttons) {
  std::vector<ButtonItem> items;
  for (const CrackButton& b : buttons) items.push_back({b.name, b.caption});
  return items;
}

// The headings both layouts give their columns, each a caption over its
// symbol and unit.
struct Heading {
  QString caption;
  std::vector<QString> under;
};
// Shared by the full-width limit row of the side-by-side layout and by the limit column of every
// RowEach row.
const QString kLimitCaption = QStringLiteral("混凝土拉应力限制值");
const QString kLimitSymbol = QStringLiteral("[σ]");
// The moment heading's caption and its unit; buildAbove for side by side reads both parts
// separately.
const Heading kMomentHeading{QStringLiteral("弯  矩\n标准值"), {QStringLiteral("(kN.m)")}};
// A column of a result table: its heading over its box.
struct HeadedBox {
  Heading heading;
  QString box;
};
// The result columns of a section's or row's boxes: steel stress, edge
// stress, the limit captioned `limit` (none where empty), crack width.
template <class Boxes>
std::vector<HeadedBox> ResultColumns(const Boxes& b, const QString& limit) {
  std::vector<HeadedBox> columns = {
      {{QStringLiteral("受拉钢筋应力"), {QStringLiteral("σ{_sk}  "), QStringLiteral("(MPa)")}}, b.steelStress},
      {{QStringLiteral("截面边缘计算拉应力"), {QStringLiteral("σ"), QStringLiteral("(MPa)")}}, b.edgeStress},
      {{QStringLiteral("计算最大裂缝宽度"), {QStringLiteral("ω"), QStringLiteral("(mm)")}}, b.width}};
  // Inserted at position 2, so the order becomes steel stress, edge stress, limit, width, the same
  // order AddCheckResults uses.
  if (!limit.isEmpty()) columns.insert(columns.begin() + 2, {{limit, {kLimitSymbol, QStringLiteral("(MPa)")}}, b.limit});
  return columns;
}
// The shown columns of a row of a RowEach result table: the moment, the
// axial force where the layout has its column, the results.
std::vector<HeadedBox> RowColumns(const RowEach& layout, const RowEach::Boxes& b) {
  // Called with empty boxes, this gives only the headings, which buildBelow uses for its header
  // rows.
  std::vector<HeadedBox> columns = {{kMomentHeading, b.moment}};
  if (layout.axialColumn) columns.push_back({{QStringLiteral("轴向力\n标准值"), {QStringLiteral("(kN)")}}, b.axial});
  const std::vector<HeadedBox> results = ResultColumns(b, kLimitCaption);
  columns.insert(columns.end(), results.begin(), results.end());
  return columns;
}
// The bars' heading from (row, col): "受拉钢筋" over the diameter and the
// count.
void BarHeadings(LinedTable* t, int row, int col) {
  // The caption spans the two columns from col, and the diameter and count headings sit one row
  // lower.
  t->label(row, col, QStringLiteral("受拉钢筋"), {.cols = 2});
  t->labels(row + 1, col, {QStringLiteral("直径"), QStringLiteral("(cm)")});
  t->label(row + 1, col + 1, QStringLiteral("根数"));
}
}  // namespace

CrackForm::CrackForm(const CrackPage& crackPage) : FormBase(crackPage.caption), crackPage_(crackPage) {
  // The layout's typed or design table, the compute button between the
  // tables where the form has one, the result title, the layout's result
  // table.
  std::visit([this](const auto& layout) { buildAbove(layout); }, crackPage_.layout);
  // The between-tables row is built only when the page has buttons for it, so it sits between the
  // input table and the result title.
  if (!crackPage.between.empty())
    body()->addWidget(MakeButtonRow(this, ButtonItems(crackPage.between), crackPage.buttonFace));
  // Kept as a member because LayBoxOver below needs it after the lower table is built.
  resultTitle_ = MakeLabel(this, crackPage.resultTitle, crackPage.titleStyle, crackPage.labelNames.resultTitle);
  body()->addWidget(resultTitle_);
  std::visit([this](const auto& layout) { buildBelow(layout); }, crackPage_.layout);

  if (!crackPage.notes.empty())
    body()->addWidget(
        MakeNotes(this, crackPage.notes, {.style = LabelStyle::Hint, .names = crackPage.labelNames.notes}));

  // With one row, all bottom buttons share a row; otherwise each Compute button goes centred on a
  // line of its own and the others share one row.
  if (crackPage.buttonPlaces == CrackPage::ButtonPlaces::OneRow) {
    body()->addWidget(MakeButtonRow(this, ButtonItems(crackPage.buttons), crackPage.buttonFace));
  } else {
    auto* corners = new QHBoxLayout;
    for (const CrackButton& b : crackPage.buttons) {
      QPushButton* button = MakeButton(this, b.name, b.caption, crackPage.buttonFace);
      if (b.does == CrackButton::Does::Compute) {
        body()->addWidget(button, 0, Qt::AlignHCenter);
        continue;
      }
      // A stretch is added only before the second and later buttons, so two buttons sit in
      // opposite corners and the ones between are spread evenly.
      if (corners->count() > 0) corners->addStretch();
      corners->addWidget(button);
    }
    body()->addLayout(corners);
  }

  // The boxes over captions, the titles' first.
  if (designTitle_)
    LayBoxOver(designTitle_, std::get<RowEach>(crackPage.layout).designTitleBox,
               designTitle_->palette().color(QPalette::Window));
  LayBoxOver(resultTitle_, crackPage.resultTitleBox, resultTitle_->palette().color(QPalette::Window));
  std::vector<CrackButton> all = crackPage.between;
  all.insert(all.end(), crackPage.buttons.begin(), crackPage.buttons.end());
  // Buttons from both groups are looked up by name, so these boxes are laid only after every
  // button has been created above.
  for (const CrackButton& b : all) LayBoxOver(button(b.name), b.box, colour::ButtonFace);
  for (const CrackButton& b : all) {
    switch (b.does) {
      case CrackButton::Does::Compute:
        onClick(b.name, [this] { press_(); });
        break;
      case CrackButton::Does::Print:
        onClick(b.name, [this] { shell().print(this); });
        break;
      case CrackButton::Does::End:
        onClick(b.name, [this] { shell().end(); });
        break;
      case CrackButton::Does::Show:
        // The target form is copied into the lambda, so the click does not depend on the
        // CrackButton list it came from.
        onClick(b.name, [this, form = b.form] { shell().show(form); });
        break;
      case CrackButton::Does::Next:
        onClick(b.name, [this, form = b.form] { shell().showInstead(this, form); });
        break;
    }
  }
  // The section name, followed by a space, prefixes each description so that rows can be told
  // apart; an unnamed section gets the bare description.
  const std::vector<BarBoxes> bars = barRows();
  for (size_t r = 0; r < bars.size(); ++r) {
    const QString name = sectionName(r);
    const QString prefix = name.isEmpty() ? QString() : name + QLatin1Char(' ');
    describeBox(bars[r].diameter, prefix + QStringLiteral("受拉钢筋直径"));
    // Registered under row r, the same row readBars gives TypedBars::row, so a conversion fault's
    // ValueId leads back to this box.
    describeValue(ValueId(&TypedBars::diameter, r), bars[r].diameter);
    describeBox(bars[r].count, prefix + QStringLiteral("受拉钢筋根数"));
    describeValue(ValueId(&TypedBars::count, r), bars[r].count);
  }
}

// Each section takes four columns (thickness, moment, diameter, count) starting at g*4, so section
// 1 starts at column 4; rows 0 to 2 hold the headings and row 3 the boxes.
void CrackForm::buildAbove(const SideBySide& layout) {
  const CrackPage& crackPage = crackPage_;
  body()->addWidget(MakeLabel(this, layout.inputTitle, crackPage.titleStyle));
  auto* upper = new LinedTable(this, 3);
  upper->setThickHeaderRule(crackPage_.thickHeaderRule);
  for (size_t g = 0; g < layout.sections.size(); ++g) {
    const SideBySide::Section& s = layout.sections[g];
    const int c = static_cast<int>(g) * 4;
    upper->label(0, c, s.heading, {.cols = 4});
    upper->label(1, c, QStringLiteral("截面厚度"));
    upper->labels(2, c, {s.thicknessSymbol, QStringLiteral("(cm)")});
    upper->label(1, c + 1, kMomentHeading.caption);
    upper->label(2, c + 1, kMomentHeading.under.front());
    BarHeadings(upper, 1, c + 2);
    upper->box(3, c, s.boxes.thickness);
    upper->box(3, c + 1, s.boxes.moment);
    // Only the bar boxes get the page's initial text; thickness and moment start empty.
    upper->box(3, c + 2, s.boxes.diameter, crackPage.barsInitial);
    upper->box(3, c + 3, s.boxes.count, crackPage.barsInitial);
  }
  body()->addWidget(upper);
}

void CrackForm::buildBelow(const SideBySide& layout) {
  // Without a shared limit box each section shows its own limit column, giving four result columns
  // per section instead of three.
  const bool ownLimit = layout.limitBox.isEmpty();
  const int perSection = ownLimit ? 4 : 3;
  auto* lower = new LinedTable(this, 2);
  lower->setThickHeaderRule(crackPage_.thickHeaderRule);
  for (size_t g = 0; g < layout.sections.size(); ++g) {
    const SideBySide::Section& s = layout.sections[g];
    const int c = static_cast<int>(g) * perSection;
    lower->label(0, c, s.heading, {.cols = perSection});
    // Each heading stacked in one cell; a column's own limit is captioned
    // short.
    int k = c;
    for (const HeadedBox& column : ResultColumns(s.boxes, ownLimit ? QStringLiteral("砼拉应力限制值") : QString())) {
      const Heading& h = column.heading;
      std::vector<QString> stacked = {h.caption};
      stacked.insert(stacked.end(), h.under.begin(), h.under.end());
      lower->labels(1, k, stacked);
      lower->box(2, k, column.box, startingText(column.box));
      ++k;
    }
  }
  // The shared limit takes a row of its own under the sections: caption over columns 0 to 2,
  // symbol in 3, box in 4, unit from 5 to the end. With two sections of three columns the width is
  // 6, so the unit spans one column.
  if (!ownLimit) {
    const int width = static_cast<int>(layout.sections.size()) * perSection;
    lower->label(3, 0, kLimitCaption, {.cols = 3});
    lower->label(3, 3, kLimitSymbol);
    lower->box(3, 4, layout.limitBox, startingText(layout.limitBox));
    lower->label(3, 5, QStringLiteral("MPa"), {.cols = width - 5});
  }
  body()->addWidget(lower);
}

void CrackForm::buildAbove(const RowEach& layout) {
  const CrackPage& crackPage = crackPage_;
  designTitle_ = MakeLabel(this, layout.designTitle, crackPage.titleStyle, layout.labelNames.designTitle);
  body()->addWidget(designTitle_);
  // If any group has a heading, every group gets a heading row, which pushes the column headings
  // down to row 1.
  bool groupHeadings = false;
  for (const DesignGroup& g : layout.design) groupHeadings = groupHeadings || !g.heading.isEmpty();
  auto* upper = new LinedTable(this, groupHeadings ? 2 : 1);
  upper->setThickHeaderRule(crackPage_.thickHeaderRule);
  int col = 0;
  for (size_t gi = 0; gi < layout.design.size(); ++gi) {
    const DesignGroup& g = layout.design[gi];
    const int top = groupHeadings ? 1 : 0;
    // Groups that name their rows get one column of names, placed just before their first two-box
    // column.
    const bool names = !g.rowNames.empty();
    if (groupHeadings)
      upper->label(0, col, g.heading, {.cols = static_cast<int>(g.columns.size()) + (names ? 1 : 0)})
          ->setObjectName(NameAt(layout.labelNames.designGroups, gi));
    bool named = false;
    for (const DesignColumn& c : g.columns) {
      // Example: with row names, a one-box Moment column and a two-box Steel column, the Moment
      // box spans two rows at col 0, the names take col 1 and Steel's two boxes go in col 2.
      if (names && !named && !c.lower.isEmpty()) {
        upper->label(top, col, QString());
        for (size_t r = 0; r < g.rowNames.size(); ++r) upper->label(top + 1 + static_cast<int>(r), col, g.rowNames[r]);
        named = true;
        ++col;
      }
      upper->labels(top, col, c.heading);
      if (c.lower.isEmpty()) {
        // A one-box column in a named group spans both rows, so it lines up with the two-box
        // columns next to it.
        upper->box(top + 1, col, c.box, QString(), {.rows = names ? 2 : 1});
      } else {
        upper->box(top + 1, col, c.box, QString());
        upper->box(top + 2, col, c.lower, QString());
      }
      ++col;
    }
  }
  body()->addWidget(upper, 0, Qt::AlignHCenter);

  if (!layout.designNote.isEmpty())
    body()->addWidget(MakeLabel(this, layout.designNote, LabelStyle::Hint, layout.labelNames.designNote));
  if (!layout.hint.isEmpty()) {
    QLabel* hint = MakeLabel(this, layout.hint, LabelStyle::Hint, layout.labelNames.hint);
    SetGround(hint, layout.hintGround);
    body()->addWidget(hint);
  }
}

// The header uses two rows: bar headings first (after an optional names column spanning both
// rows), then result columns with captions on row 0 and symbols and units on row 1; data rows
// start at row 2.
void CrackForm::buildBelow(const RowEach& layout) {
  const CrackPage& crackPage = crackPage_;
  const bool names = layout.rowNames;
  auto* lower = new LinedTable(this, 2);
  lower->setThickHeaderRule(crackPage_.thickHeaderRule);
  const int c0 = names ? 1 : 0;
  if (names) lower->label(0, 0, layout.rowNamesHeading, {.rows = 2});
  BarHeadings(lower, 0, c0);
  // Each caption on the first header row, its symbol and unit on the
  // second (every row heads its columns alike).
  int col = c0 + 2;
  for (const HeadedBox& column : RowColumns(layout, {})) {
    lower->label(0, col, column.heading.caption);
    lower->labels(1, col, column.heading.under);
    ++col;
  }
  for (size_t r = 0; r < layout.rows.size(); ++r) {
    const int row = 2 + static_cast<int>(r);
    const RowEach::Boxes& b = layout.rows[r].boxes;
    if (names) lower->label(row, 0, layout.rows[r].heading)->setObjectName(NameAt(layout.labelNames.rows, r));
    lower->box(row, c0, b.diameter, crackPage.barsInitial);
    lower->box(row, c0 + 1, b.count, crackPage.barsInitial);
    col = c0 + 2;
    // The columns come from RowColumns as they do for the header, so each box falls under its own
    // heading.
    for (const HeadedBox& column : RowColumns(layout, b)) lower->box(row, col++, column.box, startingText(column.box));
  }
  body()->addWidget(lower, 0, Qt::AlignHCenter);
}

// The bars of every row, read before any check. Number bars that are not
// numbers above 0 as the check holds them, or whose row's area comes out 0
// or not finite there, are refused like any box; text bars are kept for
// their use, where the same rules convert them.
bool CrackForm::readBars(std::vector<TypedBars>& bars) {
  // Every row is read before any is converted, so on a text-bar page bars holds each row's raw
  // texts with row numbers that match barRows.
  bars.clear();
  const std::vector<BarBoxes> rows = barRows();
  for (size_t r = 0; r < rows.size(); ++r) bars.push_back(ReadTypedBars(this, rows[r].diameter, rows[r].count, r));
  if (crackPage_.bars == BarKind::Text) return true;
  // Float pages convert both values as floating-point numbers and the other number pages as whole
  // numbers, following BarValue's flag.
  const bool asFloat = crackPage_.bars == BarKind::Float;
  for (size_t r = 0; r < rows.size(); ++r) {
    TypedBars& b = bars[r];
    const ValueId diameter(&TypedBars::diameter, b.row);
    try {
      b.d = BarValue(b.diameter, diameter, asFloat);
    } catch (const ConversionFault& e) {
      // The first bad box ends the read and reports it; rows after it stay unconverted.
      return reportBadBox(rows[r].diameter, e.must());
    }
    try {
      b.n = BarValue(b.count, ValueId(&TypedBars::count, b.row), asFloat);
      // The area check runs only after both values have been converted, because it uses both.
      RequireBarArea(b, crackPage_.barArea);
    } catch (const ConversionFault& e) {
      // An area the diameter makes 0 or not finite is the diameter's box's.
      return reportBadBox(e.value() == diameter ? rows[r].diameter : rows[r].count, e.must());
    }
  }
  return true;
}

}  // namespace suite
