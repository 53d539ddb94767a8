// The result sheet printed for real: the main window's print command through CupsPrinter to
// a private cupsd (the cupsd_pdf fixture) whose default queue is cups-pdf.

#include <cups/cups.h>
#include <pwd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/form8.h"
#include "print/print_query.h"
#include "print/private_cupsd.h"
#include "support/ink.h"
#include "support/window_test_main.h"

namespace tavrino::test {
namespace {

// cups-pdf converts with Ghostscript after the job is queued; this is only an upper bound.
constexpr int kWaitMsec = 60000;
constexpr int kPageDpi = 50;

// Where cups-pdf puts the PDFs of user: "Out" in its configuration (default ~/PDF) for a
// known user, "AnonDirName" for one it does not know. The backend reads only this file, so
// the test reads it too rather than bring a configuration of its own.
QStringList cupsPdfFolders(const QString& user) {
  QString out = QStringLiteral("${HOME}/PDF");
  QString anonymous = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
  QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
  if (conf.open(QIODevice::ReadOnly | QIODevice::Text)) {
    while (!conf.atEnd()) {
      const QString line = QString::fromLocal8Bit(conf.readLine()).simplified();
      const qsizetype space = line.indexOf(QLatin1Char(' '));
      if (space < 0 || line.startsWith(QLatin1Char('#'))) continue;
      const QString key = line.left(space);
      if (key == QLatin1String("Out")) out = line.mid(space + 1);
      if (key == QLatin1String("AnonDirName")) anonymous = line.mid(space + 1);
    }
  }
  QStringList folders;
  if (const passwd* account = getpwnam(user.toLocal8Bit().constData())) {
    out.replace(QLatin1String("${HOME}"), QFile::decodeName(account->pw_dir));
    out.replace(QLatin1String("${USER}"), user);
    folders << out;
  }
  folders << anonymous;
  return folders;
}

struct Job {
  int id = 0;
  QString title;
  QString user;
  ipp_jstate_t state = IPP_JSTATE_PENDING;
};

QList<Job> jobsOnServer() {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  QList<Job> all;
  for (int i = 0; i < count; ++i)
    all.append({jobs[i].id, QString::fromUtf8(jobs[i].title), QString::fromUtf8(jobs[i].user),
                jobs[i].state});
  cupsFreeJobs(count, jobs);
  return all;
}

// Ink on paper.
Ink paperInk(const QImage& picture, const QRect& within = {}) {
  return inkOf(picture, darkness, within);
}

// Columns of `area` holding ink, left to right.
QList<bool> inkedColumns(const QImage& page, const QRect& area) {
  QList<bool> columns;
  for (int x = area.left(); x <= area.right(); ++x) {
    bool inked = false;
    for (int y = area.top(); y <= area.bottom() && !inked; ++y)
      inked = darkness(page.pixel(x, y)) >= kSeenCoverage;
    columns << inked;
  }
  return columns;
}

}  // namespace

class PrintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void printCommandPrintsTheSheetAtItsSize();
  void sheetOnPaperIsBoldAndWhole();
  void cleanupTestCase();

 private:
  // The job once it has finished, or as it stood when the wait ran out.
  Job waitForJob(int id) const;
  // The PDFs cups-pdf wrote for the job, found by its title.
  QStringList pdfsOf(const Job& job) const;
  QString waitForPdf(const Job& job) const;
  // The main window's print command, and the PDF of its job once it is written.
  QString printedPdf(const MainWindowDriver& main, QString* failure) const;
  QImage firstPage(const QString& pdf, int dpi = kPageDpi) const;

  QTemporaryDir scratch_;
  PrivateCupsd cupsd_;
  QStringList folders_;         // where cups-pdf may write
  QStringList missingFolders_;  // those of them that were not there before
};

void PrintTest::initTestCase() {
  cupsd_ = PrivateCupsd::read(QStringLiteral("cupsd_pdf"));
  if (!cupsd_.skipReason.isEmpty()) QSKIP(qPrintable(cupsd_.skipReason));
  QVERIFY2(!cupsd_.server.isEmpty(), "the private cupsd fixture left no socket");
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    QSKIP("pdftoppm is not installed (poppler-utils)");
  useCupsServer(cupsd_.server, scratch_.path());

  folders_ = cupsPdfFolders(QString::fromUtf8(cupsUser()));
  for (const QString& folder : std::as_const(folders_))
    if (!QFileInfo::exists(folder)) missingFolders_ << folder;
}

