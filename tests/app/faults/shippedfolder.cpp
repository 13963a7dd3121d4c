/*
 * Copies the shipped resources into a temporary directory, makes that directory the application's
 * folder, and damages files in the copy. The constructor reports failure only through isValid(),
 * and redirects the application even when the copy failed, so callers check validity before
 * starting it. The three damaging methods share files(), which lists the directory anew on each
 * call and so sees what earlier damage left.
 */
#include "shippedfolder.h"

#include "apppaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

bool copyTree(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // source.mid() keeps the leading slash: "/a/res/x/y.png" copied from "/a/res" lands at to
        // + "/x/y.png".
        const QString target = to + source.mid(from.size());
        // QFile::copy() neither creates parent directories nor replaces an existing file, so
        // directories are made as the iterator meets them.
        const bool ok = it.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(source, target);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

ShippedFolder::ShippedFolder()
{
    m_valid = m_dir.isValid()
        && copyTree(QStringLiteral(VANTREL_SOURCE_DIR "/ressources"), m_dir.filePath(QStringLiteral("ressources")));
    AppPaths::setAppDir(m_dir.path());
}

ShippedFolder::~ShippedFolder()
{
    // Runs before m_dir is destroyed and deletes the directory, so the application is not left
    // pointing at a removed path.
    AppPaths::setAppDir(QString());
}

QStringList ShippedFolder::files(const QStringList &patterns) const
{
    QStringList found;
    QDirIterator it(m_dir.filePath(QStringLiteral("ressources")), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    // QDirIterator promises no order; sorting makes it repeatable.
    found.sort();
    return found;
}

int ShippedFolder::remove(const QStringList &patterns)
{
    int count = 0;
    for (const QString &file : files(patterns))
        count += QFile::remove(file) ? 1 : 0;
    return count;
}

int ShippedFolder::overwrite(const QStringList &patterns, const QByteArray &bytes)
{
    int count = 0;
    for (const QString &path : files(patterns)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
            ++count;
    }
    return count;
}

int ShippedFolder::truncate(const QStringList &patterns)
{
    int count = 0;
    for (const QString &path : files(patterns)) {
        QFile file(path);
        // ReadWrite keeps the content on opening, which WriteOnly would clear before the size is
        // read. 101 bytes become 50.
        if (file.open(QIODevice::ReadWrite) && file.resize(file.size() / 2))
            ++count;
    }
    return count;
}
