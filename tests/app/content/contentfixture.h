#pragma once

#include "ContentReader.h"

#include <QStringList>

// Small helpers shared by the content suites: fixture documents and a stand-in for the 3D scene.
namespace ContentFixture {

inline const QString prefix = QStringLiteral("ressources/");

// The text of a document under tests/fixtures/content/.
QString fixture(const QString &name);
// A document whose root holds the given children.
QString document(const QString &children);

// Knows a fixed set of node names and records every binding asked for.
struct FakeScene
{
    QStringList nodes;
    QStringList bound;

    ContentReader::BindBlade binder();
};

ContentLists readWithScene(const QString &text, const QStringList &nodes = {});

// A product blade whose page holds one hot point with these attributes and children.
QString hotPointDocument(const QString &hotPointAttributes, const QString &media = {});
const HotPoint &onlyHotPoint(const ContentLists &lists);

} // namespace ContentFixture
