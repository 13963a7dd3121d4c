#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <cstddef>
#include <cstdint>

// The frame of every fuzz target: one application object for the whole run, every debug line and
// warning silenced (a damaged input logs on purpose), then the target's body once per input.
#define VANTREL_FUZZ_TARGET(bytes)                                                                                     \
    static void fuzzOne(const QByteArray &bytes);                                                                      \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)                                                       \
    {                                                                                                                  \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                                       \
        static QGuiApplication app(*argc, *argv);                                                                      \
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});                         \
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));                                                   \
        return 0;                                                                                                      \
    }                                                                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                                            \
    {                                                                                                                  \
        fuzzOne(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));                       \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void fuzzOne(const QByteArray &bytes)
