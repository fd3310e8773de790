// Checks that hold for every form of every program: the window fits a
// laptop's 1366 x 768 screen less a taskbar without scrolling, and never
// exceeds the screen it is on (on a smaller one a larger form scrolls);
// every option and check box shows its indicator, made or not, against the
// ground it sits on; a print places the whole form on one page. Runs
// offscreen on two screens, a large one and a small one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include <sys/resource.h>

#include "core/fault.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "core/shown_text.h"
#include "programs.h"
#include "shell/box_table.h"
#include "shell/compute_press.h"
#include "shell/crack_form.h"
#include "shell/form.h"
#include "shell/look.h"
#include "shell/notes_form.h"
#include "shell/print_form.h"
#include "shell/program.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"

namespace {

using suite::FormBase;

std::string Where(const suite::ProgramDef* p, const QString& form) {
  return std::string(p->name) + " " + form.toStdString();
}

// Starts each program in turn in a scratch folder and hands every one of its
// forms, shown, to `check`.
template <class Check>
void ForEveryForm(Check check) {
  for (const suite::ProgramDef* program : AllPrograms()) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    auto shell = std::make_unique<suite::Shell>(suite::Shell::Mode::Scripted);
    suite::StartProgram(*shell, *program);
    shell->projectChosen = suite::ProjectChoice::New;  // a new project: no data file is read
    for (const QString& name : shell->formNames()) {
      FormBase* f = shell->show(name);
      ASSERT_NE(f, nullptr) << Where(program, name);
      QCoreApplication::processEvents();
      check(program, name, f);
    }
    shell.reset();
    QCoreApplication::processEvents();
  }
}

QScreen* Screen(const char* name) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == QLatin1String(name)) return s;
  return nullptr;
}

// Nothing on a form laid out smaller than it would like is cramped: every
// label keeps room for its whole text, wrapped at its width where it wraps,
// every box its least width.
void ExpectNothingCramped(FormBase* f, const std::string& where) {
  for (QLabel* l : f->page()->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(f->page()) || qobject_cast<QLabel*>(l->parent())) continue;
    EXPECT_GE(l->width(), l->minimumSizeHint().width()) << where << " " << l->text().toStdString();
    EXPECT_GE(l->height(), l->minimumSizeHint().height()) << where << " " << l->text().toStdString();
    if (l->wordWrap()) {
      EXPECT_GE(l->height(), l->heightForWidth(l->width())) << where << " " << l->text().toStdString();
    }
  }
  for (QLineEdit* b : f->page()->findChildren<QLineEdit*>())
    EXPECT_GE(b->width(), b->minimumWidth()) << where << " " << b->objectName().toStdString();
}

TEST(EveryForm, FitsALaptopScreenWithATaskbarWithoutScrolling) {
  ASSERT_EQ(QGuiApplication::primaryScreen(), Screen("large"));
  const QSize room = FormBase::Room(Screen("large"));
  ASSERT_EQ(room, QSize(1358, 700));
  int narrowed = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    const QSize whole = f->page()->sizeHint();
    const QSize least = f->page()->minimumSizeHint();
    const QSize window = f->frameGeometry().size();
    EXPECT_LE(window.width(), 1366) << Where(p, name);
    EXPECT_LE(window.height(), 728) << Where(p, name);
    EXPECT_LE(f->width(), room.width()) << Where(p, name);
    EXPECT_LE(f->height(), room.height()) << Where(p, name);
    // No form scrolls: each shows whole, its height as laid out.
    EXPECT_FALSE(f->scrolls()) << Where(p, name) << " needs " << whole.width() << " x " << whole.height();
    EXPECT_LE(whole.height(), room.height()) << Where(p, name);
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
      // A form that fits keeps its size as laid out.
      EXPECT_EQ(f->size(), whole) << Where(p, name);
    } else {
      // One a little wider is laid out narrower, nothing cramped.
      ++narrowed;
      EXPECT_LE(least.width(), room.width()) << Where(p, name);
      EXPECT_EQ(f->size(), whole.boundedTo(room).expandedTo(least)) << Where(p, name);
      ExpectNothingCramped(f, Where(p, name));
    }
  });
  // The retaining wall's and the culvert's crack checks would be wider than
  // such a screen.
  EXPECT_GE(narrowed, 2);
}

// A message about a bar box of any crack check names the quantity, not only
// the control: "外侧截面 受拉钢筋直径（Text2）".
TEST(EveryForm, CrackChecksNameTheirBarBoxesByTheirQuantity) {
  int forms = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    auto* crack = qobject_cast<suite::CrackForm*>(f);
    if (!crack) return;
    ++forms;
    for (const suite::CrackForm::BarBoxes& row : crack->barRows())
      for (const auto& [b, quantity] : {std::pair{row.diameter, QStringLiteral("钢筋直径")},
                                        std::pair{row.count, QStringLiteral("钢筋根数")}}) {
        const QString label = f->boxLabel(b);
        EXPECT_TRUE(label.contains(quantity)) << Where(p, name) << " " << label.toStdString();
        EXPECT_TRUE(label.endsWith(QStringLiteral("（%1）").arg(b))) << Where(p, name) << " " << label.toStdString();
      }
  });
  EXPECT_GE(forms, 20);
}

// Every crack table writes the steel stress σsk as σ with a small "sk" below
// its line, never as the plain letters.
TEST(EveryForm, CrackTablesWriteTheSteelStressWithItsSubscript) {
  int forms = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    if (!qobject_cast<suite::CrackForm*>(f)) return;
    ++forms;
    int subscripted = 0;
    for (QLabel* l : f->findChildren<QLabel*>()) {
      EXPECT_FALSE(l->text().contains(QStringLiteral("σsk"))) << Where(p, name);
      if (l->text().trimmed() != QStringLiteral("σ")) continue;
      for (QLabel* mark : l->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (mark->text() == QStringLiteral("sk")) {
          ++subscripted;
          EXPECT_LT(mark->font().pointSizeF(), l->font().pointSizeF()) << Where(p, name);
          EXPECT_GT(mark->geometry().center().y(), l->contentsRect().center().y()) << Where(p, name);
        }
    }
    EXPECT_GE(subscripted, 1) << Where(p, name);
  });
  EXPECT_GE(forms, 20);
}

TEST(EveryForm, NeverLargerThanTheScreenItIsOn) {
  QScreen* small = Screen("small");
  QScreen* large = Screen("large");
  ASSERT_NE(small, nullptr);
  const QSize smallRoom = FormBase::Room(small);
  EXPECT_EQ(smallRoom, QSize(800 - 8, 600 - 28));
  EXPECT_EQ(FormBase::Room(large), QSize(1366 - 8, 728 - 28));
  EXPECT_EQ(FormBase::Room(nullptr), QSize(1366 - 8, 728 - 28));
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    const QSize onWide = f->size();
    const bool scrolledOnWide = f->scrolls();
    f->fitWithin(smallRoom);
    EXPECT_LE(f->width(), smallRoom.width()) << Where(p, name);
    EXPECT_LE(f->height(), smallRoom.height()) << Where(p, name);
    // It scrolls where it cannot be laid out within the room: narrower than
    // its least width, or lower than its captions need, wrapped at the
    // width it can have.
    const QSize least = f->page()->minimumSizeHint();
    const int width = std::max(least.width(), std::min(f->page()->sizeHint().width(), smallRoom.width()));
    const int height = f->body()->hasHeightForWidth() ? std::max(least.height(), f->body()->totalHeightForWidth(width))
                                                      : least.height();
    EXPECT_EQ(f->scrolls(), width > smallRoom.width() || height > smallRoom.height()) << Where(p, name);
    if (!f->scrolls()) ExpectNothingCramped(f, Where(p, name));
    // Back on the large screen it is as it was.
    f->fitWithin(FormBase::Room(large));
    EXPECT_EQ(f->size(), onWide) << Where(p, name);
    EXPECT_EQ(f->scrolls(), scrolledOnWide) << Where(p, name);
  });
}

// A caption that grows after the form was fitted gets its room: the form
// is fitted again, growing while it fits and scrolling once it does not.
TEST(EveryForm, ContentsThatGrowAfterwardsAreFittedAgain) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  FormBase form(QStringLiteral("f"));
  QLabel* caption = suite::MakeLabel(&form, QStringLiteral("短"));
  form.body()->addWidget(caption);
  const QSize room(600, 400);
  form.fitWithin(room);
  form.show();
  QCoreApplication::processEvents();
  const QSize before = form.size();
  caption->setText(QString(20, QChar(u'长')));
  QCoreApplication::processEvents();
  EXPECT_GT(form.width(), before.width());
  EXPECT_EQ(form.size(), form.page()->sizeHint());
  EXPECT_FALSE(form.scrolls());
  caption->setText(QString(200, QChar(u'长')));
  QCoreApplication::processEvents();
  EXPECT_TRUE(form.scrolls());
  EXPECT_LE(form.width(), room.width());
  EXPECT_GE(caption->width(), caption->minimumSizeHint().width());
}

// The image of a button as it shows on its form, in the given state.
QImage ButtonImage(FormBase* f, QAbstractButton* b, bool checked) {
  const bool exclusive = b->autoExclusive();
  const bool was = b->isChecked();
  b->setAutoExclusive(false);
  b->setChecked(checked);
  QImage image = f->page()->grab(QRect(b->mapTo(f->page(), QPoint(0, 0)), b->size())).toImage();
  b->setChecked(was);
  b->setAutoExclusive(exclusive);
  return image.convertToFormat(QImage::Format_RGB32);
}

QRect IndicatorRect(QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
  return b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
}

// The colour that most of the button's image has: the ground it sits on.
QColor Ground(const QImage& image) {
  QMap<QRgb, int> count;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y)];
  QRgb most = 0;
  int n = -1;
  for (auto it = count.begin(); it != count.end(); ++it)
    if (it.value() > n) most = it.key(), n = it.value();
  return QColor(most);
}

// The strongest contrast with `ground` of any pixel within `r`.
double StrongestContrast(const QImage& image, const QRect& r, const QColor& ground) {
  double best = 1;
  const QRect in = r.intersected(image.rect());
  for (int y = in.top(); y <= in.bottom(); ++y)
    for (int x = in.left(); x <= in.right(); ++x)
      best = std::max(best, suite::Contrast(QColor(image.pixel(x, y)), ground));
  return best;
}

