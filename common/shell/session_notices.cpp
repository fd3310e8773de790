/*
 * Filters Qt's messages: installing the handler keeps the previous one, and every message except
 * the session notices is passed on to it.
 */
#include "shell/session_notices.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace suite {
namespace {

QtMessageHandler g_passOn = nullptr;

void PassOnAllButSessionNotices(QtMsgType type, const QMessageLogContext& context,
                                const QString& text) {
  // Only debug, info and warning messages count as notices, so a critical or fatal message with
  // these texts still passes on.
  const bool notice =
      (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) &&
      (QLatin1String(context.category).startsWith(QLatin1String("qt.qpa")) ||
       text.startsWith(QLatin1String("This plugin does not support")) ||
       text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")));
  if (!notice && g_passOn) g_passOn(type, context, text);
}

}  // namespace

void DropSessionNotices() { g_passOn = qInstallMessageHandler(PassOnAllButSessionNotices); }

}  // namespace suite
