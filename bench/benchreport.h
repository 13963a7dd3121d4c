#pragma once

#include <QHash>
#include <QString>
#include <QTextStream>

// One run's figures by key. A part of the benchmark writes them as "key value" lines on its standard
// output; the driver reads them back and prints the table.
class BenchReport
{
public:
    void put(const QString &key, double value);
    bool has(const QString &key) const { return m_values.contains(key); }
    double value(const QString &key) const { return m_values.value(key); }

    // Reads the lines that put() wrote; other lines are passed over.
    static BenchReport parse(const QByteArray &output);

    // The table of both runs, one row per figure, with the ratio where the bare scene has one.
    static void printTable(QTextStream &out, const BenchReport &app, const BenchReport &bare);

private:
    QHash<QString, double> m_values;
};
