#pragma once
// A form's input boxes, each declared once: the box, the program-wide value
// it fills, its caption and symbol, and its place in the data file. From the
// one table come the input grid, the name a message gives the box, the
// strict conversion (all or nothing, in table order), the record written,
// the record read back and the boxes filled on load.
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/numtext.h"
#include "core/record.h"
#include "form.h"
#include "look.h"

namespace suite {

// A 4-byte value inside an array of the program-wide values, as the
// sluice's number of piers ElementCount(1) or the force of its wall's block
// 2, BlockForce(2, 2): `at` names the element.
template <class M>
struct FloatAt {
  std::function<float&(M&)> at;
};

// The value a box fills: a 4-byte or 8-byte number, a 4-byte element of an
// array, or a text field kept as typed and converted where it is used.
template <class M>
using BoxTarget = std::variant<float M::*, double M::*, TextField M::*, FloatAt<M>>;

// The value a box target names in `m`.
template <class M, class T>
T& ValueOf(M& m, T M::*member) {
  return m.*member;
}
template <class M, class T>
const T& ValueOf(const M& m, T M::*member) {
  return m.*member;
}
template <class M>
float& ValueOf(M& m, const FloatAt<M>& element) {
  return element.at(m);
}
template <class M>
const float& ValueOf(const M& m, const FloatAt<M>& element) {
  return element.at(const_cast<M&>(m));
}

template <class M>
struct BoxEntry {
  QString box;          // "Text3"
  BoxTarget<M> target;  // &Module1::D1
  QString quantity;     // "墙底宽"
  QString symbol = {};  // "D{_1} (m)": symbol and unit, small figures in ParseMarks form
  int field = -1;       // place in the data file, from 0; -1: not stored
  // Where the grid shows the box, from 0 (-1: in table order). A box the
  // form lays out itself (beside an option row) has no place in the grid.
  int cell = -1;
  bool inGrid = true;
  QString initial = QStringLiteral(" ");
  QString symbolLabel = {};  // objectName of the symbol label where a script reads it
  // A number box whose number is a count of a table, or a size: given the
  // values converted so far, its own included, what the box must hold where
  // its value is not one it may hold (msg::WholeNumberFrom, the sluice's
  // counts); nothing where it is. Empty: any number.
  std::function<std::optional<std::string>(const M&)> must = {};

