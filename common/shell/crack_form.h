#pragma once
// The crack-check form, configured by a table: what every crack form has
// (CrackPage) and the part of one of two layouts (SideBySide, RowEach).
// SideBySide: the load step fills the thicknesses and moments from the
// program-wide values, and the compute button reads them back. RowEach: the
// load step fills the design table.
//
// The compute button follows the compute press (compute_press.h) without a
// data file or a guard: a bad box changes nothing, a fault keeps nothing and
// empties the result boxes.
#include <QString>
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "calc/cracking.h"
#include "compute_press.h"
#include "core/messages.h"
#include "form.h"
#include "look.h"

namespace suite {

// How the bars are read: as 4-byte or 8-byte numbers by the compute button,
// or kept as texts and converted where the check uses them.
enum class BarKind { Float, Double, Text };

struct CrackButton {
  // Show opens `form` beside this one; Next closes this one and shows `form`
  // in its place (a page of a chain).
  enum class Does { Compute, Print, End, Show, Next };
  QString name;     // "Command2"
  QString caption;  // "显示计算成果"
  Does does;
  // The form a Show or Next button opens; one whose load refuses its show
  // leaves this form as it was (Shell::showInstead).
  QString form = {};
  // A box laid over the caption (a case number in it), filled by the load
  // step through `onLoad`; no name: none.
  BoxOver box = {};
};

// A column of the design table of a RowEach form: its heading lines and box;
// where the group has two rows (tension and compression steel), `lower` is
// the box of the second row, and a column without one spans both.
struct DesignColumn {
  std::vector<QString> heading;
  QString box;
  QString lower = {};

  // The columns as most design tables head them: the design moment
  // ("弯  矩\n设计值", "(kN.m)"), the axial force ("轴向力\n设计值", "(kN)"),
  // the steel ("受拉钢筋", or over the two rows of tension and compression
  // steel "钢 筋"; "(cm²)") and its ratio ("计  算\n配筋率", "(%)"). A
  // table that heads a column otherwise gives its own heading.
  static DesignColumn Moment(const QString& box);
  static DesignColumn Axial(const QString& box);
  static DesignColumn Steel(const QString& box, const QString& lower = {});
  static DesignColumn Ratio(const QString& box, const QString& lower = {});
};
// A group of columns under one heading (empty: no heading row). `rowNames`
// label the two rows of its two-row columns ("受拉", "受压"), in a column of
// their own before the first of them.
struct DesignGroup {
  QString heading;
  std::vector<DesignColumn> columns;
  std::vector<QString> rowNames = {};
};

// A 4-byte member of the values a crack form works over, whichever struct
// holds them: MakeCrackForm<M> takes it back as a `float M::*` (a member of
// another struct is a fault of the program, found when the form is built).
class FloatMember {
 public:
  FloatMember() = default;
  template <class M>
  FloatMember(float M::*member) : member_(member) {}
  template <class M>
  float M::*of() const {
    return std::any_cast<float M::*>(member_);
  }