int DifferingPixels(const QImage& a, const QImage& b, const QRect& r) {
  int n = 0;
  const QRect in = r.intersected(a.rect());
  for (int y = in.top(); y <= in.bottom(); ++y)
    for (int x = in.left(); x <= in.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// The inked columns of `image` within rows [top, bottom], as runs of
// touching columns, left to right.
struct InkRun {
  int left, right;
};
std::vector<InkRun> InkedRuns(const QImage& image, const QColor& ground, int top, int bottom) {
  std::vector<InkRun> runs;
  top = std::max(top, 0);
  bottom = std::min(bottom, image.height() - 1);
  for (int x = 0; x < image.width(); ++x) {
    bool any = false;
    for (int y = top; y <= bottom && !any; ++y) any = suite::Contrast(QColor(image.pixel(x, y)), ground) > 2.0;
    if (!any) continue;
    if (!runs.empty() && runs.back().right == x - 1)
      runs.back().right = x;
    else
      runs.push_back({x, x});
  }
  return runs;
}

// The rows holding ink within the columns [left, right] of `image`.
std::pair<int, int> InkedRows(const QImage& image, const QColor& ground, int left, int right) {
  int top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x)
      if (suite::Contrast(QColor(image.pixel(x, y)), ground) > 2.0) top = std::min(top, y), bottom = std::max(bottom, y);
  return {top, bottom};
}

// Every small figure of every label reads at 100 %: its ink, where it
// stands out from the ground, is at least about two thirds as high as the
// same figure's at its letter's size (a grey smudge of a few pixels is
// not), it stands clear of its letter and of the text after it by a pixel
// at least, and whole inside its label (a figure wider than the blanks it
// stands over widens its label, and so its cell, rather than overlap).
TEST(EveryForm, SmallFiguresReadClearOfTheirLetters) {
  int figures = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    for (QLabel* host : f->page()->findChildren<QLabel*>()) {
      const QList<QLabel*> marks = host->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
      if (marks.isEmpty() || !host->isVisibleTo(f->page())) continue;
      const QImage with = host->grab().toImage().convertToFormat(QImage::Format_RGB32);
      for (QLabel* m : marks) m->hide();
      const QImage without = host->grab().toImage().convertToFormat(QImage::Format_RGB32);
      for (QLabel* m : marks) m->show();
      const QColor ground = Ground(without);
      for (QLabel* m : marks) {
        ++figures;
        const std::string where = Where(p, name) + " \"" + host->text().toStdString() + "\" + \"" +
                                  m->text().toStdString() + "\"";
        // The figure's ink: what it adds to its label.
        QRect ink;
        const QRect box = m->geometry().intersected(with.rect());
        for (int y = box.top(); y <= box.bottom(); ++y)
          for (int x = box.left(); x <= box.right(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y) && suite::Contrast(QColor(with.pixel(x, y)), ground) > 2.0)
              ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << where;
        EXPECT_TRUE(host->contentsRect().contains(ink)) << where << " stands out of its label";
        // The letter: the text's ink on the figure's line that ends nearest
        // before the figure starts, or runs into it.
        const std::vector<InkRun> runs = InkedRuns(without, ground, box.top() - box.height() / 2, box.bottom());
        const InkRun* letter = nullptr;
        const InkRun* next = nullptr;
        for (const InkRun& r : runs) {
          if (r.left < ink.left()) {
            letter = &r;
          } else if (!next) {
            next = &r;
          }
        }
        ASSERT_NE(letter, nullptr) << where;
        EXPECT_GE(ink.left() - letter->right - 1, 1) << where << " touches its letter";
        if (next) {
          EXPECT_GE(next->left - ink.right() - 1, 1) << where << " touches the text after it";
        }
        // Its size: the height of its ink against that of the same figure
        // drawn at its letter's size.
        QLabel asLetter(m->text());
        asLetter.setFont(host->font());
        asLetter.adjustSize();
        const QImage large = asLetter.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto [top, bottom] = InkedRows(large, Ground(large), 0, large.width() - 1);
        const double ratio = double(ink.height()) / (bottom - top + 1);
        EXPECT_GE(ratio, 0.6) << where << ": " << ink.height() << " px high, " << bottom - top + 1 << " at its letter's size";
      }
    }
  });
  EXPECT_GE(figures, 100);
}

// The units a label writes: runs of Latin letters and what joins them in a
// unit ("kN·m", "kN/m³", "cm²", "N/mm2"). A label that is the middle dot
// of a moment unit (MakeMomentUnit) writes kN·m.
QStringList UnitsIn(const QString& text) {
  if (text == QStringLiteral("·")) return {QStringLiteral("kN·m")};
  static const QRegularExpression unit(QStringLiteral("[A-Za-z]+(?:[·./][A-Za-z]+)*[²³⁴0-9]*"));
  QStringList found;
  for (auto it = unit.globalMatch(text); it.hasNext();) found << it.next().captured();
  return found;
}

// One form spells a unit one way: no form writes "(kN·m)" in one table and
// "(kN.m)" in the next, nor "cm²" beside "cm2".
TEST(EveryForm, EachFormSpellsAUnitOneWay) {
  int forms = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    ++forms;
    // The spellings of each unit, by the unit written without middle dots
    // and with plain exponents.
    QMap<QString, QStringList> spellings;
    for (QLabel* l : f->page()->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(f->page())) continue;
      for (const QString& u : UnitsIn(l->text())) {
        QString plain = u;
        plain.remove(QChar(0x00B7)).remove(QLatin1Char('.'));
        plain.replace(QChar(0x00B2), QLatin1Char('2')).replace(QChar(0x00B3), QLatin1Char('3'));
        plain.replace(QChar(0x2074), QLatin1Char('4'));
        if (!spellings[plain].contains(u)) spellings[plain] << u;
      }
    }
    for (auto it = spellings.cbegin(); it != spellings.cend(); ++it)
      EXPECT_EQ(it.value().size(), 1) << Where(p, name) << " writes " << it.value().join(" and ").toStdString();
  });
  EXPECT_GE(forms, 70);
}

TEST(EveryForm, EveryChoiceShowsItsIndicatorMadeOrNot) {
  int buttons = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
      if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
      ++buttons;
      const std::string where = Where(p, name) + "." + b->objectName().toStdString();
      const QRect indicator = IndicatorRect(b);
      ASSERT_FALSE(indicator.isEmpty()) << where;
      const QImage off = ButtonImage(f, b, false);
      const QImage on = ButtonImage(f, b, true);
      const QColor ground = Ground(off);
      // Three to one: what a part of a control needs to be seen.
      EXPECT_GE(StrongestContrast(off, indicator, ground), 3.0) << where << " not chosen";
      EXPECT_GE(StrongestContrast(on, indicator, ground), 3.0) << where << " chosen";
      EXPECT_GE(DifferingPixels(off, on, indicator), 6) << where << ": chosen looks like not chosen";
    }
  });
  EXPECT_GT(buttons, 20);
}

// The lined tables on a form. LinedTable declares no meta-object of its
// own, so findChildren<LinedTable*> would give every widget.
std::vector<suite::LinedTable*> LinedTables(FormBase* f) {
  std::vector<suite::LinedTable*> tables;
  for (QWidget* w : f->page()->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<suite::LinedTable*>(w)) tables.push_back(t);
  return tables;
}

// Every table title is a band at least as wide as the table under it, not
// a tag the width of its text.
TEST(EveryForm, TableTitlesAreBandsOverTheirTables) {
  int titles = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    auto where = [&](QWidget* w) { return QRect(w->mapTo(f->page(), QPoint(0, 0)), w->size()); };
    std::vector<QLabel*> bands;
    for (QLabel* l : f->page()->findChildren<QLabel*>())
      if (l->palette().color(QPalette::Window) == suite::colour::TableTitle && l->text() != QStringLiteral("项目名"))
        bands.push_back(l);
    for (suite::LinedTable* t : LinedTables(f)) {
      // The title just above the table, over it.
      const QRect table = where(t);
      QLabel* title = nullptr;
      for (QLabel* l : bands) {
        const QRect band = where(l);
        if (band.bottom() < table.top() && table.top() - band.bottom() < 20 && band.right() >= table.left() &&
            band.left() <= table.right())
          title = l;
      }
      if (!title) continue;
      ++titles;
      EXPECT_LE(where(title).left(), table.left()) << Where(p, name) << " " << title->text().toStdString();
      EXPECT_GE(where(title).right(), table.right()) << Where(p, name) << " " << title->text().toStdString();
    }
  });
  EXPECT_GT(titles, 40);
}

// Every body row of a lined table shows at the height it is laid out at,
// the last as the others: the frame takes none of a row's room. Measured
// on the table's image, from the middle of each cell that holds a caption
// or a box, up and down to the first dark pixel, just inside the cell's
// left rule.
TEST(EveryForm, EveryRowOfATableShowsItsWholeHeight) {
  int cells = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    for (suite::LinedTable* t : LinedTables(f)) {
      if (!t->isVisible()) continue;
      const QImage image = t->grab().toImage().convertToFormat(QImage::Format_RGB32);
      auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 80; };
      auto* grid = static_cast<QGridLayout*>(t->layout());
      for (int i = 0; i < grid->count(); ++i) {
        int r, c, rs, cs;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        QWidget* w = grid->itemAt(i)->widget();
        if (!w || r < t->headerRows() || rs != 1) continue;
        // A caption, or a box in its cell (LinedTable::box).
        const bool caption = qobject_cast<QLabel*>(w) != nullptr;
        const bool box = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() == 1 &&
                         w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
        if (!caption && !box) continue;
        ++cells;
        const QRect cell = w->geometry();
        const int x = cell.left() + 2;
        int top = cell.center().y(), bottom = top;
        while (top >= 0 && !dark(x, top)) --top;
        while (bottom < image.height() && !dark(x, bottom)) ++bottom;
        EXPECT_EQ(bottom - top - 1, cell.height() - 1)
            << Where(p, name) << " row " << r << " column " << c << " of a table of " << grid->rowCount() << " rows";
      }
    }
  });
  EXPECT_GT(cells, 1000);
}

// Every command button keeps room on either side of its caption, at least
// half an ideograph of its face beyond the few pixels of its frame, also a
// button laid out at its own width.
TEST(EveryForm, ButtonsKeepRoomBesideTheirCaptions) {
  int buttons = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    for (QPushButton* b : f->findChildren<QPushButton*>()) {
      if (!b->isVisible() || b->text().isEmpty()) continue;
      ++buttons;
      const QFontMetrics fm(b->font());
      const int room = (b->width() - fm.horizontalAdvance(b->text())) / 2;
      EXPECT_GE(room, fm.horizontalAdvance(QChar(0x4E00)) / 2 + 4)
          << Where(p, name) << " " << b->objectName().toStdString() << " " << b->text().toStdString();
    }
  });
  EXPECT_GT(buttons, 100);
}

// Notes and hints set one under another read as one panel: blocks of notes
// (MakeNotes) and bands on a notes' or a hint's ground stacked with no more
// than a small gap share their left and right edges, as painted.
TEST(EveryForm, StackedNotesShareTheirEdges) {
  int pairs = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    auto where = [&](QWidget* w) { return QRect(w->mapTo(f->page(), QPoint(0, 0)), w->size()); };
    auto notesGround = [](QWidget* w) {
      const QColor g = w->palette().color(QPalette::Window);
      return w->autoFillBackground() && (g == suite::colour::Notes || g == suite::colour::Hint);
    };
    // A block of notes: a widget of lines only, each on a notes' or a
    // hint's ground. It paints the whole block where it fills its ground,
    // else its lines.
    auto isBlock = [&](QWidget* w) {
      const QList<QLabel*> lines = w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
      return w != f->page() && !qobject_cast<QLabel*>(w) && !lines.isEmpty() &&
             w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() == lines.size() &&
             std::all_of(lines.begin(), lines.end(), notesGround);
    };
    std::vector<QRect> blocks;
    for (QWidget* w : f->page()->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      if (isBlock(w)) {
        QRect painted = where(w);
        if (!notesGround(w)) {
          painted = QRect();
          for (QLabel* l : w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) painted = painted.united(where(l));
        }
        blocks.push_back(painted);
      } else if (qobject_cast<QLabel*>(w) && notesGround(w) && !isBlock(w->parentWidget()) &&
                 !qobject_cast<QLabel*>(w->parentWidget())) {
        blocks.push_back(where(w));  // a band of its own
      }
    }
    for (const QRect& a : blocks)
      for (const QRect& b : blocks) {
        const int gap = b.top() - a.bottom() - 1;
        if (gap < 0 || gap > 12 || b.right() < a.left() || b.left() > a.right()) continue;
        ++pairs;
        EXPECT_EQ(a.left(), b.left()) << Where(p, name) << " at y " << a.top() << " and " << b.top();
        EXPECT_EQ(a.right(), b.right()) << Where(p, name) << " at y " << a.top() << " and " << b.top();
      }
  });
  EXPECT_GT(pairs, 5);
}

