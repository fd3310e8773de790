#pragma once
// The crack-check form, configured by a table: sections side by side, each
// with its thickness, characteristic moment and typed bars above, and its
// steel stress, edge tensile stress and crack width below; the limit [σ]
// once for all rows or once per row. The load step fills the thicknesses and
// moments from the program-wide values; the compute button follows the
// compute press (compute_press.h) without a data file or a guard.
#include <QString>
#include <functional>
#include <vector>

#include "calc/cracking.h"
#include "compute_press.h"
#include "form.h"

namespace suite {

// One section: its heading, the symbol of its thickness ("D1", "d{_2}"), the
// first of its four input boxes (thickness, moment, diameter, number) and
// the first of its result boxes (steel stress, edge stress, [σ] where each
// row has its own, crack width).
struct CrackSectionSpec {
  QString heading;
  QString thicknessSymbol;
  int firstInput;
  int firstResult;
};

// How the bars are read: as 4-byte or 8-byte numbers by the compute button,
// or kept as texts and converted where the check uses them.
enum class BarKind { Float, Double, Text };

struct CrackButton {
  enum class Does { Compute, Print, End, Show };
  QString name;     // "Command2"
  QString caption;  // "显示计算成果"
  Does does;
  QString form = {};  // the form a Show button opens
};

struct CrackFormSpec {
  QString caption;
  QString inputTitle = QStringLiteral("基 本 资 料 表");
  QString resultTitle = QStringLiteral("抗裂及裂缝宽度计算成果表");
  std::vector<CrackSectionSpec> sections;
  BarKind bars = BarKind::Double;
  QString barsInitial = QString();  // the bar boxes start empty
  int momentDigits = 1;             // the moments shown on load
  // The limit: one box under the table for all rows ("Text22"), or (empty)
  // a column of each row.
  QString limitBox = QStringLiteral("Text22");
  // A compute button of its own between the two tables; else the compute
  // button is in the last row with the others.
  std::vector<CrackButton> between;
  std::vector<QString> notes;
  std::vector<CrackButton> buttons;
};

// The bars typed in two boxes of a form, as texts, named as the form
// describes the boxes.
TypedBars ReadTypedBars(const FormBase* form, const QString& diameterBox, const QString& countBox);

class CrackForm : public FormBase {
  Q_OBJECT
 public:
  explicit CrackForm(const CrackFormSpec& spec);
  void load() override { load_(); }

  // The box names of a section and of the limit.
  static QString Input(const CrackSectionSpec& s, int k) { return BoxName(s.firstInput + k); }
  static QString Result(const CrackSectionSpec& s, int k) { return BoxName(s.firstResult + k); }
  // What a message calls a section ("墙底截面"): its heading without blanks.
  static QString SectionName(const CrackSectionSpec& s);

  // The form's boxes as its table gives them, for the checks every form
  // must pass: thicknesses and moments (4-byte values), bars (read as
  // `bars()` says), results.
  std::vector<QString> thicknessAndMomentBoxes() const;
  std::vector<QString> barBoxes() const;
  BarKind bars() const { return spec_.bars; }
  std::vector<QString> resultBoxes() const;
  QString computeButton() const;

 private:
  template <class M>
  friend CrackForm* MakeCrackForm(const CrackFormSpec&, M&, const std::vector<std::pair<float M::*, float M::*>>&,
                                  std::function<std::vector<CrackRow>(M&, const std::vector<TypedBars>&)>);
  bool readBars(std::vector<TypedBars>& bars);

  CrackFormSpec spec_;
  std::function<void()> load_, press_;
};

// The form over the program-wide values `values`: `rows` gives the value
// each section's thickness and moment boxes show on load and take on a
// press (in section order; a value named twice takes the later box);
// `check` computes every row from the values and the typed bars.
template <class M>
CrackForm* MakeCrackForm(const CrackFormSpec& spec, M& values,
                         const std::vector<std::pair<float M::*, float M::*>>& rows,
                         std::function<std::vector<CrackRow>(M&, const std::vector<TypedBars>&)> check) {
  auto* f = new CrackForm(spec);
  BoxTable<M> inputs;
  using Rows = std::vector<CrackRow>;
  std::vector<ResultBox<Rows>> results;
  for (size_t i = 0; i < spec.sections.size(); ++i) {
    const CrackSectionSpec& s = spec.sections[i];
    const QString name = CrackForm::SectionName(s);
    inputs.push_back({CrackForm::Input(s, 0), rows[i].first, name + QStringLiteral(" 截面厚度"),
                      s.thicknessSymbol + QStringLiteral(" (cm)")});
    inputs.push_back({CrackForm::Input(s, 1), rows[i].second, name + QStringLiteral(" 弯矩标准值")});
    const bool ownLimit = spec.limitBox.isEmpty();
    results.push_back({CrackForm::Result(s, 0), [i](const Rows& r) { return r[i].sigmaSk; }, 1});
    results.push_back({CrackForm::Result(s, 1), [i](const Rows& r) { return r[i].sigmaCt; }, 3});
    if (ownLimit) results.push_back({CrackForm::Result(s, 2), [i](const Rows& r) { return r[i].limit; }, 3});
    results.push_back({CrackForm::Result(s, ownLimit ? 3 : 2), [i](const Rows& r) { return r[i].w; }, 3});
  }
  if (!spec.limitBox.isEmpty()) results.push_back({spec.limitBox, [](const Rows& r) { return r[0].limit; }, 3});
  DescribeBoxes(f, inputs);

  f->load_ = [f, &values, rows, spec] {
    for (size_t i = 0; i < spec.sections.size(); ++i) {
      const CrackSectionSpec& s = spec.sections[i];
      f->setNumber(CrackForm::Input(s, 0), values.*rows[i].first);
      f->setRounded(CrackForm::Input(s, 1), values.*rows[i].second, spec.momentDigits);
    }
  };
  f->press_ = [f, &values, inputs, results, check] {
    M m = values;
    if (!ConvertBoxes(f, inputs, m)) return;
    std::vector<TypedBars> bars;
    if (!f->readBars(bars)) return;
    ComputeAndShow<M, Rows>(f, values, m, {}, [&](M& work) { return check(work, bars); }, results);
  };
  return f;
}

}  // namespace suite