 private:
  std::any member_;
};

// The sections side by side, each with its thickness, characteristic
// moment and typed bars in the table of typed values, and its steel stress,
// edge tensile stress and crack width in the result table; the limit [σ]
// once for all sections or once per section.
struct SideBySide {
  // A section's boxes: typed above (thickness, moment, the bars' diameter
  // and number), shown below (steel stress, edge stress, [σ] where each
  // section has its own, crack width).
  struct Boxes {
    QString thickness, moment, diameter, count;
    QString steelStress, edgeStress, limit = {}, width;
  };
  // The boxes of place 0, 1 or 2 of the three-place form several programs
  // share: typed Text1-Text4 and shown Text13-Text15 in the first,
  // Text5-Text8 and Text16-Text18 in the second, Text9-Text12 and
  // Text19-Text21 in the third (the limit once, in Text22).
  static const Boxes& ThreePlaceBoxes(size_t place);
  // A section: its heading, the symbol of its thickness ("D1", "d{_2}"),
  // the program's values its thickness and moment boxes show on load and
  // take on a press (a value named by two sections takes the later box),
  // and its boxes.
  struct Section {
    QString heading;
    QString thicknessSymbol;
    FloatMember thickness, moment;
    Boxes boxes;
  };
  std::vector<Section> sections;
  QString inputTitle = QStringLiteral("基 本 资 料 表");  // the title of the table of typed values
  // The limit in one box under the result table ("Text22"), or (empty) a
  // column of each section, its `Boxes::limit`.
  QString limitBox = QStringLiteral("Text22");
  // The digits of the moments the load step shows.
  int momentDigitsOnLoad = 1;
};

// A design table (filled on load), a hint, and a result table of one row
// per section: the bars typed, then the characteristic moment, steel
// stress, edge stress, limit and crack width shown by the compute.
struct RowEach {
  // A row's boxes, in the order the table shows them: the bars' diameter
  // and number, the moment, the axial force (where the layout has its
  // column), steel stress, edge stress, [σ], crack width.
  struct Boxes {
    QString diameter, count, moment, axial = {};
    QString steelStress, edgeStress, limit, width;
  };
  // The boxes of one section of a design table: its moment, axial force,
  // and steel and its ratio, a tension row over a compression row (a
  // section of one row has no compression steel, and may have no ratio; a
  // table without an axial-force column has no axial box).
  struct DesignBoxes {
    QString moment, axial = {}, steel = {}, steelCompression = {}, ratio = {}, ratioCompression = {};
  };
  // Section 0 or 1 of the two-section design and crack page several
  // programs share: designed in Text23, Text19, Text24 over Text1 and Text25
  // over Text8 and checked in the row Text2-Text4, Text21, Text13-Text15,
  // Text22 in the first; designed in Text7, Text20, Text6 over Text27 and
  // Text5 over Text28 and checked in the row Text16-Text18, Text26,
  // Text9-Text12 in the second.
  struct TwoSection {
    DesignBoxes design;
    Boxes row;
  };
  static const TwoSection& TwoSectionBoxes(size_t section);
  // A row: its name (empty where the form has one row and no name column)
  // and its boxes; the digits of its axial force and how its moment and
  // axial force are rounded (a moment shown with its sign turned, an axial
  // force by its magnitude).
  struct Row {
    QString heading = {};
    Boxes boxes;
    int axialDigits = 2;
    Rounding momentRounding = Rounding::HalvesUp;
    Rounding axialRounding = Rounding::HalvesUp;
  };
  // The object names of the layout's own labels, where a script reads them
  // as the form's own controls; an empty name leaves its label unnamed.
  struct LabelNames {
    QString designTitle = {}, designNote = {}, hint = {};
    std::vector<QString> designGroups = {};  // the group headings, in order
    std::vector<QString> rows = {};          // the rows' names, in order
  };
  // The design table: its title, a box laid over the title (a case number
  // in it, filled by the load step through `onLoad`; no name: none), its
  // groups.
  QString designTitle = {};
  BoxOver designTitleBox = {};
  std::vector<DesignGroup> design = {};
  QString designNote = {};  // a note under the design table; empty: none
  // The hint between the design table and the result table, on its ground;
  // every form gives the one hint unless its own differs (empty: none).
  QString hint = QStringLiteral(
      "【提示】 在下表中填入根据承载能力极限状态计算成果选用的钢筋直径及根数后点击“显示抗裂计算成果”按钮");
  // The hint as the aqueducts' mid-span and wall pages write it: the same
  // words, the quoted caption set off by ten blanks.
  static QString CaptionSetOffHint();
  QColor hintGround = colour::Hint;
  std::vector<Row> rows = {};
  bool rowNames = true;                                // a column of the rows' names
  QString rowNamesHeading = QStringLiteral("截  面");  // its heading
  // A column of the characteristic axial force after the moment (eccentric
  // sections), each row to its `axialDigits`.
  bool axialColumn = false;
  // The digits of the moments the compute shows (kAsStored: as stored, a
  // 4-byte value).
  int momentDigitsOnCompute = 1;
  // The moments are shown by the load step (through `onLoad`) for
  // reference, and the compute leaves them.
  bool momentsOnLoad = false;
  LabelNames labelNames = {};
};

// The lines of a capacity table of a tension row a section (LayBoxRows):
// each section's name, then the boxes of its moment, steel and ratio. A
// section is a row of the program's own with its `name` and its `boxes`, a
// RowEach::DesignBoxes.
template <class Sections>
std::vector<BoxRow> SectionBoxRows(const Sections& sections) {
  std::vector<BoxRow> rows;
  for (const auto& s : sections)
    rows.push_back({{QString::fromUtf8(s.name)}, {s.boxes.moment, s.boxes.steel, s.boxes.ratio}});
  return rows;
}

// The object names of the labels both layouts have.
struct CrackLabelNames {
  QString resultTitle = {};
  std::vector<QString> notes = {};  // the notes' lines, in order
};

struct CrackPage {
  QString caption;
  std::variant<SideBySide, RowEach> layout = SideBySide{};
  // The look of the table titles, and a box laid over the result title's
  // caption (a case number in it), filled by the load step through
  // `onLoad`; no name: none.
  LabelStyle titleStyle = LabelStyle::TableTitle;
  QString resultTitle = QStringLiteral("抗裂及裂缝宽度计算成果表");
  BoxOver resultTitleBox = {};
  BarKind bars = BarKind::Double;
  // How the check holds the area of a row's bars read as numbers: a row
  // whose area comes out 0 or not finite there is refused by its box
  // (RequireBarArea). Bars kept as texts are checked where the check
  // converts them (ConvertedBars).
  BarAreaHeld barArea = {};
  QString barsInitial = QString();  // the bar boxes start empty
  // A compute button of its own between the two tables; else the compute
  // button is in the last row with the others.
  std::vector<CrackButton> between;
  std::vector<QString> notes;
  std::vector<CrackButton> buttons;
  // How the buttons stand under the notes: in one row, or the compute
  // button alone in a row of its own and the others at the two ends of the
  // last row (the first at the left, the last at the right).
  enum class ButtonPlaces { OneRow, ComputeAboveCorners };
  ButtonPlaces buttonPlaces = ButtonPlaces::OneRow;
  // The face of the buttons' captions where it is not the buttons' own.
  std::optional<QFont> buttonFace = std::nullopt;
  CrackLabelNames labelNames = {};
  // Result boxes that start with a text other than empty (a blank), by box.
  std::map<QString, QString> startingTexts = {};
  // The rule under the tables' column captions as thick as their frames, as
  // every table has it; false: as thin as their other inner rules.
  bool thickHeaderRule = true;
};

// The bars typed in two boxes of a form, as texts, and the row (from 0) in
// which the form describes them.
TypedBars ReadTypedBars(const FormBase* form, const QString& diameterBox, const QString& countBox, size_t row);

class CrackForm : public FormBase {
  Q_OBJECT
 public:
  explicit CrackForm(const CrackPage& crackPage);
  // The result boxes show their starting texts again first: a page loaded
  // again while open (its source computed anew) keeps no check of the
  // results before.
  void load() override;
  // SideBySide: the thicknesses and moments typed are the check's.
  bool keepsWhatItShows() const override { return std::holds_alternative<SideBySide>(crackPage_.layout); }