void PrintTest::printCommandPrintsTheSheetAtItsSize() {
  CupsPrinter printer;
  MainWindowDriver main(&printer);
  askTokyoToNagoya(main);
  QCOMPARE(main.text("Text2"), QStringLiteral("325.5"));
  QCOMPARE(main.fakes.boxes.shown, QList<Box>{});

  // Twice: every job needs a title of its own, or cups-pdf writes the second over the first.
  main.action("mnuPrint")->trigger();
  main.action("mnuPrint")->trigger();
  QCOMPARE(main.fakes.boxes.shown, QList<Box>{});
  const QList<Job> queued = jobsOnServer();
  QCOMPARE(queued.size(), 2);
  QVERIFY2(queued[0].title != queued[1].title, qPrintable(queued[0].title));

  QStringList pdfs;
  for (const Job& each : queued) {
    const Job job = waitForJob(each.id);
    QVERIFY2(job.state == IPP_JSTATE_COMPLETED, qPrintable(cupsd_.errorLog()));
    const QString pdf = waitForPdf(job);
    QVERIFY2(
        !pdf.isEmpty(),
        qPrintable(
            QStringLiteral("no %1*.pdf in %2").arg(job.title, folders_.join(QLatin1String(", ")))));
    pdfs << pdf;
  }

  const QImage page = firstPage(pdfs.first());
  QVERIFY(!page.isNull());
  const Ink onPaper = paperInk(page);
  QVERIFY2(onPaper.pixels > 200, "the printed page is blank");

  // Printed at its designed size: the ink spans on paper what it spans on the sheet at 96 dpi.
  auto* sheet = main.window->findChild<QWidget*>(QStringLiteral("Form8"));
  QVERIFY(sheet);
  QVERIFY(!sheet->isVisible());
  const Ink onSheet = paperInk(sheet->grab().toImage());
  const auto near = [](int paper, int sheetPixels) {
    return qAbs(paper - sheetPixels * kPageDpi / 96.0) <= 3 + 0.03 * paper;
  };
  QVERIFY2(near(onPaper.bounds.width(), onSheet.bounds.width()) &&
               near(onPaper.bounds.height(), onSheet.bounds.height()),
           qPrintable(QStringLiteral("ink %1x%2 at %3 dpi, %4x%5 on the sheet")
                          .arg(onPaper.bounds.width())
                          .arg(onPaper.bounds.height())
                          .arg(kPageDpi)
                          .arg(onSheet.bounds.width())
                          .arg(onSheet.bounds.height())));
}

// On paper at 300 dpi the sheet's captions stay bold and a name too long for its box at the
// sheet's size is set smaller, whole inside the box.
void PrintTest::sheetOnPaperIsBoldAndWhole() {
  CupsPrinter printer;
  MainWindowDriver main(&printer);
  main.ask(QStringLiteral("tomei"), QStringLiteral("東京"), QStringLiteral("相良牧之原"),
           QStringLiteral("80"));
  QCOMPARE(main.fakes.boxes.shown, QList<Box>{});
  QString failure;
  const QString boldPdf = printedPdf(main, &failure);
  QVERIFY2(!boldPdf.isEmpty(), qPrintable(failure));
  // The same sheet with its title set regular, to weigh the bold one against.
  auto* sheet = main.window->findChild<Form8*>(QStringLiteral("Form8"));
  QVERIFY(sheet);
  auto* title = sheet->findChild<QLabel*>(QStringLiteral("Label17"));
  auto* destination = sheet->findChild<QLabel*>(QStringLiteral("Label4"));
  QVERIFY(title && destination);
  QVERIFY(title->font().bold());
  const QFont bold = title->font();
  QFont regular = bold;
  regular.setBold(false);
  title->setFont(regular);
  const QString regularPdf = printedPdf(main, &failure);
  title->setFont(bold);
  QVERIFY2(!regularPdf.isEmpty(), qPrintable(failure));

  constexpr int kDpi = 300;
  const QImage boldPage = firstPage(boldPdf, kDpi);
  const QImage regularPage = firstPage(regularPdf, kDpi);
  QVERIFY(!boldPage.isNull() && !regularPage.isNull());
  // Where a place on the sheet lies on the page: the sheet's ink and the page's ink match.
  const double scale = kDpi / 96.0;
  const QPoint sheetInk = paperInk(sheet->grab().toImage()).bounds.topLeft();
  const QPoint pageInk = paperInk(boldPage).bounds.topLeft();
  const auto onPage = [&](const QRect& place) {
    return QRect(pageInk + (place.topLeft() - sheetInk) * scale, place.size() * scale);
  };

  // Ink summed as darkness, so a stroke twice as thick counts twice.
  const QRect titleArea = onPage(title->geometry().adjusted(-4, -4, 4, 4));
  const double ratio =
      paperInk(boldPage, titleArea).amount / paperInk(regularPage, titleArea).amount;
  QVERIFY2(ratio >= 1.4,
           qPrintable(QStringLiteral("bold title %1 times the ink of regular").arg(ratio)));

  // Across the middle of the box: a side line, white, the name, white, a side line.
  const QRect box = onPage(destination->geometry());
  const QRect band(box.left() - 4, box.center().y() - box.height() / 4, box.width() + 8,
                   box.height() / 2);
  const QList<bool> columns = inkedColumns(boldPage, band);
  const qsizetype leftLine = columns.indexOf(true);
  const qsizetype rightLine = columns.lastIndexOf(true);
  QVERIFY(leftLine >= 0 && rightLine > leftLine);
  qsizetype leftInside = leftLine;
  while (leftInside < rightLine && columns[leftInside]) ++leftInside;
  qsizetype rightInside = rightLine;
  while (rightInside > leftInside && columns[rightInside]) --rightInside;
  const qsizetype textLeft = columns.indexOf(true, leftInside);
  const qsizetype textRight = columns.lastIndexOf(true, rightInside);
  QString columnsSeen;
  for (bool inked : columns) columnsSeen += inked ? QLatin1Char('#') : QLatin1Char('.');
  // A line is one sheet pixel thick: a wider run is a line with a glyph run into it.
  const int line = qCeil(scale) + 1;
  QVERIFY2(leftInside - leftLine <= line && rightLine - rightInside <= line &&
               textLeft > leftInside && textRight < rightInside && textRight > textLeft,
           qPrintable(QStringLiteral("no white inside both lines: ") + columnsSeen));

  // As wide as the name set alone at the size the sheet chose for it.
  const double points = destination->font().pointSizeF();
  QVERIFY2(points >= 7 && points < 11.4, qPrintable(QString::number(points)));
  QImage alone(QSize(destination->width() * 2, destination->height()) * scale,
               QImage::Format_RGB32);
  alone.setDevicePixelRatio(scale);
  alone.fill(Qt::white);
  {
    QPainter painter(&alone);
    painter.setFont(destination->font());
    painter.setPen(Qt::black);
    painter.drawText(QRectF(QPointF(0, 0), alone.deviceIndependentSize()), Qt::AlignCenter,
                     destination->text());
  }
  const int aloneWidth = paperInk(alone).bounds.width();
  const qsizetype printedWidth = textRight - textLeft + 1;
  QVERIFY2(qAbs(printedWidth - aloneWidth) <= 2,
           qPrintable(QStringLiteral("%1 pixels wide on paper, %2 alone at %3 points; ")
                          .arg(printedWidth)
                          .arg(aloneWidth)
                          .arg(points) +
                      columnsSeen));
}

