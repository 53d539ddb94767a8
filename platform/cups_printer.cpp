#include "platform/cups_printer.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "platform/final_size.h"

namespace tavrino {
namespace {

// Designs are laid out at 96 pixels to the inch (1440 twips).
constexpr double kDesignDpi = 96.0;
// The sheet is drawn at this many image pixels per design pixel, sharp enough for paper.
constexpr int kImageScale = 4;
// Bounds on every wait for the server, so a dead or hung one cannot hold the window.
constexpr int kConnectMsec = 5000;
constexpr double kReplySeconds = 15.0;

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// The default destination with the list it lives in, freed together.
class DefaultDestination {
 public:
  explicit DefaultDestination(http_t* http) : count_(cupsGetDests2(http, &dests_)) {
    dest_ = cupsGetDest(nullptr, nullptr, count_, dests_);
  }
  ~DefaultDestination() { cupsFreeDests(count_, dests_); }
  DefaultDestination(const DefaultDestination&) = delete;
  DefaultDestination& operator=(const DefaultDestination&) = delete;

  const cups_dest_t* get() const { return dest_; }

 private:
  cups_dest_t* dests_ = nullptr;
  int count_ = 0;
  const cups_dest_t* dest_ = nullptr;
};

// No password prompts: a server that asks for one refuses the job instead. Qt's CUPS
// plugin installs a prompt of its own when a QPrinter first loads it, so this is set again
// before every request.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }
void withoutPrompts() { cupsSetPasswordCB2(noPassword, nullptr); }

Connection connectToServer() {
  withoutPrompts();
  Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                               kConnectMsec, nullptr));
  if (http) httpSetTimeout(http.get(), kReplySeconds, nullptr, nullptr);
  return http;
}

// Distinct for every job, also across runs: cups-pdf names its file after the title and
// would write over an earlier sheet of the same name.
QString uniqueTitle() {
  static QAtomicInteger<int> jobs;
  return QStringLiteral("Tavrino-%1-%2-%3")
      .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmsszzz")))
      .arg(QCoreApplication::applicationPid())
      .arg(jobs.fetchAndAddRelaxed(1) + 1);
}

// The widget's image at kImageScale, measured with the widget's own fonts.
QImage sheetImage(QWidget& widget) {
  QImage image(widget.size() * kImageScale, QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.setDevicePixelRatio(kImageScale);
  image.setDotsPerMeterX(qRound(widget.logicalDpiX() / 0.0254));
  image.setDotsPerMeterY(qRound(widget.logicalDpiY() / 0.0254));
  image.fill(Qt::white);
  // render() lays out and draws a hidden widget without showing it.
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return image;
}

// One page: the image at its designed size, at the top left of the printable area.
bool writePdf(const QImage& image, const QSize& designSize, const QString& path,
              const QString& title) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(title);
  printer.setCreator(QStringLiteral("Tavrino"));
  printer.setColorMode(QPrinter::Color);
  printer.setFullPage(false);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const double scale = printer.resolution() / kDesignDpi;
  painter.drawImage(QRectF(QPointF(0, 0), QSizeF(designSize) * scale), image, QRectF(image.rect()));
  return painter.end();
}

}  // namespace

bool CupsPrinter::printWidget(QWidget& widget) {
  // Polished and laid out as showing it would, but never shown.
  takeFinalSize(widget);
  if (widget.size().isEmpty()) return false;
  // Ask for the destination first: without one there is nothing to render for.
  Connection http = connectToServer();
  if (!http) return false;
  DefaultDestination dest(http.get());
  if (!dest.get()) return false;

  QTemporaryDir folder;
  if (!folder.isValid()) return false;
  const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
  const QString title = uniqueTitle();
  const QImage image = sheetImage(widget);
  if (image.isNull() || !writePdf(image, widget.size(), path, title)) return false;

  withoutPrompts();
  const int job =
      cupsPrintFile2(http.get(), dest.get()->name, QFile::encodeName(path).constData(),
                     title.toUtf8().constData(), dest.get()->num_options, dest.get()->options);
  return job > 0;
}

}  // namespace tavrino