  // What a message calls section (SideBySide) or row (RowEach) i
  // ("墙底截面"): its heading without blanks.
  QString sectionName(size_t i) const;

  // The form's boxes as its table gives them, for the checks every form
  // must pass: thicknesses and moments typed (4-byte values), the bars of
  // each section or row by name (read as `bars()` says), results, and the
  // compute button.
  std::vector<QString> thicknessAndMomentBoxes() const;
  struct BarBoxes {
    QString diameter, count;
  };
  std::vector<BarBoxes> barRows() const;
  BarKind bars() const { return crackPage_.bars; }
  std::vector<QString> resultBoxes() const;
  QString computeButton() const;

  // For MakeCrackForm: the result table, the bars as typed (false after a
  // message when a number bar is not a number), and the load step and the
  // compute press over the program's values.
  std::vector<ResultBox<std::vector<CrackRow>>> resultTable() const;
  bool readBars(std::vector<TypedBars>& bars);
  void setSteps(std::function<void()> load, std::function<void()> press) {
    load_ = std::move(load);
    press_ = std::move(press);
  }

 private:
  // The layout's part above the compute button between the tables and the
  // result title (the typed values; the design table, its note and hint),
  // and its result table below them.
  void buildAbove(const SideBySide& layout);
  void buildAbove(const RowEach& layout);
  void buildBelow(const SideBySide& layout);
  void buildBelow(const RowEach& layout);
  // The result table of each layout.
  std::vector<ResultBox<std::vector<CrackRow>>> resultTable(const SideBySide& layout) const;
  std::vector<ResultBox<std::vector<CrackRow>>> resultTable(const RowEach& layout) const;
  QString startingText(const QString& box) const;

