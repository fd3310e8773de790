/*
 * A gtest harness that drives a program's forms through a scripted Shell as an engineer would:
 * typing into boxes, pressing buttons, closing windows and reading back box texts, messages and
 * files. Each FormTest start builds a fresh working folder, resets the program's globals, and then
 * builds a new Shell with the program registered and a new project chosen. Most of the Expect
 * helpers share one pattern: remember what a form shows, feed it bad input, check that a message
 * came, and call an `unchanged` callback so that each test can add its own checks.
 */
#include "form_harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSvgRenderer>
#include <QSvgWidget>

#include "core/messages.h"

namespace suite::testing {

// Box names from their numbers: {1, 3} gives "Text1", "Text3".
std::vector<QString> Boxes(std::initializer_list<int> numbers) {
  std::vector<QString> names;
  for (int n : numbers) names.push_back(QStringLiteral("Text%1").arg(n));
  return names;
}

FormTest::FormTest(const ProgramDef& program, std::function<void()> resetGlobals)
    : program_(program), resetGlobals_(std::move(resetGlobals)) {}

void FormTest::SetUp() {
  // The previous shell and its forms go first, while the previous folder is still the current one.
  shell.reset();
  // A fresh folder at every start, so no file of an earlier start can stand
  // in for one the forms should have written.
  work_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(work_->isValid());
  // Forms read and write data files by relative name, so they land in this folder.
  ASSERT_TRUE(QDir::setCurrent(work_->path()));
  // The globals are reset before the new shell starts the program, so no form of this start sees
  // values left by an earlier test.
  resetGlobals_();
  shell = std::make_unique<Shell>(Shell::Mode::Scripted);
  StartProgram(*shell, program_);
  shell->projectChosen = suite::ProjectChoice::New;
}

void FormTest::TearDown() { shell.reset(); }

FormBase* FormTest::Show(const QString& form) {
  FormBase* f = shell->show(form);
  EXPECT_NE(f, nullptr) << form.toStdString();
  return f;
}

FormBase* FormTest::Open(const QString& form) const { return shell->openForm(form); }

void FormTest::Close(const QString& form) {
  FormBase* f = Open(form);
  ASSERT_NE(f, nullptr) << form.toStdString();
  f->close();
  // Delivers pending deferred deletions, so the form is destroyed, and the shell no longer counts
  // it as open, before the check below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(Open(form), nullptr) << form.toStdString();
}

void FormTest::Click(FormBase* f, const QString& button) {
  QAbstractButton* b = f ? f->button(button) : nullptr;
  ASSERT_NE(b, nullptr) << button.toStdString();
  b->click();
  // Lets posted work caused by the press run before the test looks at the form.
  QCoreApplication::processEvents();
}

void FormTest::Type(FormBase* f, const QString& box, const QString& text) {
  QLineEdit* b = f ? f->box(box) : nullptr;
  ASSERT_NE(b, nullptr) << box.toStdString();
  b->setText(text);
}

void FormTest::Fill(FormBase* f, const std::vector<Entry>& entries) {
  for (const auto& [box, text] : entries) Type(f, box, text);
}

QString FormTest::Text(FormBase* f, const QString& box) const {
  QLineEdit* b = f ? f->box(box) : nullptr;
  EXPECT_NE(b, nullptr) << box.toStdString();
  return b ? b->text() : QString();
}

std::vector<QString> FormTest::Texts(FormBase* f, const std::vector<QString>& boxes) const {
  std::vector<QString> texts;
  for (const QString& box : boxes) texts.push_back(Text(f, box));
  return texts;
}

// Drains every message since the last look; true when there was at least one, whatever their
// texts.
bool FormTest::TakeMessage() { return !shell->takeMessages().empty(); }

QString FormTest::LastMessage() const { return shell->lastMessage(); }

// An unreadable or absent file reads as empty, the same as an empty file; callers that must tell
// these apart check FileExists first.
QByteArray FormTest::ReadFile(const QString& name) const {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void FormTest::ExpectCrackFormRefuses(FormBase* f, const std::vector<QString>& files,
                                      const std::function<void(const std::string& where)>& unchanged) {
  auto* form = qobject_cast<CrackForm*>(f);
  ASSERT_NE(form, nullptr);
  std::vector<QByteArray> before;
  // An absent file is recorded as "absent", so that a refused press that creates the file shows up
  // as a change.
  for (const QString& file : files) before.push_back(FileExists(file) ? ReadFile(file) : QByteArray("absent"));
  const std::vector<QString> results = form->resultBoxes();
  const std::vector<QString> shown = Texts(f, results);
  auto check = [&](const std::string& where) {
    // `where` begins with the box name followed by a space (see ExpectBoxesRefuse), so the part
    // before the first space is the box the message must name.
    const QString box = QString::fromStdString(where.substr(0, where.find(' ')));
    EXPECT_TRUE(LastMessage().contains(box)) << where << ": " << LastMessage().toStdString();
    for (size_t i = 0; i < files.size(); ++i)
      EXPECT_EQ(FileExists(files[i]) ? ReadFile(files[i]) : QByteArray("absent"), before[i]) << where;
    EXPECT_EQ(Texts(f, results), shown) << where;
    unchanged(where);
  };
  ExpectBoxesRefuse(f, form->computeButton(), form->thicknessAndMomentBoxes(), kBadTexts, check);
  const std::vector<CrackForm::BarBoxes> rows = form->barRows();
  // Bar boxes held in 8 bytes get their own list of bad texts.
  for (const CrackForm::BarBoxes& row : rows)
    ExpectBoxesRefuse(f, form->computeButton(), {row.diameter, row.count},
                      form->bars() == BarKind::Float ? kBadTexts : kBadTextsFor8ByteBoxes, check);
  // Each of `texts` typed into the bar box `box` is refused by the box's
  // name, saying that it must hold `must`.
  const auto expectRefused = [&](const QString& box, const std::vector<std::string>& texts, const std::string& must) {
    ExpectBoxesRefuse(f, form->computeButton(), {box}, texts, [&](const std::string& where) {
      const std::string typed = Text(f, box).toStdString();
      EXPECT_EQ(LastMessage().toStdString(), msg::BadBox(f->boxLabel(box).toStdString(), typed, must)) << where;
      check(where);
    });
  };
  // A bar has a size and a row has bars: a diameter or a number that is 0 or
  // negative is refused, the box saying it must be above 0.
  for (const CrackForm::BarBoxes& row : rows)
    for (const QString& box : {row.diameter, row.count}) expectRefused(box, kNotBarSizes, msg::AboveZero());
  // A bar size is checked as the check holds it: 1e-300 is 0 in 4 bytes,
  // as 1e-46 is; in 8 bytes a diameter of 1e-300 gives bars of no area and
  // one of 1e200 bars of no finite area. Each is refused by its box's name.
  const bool fourByte = form->bars() == BarKind::Float;
  // A 4-byte check refuses both tiny values in both boxes; an 8-byte check has no tiny count to
  // refuse, since only the diameter makes the bar area vanish or overflow.
  const std::vector<std::string> tinyDiameters =
      fourByte ? std::vector<std::string>{"1e-300", "1e-46"} : std::vector<std::string>{"1e-300", "1e200"};
  const std::vector<std::string> tinyCounts =
      fourByte ? std::vector<std::string>{"1e-300", "1e-46"} : std::vector<std::string>{};
  const std::string must = fourByte ? msg::AboveZero() : msg::WithBarArea();
  for (const CrackForm::BarBoxes& row : rows) {
    expectRefused(row.diameter, tinyDiameters, must);
    expectRefused(row.count, tinyCounts, must);
  }
  // Bars whose area lies past the range only because their diameter is
  // out of reason are the diameter's fault, never the ordinary number's: 2
  // bars of a diameter whose one bar has an area just below the largest the
  // check holds (1.9e19 cm in 4 bytes, 6e153 cm in 8).
  for (const CrackForm::BarBoxes& row : rows) {
    // The count is set to 2 for this case and restored afterwards, so later rows and tests see the
    // form's own count again.
    const QString count = Text(f, row.count);
    Type(f, row.count, QStringLiteral("2"));
    ExpectBoxesRefuse(f, form->computeButton(), {row.diameter}, {fourByte ? "1.9e19" : "6e153"},
                      [&](const std::string& where) {
                        const std::string typed = Text(f, row.diameter).toStdString();
                        EXPECT_EQ(LastMessage().toStdString(),
                                  msg::BadBox(f->boxLabel(row.diameter).toStdString(), typed, msg::WithBarArea()))
                            << where << " with 2 bars";
                        check(where);
                      });
    Type(f, row.count, count);
  }
  // A fraction of a bar per metre is a spacing: checked as typed.
  for (const CrackForm::BarBoxes& row : rows) {
    // `where` keeps the "box \"text\"" shape used by the other cases.
    const std::string where = row.count.toStdString() + " \"6.7\"";
    const QString good = Text(f, row.count);
    Type(f, row.count, QStringLiteral("6.7"));
    Click(f, form->computeButton());
    EXPECT_FALSE(TakeMessage()) << where << ": " << LastMessage().toStdString();
    bool shownAny = false;
    for (const QString& text : Texts(f, results)) shownAny = shownAny || !text.trimmed().isEmpty();
    EXPECT_TRUE(shownAny) << where;
    ExpectNoInfNan(f);
    Type(f, row.count, good);
    Click(f, form->computeButton());
    // Presses again with the good count and drops any message, so the form shows results of its
    // ordinary inputs again for whatever follows.
    TakeMessage();
  }
}

bool FormTest::FileExists(const QString& name) const { return QFile::exists(name); }

void FormTest::RemoveFile(const QString& name) {
  QFile::remove(name);
  // Passes when the file was already absent as well.
  ASSERT_FALSE(QFile::exists(name)) << name.toStdString();
}

void FormTest::WriteFile(const QString& name, const QByteArray& content) {
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
  // A short write fails here rather than leaving a partial file for a form to read.
  ASSERT_EQ(file.write(content), content.size()) << name.toStdString();
  ASSERT_TRUE(file.flush()) << name.toStdString();
}

std::vector<QString> FormTest::LabelTexts(FormBase* f) const {
  std::vector<QString> texts;
  for (QLabel* l : f->findChildren<QLabel*>())
    if (!qobject_cast<QLabel*>(l->parent())) texts.push_back(l->text());
  return texts;
}

std::vector<std::pair<QString, QString>> FormTest::Marks(FormBase* f) const {
  std::vector<std::pair<QString, QString>> marks;
  for (QLabel* l : f->findChildren<QLabel*>()) {
    auto* host = qobject_cast<QLabel*>(l->parent());
    if (!host) continue;
    marks.emplace_back(host->text(), l->text());
    const QRect g = l->geometry();
    // A mark must lie wholly inside its label across, and overlap it at least partly in height.
    EXPECT_TRUE(g.left() >= 0 && g.right() < host->width() && g.top() < host->height() && g.bottom() >= 0)
        << "the figure " << l->text().toStdString() << " lies off its label " << host->text().toStdString();
  }
  return marks;
}

void FormTest::ExpectNoInfNan(FormBase* f) {
  ASSERT_NE(f, nullptr);
  for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
    // Lowercased, so "Inf", "INF" and "NaN" are caught too; any box whose text contains "inf" or
    // "nan" anywhere fails.
    const QString t = e->text().toLower();
    EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << e->objectName().toStdString() << ": " << t.toStdString();
  }
}

void FormTest::ExpectPagesWithoutResults(const QString& step, const std::vector<FormButton>& buttons) {
  const QString computeFirst = QString::fromStdString(msg::ComputeFirst());
  auto readsFrom = [&](const QString& form) {
    // With no step, every page that has a source is checked; otherwise only pages whose chain of
    // sources reaches `step`.
    return step.isEmpty() ? !shell->sourceOf(form).isEmpty() : shell->readsResultsOf(form, step);
  };
  // Every message since the last look is the compute-first one, and there
  // is one where `asked`.
  auto expectComputeFirst = [&](const std::string& where, bool asked) {
    const std::vector<QString> shown = shell->takeMessages();
    // With `asked` false no message is required, but any message that does come must still be the
    // compute-first one.
    if (asked) {
      EXPECT_FALSE(shown.empty()) << where;
    }
    for (const QString& m : shown) EXPECT_EQ(m, computeFirst) << where;
  };
  auto expectNoNumber = [&](FormBase* f, const std::string& where) {
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
      EXPECT_TRUE(e->text().trimmed().isEmpty())
          << where << " " << e->objectName().toStdString() << ": " << e->text().toStdString();
  };
  int pages = 0;
  for (const QString& name : shell->formNames()) {
    if (!readsFrom(name)) continue;
    ++pages;
    const std::string where = (step.isEmpty() ? std::string("before any compute") : "after " + step.toStdString()) +
                              ", " + name.toStdString();
    // A page already open is closed first, so that Show creates it afresh and runs its load step.
    if (Open(name)) Close(name);
    shell->takeMessages();
    FormBase* f = Show(name);
    ASSERT_NE(f, nullptr) << where;
    expectComputeFirst(where + " shown", false);
    expectNoNumber(f, where + " shown");
    if (auto* crack = qobject_cast<CrackForm*>(f)) {
      // Thickness and moment boxes get 50 and bar boxes get 2, values a check accepts, so that
      // only missing results can stop the press.
      for (const QString& b : crack->thicknessAndMomentBoxes()) Type(f, b, "50");
      for (const CrackForm::BarBoxes& row : crack->barRows())
        for (const QString& b : {row.diameter, row.count}) Type(f, b, "2");
      Click(f, crack->computeButton());
      // A page that keeps what it shows, whose source has computed once, computes from its own
      // boxes and must give results without any message.
      if (f->keepsWhatItShows() && shell->resultsComputed(f)) {
        // A side-by-side check whose source has computed once checks the
        // thicknesses and moments typed into it.
        const std::vector<QString> shown = shell->takeMessages();
        EXPECT_TRUE(shown.empty()) << where << ": " << (shown.empty() ? "" : shown.front().toStdString());
        for (const QString& b : crack->resultBoxes())
          EXPECT_FALSE(Text(f, b).trimmed().isEmpty()) << where << " " << b.toStdString();
      } else {
        // Any other crack page must refuse with the compute-first message and leave its result
        // boxes empty.
        expectComputeFirst(where + " " + crack->computeButton().toStdString(), true);
        for (const QString& b : crack->resultBoxes())
          EXPECT_TRUE(Text(f, b).trimmed().isEmpty()) << where << " " << b.toStdString();
      }
    }
    for (const auto& [form, button] : buttons) {
      if (form != name) continue;
      Click(f, button);
      expectComputeFirst(where + " " + button.toStdString(), true);
      expectNoNumber(f, where + " " + button.toStdString());
    }
    ExpectNoInfNan(f);
    Close(name);
  }
  // A step that no registered page reads fails the test, so a misspelt step name cannot pass
  // without checking anything.
  EXPECT_GT(pages, 0) << "no page reads the results of " << step.toStdString();
}

void FormTest::ExpectBoxesRefuse(FormBase* f, const QString& button, const std::vector<QString>& boxes,
                                 const std::vector<std::string>& bad,
                                 const std::function<void(const std::string& where)>& unchanged) {
  ASSERT_NE(f, nullptr);
  for (const QString& box : boxes) {
    // Each box is given back its good text after its bad ones, so every bad text is tried with all
    // the other boxes good.
    const QString good = Text(f, box);
    for (const std::string& text : bad) {
      const std::string where = box.toStdString() + " \"" + text + "\"";
      Type(f, box, QString::fromStdString(text));
      Click(f, button);
      EXPECT_TRUE(TakeMessage()) << where;
      unchanged(where);
    }
    Type(f, box, good);
    ExpectNoInfNan(f);
  }
}

void FormTest::ExpectFaultsKeepNoResults(FormBase* f, const QString& button, const std::vector<Entry>& base,
                                         const std::vector<FaultCase>& cases, const std::vector<QString>& results,
                                         const std::function<void(const std::string& what)>& unchanged,
                                         std::optional<FaultKind> fault) {
  ASSERT_NE(f, nullptr);
  for (const FaultCase& c : cases) {
    // The case's entries are typed after the base ones, so they replace base values in the same
    // boxes.
    Fill(f, base);
    Fill(f, c.boxes);
    Click(f, button);
    EXPECT_TRUE(TakeMessage()) << c.what;
    if (fault) {
      // Only when a fault kind is given must the message name it; otherwise any message passes.
      EXPECT_TRUE(LastMessage().contains(QString::fromStdString(msg::Fault(*fault))))
          << c.what << ": " << LastMessage().toStdString();
    }
    // Every result box must be empty: a failed press keeps nothing, not even results from before.
    for (const QString& text : Texts(f, results)) EXPECT_EQ(text, "") << c.what;
    unchanged(c.what);
    ExpectNoInfNan(f);
  }
}

void ExpectOwnSketches(const ProgramDef& program) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  int pictures = 0;
  {
    Shell shell(Shell::Mode::Scripted);
    StartProgram(shell, program);
    shell.projectChosen = ProjectChoice::New;
    for (const QString& name : shell.formNames()) {
      // Every registered form is shown, so every sketch picture is created and its SVG is parsed.
      FormBase* f = shell.show(name);
      ASSERT_NE(f, nullptr) << name.toStdString();
      for (const QSvgWidget* picture : f->findChildren<QSvgWidget*>()) {
        ++pictures;
        EXPECT_TRUE(picture->renderer()->isValid()) << name.toStdString();
      }
    }
  }
  EXPECT_GT(pictures, 0);
  const QString own = QString::fromUtf8(program.name);
  const QStringList builtIn = QDir(QStringLiteral(":/pictures")).entryList();
  EXPECT_FALSE(builtIn.isEmpty());
  // Every built-in picture must belong to this program: named exactly after it with ".svg", or
  // starting with its name and "_".
  for (const QString& file : builtIn)
    EXPECT_TRUE(file == own + QStringLiteral(".svg") || file.startsWith(own + QLatin1Char('_'))) << file.toStdString();
}

}  // namespace suite::testing