// A box laid over a caption (a case number in "第 1 种情况") lies over blanks
// only: every other character of the caption stays whole in view, on a
// button as on a label, and no figure lies under the box, where a print
// would read it beside the box's own.
TEST(EveryForm, BoxesOverCaptionsHideNoCharacter) {
  int boxes = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
      QWidget* caption = box->parentWidget();
      QString text;
      Qt::Alignment align = Qt::AlignCenter;
      if (auto* l = qobject_cast<QLabel*>(caption)) {
        text = l->text();
        align = l->alignment();
      } else if (auto* b = qobject_cast<QAbstractButton*>(caption)) {
        text = b->text();
      } else {
        continue;
      }
      ++boxes;
      const std::string where = Where(p, name) + "." + box->objectName().toStdString();
      const QFontMetrics fm(caption->font());
      const QRect r = caption->contentsRect();
      int left = r.left();
      if (align & Qt::AlignHCenter) left += (r.width() - fm.horizontalAdvance(text)) / 2;
      const QRect over = box->geometry();
      for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace()) continue;
        const int from = left + fm.horizontalAdvance(text.left(i));
        const int to = left + fm.horizontalAdvance(text.left(i + 1));
        EXPECT_TRUE(to <= over.left() || from > over.right())
            << where << " hides \"" << QString(text[i]).toStdString() << "\" of " << text.toStdString();
      }
    }
  });
  EXPECT_GT(boxes, 20);
}

// Every sketch is a white line drawing on black.
TEST(EveryForm, SketchesAreWhiteOnBlack) {
  int sketches = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    QWidget* picture = f->findChild<QWidget*>(QStringLiteral("Picture1"));
    if (!picture) return;
    ++sketches;
    const QImage image = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int black = 0, white = 0, other = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const int v = qGray(image.pixel(x, y));
        (v < 40 ? black : v > 215 ? white : other)++;
      }
    const int all = image.width() * image.height();
    EXPECT_GT(black, all * 8 / 10) << Where(p, name);
    EXPECT_GT(white, all / 100) << Where(p, name);
  });
  // Each program has its sketch.
  EXPECT_GE(sketches, static_cast<int>(AllPrograms().size()));
}

// The program titles, Latin ("Zembrol") or Chinese, are set in the
// clerical-script face: its stand-in must draw Latin letters of their own,
// proportional ("l" narrower than "1" and "m"), in a real bold, and Chinese.
TEST(EveryForm, TitlesAreSetInAFaceWithLatinLettersOfItsOwn) {
  for (const suite::ProgramDef* program : AllPrograms()) {
    QTemporaryDir work;
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    suite::Shell shell(suite::Shell::Mode::Scripted);
    suite::StartProgram(shell, *program);
    FormBase* notes = shell.openForm(QString::fromUtf8(program->startForm));
    ASSERT_NE(notes, nullptr) << program->name;
    auto* title = notes->findChild<QLabel*>(program->notes().titleName);
    ASSERT_NE(title, nullptr) << program->name;
    const QFontInfo info(title->font());
    const QFontMetrics fm(title->font());
    EXPECT_FALSE(info.fixedPitch()) << program->name << ": " << info.family().toStdString();
    EXPECT_LT(fm.horizontalAdvance(QLatin1Char('l')), fm.horizontalAdvance(QLatin1Char('1'))) << program->name;
    EXPECT_LT(fm.horizontalAdvance(QLatin1Char('l')), fm.horizontalAdvance(QLatin1Char('m'))) << program->name;
    EXPECT_TRUE(QFontDatabase::bold(info.family(), QStringLiteral("Bold"))) << info.family().toStdString();
    EXPECT_TRUE(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::SimplifiedChinese))
        << info.family().toStdString();
    EXPECT_TRUE(fm.inFontUcs4(U'隶')) << info.family().toStdString();
  }
}

// The bands of rows of a label's image that hold ink (text), each with the
// centre of its ink across.
struct InkLine {
  int top, bottom;
  double centre;
};
std::vector<InkLine> InkLines(const QImage& image) {
  const QColor ground(image.pixel(0, 0));
  auto ink = [&](int x, int y) { return suite::Contrast(QColor(image.pixel(x, y)), ground) > 2.0; };
  std::vector<InkLine> lines;
  bool inLine = false;
  for (int y = 0; y < image.height(); ++y) {
    bool any = false;
    for (int x = 0; x < image.width() && !any; ++x) any = ink(x, y);
    if (any && !inLine) lines.push_back({y, y, 0});
    if (any) lines.back().bottom = y;
    inLine = any;
  }
  for (InkLine& l : lines) {
    int left = image.width(), right = -1;
    for (int y = l.top; y <= l.bottom; ++y)
      for (int x = 0; x < image.width(); ++x)
        if (ink(x, y)) left = std::min(left, x), right = std::max(right, x);
    l.centre = (left + right) / 2.0;
  }
  return lines;
}

// Headings given over lines, plain or with an exponent in their unit,
// single or stacked over a unit, show line by line, each centred in its cell.
TEST(LinedTable, TwoLineHeadingsShowOnTwoCentredLines) {
  QWidget window;
  auto* table = new suite::LinedTable(&window, 1);
  QLabel* moment = table->label(0, 0, QStringLiteral("弯  矩\n设计值"));
  QLabel* steel = table->label(0, 1, QStringLiteral("受 拉\n钢 筋\n(cm²)"));
  std::vector<QLabel*> ratio = table->labels(0, 2, {QStringLiteral("计  算\n配筋率"), QStringLiteral("(%)")});
  table->label(1, 0, QStringLiteral("墙底截面"));
  table->box(1, 1, QStringLiteral("Text1"));
  table->box(1, 2, QStringLiteral("Text2"));
  window.adjustSize();
  window.show();
  QCoreApplication::processEvents();
  const std::pair<QLabel*, size_t> cases[] = {{moment, 2}, {steel, 3}, {ratio[0], 2}, {ratio[1], 1}};
  for (const auto& [label, count] : cases) {
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::vector<InkLine> lines = InkLines(image);
    ASSERT_EQ(lines.size(), count) << label->text().toStdString();
    // Each line centred on the label's own centre.
    const double centre = (image.width() - 1) / 2.0;
    for (const InkLine& l : lines) EXPECT_NEAR(l.centre, centre, 2.5) << label->text().toStdString();
  }
  EXPECT_EQ(suite::OneLine(moment->text()), QStringLiteral("弯  矩设计值"));
  // The exponent is a character of the text, as a message writes it.
  EXPECT_EQ(steel->text(), QStringLiteral("受 拉\n钢 筋\n(cm²)"));
  EXPECT_EQ(steel->findChild<QLabel*>(), nullptr);
}

// The rules run where the cells are, also in a table whose headings wrap:
// their height depends on their width, and a question about another width
// (as a window fitting its form asks) leaves the grid's own cell
// rectangles at that width. Between two boxes of the body row there is a
// line.
TEST(LinedTable, RulesFollowTheCellsBesideWrappedHeadings) {
  QWidget window;
  auto* lay = new QVBoxLayout(&window);
  for (int t = 0; t < 2; ++t) {
    auto* table = new suite::LinedTable(&window, 1);
    for (int c = 0; c < 4; ++c) {
      QLabel* heading = table->label(0, c, QStringLiteral("不平衡剪力  Q     (千牛) "));
      heading->setWordWrap(true);
      table->box(1, c, QStringLiteral("Text%1").arg(10 * t + c));
    }
    lay->addWidget(table);
  }
  window.resize(500, 300);
  window.show();
  QCoreApplication::processEvents();
  auto* second = window.findChild<QLineEdit*>(QStringLiteral("Text10"))->parentWidget();
  auto* table = second->parentWidget();
  table->layout()->heightForWidth(150);
  const QImage image = table->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The row through the middle of the first box, from its cell's right edge
  // towards the next box: one dark pixel at least.
  const QRect cell = second->geometry();
  const int y = cell.center().y();
  int dark = 0;
  for (int x = cell.right() - 3; x <= cell.right() + 3 && x < image.width(); ++x)
    if (qGray(image.pixel(x, y)) < 80) ++dark;
  EXPECT_GT(dark, 0);
}

// The frame is as thick on every side: two dark pixels at the top, left,
// right and bottom edges, counted across the middle of each side.
TEST(LinedTable, TheFrameIsAsThickOnEverySide) {
  QWidget window;
  auto* lay = new QVBoxLayout(&window);
  auto* table = new suite::LinedTable(&window, 1);
  table->label(0, 0, QStringLiteral("弯  矩"));
  table->label(0, 1, QStringLiteral("受拉钢筋"));
  table->box(1, 0, QStringLiteral("Text1"));
  table->box(1, 1, QStringLiteral("Text2"));
  lay->addWidget(table);
  window.show();
  QCoreApplication::processEvents();
  const QImage image = table->grab().toImage().convertToFormat(QImage::Format_RGB32);
  auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 80; };
  // Dark pixels in a row from an edge inwards, up to the first light one.
  auto run = [&](QPoint from, QPoint step) {
    int n = 0;
    for (QPoint p = from; image.rect().contains(p) && dark(p.x(), p.y()); p += step) ++n;
    return n;
  };
  const int midX = image.width() / 4, midY = image.height() * 3 / 4;
  EXPECT_EQ(run({midX, 0}, {0, 1}), 2) << "top";
  EXPECT_EQ(run({0, midY}, {1, 0}), 2) << "left";
  EXPECT_EQ(run({image.width() - 1, midY}, {-1, 0}), 2) << "right";
  EXPECT_EQ(run({midX, image.height() - 1}, {0, -1}), 2) << "bottom";
}

// A table of boxes under its headings; a widget of the form's own in a
// cell; a heading over its unit kept together in the middle of a cell that
// spans rows, the moment unit's dot a label of its own.
TEST(LinedTable, BoxTablesWidgetsInCellsAndHeadingsOverUnits) {
  QWidget window;
  auto* lay = new QVBoxLayout(&window);
  suite::LinedTable* boxes = suite::MakeBoxTable(
      &window, {{{QStringLiteral("端部"), 2}}, {{QStringLiteral("满槽")}, {QStringLiteral("设计")}}},
      {{{QStringLiteral("弯矩"), QStringLiteral("(kN·m)")}, {"Text1", "Text2"}}}, QString());
  lay->addWidget(boxes);
  auto* t = new suite::LinedTable(&window, 0);
  QWidget* heading =
      t->headingOver(0, 0, QStringLiteral("弯    矩"), suite::MakeMomentUnit(t, "Label1"), {.rows = 4});
  for (int r = 0; r < 4; ++r) t->box(r, 1, QStringLiteral("Text%1").arg(10 + r));
  auto* options = new QWidget;
  t->cell(4, 0, options, {.cols = 2});
  lay->addWidget(t);
  window.show();
  QCoreApplication::processEvents();

  auto at = [](suite::LinedTable* table, QWidget* w) {
    auto* grid = static_cast<QGridLayout*>(table->layout());
    int r = -1, c = -1, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
    return std::array<int, 4>{r, c, rs, cs};
  };
  // The boxes under both header rows, beside the two captions; the corner
  // spans the header rows over the captions.
  auto* first = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
  auto* second = window.findChild<QLineEdit*>(QStringLiteral("Text2"));
  EXPECT_EQ(at(boxes, first->parentWidget()), (std::array<int, 4>{2, 2, 1, 1}));
  EXPECT_EQ(at(boxes, second->parentWidget()), (std::array<int, 4>{2, 3, 1, 1}));
  EXPECT_EQ(first->text(), QString());
  EXPECT_EQ(boxes->headerRows(), 2);
  auto* grid = static_cast<QGridLayout*>(boxes->layout());
  EXPECT_EQ(qobject_cast<QLabel*>(grid->itemAtPosition(0, 2)->widget())->text(), QStringLiteral("端部"));
  EXPECT_EQ(at(boxes, grid->itemAtPosition(0, 2)->widget()), (std::array<int, 4>{0, 2, 1, 2}));
  EXPECT_EQ(at(boxes, grid->itemAtPosition(0, 0)->widget()), (std::array<int, 4>{0, 0, 2, 2}));
  EXPECT_EQ(qobject_cast<QLabel*>(grid->itemAtPosition(2, 1)->widget())->text(), QStringLiteral("(kN·m)"));

  EXPECT_EQ(at(t, options), (std::array<int, 4>{4, 0, 1, 2}));
  EXPECT_EQ(at(t, heading), (std::array<int, 4>{0, 0, 4, 1}));
  // Heading and unit one under the other, the pair as far from the cell's
  // top as from its bottom.
  auto* dot = heading->findChild<QLabel*>(QStringLiteral("Label1"));
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->text(), QString());
  QWidget* unit = dot->parentWidget();
  QLabel* caption = nullptr;
  for (QLabel* l : heading->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (l->text() == QStringLiteral("弯    矩")) caption = l;
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->geometry().bottom() + 1, unit->geometry().top());
  EXPECT_GT(heading->height(), 2 * (caption->height() + unit->height()));
  EXPECT_NEAR(caption->geometry().top(), heading->height() - unit->geometry().bottom() - 1, 2);
  // The unit reads as the one text kN·m once the dot shows: no gap about the
  // dot, which keeps its width before it shows.
  const QFontMetrics fm(caption->font());
  EXPECT_NEAR(dot->width(), fm.horizontalAdvance(QChar(0x00B7)), 1);
  suite::ShowMomentDot(&window, QStringLiteral("Label1"));
  QString text;
  int left = unit->width(), right = 0;
  for (QLabel* l : unit->findChildren<QLabel*>()) {
    text += l->text();
    left = std::min(left, l->geometry().left() + l->contentsRect().left());
    right = std::max(right, l->geometry().left() + l->contentsRect().right() + 1);
  }
  EXPECT_EQ(text, suite::kMomentUnit);
  EXPECT_NEAR(right - left, fm.horizontalAdvance(suite::kMomentUnit), 2);
}

