#pragma once

// The print tests' side of private_cupsd.sh: what a fixture left behind, and pointing
// libcups at one server only.

#include <cups/cups.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tavrino::test {

// A private cupsd as its fixture left it in TAVRINO_CUPSD_FIXTURES/<fixture>.
struct PrivateCupsd {
  QString skipReason;  // why it did not start, when it did not
  QString server;      // its socket
  QString root;        // its own folder (logs, spool)

  static PrivateCupsd read(const QString& fixture) {
    const QString fixtures = qEnvironmentVariable("TAVRINO_CUPSD_FIXTURES");
    if (fixtures.isEmpty())
      return {QStringLiteral("needs the private cupsd: run through ctest"), {}, {}};
    const QString state = fixtures + QLatin1Char('/') + fixture + QLatin1Char('/');
    const auto line = [&state](const char* name) {
      QFile file(state + QLatin1String(name));
      if (!file.open(QIODevice::ReadOnly)) return QString();
      return QString::fromLocal8Bit(file.readLine()).trimmed();
    };
    return {line("skip"), line("server"), line("root")};
  }

  QString errorLog() const {
    QFile log(root + QStringLiteral("/log/error_log"));
    if (!log.open(QIODevice::ReadOnly)) return QStringLiteral("(no server log)");
    return QString::fromLocal8Bit(log.readAll().right(4000));
  }
};

// Points libcups, for this process, at server only: no default from LPDEST, PRINTER or an
// lpoptions file (clientRoot stands in for /etc/cups). Drops the connection to any other.
inline void useCupsServer(const QString& server, const QString& clientRoot) {
  qputenv("CUPS_SERVER", QFile::encodeName(server));
  qputenv("CUPS_SERVERROOT", QFile::encodeName(clientRoot));
  qunsetenv("LPDEST");
  qunsetenv("PRINTER");
  cupsSetServer(nullptr);
}

}  // namespace tavrino::test