  // What a message calls the box: "墙底宽 D1 (m)".
  QString name() const {
    const QString plain = PlainText(symbol);
    const QString q = OneLine(quantity);
    return plain.isEmpty() ? q : q + QLatin1Char(' ') + plain;
  }
};

// Declared in table order, which is the order of conversion.
template <class M>
using BoxTable = std::vector<BoxEntry<M>>;

// Registers what a box of the table is called, for the messages, and for a
// text field, which box its value came from.
template <class M>
void DescribeBox(FormBase* form, const BoxEntry<M>& b) {
  form->describeBox(b.box, b.name());
  if (const auto* member = std::get_if<TextField M::*>(&b.target))
    form->describeValue(*member, b.box);
}

// Registers every box of the table.
template <class M>
void DescribeBoxes(FormBase* form, const BoxTable<M>& table) {
  for (const BoxEntry<M>& b : table) DescribeBox(form, b);
}

// The input grid: the quantity above its symbol above the box, in bands of
// `perBand` columns, for the rows that sit in the grid. Every box of the
// table is named for the messages.
template <class M>
LinedTable* MakeInputGrid(FormBase* form, const BoxTable<M>& table, int perBand) {
  auto* t = new LinedTable(form, 0);
  std::vector<const BoxEntry<M>*> cells;
  for (const BoxEntry<M>& b : table) {
    if (!b.inGrid) continue;
    const size_t at = b.cell >= 0 ? static_cast<size_t>(b.cell) : cells.size();
    if (cells.size() <= at) cells.resize(at + 1, nullptr);
    cells[at] = &b;
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const BoxEntry<M>* b = cells[i];
    if (!b) continue;
    const int band = static_cast<int>(i) / perBand, col = static_cast<int>(i) % perBand;
    t->label(band * 3, col, b->quantity);
    QLabel* sym = t->label(band * 3 + 1, col, b->symbol);
    if (!b->symbolLabel.isEmpty()) sym->setObjectName(b->symbolLabel);
    t->box(band * 3 + 2, col, b->box, b->initial);
  }
  DescribeBoxes(form, table);
  return t;
}

// Each box of the table that sits in the grid, with its place in grid order:
// its cell, or the one after the box before it.
template <class M, class Place>
void ForEachInRows(const BoxTable<M>& table, Place place) {
  int next = 0;
  for (const BoxEntry<M>& b : table) {
    if (!b.inGrid) continue;
    const int at = b.cell >= 0 ? b.cell : next;
    next = at + 1;
    place(b, at);
  }
}

// The input table in rows: each cell of a row is the quantity, the symbol
// (in italics), its unit and the box side by side, `perRow` cells a row,
// the cells in grid order as in MakeInputGrid. The unit is the part of the
// symbol text from its "(" on: "R{_o}  (m)" is the symbol R with a small o,
// then "(m)".
template <class M>
LinedTable* MakeInputRows(FormBase* form, const BoxTable<M>& table, int perRow) {
  auto* t = new LinedTable(form, 0);
  ForEachInRows(table, [&](const BoxEntry<M>& b, int at) {
    const int row = at / perRow, col = 4 * (at % perRow);
    const qsizetype unitAt = b.symbol.indexOf(QLatin1Char('('));
    t->label(row, col, b.quantity);
    QLabel* sym = t->label(row, col + 1, unitAt < 0 ? b.symbol : b.symbol.left(unitAt));
    QFont italic = sym->font();
    italic.setItalic(true);
    sym->setFont(italic);
    if (!b.symbolLabel.isEmpty()) sym->setObjectName(b.symbolLabel);
    t->label(row, col + 2, unitAt < 0 ? QString() : b.symbol.mid(unitAt));
    t->box(row, col + 3, b.box, b.initial);
  });
  DescribeBoxes(form, table);
  return t;
}

// The input table in captioned rows, as the sluice's basic data: each cell
// of a row is the box's caption (its quantity, a blank and its symbol, on
// one line, wrapping where it is longer than `wrapBeyond` characters) and
// the box, `perRow` cells a row, the cells in grid order as in
// MakeInputGrid. A symbol with a label of its own (`symbolLabel`) stands,
// in the caption's face set bold, on the caption's line in the gap that the
// caption leaves after its quantity; the rest of the symbol text (the room
// it leaves, its unit) stays in the caption: "墙背回填土湿重度" with
// "γ       (千牛/立方米)" is the caption "墙背回填土湿重度        (千牛/立方米)"
// with γ in the gap.
template <class M>
LinedTable* MakeCaptionedRows(FormBase* form, const BoxTable<M>& table, int perRow, int wrapBeyond) {
  auto* t = new LinedTable(form, 0);
  ForEachInRows(table, [&](const BoxEntry<M>& b, int at) {
    const int row = at / perRow, col = 2 * (at % perRow);
    const bool own = !b.symbolLabel.isEmpty();
    const qsizetype symbolEnd = own ? b.symbol.indexOf(QLatin1Char(' ')) : 0;
    const QString symbol = b.symbol.left(symbolEnd < 0 ? b.symbol.size() : symbolEnd);
    const QString rest = own ? b.symbol.mid(symbol.size()) : b.symbol;
    QLabel* caption = t->label(row, col, b.symbol.isEmpty() ? b.quantity : b.quantity + QLatin1Char(' ') + rest);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setWordWrap(caption->text().size() > wrapBeyond);
    if (own) {
      QLabel* mark = AddMark(caption, static_cast<int>(b.quantity.size()), symbol, MarkPlace::Line);
      mark->setObjectName(b.symbolLabel);
      QFont bold = caption->font();
      bold.setBold(true);
      mark->setFont(bold);
      mark->adjustSize();
    }
    t->box(row, col + 1, b.box, b.initial);
  });
  DescribeBoxes(form, table);
  return t;
}

// A box the form lays out itself: its caption (quantity and symbol, or the
// form's own words for it) as one label, then the box, for a row of other
// controls. A message names the box by the words the caption shows.
template <class M>
QLineEdit* MakeCaptionedBox(FormBase* form, QLayout* row, const BoxEntry<M>& b, const QString& caption = {}) {
  row->addWidget(MakeLabel(form, caption.isEmpty() ? b.quantity + QLatin1Char(' ') + b.symbol : caption));
  QLineEdit* box = MakeBox(form, b.box, b.initial);
  row->addWidget(box);
  DescribeBox(form, b);
  if (!caption.isEmpty()) form->describeBox(b.box, PlainText(OneLine(caption)));
  return box;
}

// The row of the table for a box.
template <class M>
const BoxEntry<M>& BoxOf(const BoxTable<M>& table, const QString& box) {
  for (const BoxEntry<M>& b : table)
    if (b.box == box) return b;
  throw std::logic_error("no box " + box.toStdString());
}

// Stores v into the value a box fills. Kept out of line: inlined into a
// caller whose values are a small local struct, the compiler would warn
// about the table's other kinds of value (a text field in a struct that has
// none) as if they could be written there.
template <class M, class Target, class T>
[[gnu::noinline]] void StoreValue(M& m, const Target& target, T v) {
  ValueOf(m, target) = std::move(v);
}

// Strict conversion of every box, in table order, into `m`. On the first box
// that is not a number, a number the box may not hold (its `must`), or a text
// field that a data file cannot hold: a message naming it, nothing stored,
// false.
template <class M>
bool ConvertBoxes(FormBase* form, const BoxTable<M>& table, M& m) {
  M next = m;
  for (const BoxEntry<M>& b : table) {
    QLineEdit* e = form->box(b.box);
    const std::string text = e ? e->text().toStdString() : std::string();
    const bool ok = std::visit(
        [&](const auto& member) {
          using T = std::decay_t<decltype(ValueOf(next, member))>;
          if constexpr (std::is_same_v<T, TextField>) {
            if (!CanWriteTextField(text)) return form->reportUnwritableText(b.box);
            StoreValue(next, member, TextField{text});
            return true;
          } else {
            std::optional<T> v = std::is_same_v<T, float> ? std::optional<T>(StrictToFloat(text))
                                                          : std::optional<T>(StrictToDouble(text));
            if (!v) return form->reportBadBox(b.box);
            StoreValue(next, member, *v);
            if (b.must)
              if (const std::optional<std::string> must = b.must(next)) return form->reportBadBox(b.box, *must);
            return true;
          }
        },
        b.target);
    if (!ok) return false;
  }
  m = next;
  return true;
}

// The number of fields of the table's record.
template <class M>
size_t RecordFieldCount(const BoxTable<M>& table) {
  size_t n = 0;
  for (const BoxEntry<M>& b : table)
    if (b.field >= 0) n = std::max(n, static_cast<size_t>(b.field) + 1);
  return n;
}

// The record of the values the table's boxes fill, in file order.
template <class M>
std::vector<Field> Record(const BoxTable<M>& table, const M& m) {
  std::vector<Field> fields(RecordFieldCount(table));
  for (const BoxEntry<M>& b : table)
    if (b.field >= 0) std::visit([&](const auto& member) { fields[b.field] = ValueOf(m, member); }, b.target);
  return fields;
}

// Stores the fields of a record read from a data file: a number field that
// is empty or not a number reads as 0, a text field as its text.
template <class M>
void ReadRecord(const BoxTable<M>& table, M& m, const std::vector<RawField>& fields) {
  for (const BoxEntry<M>& b : table) {
    if (b.field < 0) continue;
    const RawField& f = fields.at(b.field);
    std::visit(
        [&](const auto& member) {
          using T = std::decay_t<decltype(ValueOf(m, member))>;
          if constexpr (std::is_same_v<T, TextField>)
            StoreValue(m, member, FieldToText(f));
          else if constexpr (std::is_same_v<T, float>)
            StoreValue(m, member, FieldToFloat(f));
          else
            StoreValue(m, member, FieldToDouble(f));
        },
        b.target);
  }
}

// Fills the stored boxes from the values: NumToText of a number, a text
// field as held.
template <class M>
void FillBoxes(FormBase* form, const BoxTable<M>& table, const M& m) {
  for (const BoxEntry<M>& b : table) {
    if (b.field < 0) continue;
    QLineEdit* e = form->box(b.box);
    if (!e) continue;
    std::visit(
        [&](const auto& member) {
          const auto& value = ValueOf(m, member);
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, TextField>)
            e->setText(QString::fromStdString(value.text));
          else
            e->setText(QString::fromStdString(NumToText(value)));
        },
        b.target);
  }
}

}  // namespace suite