// A table title's unit, a text or a moment unit whose dot is a label of its
// own, stands at the title's right with its text flush with the title's
// foot: no label of the unit keeps room under its text.
TEST(TitleWithUnit, TheUnitStandsFlushWithTheTitlesFoot) {
  const struct {
    suite::TitleUnit unit;
    QString reads;
  } cases[] = {{{QStringLiteral("单位：kN")}, QStringLiteral("单位：kN")},
               {{QStringLiteral("单位："), QStringLiteral("Label40")}, QStringLiteral("单位：kN·m")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reads.toStdString());
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    QLabel* title = suite::MakeLabel(&window, QStringLiteral("第  种情况弯矩标准值计算成果表"), suite::LabelStyle::ResultsTitle);
    QWidget* row = suite::MakeTitleWithUnit(&window, title, c.unit);
    lay->addWidget(row);
    window.resize(800, window.sizeHint().height());
    window.show();
    suite::ShowMomentDot(&window, QStringLiteral("Label40"));
    QCoreApplication::processEvents();

    QString text;
    int unitLeft = row->width();
    for (QLabel* l : row->findChildren<QLabel*>()) {
      if (l == title) continue;
      text += l->text();
      const QRect r = l->contentsRect().translated(l->mapTo(row, QPoint(0, 0)));
      unitLeft = std::min(unitLeft, r.left());
      EXPECT_EQ(r.bottom(), title->geometry().bottom()) << l->text().toStdString();
    }
    EXPECT_EQ(text, c.reads);
    EXPECT_GT(unitLeft, title->geometry().right());
  }
}

// A box shows its value by its rule (the rules themselves: result_text_test).
TEST(ResultBox, ShowsItsValueByItsRule) {
  using suite::Rounding;
  struct Values {
    float M = -1.125f;
  };
  const suite::ResultBox<Values> box{"Text1", [](const Values& v) { return v.M; }, 2, Rounding::Turned};
  EXPECT_EQ(box.text(Values{}), "1.12");
}

// Results already kept that a load step only shows form their texts in a
// checked run: a value too large to round is a message and empty boxes,
// never an "inf", and the page's results end.
TEST(ResultBox, KeptResultsTooLargeToRoundShowNothing) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  shell.registerForm("Form2", [] { return new FormBase(QStringLiteral("data")); });
  shell.registerForm("Form5", "Form2", [] { return new FormBase(QStringLiteral("page")); });
  FormBase form(QStringLiteral("page"));
  form.setObjectName(QStringLiteral("Form5"));
  for (const char* name : {"Text1", "Text2"}) {
    auto* box = new QLineEdit(QStringLiteral("old"), &form);
    box->setObjectName(QString::fromLatin1(name));
  }
  struct Values {
    double small = 1.125, huge = 1e308;
  };
  const std::vector<suite::ResultBox<Values>> boxes{{"Text1", [](const Values& v) { return v.small; }, 2},
                                                    {"Text2", [](const Values& v) { return v.huge; }, 2}};
  shell.keepResults("Form2");
  shell.keepResults("Form5");
  EXPECT_FALSE(suite::ShowResults(&form, boxes, Values{}));
  EXPECT_EQ(form.box(QStringLiteral("Text1"))->text(), QString());
  EXPECT_EQ(form.box(QStringLiteral("Text2"))->text(), QString());
  EXPECT_EQ(shell.takeMessages().size(), 1u);
  EXPECT_TRUE(shell.resultsCurrent(QStringLiteral("Form5")));  // its source's results stand
  Values fine;
  fine.huge = 2.0;
  EXPECT_TRUE(suite::ShowResults(&form, boxes, fine));
  EXPECT_EQ(form.box(QStringLiteral("Text1"))->text(), QStringLiteral("1.13"));
  EXPECT_EQ(form.box(QStringLiteral("Text2"))->text(), QStringLiteral("2"));
  EXPECT_TRUE(shell.takeMessages().empty());
}

// Results belong to the inputs they were computed from. Inputs replaced
// without a computation kept (a guard stop, a basic-data form loaded afresh),
// or results kept anew, end the results computed from the earlier ones: of
// the step itself, of the steps sharing its values and of every step that
// reads them.
TEST(Shell, ReplacedInputsEndTheResultsComputedFromThem) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  const auto page = [] { return new FormBase(QStringLiteral("p")); };
  shell.registerForm("Form2", page);           // a basic-data form
  shell.registerForm("Form6", page);           // the other road, on the same values
  shell.registerForm("Form5", "Form2", page);  // computes from Form2 (a transverse analysis)
  shell.registerForm("Form3", "Form5", page);  // computes from Form5 (a crack check)
  shell.registerForm("Form7", "Form6", page);
  shell.registerForm("Form10", "Form2", page);  // a page of Form2's results
  shell.shareValues({"Form2", "Form6"});
  const auto current = [&](const char* form) { return shell.resultsCurrent(QString::fromLatin1(form)); };
  const auto widget = [](const char* name) {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QString::fromLatin1(name));
    return w;
  };
  const auto computeAll = [&] {
    for (const char* step : {"Form2", "Form5", "Form3"}) shell.keepResults(QString::fromLatin1(step));
  };

  computeAll();
  EXPECT_TRUE(current("Form3"));
  EXPECT_TRUE(current("Form10"));
  // Form2 computed anew: Form5's analysis was of the inputs before.
  shell.keepResults("Form2");
  EXPECT_TRUE(current("Form5"));
  EXPECT_FALSE(current("Form3"));

  computeAll();
  shell.inputsReplaced(widget("Form2").get());  // a guard stop, or Form2 loaded afresh
  for (const char* form : {"Form5", "Form3", "Form10"}) EXPECT_FALSE(current(form)) << form;

  computeAll();
  shell.inputsReplaced(widget("Form6").get());  // the other road's inputs replace the shared values
  for (const char* form : {"Form5", "Form3", "Form10"}) EXPECT_FALSE(current(form)) << form;
  shell.keepResults("Form6");
  EXPECT_TRUE(current("Form7"));
  shell.inputsReplaced(widget("Form6").get());
  EXPECT_FALSE(current("Form7"));

  computeAll();
  shell.inputsReplaced(widget("Form3").get());  // a crack check's own bars: nothing reads them
  EXPECT_TRUE(current("Form3"));
  EXPECT_TRUE(current("Form10"));
}

// A page of a chain whose load step faults is not shown, whatever the
// cause, and the page it was to replace stays open as it was, also as the
// last window; the results stay current, so the same button gives the
// message again. A page outside a chain opens with what its load showed.
TEST(Shell, APageOfAChainWhoseLoadFaultsIsNotShown) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  struct Load {
    bool fault = false;
    bool bad = false;  // a text that is not a number, instead of a fault
  } load;
  struct Values {
    suite::TextField phi;
  };
  class Page : public FormBase {
   public:
    explicit Page(const Load& load) : FormBase(QStringLiteral("p")), load_(load) {
      describeValue(&Values::phi, QStringLiteral("Text1"));
    }
    void load() override {
      shell().run(
          [this] {
            if (load_.fault) throw suite::CalcFault(suite::FaultKind::Overflow);
            if (load_.bad) throw suite::ConversionFault(&Values::phi, "x");
          },
          this);
    }

   private:
    const Load& load_;
  };
  shell.registerForm("Form2", [] { return new FormBase(QStringLiteral("b")); });
  for (const char* name : {"Form5", "Form6", "Form9"})
    shell.registerForm(name, "Form2", [&load] { return new Page(load); });
  shell.chainPages({"Form5", "Form6"});
  shell.keepResults("Form2");
  FormBase* f5 = shell.show("Form5");
  ASSERT_NE(f5, nullptr);
  for (Load cause : {Load{true, false}, Load{false, true}}) {
    load = cause;
    for (int press = 0; press < 2; ++press) {
      EXPECT_EQ(shell.showInstead(f5, "Form6"), nullptr);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(shell.takeMessages().size(), 1u);
      EXPECT_EQ(shell.openForm("Form6"), nullptr);
      EXPECT_EQ(shell.openForm("Form5"), f5);
      EXPECT_TRUE(f5->isVisible());
      EXPECT_TRUE(shell.resultsCurrent(QStringLiteral("Form6")));
      EXPECT_FALSE(shell.ended());
    }
  }
  // Outside the chain: shown, after its message.
  EXPECT_NE(shell.show("Form9"), nullptr);
  EXPECT_EQ(shell.takeMessages().size(), 1u);
  shell.close("Form9");
  // A good load: the next page in place of this one.
  load = {};
  FormBase* f6 = shell.showInstead(f5, "Form6");
  ASSERT_NE(f6, nullptr);
  EXPECT_EQ(shell.openForm("Form5"), nullptr);
  EXPECT_TRUE(shell.takeMessages().empty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(shell.ended());
}

// A box may fill an element of an array of the program-wide values.
TEST(BoxTable, AnArrayElementIsConvertedStoredAndFilled) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  FormBase form(QStringLiteral("f"));
  // Program values hold text fields too; without one, GCC 12's optimiser
  // warns (falsely) that the never-taken text branch of the record reads past
  // the object.
  struct Values {
    float count[3] = {};
    suite::TextField phi;
  } v;
  const suite::BoxTable<Values> table{{.box = "Text5",
                                       .target = suite::FloatAt<Values>{[](Values& m) -> float& { return m.count[1]; }},
                                       .quantity = QStringLiteral("闸墩数"), .field = 0}};
  suite::MakeInputGrid(&form, table, 1);
  form.box(QStringLiteral("Text5"))->setText(QStringLiteral("3"));
  ASSERT_TRUE(suite::ConvertBoxes(&form, table, v));
  EXPECT_EQ(v.count[1], 3.0f);
  EXPECT_EQ(v.count[0], 0.0f);
  EXPECT_EQ(suite::FormatRecord(suite::Record(table, v)), "3\r\n");
  v.count[1] = 0.5f;
  suite::FillBoxes(&form, table, v);
  EXPECT_EQ(form.box(QStringLiteral("Text5"))->text(), QStringLiteral("0.5"));
  form.box(QStringLiteral("Text5"))->setText(QStringLiteral("x"));
  EXPECT_FALSE(suite::ConvertBoxes(&form, table, v));
  EXPECT_EQ(v.count[1], 0.5f);
}

// A message names an input box by its quantity in one line.
TEST(LinedTable, AMessageNamesATwoLineQuantityInOneLine) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  FormBase form(QStringLiteral("f"));
  struct Values {
    float h = 0;
  } v;
  const suite::BoxTable<Values> table{{.box = "Text3", .target = &Values::h,
                                       .quantity = QStringLiteral("墙  背\n填土高"),
                                       .symbol = QStringLiteral("h{_0}  (m)")}};
  suite::MakeInputGrid(&form, table, 1);
  form.box(QStringLiteral("Text3"))->setText(QStringLiteral("abc"));
  EXPECT_FALSE(suite::ConvertBoxes(&form, table, v));
  EXPECT_TRUE(shell.lastMessage().contains(QStringLiteral("墙  背填土高 h0 (m)"))) << shell.lastMessage().toStdString();
}

