#pragma once

#include <QString>
#include <QTemporaryDir>

// A scratch application folder holding a copy of the shipped "ressources/", which a suite then damages
// one kind of resource at a time. It becomes the application's folder while it lives.
class ShippedFolder
{
public:
    ShippedFolder();
    ~ShippedFolder();

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }

    // Every file under "ressources/" whose name matches one of the wildcard patterns (e.g. "*.png").
    QStringList files(const QStringList &patterns) const;
    // Removes them, or writes `bytes` over each; returns how many files changed.
    int remove(const QStringList &patterns);
    int overwrite(const QStringList &patterns, const QByteArray &bytes);
    // Keeps the first half of each.
    int truncate(const QStringList &patterns);

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
