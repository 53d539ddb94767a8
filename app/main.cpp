// Tavrino: the splash for two seconds, then the main window, modal, for the whole run.

#include <QApplication>
#include <memory>

#include "app/form6.h"
#include "app/tavrino.h"
#include "platform/application.h"
#include "platform/cups_printer.h"
#include "platform/input_boxes.h"
#include "platform/message_boxes.h"
#include "platform/posix_list_files.h"
#include "platform/settings_store.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  tavrino::setUpApplication(application);

  tavrino::QtMessageBoxes boxes;
  tavrino::QtSettingsStore settings;
  tavrino::CupsPrinter printer;
  tavrino::QtInputBoxes inputs;
  tavrino::PosixListFiles listFiles;  // CLIST.DAT in the current directory
  tavrino::Services services{boxes, settings, printer, inputs, listFiles};

  std::unique_ptr<tavrino::tavrino> window;
  auto* splash = new tavrino::Form6;
  splash->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(splash, &tavrino::Form6::elapsed, [&] {
    window = std::make_unique<tavrino::tavrino>(services);
    window->setWindowModality(Qt::ApplicationModal);
    // "終了" ends the run at once: no window is closed, so no position is saved.
    QObject::connect(window.get(), &tavrino::tavrino::programEnd, &application,
                     [] { QCoreApplication::exit(0); });
    window->show();
  });
  splash->show();
  return QApplication::exec();
}