// An input table in rows: quantity, symbol and box side by side, each box
// in the cell the table gives it; a message names the box as the grid does.
TEST(InputRows, EachBoxInItsCellBesideItsCaption) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  FormBase form(QStringLiteral("f"));
  struct Values {
    float a = 0, b = 0, c = 0;
  } v;
  const suite::BoxTable<Values> table{{.box = "Text1", .target = &Values::a, .quantity = QStringLiteral("顶梁宽"),
                                       .symbol = QStringLiteral("a (m)"), .field = 0, .cell = 2},
                                      {.box = "Text2", .target = &Values::b, .quantity = QStringLiteral("槽壁厚"),
                                       .symbol = QStringLiteral("t (m)"), .field = 1, .cell = 0},
                                      {.box = "Text3", .target = &Values::c, .quantity = QStringLiteral("校核水深"),
                                       .field = 2, .cell = 1}};
  suite::LinedTable* t = suite::MakeInputRows(&form, table, 2);
  auto* grid = static_cast<QGridLayout*>(t->layout());
  const struct {
    const char* box;
    int row, col;
  } where[] = {{"Text1", 1, 3}, {"Text2", 0, 3}, {"Text3", 0, 7}};
  for (const auto& w : where) {
    QLineEdit* box = form.box(QString::fromLatin1(w.box));
    ASSERT_NE(box, nullptr) << w.box;
    int row = -1, col = -1, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(box->parentWidget()), &row, &col, &rs, &cs);
    EXPECT_EQ(row, w.row) << w.box;
    EXPECT_EQ(col, w.col) << w.box;
  }
  auto text = [&](int row, int col) { return qobject_cast<QLabel*>(grid->itemAtPosition(row, col)->widget())->text(); };
  // Quantity, symbol, unit; a box without a symbol or a unit leaves its cells empty.
  EXPECT_EQ(text(1, 0), QStringLiteral("顶梁宽"));
  EXPECT_EQ(text(1, 1).trimmed(), QStringLiteral("a"));
  EXPECT_TRUE(qobject_cast<QLabel*>(grid->itemAtPosition(1, 1)->widget())->font().italic());
  EXPECT_EQ(text(1, 2), QStringLiteral("(m)"));
  EXPECT_EQ(text(0, 4), QStringLiteral("校核水深"));
  EXPECT_EQ(text(0, 5), QString());
  EXPECT_EQ(text(0, 6), QString());
  form.box(QStringLiteral("Text2"))->setText(QStringLiteral("x"));
  form.box(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
  form.box(QStringLiteral("Text3"))->setText(QStringLiteral("1"));
  EXPECT_FALSE(suite::ConvertBoxes(&form, table, v));
  EXPECT_TRUE(shell.lastMessage().contains(QStringLiteral("槽壁厚 t (m)"))) << shell.lastMessage().toStdString();
}

// An input table in captioned rows: each caption (quantity, then symbol)
// beside its box, two a row in the cells the table gives; a symbol with a
// label of its own stands over the caption's gap after the quantity, in
// bold, its unit staying in the caption; a long caption wraps.
TEST(CaptionedRows, CaptionBesideItsBoxAndASymbolOfItsOwnOverTheGap) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  FormBase form(QStringLiteral("f"));
  struct Values {
    float a = 0, b = 0, c = 0;
  } v;
  const suite::BoxTable<Values> table{
      {.box = "Text1", .target = &Values::a, .quantity = QStringLiteral("每孔闸净宽(米)"),
       .symbol = QStringLiteral("Bo"), .field = 0, .cell = 1},
      {.box = "Text2", .target = &Values::b, .quantity = QStringLiteral("墙背回填土湿重度"),
       .symbol = QStringLiteral("γ       (千牛/立方米)"), .field = 1, .cell = 0,
       .symbolLabel = QStringLiteral("Label11")},
      {.box = "Text3", .target = &Values::c,
       .quantity = QStringLiteral("从底板上游水平止水面算起的上游水深(如无止水，其值与 h1 相等，米)"),
       .symbol = QStringLiteral("h2"), .field = 2, .cell = 2}};
  suite::LinedTable* t = suite::MakeCaptionedRows(&form, table, 2, 30);
  auto* grid = static_cast<QGridLayout*>(t->layout());
  auto at = [&](int row, int col) { return grid->itemAtPosition(row, col)->widget(); };
  auto caption = [&](int row, int col) { return qobject_cast<QLabel*>(at(row, col)); };
  EXPECT_EQ(at(0, 1), form.box(QStringLiteral("Text2"))->parentWidget());
  EXPECT_EQ(at(0, 3), form.box(QStringLiteral("Text1"))->parentWidget());
  EXPECT_EQ(at(1, 1), form.box(QStringLiteral("Text3"))->parentWidget());
  EXPECT_EQ(caption(0, 2)->text(), QStringLiteral("每孔闸净宽(米) Bo"));
  EXPECT_EQ(caption(0, 0)->text(), QStringLiteral("墙背回填土湿重度        (千牛/立方米)"));
  EXPECT_FALSE(caption(0, 0)->wordWrap());
  EXPECT_TRUE(caption(1, 0)->wordWrap());
  auto* gamma = form.findChild<QLabel*>(QStringLiteral("Label11"));
  ASSERT_NE(gamma, nullptr);
  EXPECT_EQ(gamma->text(), QStringLiteral("γ"));
  EXPECT_EQ(gamma->parentWidget(), caption(0, 0));
  EXPECT_TRUE(gamma->font().bold());
  form.show();
  QApplication::processEvents();
  // Over the gap: after the quantity, before the unit.
  const QFontMetrics fm(caption(0, 0)->font());
  const int quantityEnd = fm.horizontalAdvance(QStringLiteral("墙背回填土湿重度"));
  const int unitStart = fm.horizontalAdvance(QStringLiteral("墙背回填土湿重度        "));
  EXPECT_GE(gamma->x(), caption(0, 0)->contentsRect().left() + quantityEnd);
  EXPECT_LE(gamma->geometry().right(), caption(0, 0)->contentsRect().left() + unitStart + 4 + 1);
  form.box(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
  form.box(QStringLiteral("Text2"))->setText(QStringLiteral("x"));
  EXPECT_FALSE(suite::ConvertBoxes(&form, table, v));
  EXPECT_TRUE(shell.lastMessage().contains(QStringLiteral("墙背回填土湿重度 γ (千牛/立方米)")))
      << shell.lastMessage().toStdString();
}

// A control array's boxes are named by their index.
TEST(InputRows, ControlArrayNames) {
  EXPECT_EQ(suite::ArrayMember(QStringLiteral("Text1"), 0), QStringLiteral("Text1(0)"));
  EXPECT_EQ(suite::ArrayMember(QStringLiteral("Text13"), 7), QStringLiteral("Text13(7)"));
}

// A note line may hold a named label that the form fills later; the texts
// around it stay in their order.
TEST(Notes, ANamedLabelInsideALine) {
  QWidget window;
  QWidget* notes = suite::MakeNotes(&window, {QStringLiteral("（1）跨宽比{#Label10}3的渡槽"), QStringLiteral("计算。")},
                                    {.heading = QStringLiteral("说明：")});
  auto* slot = notes->findChild<QLabel*>(QStringLiteral("Label10"));
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->text(), QString());
  std::vector<QString> texts;
  for (QLabel* l : notes->findChildren<QLabel*>()) texts.push_back(l->text());
  EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("说明："), QStringLiteral("（1）跨宽比"), QString(),
                                         QStringLiteral("3的渡槽"), QStringLiteral("计算。")}));
}

// The blanks that start a line of notes are half an ideograph wide each, in
// the notes' face and in the hints': a sub-item written two blanks further
// in than its note starts one ideograph further in. The lines keep their
// texts, blanks included.
TEST(Notes, LeadingBlanksAreHalfAnIdeographEach) {
  for (suite::LabelStyle style : {suite::LabelStyle::Notes, suite::LabelStyle::Hint}) {
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    const QString lines[] = {QStringLiteral("一二"), QStringLiteral("    一二"), QStringLiteral("      一二")};
    QWidget* notes =
        suite::MakeNotes(&window, {lines[0], lines[1], lines[2]}, {.style = style, .names = {"L0", "L1", "L2"}});
    lay->addWidget(notes);
    window.show();
    QCoreApplication::processEvents();
    int ink[3];
    for (int i = 0; i < 3; ++i) {
      auto* l = notes->findChild<QLabel*>(QStringLiteral("L%1").arg(i));
      ASSERT_NE(l, nullptr);
      EXPECT_EQ(l->text(), lines[i]);
      const QImage image = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
      ink[i] = image.width();
      for (int x = 0; x < image.width() && ink[i] == image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
          if (suite::Contrast(QColor(image.pixel(x, y)), QColor(image.pixel(0, 0))) > 2.0) {
            ink[i] = x;
            break;
          }
    }
    const int ideograph = QFontMetrics(notes->findChild<QLabel*>("L0")->font()).horizontalAdvance(QChar(0x4E00));
    EXPECT_NEAR(ink[1] - ink[0], 2 * ideograph, 2) << static_cast<int>(style);
    EXPECT_NEAR(ink[2] - ink[1], ideograph, 2) << static_cast<int>(style);
  }
}

// A sketch form shows a label and a print button under its picture only
// where the program gives them; the button prints the form.
TEST(Sketch, LabelAndPrintButtonWhereGiven) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  suite::Shell shell(suite::Shell::Mode::Scripted);
  shell.registerForm(QStringLiteral("Plain"), suite::Sketch(QStringLiteral("a"), QStringLiteral(":/pictures/tavolen.svg"), QSize(40, 30)));
  shell.registerForm(QStringLiteral("Full"),
                     suite::Sketch(QStringLiteral("b"), QStringLiteral(":/pictures/tavolen.svg"), QSize(40, 30),
                                   {QStringLiteral("尺寸符号示意图"),
                                    {QStringLiteral("Command1"), QStringLiteral("打印尺寸符号示意图")}}));
  FormBase* plain = shell.show(QStringLiteral("Plain"));
  EXPECT_TRUE(plain->findChildren<QAbstractButton*>().isEmpty());
  EXPECT_TRUE(plain->findChildren<QLabel*>().isEmpty());
  FormBase* full = shell.show(QStringLiteral("Full"));
  ASSERT_NE(full->button(QStringLiteral("Command1")), nullptr);
  EXPECT_EQ(full->button(QStringLiteral("Command1"))->text(), QStringLiteral("打印尺寸符号示意图"));
  ASSERT_EQ(full->findChildren<QLabel*>().size(), 1);
  EXPECT_EQ(full->findChildren<QLabel*>().front()->text(), QStringLiteral("尺寸符号示意图"));
  EXPECT_NE(full->palette().color(QPalette::Window), QColor(Qt::white));
  FormBase* white = suite::Sketch(QStringLiteral("c"), QStringLiteral(":/pictures/tavolen.svg"), QSize(40, 30),
                                  {QStringLiteral("图"), {}, Qt::white})();
  EXPECT_EQ(white->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(white->findChildren<QLabel*>().front()->palette().color(QPalette::Window), QColor(Qt::white));
  delete white;
  full->button(QStringLiteral("Command1"))->click();
  EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("Full-print-1.pdf"))));
  EXPECT_TRUE(shell.takeMessages().empty());
}

// Shows `text` as the shell shows a message to the engineer (a modal box on
// the primary screen) and hands the box to `check` while it is shown, then
// closes it.
void WhileShown(const QString& text, const std::function<void(QDialog*)>& check) {
  suite::Shell shell(suite::Shell::Mode::Interactive);
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QDialog*>(modal);
    if (!box) {
      ADD_FAILURE() << "no message box shown";
      if (modal) modal->close();
      return;
    }
    seen = true;
    check(box);
    box->accept();
  });
  shell.message(text);
  EXPECT_TRUE(seen);
}

