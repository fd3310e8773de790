#include "crack_form.h"

#include "calc/numtext.h"
#include "look.h"
#include "shell.h"

namespace suite {

std::vector<QString> CrackForm::thicknessAndMomentBoxes() const {
  std::vector<QString> boxes;
  for (const CrackSectionSpec& s : spec_.sections) boxes.insert(boxes.end(), {Input(s, 0), Input(s, 1)});
  return boxes;
}

std::vector<QString> CrackForm::barBoxes() const {
  std::vector<QString> boxes;
  for (const CrackSectionSpec& s : spec_.sections) boxes.insert(boxes.end(), {Input(s, 2), Input(s, 3)});
  return boxes;
}

std::vector<QString> CrackForm::resultBoxes() const {
  std::vector<QString> boxes;
  const int perSection = spec_.limitBox.isEmpty() ? 4 : 3;
  for (const CrackSectionSpec& s : spec_.sections)
    for (int k = 0; k < perSection; ++k) boxes.push_back(Result(s, k));
  if (!spec_.limitBox.isEmpty()) boxes.push_back(spec_.limitBox);
  return boxes;
}

QString CrackForm::computeButton() const {
  for (const auto* buttons : {&spec_.between, &spec_.buttons})
    for (const CrackButton& b : *buttons)
      if (b.does == CrackButton::Does::Compute) return b.name;
  return {};
}

TypedBars ReadTypedBars(const FormBase* form, const QString& diameterBox, const QString& countBox) {
  TypedBars b;
  b.diameter = TextField{form->box(diameterBox)->text().toStdString()};
  b.count = TextField{form->box(countBox)->text().toStdString()};
  b.diameterBox = form->boxLabel(diameterBox).toStdString();
  b.countBox = form->boxLabel(countBox).toStdString();
  return b;
}

QString CrackForm::SectionName(const CrackSectionSpec& s) { return s.heading.simplified().remove(QLatin1Char(' ')); }

CrackForm::CrackForm(const CrackFormSpec& spec) : FormBase(spec.caption), spec_(spec) {
  body()->addWidget(MakeLabel(this, spec.inputTitle, LabelStyle::TableTitle));
  auto* upper = new LinedTable(this, 3);
  for (size_t g = 0; g < spec.sections.size(); ++g) {
    const CrackSectionSpec& s = spec.sections[g];
    const int c = static_cast<int>(g) * 4;
    upper->label(0, c, s.heading, 1, 4);
    upper->label(1, c, QStringLiteral("截面厚度"));
    upper->labels(2, c, {s.thicknessSymbol, QStringLiteral("(cm)")});
    upper->label(1, c + 1, QStringLiteral("弯  矩标准值"));
    upper->label(2, c + 1, QStringLiteral("(kN.m)"));
    upper->label(1, c + 2, QStringLiteral("受拉钢筋"), 1, 2);
    upper->labels(2, c + 2, {QStringLiteral("直径"), QStringLiteral("(cm)")});
    upper->label(2, c + 3, QStringLiteral("根数"));
    upper->box(3, c, Input(s, 0));
    upper->box(3, c + 1, Input(s, 1));
    upper->box(3, c + 2, Input(s, 2), spec.barsInitial);
    upper->box(3, c + 3, Input(s, 3), spec.barsInitial);
    const QString name = SectionName(s);
    describeBox(Input(s, 2), name + QStringLiteral(" 受拉钢筋直径"));
    describeBox(Input(s, 3), name + QStringLiteral(" 受拉钢筋根数"));
  }
  body()->addWidget(upper);

  std::vector<ButtonSpec> between;
  for (const CrackButton& b : spec.between) between.push_back({b.name, b.caption});
  if (!between.empty()) body()->addWidget(MakeButtonRow(this, between));

  body()->addWidget(MakeLabel(this, spec.resultTitle, LabelStyle::TableTitle));
  const bool ownLimit = spec.limitBox.isEmpty();
  const int perSection = ownLimit ? 4 : 3;
  auto* lower = new LinedTable(this, 2);
  for (size_t g = 0; g < spec.sections.size(); ++g) {
    const CrackSectionSpec& s = spec.sections[g];
    const int c = static_cast<int>(g) * perSection;
    lower->label(0, c, s.heading, 1, perSection);
    std::vector<std::vector<QString>> headings = {
        {QStringLiteral("受拉钢筋应力"), QStringLiteral("σsk"), QStringLiteral("(MPa)")},
        {QStringLiteral("截面边缘计算拉应力"), QStringLiteral("σ"), QStringLiteral("(MPa)")},
        {QStringLiteral("计算最大裂缝宽度"), QStringLiteral("ω"), QStringLiteral("(mm)")}};
    if (ownLimit)
      headings.insert(headings.begin() + 2, {QStringLiteral("砼拉应力限制值"), QStringLiteral("[σ]"), QStringLiteral("(MPa)")});
    for (int k = 0; k < perSection; ++k) {
      lower->labels(1, c + k, headings[k]);
      lower->box(2, c + k, Result(s, k), QString());
    }
  }
  if (!ownLimit) {
    const int width = static_cast<int>(spec.sections.size()) * perSection;
    lower->label(3, 0, QStringLiteral("混凝土拉应力限制值"), 1, 3);
    lower->label(3, 3, QStringLiteral("[σ]"));
    lower->box(3, 4, spec.limitBox, QString());
    lower->label(3, 5, QStringLiteral("MPa"), 1, width - 5);
  }
  body()->addWidget(lower);

  if (!spec.notes.empty()) body()->addWidget(MakeNotes(this, {}, spec.notes, LabelStyle::Hint));

  std::vector<ButtonSpec> last;
  for (const CrackButton& b : spec.buttons) last.push_back({b.name, b.caption});
  body()->addWidget(MakeButtonRow(this, last));

  std::vector<CrackButton> all = spec.between;
  all.insert(all.end(), spec.buttons.begin(), spec.buttons.end());
  for (const CrackButton& b : all) {
    switch (b.does) {
      case CrackButton::Does::Compute: onClick(b.name, [this] { press_(); }); break;
      case CrackButton::Does::Print: onClick(b.name, [this] { shell().print(this); }); break;
      case CrackButton::Does::End: onClick(b.name, [this] { shell().end(); }); break;
      case CrackButton::Does::Show: onClick(b.name, [this, form = b.form] { shell().show(form); }); break;
    }
  }
}

// The bars of every row, read before any check. Number bars that are not
// numbers are refused like any box; text bars are kept for their use.
bool CrackForm::readBars(std::vector<TypedBars>& bars) {
  bars.clear();
  for (const CrackSectionSpec& s : spec_.sections) bars.push_back(ReadTypedBars(this, Input(s, 2), Input(s, 3)));
  if (spec_.bars == BarKind::Text) return true;
  for (size_t i = 0; i < bars.size(); ++i) {
    const CrackSectionSpec& s = spec_.sections[i];
    for (int k : {2, 3}) {
      const std::string& text = (k == 2 ? bars[i].diameter : bars[i].count).text;
      std::optional<double> v;
      if (spec_.bars == BarKind::Float) {
        if (auto f = StrictToFloat(text)) v = *f;
      } else {
        v = StrictToDouble(text);
      }
      if (!v) return reportBadBox(Input(s, k));
      (k == 2 ? bars[i].d : bars[i].n) = *v;
    }
  }
  return true;
}

}  // namespace suite