void PrintTest::cleanupTestCase() {
  if (cupsd_.server.isEmpty()) return;
  // Every job on the private server is this test's; let each finish, even after a failure,
  // so that no PDF turns up once the test has gone.
  for (const Job& each : jobsOnServer())
    for (const QString& pdf : pdfsOf(waitForJob(each.id))) QFile::remove(pdf);
  // Only folders cups-pdf made for this test, and only when nothing else is in them.
  for (const QString& folder : std::as_const(missingFolders_)) QDir().rmdir(folder);
}

Job PrintTest::waitForJob(int id) const {
  const QDeadlineTimer deadline(kWaitMsec);
  Job job;
  for (;;) {
    for (const Job& each : jobsOnServer())
      if (each.id == id) job = each;
    // Stopped, canceled, aborted or completed: nothing more will happen to it.
    if (job.id == id && job.state >= IPP_JSTATE_STOPPED) return job;
    if (deadline.hasExpired()) return job;
    QTest::qWait(200);
  }
}

QStringList PrintTest::pdfsOf(const Job& job) const {
  // cups-pdf makes the file name from the title, adding to it as its configuration says.
  const QRegularExpression name(
      QStringLiteral("(?<![0-9])%1(?![0-9]).*\\.pdf$").arg(QRegularExpression::escape(job.title)));
  QStringList found;
  for (const QString& folder : cupsPdfFolders(job.user) + folders_) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files))
      if (name.match(file).hasMatch()) found << dir.filePath(file);
  }
  found.removeDuplicates();
  return found;
}

QString PrintTest::waitForPdf(const Job& job) const {
  const QDeadlineTimer deadline(kWaitMsec);
  for (;;) {
    if (const QStringList found = pdfsOf(job); !found.isEmpty()) return found.first();
    if (deadline.hasExpired()) return {};
    QTest::qWait(200);
  }
}

QString PrintTest::printedPdf(const MainWindowDriver& main, QString* failure) const {
  int before = 0;
  for (const Job& each : jobsOnServer()) before = std::max(before, each.id);
  main.action("mnuPrint")->trigger();
  if (!main.fakes.boxes.shown.isEmpty()) {
    *failure = QStringLiteral("the print command showed a box");
    return {};
  }
  Job latest;
  for (const Job& each : jobsOnServer())
    if (each.id > before) latest = each;
  if (latest.id == 0) {
    *failure = QStringLiteral("no job queued");
    return {};
  }
  const Job job = waitForJob(latest.id);
  if (job.state != IPP_JSTATE_COMPLETED) {
    *failure = cupsd_.errorLog();
    return {};
  }
  const QString pdf = waitForPdf(job);
  if (pdf.isEmpty()) *failure = QStringLiteral("no %1*.pdf").arg(job.title);
  return pdf;
}

QImage PrintTest::firstPage(const QString& pdf, int dpi) const {
  const QString prefix = scratch_.filePath(QStringLiteral("page"));
  QProcess pdftoppm;
  pdftoppm.start(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-f"),
       QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix});
  if (!pdftoppm.waitForFinished(kWaitMsec) || pdftoppm.exitCode() != 0) return {};
  return QImage(prefix + QStringLiteral(".png"));
}

}  // namespace tavrino::test

TAVRINO_UI_TEST_MAIN(tavrino::test::PrintTest)
#include "print_test.moc"