// The widget of `box` that shows `text`, as assistive tools read it.
QWidget* ShowingText(QDialog* box, const QString& text) {
  for (QWidget* w : box->findChildren<QWidget*>()) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (a && (a->text(QAccessible::Name) == text || a->text(QAccessible::Value) == text)) return w;
  }
  return nullptr;
}

// A message quotes names and typed texts as they are: a project name that
// looks like markup shows its characters in the message box, never rendered
// (a box text would otherwise decide the message's fonts, links or images).
TEST(Messages, QuotedMarkupShowsAsTyped) {
  const QString text = QStringLiteral("数据文件“<b>P</b><img src=x>drelmar.dat”不存在或无法读取");
  ASSERT_TRUE(Qt::mightBeRichText(text));
  WhileShown(text, [&](QDialog* box) { EXPECT_NE(ShowingText(box, text), nullptr) << "the text is not shown as typed"; });
}

// A message shows every character of its text inside its box, on the
// screen: a run without a blank wider than the box may grow (an address in
// a print queue's reason, up to the most characters of a reason shown)
// wraps anywhere, its end and the closing bracket seen, while a sentence of
// words wraps at its blanks, never inside a word, and Chinese text between
// any two characters.
TEST(Messages, EveryCharacterIsSeenInsideTheBox) {
  std::string address = "ipp://localhost:631/printers/";
  while (address.size() + 9 <= suite::kShownReasonChars) address += "%E5%8A%9E";  // 办, as an address writes it
  std::string sentence, chinese;
  while (sentence.size() < 300) sentence += "Unable to connect to the print server: No such file or directory. ";
  while (chinese.size() < 450) chinese += "打印机已停止，请检查打印机的连接、电源和纸张。";
  const struct {
    std::string reason;
    bool words;  // a line may break only between words
  } cases[] = {{address, false}, {sentence, true}, {chinese, false}};
  for (const auto& c : cases) {
    const QString text = QString::fromStdString(suite::msg::PrintRefused("office", c.reason));
    ASSERT_TRUE(text.contains(QString::fromStdString(c.reason))) << "the reason is not whole in " << text.toStdString();
    WhileShown(text, [&](QDialog* box) {
      const QRect screen = box->screen()->availableGeometry();
      EXPECT_TRUE(screen.contains(box->frameGeometry())) << c.reason;
      QWidget* shown = ShowingText(box, text);
      ASSERT_NE(shown, nullptr) << c.reason;
      const QRect within(shown->mapTo(box, QPoint(0, 0)), shown->size());
      EXPECT_TRUE(box->rect().contains(within)) << c.reason;
      // The text's least width and its height at its width are the widget's.
      EXPECT_LE(shown->minimumSizeHint().width(), shown->width()) << c.reason;
      if (shown->hasHeightForWidth()) {
        EXPECT_LE(shown->heightForWidth(shown->width()), shown->height()) << c.reason;
      }
      QAccessibleTextInterface* chars = QAccessible::queryAccessibleInterface(shown)->textInterface();
      ASSERT_NE(chars, nullptr) << "the box does not tell where its characters are";
      const QRect visible(shown->mapToGlobal(QPoint(0, 0)), shown->size());
      ASSERT_EQ(chars->characterCount(), text.size());
      auto latin = [](QChar ch) { return ch.unicode() < 0x80 && ch.isLetterOrNumber(); };
      QRect before;
      for (int i = 0; i < text.size(); ++i) {
        const QRect at = chars->characterRect(i);
        if (!visible.contains(at)) {
          ADD_FAILURE() << "from character " << i << " on, \"" << text.mid(i, 20).toStdString() << "\" is outside the box";
          break;
        }
        const bool newLine = i > 0 && at.top() >= before.bottom();
        if (c.words && newLine) {
          EXPECT_FALSE(latin(text[i - 1]) && latin(text[i])) << "a word broken at " << text.mid(i - 5, 10).toStdString();
        }
        before = at;
      }
    });
  }
}

// Every interface under `a` in the tree assistive tools walk, `a` first.
std::vector<QAccessibleInterface*> AccessibleTree(QAccessibleInterface* a) {
  std::vector<QAccessibleInterface*> tree{a};
  for (int i = 0; i < a->childCount(); ++i)
    if (QAccessibleInterface* child = a->child(i)) {
      const std::vector<QAccessibleInterface*> under = AccessibleTree(child);
      tree.insert(tree.end(), under.begin(), under.end());
    }
  return tree;
}

// A message box is read as the toolkit's message box is: an alert named by
// its title, its value the message; the message a static text named by it,
// with nothing inside it (no viewport, no scroll bar); its parts named as
// the toolkit's box names them, for a style sheet. The text a user selects
// and copies is the message as it is, a line end, a no-break space and a
// run without a blank kept.
TEST(Messages, ReadAsTheToolkitsBoxIs) {
  std::string address = "ipp://localhost:631/printers/";
  while (address.size() + 9 <= suite::kShownReasonChars) address += "%E5%8A%9E";
  const QString texts[] = {
      QStringLiteral("数据文件“<b>P</b>\u00a0drelmar.dat”不存在或无法读取"),
      QStringLiteral("第一行：计算失败。\n第二行：请检查数据。\n\n最后一行"),
      QString::fromStdString(suite::msg::PrintRefused("office", address)),
  };
  for (const QString& text : texts) {
    WhileShown(text, [&](QDialog* box) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->role(), QAccessible::AlertMessage);
      EXPECT_EQ(a->text(QAccessible::Name).toStdString(), box->windowTitle().toStdString());
      EXPECT_EQ(a->text(QAccessible::Value).toStdString(), text.toStdString());
      QAccessibleInterface* message = nullptr;
      for (QAccessibleInterface* i : AccessibleTree(a)) {
        EXPECT_NE(i->role(), QAccessible::ScrollBar) << text.toStdString();
        if (i->role() == QAccessible::StaticText && i->text(QAccessible::Name) == text) message = i;
      }
      ASSERT_NE(message, nullptr) << "no static text named by the message: " << text.toStdString();
      EXPECT_EQ(message->childCount(), 0);
      EXPECT_TRUE(message->state().readOnly);
      EXPECT_EQ(message->parent()->object(), box);
      EXPECT_EQ(message->object()->objectName(), QStringLiteral("qt_msgbox_label"));
      auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
      ASSERT_NE(icon, nullptr);
      EXPECT_FALSE(icon->pixmap().isNull());
      auto* buttons = box->findChild<QDialogButtonBox*>(QStringLiteral("qt_msgbox_buttonbox"));
      ASSERT_NE(buttons, nullptr);
      EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok);

      auto* shown = qobject_cast<QWidget*>(message->object());
      QGuiApplication::clipboard()->clear();
      for (QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Copy}) {
        const QKeyCombination keys = QKeySequence(key)[0];
        QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
        QCoreApplication::sendEvent(shown, &press);
      }
      EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text.toStdString());
    });
  }
}

// Whether `box` shows its message in ink of `hue`: some pixel of its text
// whose channel of that hue stands well above its other two.
bool InkedIn(QDialog* box, int hue) {
  auto* text = box->findChild<QWidget*>(QStringLiteral("qt_msgbox_label"));
  if (!text) return false;
  const QImage shown = box->grab(QRect(text->mapTo(box, QPoint(0, 0)), text->size())).toImage();
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      const int channels[] = {c.red(), c.green(), c.blue()};
      if (channels[hue] - std::max(channels[(hue + 1) % 3], channels[(hue + 2) % 3]) > 100) return true;
    }
  return false;
}

// A message's text follows the palette while its box is open, in the ink
// of text on the box's ground (a dark palette applied then gives light
// text, never the black it had), and takes a style sheet's colour, as the
// toolkit's box's text does.
TEST(Messages, TextFollowsThePaletteWhileShown) {
  const QPalette before = QApplication::palette();
  enum { kRed, kGreen };
  WhileShown(QStringLiteral("打印机已停止，请检查打印机的连接、电源和纸张。"), [&](QDialog* box) {
    EXPECT_FALSE(InkedIn(box, kRed));
    QPalette dark = before;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      dark.setColor(g, QPalette::Window, QColor(40, 40, 40));
      dark.setColor(g, QPalette::WindowText, QColor(255, 60, 60));
      dark.setColor(g, QPalette::Base, QColor(20, 20, 20));
      dark.setColor(g, QPalette::Text, QColor(230, 230, 230));
    }
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    EXPECT_TRUE(InkedIn(box, kRed)) << "the text is not in the palette's ink";
    box->setStyleSheet(QStringLiteral("#qt_msgbox_label { color: #00d000; }"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(InkedIn(box, kGreen)) << "the text is not in the style sheet's colour";
    EXPECT_FALSE(InkedIn(box, kRed));
    box->setStyleSheet(QString());
    QApplication::setPalette(before);
    QCoreApplication::processEvents();
    EXPECT_FALSE(InkedIn(box, kRed)) << "the text kept the dark palette's ink";
    EXPECT_FALSE(InkedIn(box, kGreen)) << "the text kept the style sheet's colour";
  });
  QApplication::setPalette(before);
}

TEST(Printing, WholeFormOnOnePageNeverLargerThanOnScreen) {
  const QSizeF a4(9000, 13000);  // portrait printable area, printer pixels
  const double screen = 12.5;     // 1200 dpi printer, 96 dpi screen
  struct Case {
    QSize form;
    QPageLayout::Orientation orientation;
    double scale;
  } cases[] = {
      {{548, 609}, QPageLayout::Portrait, 12.5},               // small: as large as on screen
      {{1440, 503}, QPageLayout::Landscape, 13000.0 / 1440},   // wide: across a landscape page
      {{842, 842}, QPageLayout::Portrait, 9000.0 / 842},       // square: portrait
      {{600, 2000}, QPageLayout::Portrait, 13000.0 / 2000},    // tall: the page height limits
      {{3000, 1400}, QPageLayout::Landscape, 13000.0 / 3000},  // very wide: the landscape width limits
      {{2000, 1500}, QPageLayout::Landscape, 9000.0 / 1500},   // wide and tall: the landscape height limits
  };
  for (const Case& c : cases) {
    const suite::PrintPlacement p = suite::PlaceOnPage(c.form, a4, screen);
    EXPECT_EQ(p.orientation, c.orientation) << c.form.width() << "x" << c.form.height();
    EXPECT_DOUBLE_EQ(p.scale, c.scale) << c.form.width() << "x" << c.form.height();
  }
}

// A text without its blanks: how a print's text is spaced is the reader's.
QString Unspaced(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

// Every line of text a form shows, as words where small figures sit over
// its blanks.
std::vector<QString> ShownLines(FormBase* f) {
  std::vector<QString> shown;
  auto add = [&](QWidget* w, const QString& text) {
    if (!w->isVisibleTo(f->page())) return;
    const bool marked = w->findChild<QLabel*>() != nullptr;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      const QStringList words = marked ? line.split(QLatin1Char(' ')) : QStringList{Unspaced(line)};
      for (const QString& word : words)
        if (!word.isEmpty()) shown.push_back(word);
    }
  };
  for (QLabel* l : f->page()->findChildren<QLabel*>()) add(l, l->text());
  for (QAbstractButton* b : f->page()->findChildren<QAbstractButton*>()) add(b, b->text());
  for (QLineEdit* b : f->page()->findChildren<QLineEdit*>()) add(b, b->text());
  return shown;
}

// The text of a PDF in the order of reading, or line by line as on the page
// (`layout`); a PDF that does not read without a complaint has none.
QString PdfText(const QString& pdf, bool layout) {
  QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")};
  if (layout) args.prepend(QStringLiteral("-layout"));
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), args);
  if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0 || !pdftotext.readAllStandardError().isEmpty())
    return QStringLiteral("(pdftotext failed)");
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A print reads back as the form shows: every line of every caption, note
// and box of every notes form comes back from the PDF character for
// character (CJK fonts give an ideograph and its look-alike radical one
// glyph; digits after Latin letters must keep glyphs the PDF can name).
TEST(Printing, ANotesFormsPrintReadsBackAsShown) {
  int printed = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    if (!qobject_cast<suite::NotesForm*>(f)) return;
    suite::Shell::instance().print(f);
    const QString pdf = QStringLiteral("%1-print-1.pdf").arg(name);
    // A line of a label is whole in the text as read, or on its line of
    // the page where the reading order splits the label from its neighbour.
    const QString read = Unspaced(PdfText(pdf, false));
    QStringList lines = PdfText(pdf, true).split(QLatin1Char('\n'));
    for (QString& line : lines) line = Unspaced(line);
    for (const QString& shown : ShownLines(f)) {
      const bool found = read.contains(shown) ||
                         std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(shown); });
      EXPECT_TRUE(found) << Where(p, name) << ": " << shown.toStdString() << " is not in\n" << read.toStdString();
    }
    ++printed;
  });
  EXPECT_EQ(printed, 10);  // nine programs, the sluice's notes on two forms
}

