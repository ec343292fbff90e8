#include "Ablage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

bool beschreibbar(const QString &verzeichnis)
{
    const QFileInfo datei(QDir(verzeichnis).filePath(QString::fromLatin1(Ablage::DateiName)));
    if (datei.exists())
        return datei.isFile() && datei.isWritable();
    // QFileInfo::isWritable on a directory misses ACLs and read-only mounts;
    // creating a file is the honest test.
    QTemporaryFile probe(QDir(verzeichnis).filePath(QStringLiteral(".wissolant-XXXXXX")));
    return probe.open();
}

} // namespace

QString Ablage::einstellungsDatei(const QString &programmVerzeichnis, const QString &benutzerVerzeichnis)
{
    const QString name = QString::fromLatin1(DateiName);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // An installed copy never writes into the system's program directories,
    // not even when root, who may write anywhere, runs it.
    const bool installiert = QDir::cleanPath(programmVerzeichnis).startsWith(QLatin1String("/usr/"));
#else
    const bool installiert = false;
#endif
    if (!installiert && beschreibbar(programmVerzeichnis))
        return QDir(programmVerzeichnis).filePath(name);
    QDir().mkpath(benutzerVerzeichnis);
    return QDir(benutzerVerzeichnis).filePath(name);
}

QString Ablage::einstellungsDatei()
{
    return einstellungsDatei(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