  CrackPage crackPage_;
  QLabel* designTitle_ = nullptr;
  QLabel* resultTitle_ = nullptr;
  std::function<void()> load_, press_;
};

// What a crack form works over: the program-wide values `values`; `check`
// computes every row from the values and the typed bars; `onLoad`, further
// boxes the load step fills (RowEach: the design table).
template <class M>
struct CrackWork {
  M& values;
  std::function<std::vector<CrackRow>(M&, const std::vector<TypedBars>&)> check;
  std::vector<ResultBox<M>> onLoad = {};
};

// The form over `work`. SideBySide: each section's thickness and moment
// boxes show its values on load and take them on a press. The load
// step forms its texts in a checked run, as a compute press does: a fault
// is reported and leaves those boxes empty. Where the results of its source
// are not current (Shell::resultsCurrent), the load step empties its boxes,
// and the compute button gives the compute-first message and empties the
// result boxes; a side-by-side check, whose thicknesses and moments are the
// boxes typed in, computes from them once its source has computed at all
// (Shell::resultsComputed), also on a page left open while that source
// faulted or its inputs were replaced. A press shows the `onLoad` boxes of the design table afresh
// first: on a page left open while its source computed anew, the design it
// checks stands beside the check, never the design before.
template <class M>
CrackForm* MakeCrackForm(const CrackPage& crackPage, const CrackWork<M>& work) {
  M& values = work.values;
  const auto& check = work.check;
  std::vector<ResultBox<M>> onLoad = work.onLoad;
  auto* f = new CrackForm(crackPage);
  const std::vector<ResultBox<M>> shownOnly = onLoad;  // no box a user types in
  BoxTable<M> inputs;
  if (const auto* layout = std::get_if<SideBySide>(&crackPage.layout)) {
    for (size_t i = 0; i < layout->sections.size(); ++i) {
      const SideBySide::Section& s = layout->sections[i];
      const QString name = f->sectionName(i);
      const auto thickness = s.thickness.of<M>();
      const auto moment = s.moment.of<M>();
      inputs.push_back({.box = s.boxes.thickness,
                        .target = thickness,
                        .quantity = name + QStringLiteral(" 截面厚度"),
                        .symbol = s.thicknessSymbol + QStringLiteral(" (cm)")});
      inputs.push_back({.box = s.boxes.moment, .target = moment, .quantity = name + QStringLiteral(" 弯矩标准值")});
      onLoad.push_back({s.boxes.thickness, [thickness](const M& m) { return m.*thickness; }, kAsStored});
      onLoad.push_back({s.boxes.moment, [moment](const M& m) { return m.*moment; }, layout->momentDigitsOnLoad});
    }
  }
  DescribeBoxes(f, inputs);

  // Results that are not current (the computation they come from faulted,
  // or has not run) are neither shown (the boxes typed in keep their
  // starting texts) nor checked.
  auto current = [f] { return f->shell().resultsCurrent(f); };
  // A side-by-side check reads its thicknesses and moments from its boxes:
  // it needs of its source only the constants a computation set once.
  const Shell::Needs needs =
      std::holds_alternative<SideBySide>(crackPage.layout) ? Shell::Needs::ComputedOnce : Shell::Needs::Current;
  f->setSteps(
      [f, &values, onLoad, shownOnly, current] {
        if (current())
          ComputeAndShow<M, M>(f, values, {.compute = [](M& m) { return m; }, .results = onLoad});
        else
          EmptyResults(f, shownOnly);
      },
      [f, &values, inputs, shownOnly, results = f->resultTable(), check, needs] {
        if (!f->shell().requireResults(f, needs)) {
          EmptyResults(f, results);
          return;
        }
        // A page left open while its source computed anew shows the design
        // before: the design checked is shown beside the check.
        if (!ShowResults(f, shownOnly, values)) return;
        M m = values;
        if (!ConvertBoxes(f, inputs, m)) return;
        std::vector<TypedBars> bars;
        if (!f->readBars(bars)) return;
        ComputeAndShow<M, std::vector<CrackRow>>(
            f, values,
            {.inputs = &m, .compute = [&](M& work) { return check(work, bars); }, .results = results, .needs = needs});
      });
  return f;
}

}  // namespace suite