// Every crack table's print reads the steel stress back as the one symbol
// "σsk", its small figure part of the symbol's word, never "σ sk"; and the
// form shows every small figure where it stood before the print.
TEST(Printing, ACrackTablesSteelStressReadsBackAsOneSymbol) {
  int forms = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    if (!qobject_cast<suite::CrackForm*>(f)) return;
    ++forms;
    std::vector<std::pair<QLabel*, QPoint>> stood;
    for (QLabel* l : f->findChildren<QLabel*>()) stood.emplace_back(l, l->pos());
    suite::Shell::instance().print(f);
    for (const auto& [l, at] : stood) EXPECT_EQ(l->pos(), at) << Where(p, name) << " " << l->text().toStdString();
    const QString read = PdfText(QStringLiteral("%1-print-1.pdf").arg(name), false);
    EXPECT_TRUE(read.contains(QStringLiteral("σsk"))) << Where(p, name) << ":\n" << read.toStdString();
    EXPECT_FALSE(read.contains(QRegularExpression(QStringLiteral("σ\\s+sk")))) << Where(p, name) << ":\n"
                                                                               << read.toStdString();
  });
  EXPECT_GE(forms, 20);
}

// Whether a library whose file name holds `name` is loaded in this process.
bool Loaded(const char* name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// A print to a file is Qt's own PDF writer's: it loads neither the system's
// print support plugin nor, with it, the system's printing library, whose
// per-thread state the leak checker of the sanitizer run cannot walk at exit.
TEST(Printing, AFilePrintLoadsNoSystemPrintSupport) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  suite::Shell shell(suite::Shell::Mode::Scripted);
  shell.registerForm(QStringLiteral("Sketch"), suite::Sketch(QStringLiteral("图"), QStringLiteral(":/pictures/tavolen.svg"),
                                                             QSize(40, 30), {QStringLiteral("水压力示意图")}));
  shell.print(shell.show(QStringLiteral("Sketch")));
  EXPECT_TRUE(shell.takeMessages().empty());
  EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("Sketch-print-1.pdf"))));
  EXPECT_FALSE(Loaded("cupsprintersupport"));
  EXPECT_FALSE(Loaded("libcups."));
}

// A print whose page was written whole but whose text (ReadBackAsShown)
// could not be written after it, as when the disk fills in between (here a
// limit on a file's size between the two), did not come out whole and says
// so; its file stays whole as the PDF writer wrote it, never cut short.
TEST(Printing, ATextMapNotWrittenIsReported) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  suite::Shell shell(suite::Shell::Mode::Scripted);
  suite::StartProgram(shell, *FindProgram("zembrol"));  // its notes: 水压力, 自重, drawn with radicals' glyphs
  FormBase* f = shell.show(QStringLiteral("Form1"));
  shell.print(f);
  ASSERT_TRUE(shell.takeMessages().empty());
  QFile first(work.filePath(QStringLiteral("Form1-print-1.pdf")));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  const QByteArray mended = first.readAll();
  const qsizetype page = mended.indexOf("%%EOF\n") + 6;  // as the PDF writer wrote it
  ASSERT_GT(page, 6);
  ASSERT_LT(page, mended.size()) << "the print's text map needed no mending";

  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = static_cast<rlim_t>(page + (mended.size() - page) / 2);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  shell.print(f);
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);

  const std::vector<QString> shown = shell.takeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front().toStdString(), suite::msg::PrintNotFinished());
  QFile second(work.filePath(QStringLiteral("Form1-print-2.pdf")));
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  const QByteArray written = second.readAll();
  EXPECT_EQ(written.count("%%EOF"), 1);
  EXPECT_TRUE(written.endsWith("%%EOF\n"));
}

// The page of a PDF as an image, at a screen's resolution.
QImage PdfPage(const QString& pdf) {
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, pdf});
  if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0) return {};
  return QImage(pdf + QStringLiteral(".png"));
}

// A print shows the form without the marks of the keyboard's focus: the
// box that has it prints no caret after its text and no focus frame, a
// button no focus rectangle; the page is the one printed with the focus
// nowhere. The focus is where it was after the print, the box's cursor too.
TEST(Printing, NoCaretAndNoFocusFrame) {
  const struct {
    const char* program;
    const char* form;
  } pages[] = {{"lustrane", "Form6"}, {"pemdrak", "Form12"}};
  for (const auto& page : pages) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    suite::Shell shell(suite::Shell::Mode::Scripted);
    suite::StartProgram(shell, *FindProgram(page.program));
    FormBase* f = shell.show(QString::fromLatin1(page.form));
    ASSERT_NE(f, nullptr) << page.program << " " << page.form;
    f->activateWindow();
    QCoreApplication::processEvents();
    QLineEdit* box = nullptr;
    for (QLineEdit* b : f->page()->findChildren<QLineEdit*>())
      if (!box && b->isVisibleTo(f->page()) && b->isEnabled() && !b->isReadOnly()) box = b;
    ASSERT_NE(box, nullptr) << page.program << " " << page.form;
    box->setText(QStringLiteral("30.534"));
    box->setCursorPosition(3);
    QPushButton* button = f->findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(button, nullptr) << page.program << " " << page.form;
    const QString pdf = QStringLiteral("%1-print-%2.pdf").arg(QString::fromLatin1(page.form));
    for (QWidget* focused : std::initializer_list<QWidget*>{box, button}) {
      focused->setFocus(Qt::MouseFocusReason);
      QCoreApplication::processEvents();
      ASSERT_TRUE(focused->hasFocus()) << page.program << " " << page.form;
      shell.print(f);
      EXPECT_TRUE(focused->hasFocus()) << page.program << " " << page.form;
    }
    EXPECT_EQ(box->cursorPosition(), 3) << page.program << " " << page.form;
    QApplication::focusWidget()->clearFocus();
    QCoreApplication::processEvents();
    shell.print(f);
    EXPECT_TRUE(shell.takeMessages().empty());
    const QImage unfocused = PdfPage(pdf.arg(3));
    ASSERT_FALSE(unfocused.isNull()) << page.program << " " << page.form;
    EXPECT_TRUE(PdfPage(pdf.arg(1)) == unfocused) << page.program << " " << page.form << ": the box's focus printed";
    EXPECT_TRUE(PdfPage(pdf.arg(2)) == unfocused) << page.program << " " << page.form << ": the button's focus printed";
  }
}

// A word of a PDF's text and its box on the page, in points.
struct PdfWord {
  QString text;
  QRectF box;
};

std::vector<PdfWord> PdfWords(const QString& pdf) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) return {};
  static const QRegularExpression wordRe(QStringLiteral(
      R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
  std::vector<PdfWord> words;
  for (const QRegularExpressionMatch& w : wordRe.globalMatch(QString::fromUtf8(pdftotext.readAllStandardOutput())))
    words.push_back({w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                           QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
  return words;
}

// The page of a form as a print draws it, before its text is made to read
// back as the form shows it, on the page of a print to a file (A4, margins
// of 10 pt, 1200 dots per inch), as a PDF of `version`: the points on the
// page of a pixel of the form, and the characters the page drew.
struct Drawn {
  double scale;
  suite::DrawnText text;
};

Drawn DrawnPage(FormBase* f, const QString& pdf,
                QPagedPaintDevice::PdfVersion version = QPagedPaintDevice::PdfVersion_1_4) {
  QPdfWriter writer(pdf);
  writer.setPdfVersion(version);
  writer.setResolution(1200);
  writer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point));
  const QSizeF portrait = writer.pageLayout().paintRectPixels(1200).size();
  suite::SetPrintOrientation(writer, f);
  QPainter painter(&writer);
  suite::DrawnText text = suite::RenderForm(painter, writer, f);
  painter.end();
  QWidget* whole = suite::PrintedPart(f);
  return {suite::PlaceOnPage(whole->size(), portrait, 1200.0 / whole->logicalDpiX()).scale * 72 / 1200,
          std::move(text)};
}

// Every subscript of every form is printed where the form shows it, its
// figure just clear of its letter's ink ("M₀₁", "q₁", "h₀", "Aₛ", "Kₛ",
// "σsk" never collide on paper): the figure's text stands on the page at
// the figure's place on the form. A print reads each symbol back as one
// word ("σsk", never "σ sk") by the text the page carries, which moves no
// ink: the page renders as it was drawn.
TEST(Printing, EverySubscriptIsPrintedWhereTheFormShowsItAndReadsWithItsLetter) {
  int symbols = 0;
  ForEveryForm([&](const suite::ProgramDef* p, const QString& name, FormBase* f) {
    QWidget* whole = suite::PrintedPart(f);
    std::vector<suite::Subscript> subscripts;
    for (const suite::Subscript& s : suite::SubscriptsUnder(whole))
      if (s.after > 0 && s.figure->isVisibleTo(whole)) subscripts.push_back(s);
    if (subscripts.empty()) return;
    const QString drawn = name + QStringLiteral("-drawn.pdf");
    const double scale = DrawnPage(f, drawn).scale;
    const std::vector<PdfWord> words = PdfWords(drawn);
    suite::Shell::instance().print(f);
    const QString printed = name + QStringLiteral("-print-1.pdf");
    const QString read = PdfText(printed, false);
    for (const suite::Subscript& s : subscripts) {
      ++symbols;
      const QString figure = s.figure->text(), letter = s.label->text().mid(s.after - 1, 1);
      const std::string what = Where(p, name) + " " + (letter + figure).toStdString();
      const QRectF at(QPointF(s.figure->mapTo(whole, QPoint(0, 0))) * scale + QPointF(10, 10),
                      QSizeF(s.figure->size()) * scale);
      std::string seen;
      const bool placed = std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
        if (w.text != figure) return false;
        seen += " " + std::to_string(w.box.left()) + "," + std::to_string(w.box.center().y());
        return std::abs(w.box.left() - at.left()) < 0.05 && w.box.center().y() > at.top() &&
               w.box.center().y() < at.bottom();
      });
      EXPECT_TRUE(placed) << what << ": its figure is not at " << at.left() << "," << at.center().y()
                          << "; its text stands at" << seen;
      EXPECT_TRUE(read.contains(letter + figure)) << what << ":\n" << read.toStdString();
      EXPECT_FALSE(read.contains(QRegularExpression(QRegularExpression::escape(letter) + QStringLiteral("\\s+") +
                                                    QRegularExpression::escape(figure))))
          << what << ":\n" << read.toStdString();
    }
    const QImage page = PdfPage(drawn);
    ASSERT_FALSE(page.isNull()) << Where(p, name);
    EXPECT_TRUE(PdfPage(printed) == page) << Where(p, name) << ": the text read back moved ink";
  });
  EXPECT_GE(symbols, 100);
}

// A sketch's labels print as text where the picture draws them, under the
// transforms of their groups and their own as the picture's renderer takes
// them: each label below prints as the same label set in the picture's own
// units (at 120,90 in a font twice the size, its subscript too).
TEST(Printing, ASketchsLabelsPrintUnderTheirTransforms) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  auto picture = [&](const QString& name, const QString& labels) {
    QFile svg(work.filePath(name + QStringLiteral(".svg")));
    EXPECT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"150\" "
                             "viewBox=\"0 0 300 150\"><rect width=\"300\" height=\"150\" fill=\"#000\"/>"
                             "<g fill=\"#fff\" font-family=\"serif\">%1</g></svg>")
                  .arg(labels)
                  .toUtf8());
    return svg.fileName();
  };
  // The words of a sketch's print, each with its box on the page; `pixel`
  // the points of a pixel of the picture.
  double pixel = 0;
  auto printed = [&](const QString& name, const QString& labels) {
    std::unique_ptr<FormBase> f(suite::Sketch(name, picture(name, labels), QSize(300, 150))());
    pixel = DrawnPage(f.get(), name + QStringLiteral(".pdf")).scale;
    return PdfWords(name + QStringLiteral(".pdf"));
  };
  const std::vector<PdfWord> plain =
      printed(QStringLiteral("plain"), QStringLiteral("<text x=\"120\" y=\"90\" font-size=\"32\">Hq</text>"
                                                      "<text x=\"200\" y=\"90\" font-size=\"32\">t<tspan "
                                                      "font-size=\"20\" dy=\"8\">1</tspan></text>"));
  // The words as a failure lists them.
  auto listed = [](const std::vector<PdfWord>& words) {
    std::string list;
    for (const PdfWord& w : words)
      list += " " + w.text.toStdString() + "@" + std::to_string(w.box.left()) + "," + std::to_string(w.box.top());
    return list;
  };
  ASSERT_GE(plain.size(), 2u) << listed(plain);
  const QString labels = QStringLiteral(
      "<text x=\"10\" y=\"20\" font-size=\"16\">Hq</text>"
      "<text x=\"50\" y=\"20\" font-size=\"16\">t<tspan font-size=\"10\" dy=\"4\">1</tspan></text>");
  const std::pair<const char*, QString> cases[] = {
      {"translated and scaled", QStringLiteral("<g transform=\"translate(100,50) scale(2)\">%1</g>").arg(labels)},
      {"a matrix", QStringLiteral("<g transform=\"matrix(2 0 0 2 100 50)\">%1</g>").arg(labels)},
      {"nested groups",
       QStringLiteral("<g transform=\"translate(100)\"><g transform=\"translate(0, 50)scale(2)\">%1</g></g>")
           .arg(labels)},
      {"each text's own", QString(labels).replace(QStringLiteral("<text "),
                                                  QStringLiteral("<text transform=\"translate(100 50) scale(2 2)\" "))},
  };
  int n = 0;
  for (const auto& [what, under] : cases) {
    const std::vector<PdfWord> words = printed(QStringLiteral("under%1").arg(++n), under);
    ASSERT_EQ(words.size(), plain.size()) << what << listed(words);
    for (size_t k = 0; k < words.size(); ++k) {
      const std::string word = words[k].text.toStdString();
      EXPECT_EQ(words[k].text, plain[k].text) << what;
      EXPECT_NEAR(words[k].box.height(), plain[k].box.height(), 0.05) << what << " " << word;
      // A subscript goes on where its letter ends, by the letter's advance,
      // and stands on its own font's metrics, each in whole pixels of the
      // font's size in the label's own units: within a pixel of the picture.
      const double within = words[k].text == QStringLiteral("1") ? pixel + 0.05 : 0.05;
      EXPECT_NEAR(words[k].box.left(), plain[k].box.left(), within) << what << " " << word;
      EXPECT_NEAR(words[k].box.top(), plain[k].box.top(), within) << what << " " << word;
    }
  }
}

QByteArray Bytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether `file` now holds `bytes`, whole.
bool Rewrite(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// What `tool` says against a file when run with `args`: nothing when it
// ends well without a word on its error output.
std::string Complaint(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished()) return tool.toStdString() + " did not run";
  const QByteArray said = p.readAllStandardError();
  if (p.exitCode() == 0 && said.isEmpty()) return {};
  return tool.toStdString() + " (exit " + std::to_string(p.exitCode()) + "): " + said.toStdString() +
         p.readAllStandardOutput().toStdString();
}

// The page of zembrol's notes form as a print draws it into `pdf`, whose
// text (水压力, 自重, drawn with radicals' glyphs) reads back as the form
// shows it only by its update.
suite::DrawnText NotesPage(const QString& pdf, QPagedPaintDevice::PdfVersion version) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  suite::StartProgram(shell, *FindProgram("zembrol"));
  return DrawnPage(shell.show(QStringLiteral("Form1")), pdf, version).text;
}

// What keeps the notes page printed into `pdf` from reading back as the form
// shows it (水压力, 自重) without a complaint of pdfinfo, or of qpdf where it
// is installed: nothing when it does.
std::string NotesPageComplaint(const QString& pdf) {
  const QString read = Unspaced(PdfText(pdf, false));
  if (!read.contains(QStringLiteral("水压力")) || !read.contains(QStringLiteral("自重")))
    return "it reads back as:\n" + read.toStdString();
  if (std::string said = Complaint(QStringLiteral("pdfinfo"), {pdf}); !said.empty()) return said;
  if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()) return {};
  return Complaint(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
}

// A print written as PDF/A, whose trailer holds the file's /ID in hex
// strings, reads back as the form shows it as any print does: the update
// appended after the page keeps the page's bytes and the file's /ID, and
// the file reads without a complaint.
TEST(Printing, APdfWithAnIdReadsBackAsShownAndKeepsItsId) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  const QString pdf = work.filePath(QStringLiteral("a1b.pdf"));
  const suite::DrawnText drawn = NotesPage(pdf, QPagedPaintDevice::PdfVersion_A1b);
  const QByteArray page = Bytes(pdf);
  static const QRegularExpression idRe(QStringLiteral(R"(/ID\s*\[\s*<[0-9A-Fa-f]+>\s*<[0-9A-Fa-f]+>\s*\])"));
  const QRegularExpressionMatch id = idRe.match(QString::fromLatin1(page));
  ASSERT_TRUE(id.hasMatch()) << "Qt wrote no /ID";
  ASSERT_FALSE(Unspaced(PdfText(pdf, false)).contains(QStringLiteral("水压力"))) << "the page needs no update";

  EXPECT_TRUE(suite::ReadBackAsShown(pdf, drawn));
  const QByteArray updated = Bytes(pdf);
  ASSERT_TRUE(updated.startsWith(page)) << "the page's own bytes changed";
  const QByteArray update = updated.mid(page.size());
  EXPECT_TRUE(update.contains(id.captured(0).toLatin1())) << "the update's trailer lost the /ID:\n"
                                                          << update.right(300).toStdString();
  EXPECT_EQ(NotesPageComplaint(pdf), "");
}

// A PDF that does not end as Qt ends one is left as it is, byte for byte,
// though its text would read back otherwise than the form shows it: a
// dictionary in its trailer, an update appended already (a /Prev in its
// trailer), a line after its end.
TEST(Printing, APdfLaidOutOtherwiseIsLeftAsItIs) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  const QString pdf = work.filePath(QStringLiteral("page.pdf"));
  const suite::DrawnText drawn = NotesPage(pdf, QPagedPaintDevice::PdfVersion_1_4);
  const QByteArray page = Bytes(pdf);
  ASSERT_TRUE(suite::ReadBackAsShown(pdf, drawn));
  const QByteArray updated = Bytes(pdf);
  ASSERT_GT(updated.size(), page.size()) << "the page needs no update";
  QByteArray nested = page;
  const qsizetype trailer = nested.lastIndexOf("trailer\n<<");
  ASSERT_GT(trailer, 0);
  nested.insert(trailer + 10, "\n/Extra << /Kind /Test >>");
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"a dictionary in its trailer", nested},
      {"an update appended already", updated},
      {"a line after its end", page + "% a line after the end\n"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Rewrite(pdf, c.bytes)) << c.what;
    EXPECT_TRUE(suite::ReadBackAsShown(pdf, drawn)) << c.what;
    EXPECT_TRUE(Bytes(pdf) == c.bytes) << c.what;
  }
}

// A PDF that ends as Qt ends one but for the line ends after its %%EOF
// (blank lines, a CR LF, none at all) or with its trailer written twice
// still gets its update, which starts on a line of its own, and reads back
// as the form shows it without a complaint.
TEST(Printing, APdfEndingInOtherLineEndsGetsItsUpdateOnALineOfItsOwn) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  const QString pdf = work.filePath(QStringLiteral("page.pdf"));
  const suite::DrawnText drawn = NotesPage(pdf, QPagedPaintDevice::PdfVersion_1_4);
  const QByteArray page = Bytes(pdf);
  ASSERT_TRUE(page.endsWith("%%EOF\n"));
  const QByteArray bare = page.chopped(1);
  const qsizetype trailer = page.lastIndexOf("trailer");
  ASSERT_GT(trailer, 0);
  const struct {
    const char* what;
    QByteArray bytes;
    QByteArray kept;  // what the file starts with after the update
  } cases[] = {
      {"blank lines after its end", page + "\n\n", page + "\n\n"},
      {"a CR LF after its end", bare + "\r\n", bare + "\r\n"},
      {"no line end after its end", bare, page},
      {"its trailer written twice", page + page.mid(trailer), page + page.mid(trailer)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Rewrite(pdf, c.bytes)) << c.what;
    EXPECT_TRUE(suite::ReadBackAsShown(pdf, drawn)) << c.what;
    const QByteArray updated = Bytes(pdf);
    EXPECT_TRUE(updated.startsWith(c.kept)) << c.what << ":\n" << updated.mid(c.bytes.size() - 40, 80).toStdString();
    EXPECT_GT(updated.size(), c.kept.size()) << c.what << ": no update";
    EXPECT_EQ(NotesPageComplaint(pdf), "") << c.what;
  }
}

// A print on paper that the system's print queue does not take (one that
// does not accept jobs) is reported with the system's reason, and so is a
// job for a queue that does not exist, here on a print server that is not
// there: the page was written whole, the queue never took it.
TEST(Printing, AJobTheQueueDoesNotTakeIsReported) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  qputenv("CUPS_SERVER", QFile::encodeName(work.filePath(QStringLiteral("no-print-server"))));
  suite::Shell shell(suite::Shell::Mode::Scripted);
  shell.registerForm(QStringLiteral("Sketch"), suite::Sketch(QStringLiteral("图"), QStringLiteral(":/pictures/tavolen.svg"),
                                                             QSize(40, 30), {QStringLiteral("水压力示意图")}));
  FormBase* f = shell.show(QStringLiteral("Sketch"));
  const QString page = work.filePath(QStringLiteral("page"));
  QPdfWriter writer(page);
  QPainter painter;
  ASSERT_TRUE(painter.begin(&writer));
  suite::RenderForm(painter, writer, f);
  EXPECT_FALSE(shell.endPrint(painter, writer, page, f, QStringLiteral("no-such-queue")));
  const std::vector<QString> shown = shell.takeMessages();
  ASSERT_EQ(shown.size(), 1u);
  const std::string refused = suite::msg::PrintRefused("no-such-queue", "");
  EXPECT_TRUE(shown.front().startsWith(QString::fromStdString(refused.substr(0, refused.find("（")))))
      << shown.front().toStdString();
  EXPECT_GT(shown.front().size(), QString::fromStdString(refused).size()) << "no reason given";
  // The page itself came out whole: the same end without a queue says nothing.
  QPdfWriter again(page);
  ASSERT_TRUE(painter.begin(&again));
  suite::RenderForm(painter, again, f);
  EXPECT_TRUE(shell.endPrint(painter, again, page, f));
  EXPECT_TRUE(shell.takeMessages().empty());
}

}  // namespace

int main(int argc, char** argv) {
  // A large primary screen and a small second one (the offscreen platform
  // makes the first by name the primary one).
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SUITE_TEST_SCREENS);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
